#include "app/SampFormDesign.h"

#include "session/Session.h"

namespace skev {

void SetSampFormDesign(Session& s)
{
    FormControls& h = s.header();
    h.setText(QStringLiteral("Caption"), QStringLiteral("SKEV Sample Log  "));
    h.setText(QStringLiteral("Command1(0)"), QStringLiteral("Back"));
    h.setToolTip(QStringLiteral("Command1(0)"), QStringLiteral("Load previous station's saved sample log"));
    h.setText(QStringLiteral("Command1(1)"), QStringLiteral("NEXT"));
    h.setText(QStringLiteral("Command1(2)"), QStringLiteral("Save"));
    h.setToolTip(QStringLiteral("Command1(2)"),
                 QStringLiteral("Save the sample log & prompts to print and save aux data files"));
    h.setEnabled(QStringLiteral("Command1(2)"), false);
    h.setText(QStringLiteral("Command1(3)"), QStringLiteral("Load O2s"));
    h.setToolTip(QStringLiteral("Command1(3)"), QStringLiteral("Loads O2 Flask & temps form old slog.csvs"));
    h.setToolTip(QStringLiteral("Text1(0)"),
                 QStringLiteral("Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"));

    h.setChecked(QStringLiteral("mnuHighlights"), true);
    h.setChecked(QStringLiteral("mnuPrint"), true);
    for (const char* hidden : {"mnuMono", "mnuPDA", "mnuHALKact", "mnuchlform"})
        h.setVisible(QLatin1String(hidden), false);
    for (const char* disabled : {"mnuMono", "mnuchlform", "mnuloadchlform", "mnuPrintChl", "mnuForm"})
        h.setEnabled(QLatin1String(disabled), false);
}

}  // namespace skev
