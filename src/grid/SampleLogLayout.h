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

// Rows of the main sample log and of the partner grid alike: the column titles, one row per
// bottle (1..24), then the row of the watch's initials and the save's totals.
constexpr int kTitleRow = 0;
constexpr int kFirstBottleRow = 1;
constexpr int kLastBottleRow = 24;
constexpr int kInitialsRow = 25;

constexpr bool isBottleRow(int row) { return row >= kFirstBottleRow && row <= kLastBottleRow; }

// The partner grid (frmNIVO.SampleLog) has the same rows and 13 columns.
constexpr int kPartnerCols = 13;

// 26 rows, 18 columns with their widths in twips. Cells keep their text.
void LayOutSampleGrid(SampleLog& grid);

}  // namespace skev
