#pragma once
#include <QString>

namespace skev {

struct Session;

// Adds the list file's entries to combo box Combo1(comboIndex) of the form named by formKey
// ("SAMPLE" the main window, "NIVO" the partner window), then shows the entry at listIndex
// (empty when there is none). A missing file adds nothing and says nothing.
void FillComboFromFile(Session& s, const QString& path, int comboIndex, int listIndex,
                       const QString& formKey);

}  // namespace skev
