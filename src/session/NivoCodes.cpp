#include "session/NivoCodes.h"

#include "session/Session.h"

namespace skev {

namespace {

int selected(const Session& s, const char* group, int count)
{
    return s.frmNIVO.controls.selectedOption(QLatin1String(group), count);
}

QString partnerText(const Session& s, const char* name)
{
    return s.frmNIVO.controls.text(QLatin1String(name));
}

}  // namespace

QString NivoCastTypeCode(const Session& s)
{
    switch (selected(s, "Option3", 3)) {
    case 0:
        return QStringLiteral("A") + partnerText(s, "Text2");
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
    static const char* codes[] = {"A", "B", "C"};
    const int i = selected(s, "Option1", 3);
    return i < 0 ? QString() : QString::fromLatin1(codes[i]);
}

QString NivoPrpoosCode(const Session& s, bool withEventNumber)
{
    static const char* codes[] = {"A", "B", "C", "D"};
    const int i = selected(s, "Option2", 4);
    if (i < 0)
        return QString();
    QString code = QString::fromLatin1(codes[i]);
    if (i == 0 && withEventNumber)
        code += partnerText(s, "Text5");
    return code;
}

QString NivoLugolsCode(const Session& s)
{
    switch (selected(s, "Option4", 2)) {
    case 0:
        return QStringLiteral("A") + partnerText(s, "Text3");
    case 1:
        return QStringLiteral("B");
    default:
        return QString();
    }
}

}  // namespace skev
