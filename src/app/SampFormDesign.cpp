/*
 * Fills the session's header store with the form's fixed captions, tooltips and item states, by
 * control name and without touching a widget. main calls it before building the window, whose
 * constructor binds its controls to this store.
 */
#include "app/SampFormDesign.h"

#include "session/Session.h"

namespace skev {

void SetSampFormDesign(Session& s)
{
    FormControls& h = s.header();
    h.setText(ctl::Caption, QStringLiteral("SKEV Sample Log  "));
    h.setText(ctl::BackButton, QStringLiteral("Back"));
    h.setToolTip(ctl::BackButton, QStringLiteral("Load previous station's saved sample log"));
    h.setText(ctl::NextButton, QStringLiteral("NEXT"));
    h.setText(ctl::SaveButton, QStringLiteral("Save"));
    h.setToolTip(ctl::SaveButton,
                 QStringLiteral("Save the sample log & prompts to print and save aux data files"));
    h.setEnabled(ctl::SaveButton, false);
    h.setText(ctl::LoadO2sButton, QStringLiteral("Load O2s"));
    h.setToolTip(ctl::LoadO2sButton, QStringLiteral("Loads O2 Flask & temps form old slog.csvs"));
    h.setToolTip(ctl::ProcNumBox,
                 QStringLiteral("Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"));

    // After a click the window resets a checkable item's mark from this store, so both stay
    // checked until the store changes.
    h.setChecked(ctl::HighlightsItem, true);
    h.setChecked(ctl::PrintPortraitItem, true);
    for (const QString* hidden :
         {&ctl::GrayscaleItem, &ctl::ExportPdaItem, &ctl::HalkCommand, &ctl::ChlFormMenu})
        h.setVisible(*hidden, false);
    // Hiding and enabling are separate states: Grayscale and the Chl Form menu get both.
    for (const QString* disabled : {&ctl::GrayscaleItem, &ctl::ChlFormMenu, &ctl::LoadChlFormItem,
                                    &ctl::PrintChlFormItem, &ctl::CloseChlFormItem})
        h.setEnabled(*disabled, false);
}

}  // namespace skev
