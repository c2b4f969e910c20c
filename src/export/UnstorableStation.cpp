/*
 * Stops a save before it starts when a text of the station cannot be stored. The search returns a
 * description of the first such text, and the refusals turn a non-empty description into a message
 * box and a true result. A caller asks before it writes anything and stops on true.
 */
#include "export/UnstorableStation.h"

#include "common/StorableText.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/ProcBox.h"
#include "session/Session.h"

namespace skev {

QString FirstUnstorableStationText(Session& s)
{
    const FormControls& h = s.header();
    const struct {
        const QString& base;
        int count;
    } boxes[] = {{ctl::HeaderTexts, 10}, {ctl::HeaderCombos, 7}};  // Text1(8) is none
    // Combos run from index 0 to 6. An index with no declared box is passed over, so a count may
    // span gaps.
    for (const auto& family : boxes)
        for (int i = 0; i < family.count; ++i)
            if (const QString name = indexed(family.base, i);
                h.isDeclared(name) && !isStorableText(h.text(name)))
                return QLatin1Char('"') + h.label(name) + QLatin1Char('"');
    const SampleLog& g = s.grid();
    // The title row is not checked, though its text names the column in the message.
    for (int r = kFirstBottleRow; r <= kInitialsRow; ++r)
        for (int c = 0; c < g.Cols(); ++c)
            if (!isStorableText(g.text(r, c)))
                return QStringLiteral("The grid cell in row %1 under \"%2\"")
                    .arg(r)
                    .arg(g.text(kTitleRow, c));
    return QString();
}

bool RefuseUnstorableStation(Session& s, const QString& outcome)
{
    const QString what = FirstUnstorableStationText(s);
    if (what.isEmpty())
        return false;
    s.prompts.ask(UnstorableTextMessage(what, QStringLiteral("the station's files"))
                      + QLatin1Char(' ') + outcome,
                  QStringLiteral("Save failed"), Buttons::Ok, Icon::Critical);
    return true;
}

bool RefuseOneFileSave(Session& s)
{
    // The texts are searched only when the Proc# check lets the save through.
    return RefuseNonStationProcBox(s)
        || RefuseUnstorableStation(s, QStringLiteral("Nothing was saved."));
}

}  // namespace skev
