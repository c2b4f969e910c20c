#include "common/Numbers.h"

#include <cmath>

namespace skev {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits of a non-negative finite value as a plain decimal, to 15 significant digits
// (the precision a double holds): intPart has no sign and may be empty for values below 1,
// fracPart holds every digit after the point that the 15 significant digits reach.
void decimalDigits(double value, QString& intPart, QString& fracPart)
{
    intPart.clear();
    fracPart.clear();
    if (value == 0.0)
        return;
    // "d.dddddddddddddde+XX": 15 significant digits and the power of ten of the first one.
    const QString e = QString::number(value, 'e', 14);
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();

    int pointAt = exponent + 1;  // digits before the decimal point
    if (pointAt <= 0) {
        digits.prepend(QString(-pointAt, QLatin1Char('0')));
        pointAt = 0;
    } else if (pointAt > digits.size()) {
        digits.append(QString(pointAt - digits.size(), QLatin1Char('0')));
    }
    intPart = digits.left(pointAt);
    fracPart = digits.mid(pointAt);
}

// Adds one to a string of decimal digits; "" counts as 0 ("99" -> "100", "" -> "1").
QString incremented(QString digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    return QLatin1Char('1') + digits;
}

}  // namespace

double numericValue(const QString& text)
{
    const int n = int(text.size());
    int i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')
                     || text[i] == QLatin1Char('\n')))
        ++i;

    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int mantissaDigits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;

    QString number = text.mid(start, i - start);
    // The exponent counts only when digits follow its letter (and its sign).
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const int digitsFrom = j;
        while (j < n && isAsciiDigit(text[j]))
            ++j;
        if (j > digitsFrom)
            number += QLatin1Char('e') + text.mid(i + 1, j - i - 1);
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    // An exponent too large for a double is no usable number; 0 keeps every caller's
    // arithmetic finite.
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -32768.0)
        return -32768;
    if (value >= 32767.0)
        return 32767;
    const double below = std::floor(value);
    const double diff = value - below;
    double result = below;
    if (diff > 0.5)
        result = below + 1.0;
    else if (diff == 0.5)
        result = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    return int(result);
}

bool isStationNumber(const QString& text)
{
    const QString t = trimBlanks(text);
    if (t.isEmpty() || t.size() > 3)
        return false;
    for (QChar c : t) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

QString formatNumber(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        value = 0.0;

    const int point = int(pattern.indexOf(QLatin1Char('.')));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const int minIntDigits = int(intPattern.count(QLatin1Char('0')));
    const int forcedDecimals = int(fracPattern.count(QLatin1Char('0')));
    const int decimals = forcedDecimals + int(fracPattern.count(QLatin1Char('#')));

    // A pattern without a digit position is no number pattern: the plain number.
    if (minIntDigits + decimals == 0 && !intPattern.contains(QLatin1Char('#')))
        return QString::number(value, 'g', 15);

    QString intPart;
    QString fracPart;
    decimalDigits(std::fabs(value), intPart, fracPart);

    // Round half away from zero on the decimal digits, so 0.125 gives 0.13 as the crew reads it.
    if (fracPart.size() > decimals) {
        const bool up = fracPart[decimals] >= QLatin1Char('5');
        fracPart.truncate(decimals);
        if (up) {
            const QString all = incremented(intPart + fracPart);
            intPart = all.left(all.size() - decimals);
            fracPart = all.right(decimals);
        }
    }
    fracPart = fracPart.leftJustified(decimals, QLatin1Char('0'));
    // "#" decimals show only digits that are not trailing zeros.
    while (fracPart.size() > forcedDecimals && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);

    while (intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    intPart = intPart.rightJustified(minIntDigits, QLatin1Char('0'));

    QString out = intPart;
    if (point >= 0)
        out += QLatin1Char('.') + fracPart;
    // A value that rounds to zero shows no sign.
    bool nonZero = false;
    for (QChar c : intPart + fracPart) {
        if (c != QLatin1Char('0'))
            nonZero = true;
    }
    if (value < 0 && nonZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString numberText(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral(" 0");
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString upper(const QString& text)
{
    // Letter by letter, so the length never changes and a Latin-1 letter whose capital is not
    // Latin-1 (the file encoding) stays as it is.
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar u = out[i].toUpper();
        if (out[i].unicode() > 0xFF || u.unicode() <= 0xFF)
            out[i] = u;
    }
    return out;
}

QString trimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

}  // namespace skev
