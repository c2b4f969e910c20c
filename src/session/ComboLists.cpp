/*
 * Appends a list file's lines to a header combo box of one of two forms, then sets the box's text
 * from the combined list.
 */
#include "session/ComboLists.h"

#include "session/ListFiles.h"
#include "session/Session.h"

namespace skev {

void FillComboFromFile(Session& s, const QString& path, int comboIndex, int listIndex,
                       const QString& formKey)
{
    FormControls* form = nullptr;
    if (formKey == QLatin1String("SAMPLE"))
        form = &s.frmSampForm.controls;
    else if (formKey == QLatin1String("NIVO"))
        form = &s.frmNIVO.controls;
    if (!form)
        return;
    const QString combo = indexed(ctl::HeaderCombos, comboIndex);
    QStringList entries;
    if (readListLines(path, entries))
        form->setItems(combo, form->items(combo) + entries);
    // The index counts from the start of the combined list, so entries present before the call
    // come ahead of the file's own.
    form->setText(combo, form->items(combo).value(listIndex));
}

}  // namespace skev
