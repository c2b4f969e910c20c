/*
 * Turns the selected button of each partner option group into its letter, and for some first
 * options adds the text of a companion box. Everything is read from the controls of frmNIVO at the
 * time of the call, and nothing is changed.
 */
#include "session/NivoCodes.h"

#include "session/Session.h"

namespace skev {

namespace {

// Gives the button's index counted from 0, or a negative number when none is selected.
int selected(const Session& s, const QString& group, int count)
{
    return s.frmNIVO.controls.selectedOption(group, count);
}

QString partnerText(const Session& s, const QString& name)
{
    return s.frmNIVO.controls.text(name);
}

}  // namespace

QString NivoCastTypeCode(const Session& s)
{
    switch (selected(s, ctl::nivo::CastTypeOptions, 3)) {
    case 0:
        // A box holding 12 gives "A12"; an empty box leaves a plain "A".
        return QStringLiteral("A") + partnerText(s, ctl::nivo::SccoosCastBox);
    case 1:
        return QStringLiteral("B");
    case 2:
        return QStringLiteral("C");
    default:
        return QString();
    }
}

QString NivoTocCode(const Session& s)
{
    // One letter for each button counted in the call below; a larger count needs a longer table.
    static const char* codes[] = {"A", "B", "C"};
    const int i = selected(s, ctl::nivo::TocOptions, 3);
    return i < 0 ? QString() : QString::fromLatin1(codes[i]);
}

QString NivoPrpoosCode(const Session& s, bool withEventNumber)
{
    static const char* codes[] = {"A", "B", "C", "D"};
    const int i = selected(s, ctl::nivo::PrpoosOptions, 4);
    if (i < 0)
        return QString();
    QString code = QString::fromLatin1(codes[i]);
    // Only the first option carries an event: box text 7 gives "A7", or "A" without
    // withEventNumber.
    if (i == 0 && withEventNumber)
        code += partnerText(s, ctl::nivo::PrpoosEventBox);
    return code;
}

QString NivoLugolsCode(const Session& s)
{
    switch (selected(s, ctl::nivo::LugolsOptions, 2)) {
    case 0:
        return QStringLiteral("A") + partnerText(s, ctl::nivo::LugolsBottleBox);
    case 1:
        return QStringLiteral("B");
    default:
        return QString();
    }
}

}  // namespace skev
