#pragma once
#include "grid/SampleLog.h"

namespace skev {

// Columns of the main sample log; the titles file names them, their roles are fixed here.
enum SampleCol {
    ColNiskin = 0, ColSample, ColDepth, ColMrkT, ColMrkS, ColFlask, ColO2T, ColSalt, ColNuts,
    ColChl, ColPhyto, ColProdo, ColDicPh, ColVort, ColPda, ColPartner1, ColPartner2,
    ColBtlComments
};
constexpr int kSampleRows = 26;
constexpr int kSampleCols = 18;
constexpr int kInitialsRow = 25;

// 26 rows, 18 columns with their widths in twips. Cells keep their text.
void LayOutSampleGrid(SampleLog& grid);

}  // namespace skev
