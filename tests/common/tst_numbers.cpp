/*
 * Pins down how number text is read, rounded and written, along with the capitals and blank
 * trimming used on text. The data slots build rows that the slot of the same name fetches one at a
 * time, and the tests share no state. Two rounding rules live side by side: roundHalfEven sends a
 * tie to the even neighbour, while formatNumber sends it away from zero. For 2.5 the first gives 2
 * and the second 3, so one cannot replace the other.
 */
#include "common/Numbers.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace skev;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void numericValue_data();
    void numericValue();
    void roundHalfEven_data();
    void roundHalfEven();
    void isStationNumber_data();
    void isStationNumber();
    void formatNumber_data();
    void formatNumber();
    void numberText_data();
    void numberText();
    void upperAndTrim();
};

// The longest number at the start of the text counts and the rest is ignored. There is no error
// signal: text without a number gives 0, so a caller cannot tell "abc" from "0" by the value.
void TestNumbers::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("junk after digits") << "12abc" << 12.0;
    QTest::newRow("leading blank, sign, decimals") << " -3.5" << -3.5;
    QTest::newRow("leading tab") << "\t9" << 9.0;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("no digits") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("negative point first") << "-.25" << -0.25;
    // The comma is not taken as a decimal sign, whatever the locale: 1,5 reads as 1.
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("blanks around") << " 7 " << 7.0;
    QTest::newRow("inner blank ends the number") << "1 2" << 1.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("exponent E") << "1.5E2" << 150.0;
    // Both D and E introduce an exponent, in either case of letter where tested: 2d3 is 2 times
    // 1000.
    QTest::newRow("exponent d, lower case") << "2d3" << 2000.0;
    QTest::newRow("negative exponent with junk") << "4e-1x" << 0.4;
    // An exponent that never gets its digits is dropped and the number in front of it stands, so
    // 3E and 3E+ are both 3.
    QTest::newRow("exponent letter without digits") << "3E" << 3.0;
    QTest::newRow("exponent sign without digits") << "3E+" << 3.0;
    // A value beyond the range of double becomes 0, not infinity.
    QTest::newRow("exponent too large") << "1E999" << 0.0;
    QTest::newRow("letter first") << "x12" << 0.0;
}

void TestNumbers::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so 0.4 need not match to the last bit;
    // an expected 0 has to be met exactly.
    QCOMPARE(skev::numericValue(text), expected);
}

// Results are held within -32768 to 32767, the range of a 16-bit integer, even though the return
// value is compared as an int.
void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5 down to even") << 2.5 << 2;
    QTest::newRow("3.5 up to even") << 3.5 << 4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    // -2.5 lies between -3 and -2 and goes to the even -2; -3.5 goes to -4 by the same rule.
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("below half") << 2.4999 << 2;
    QTest::newRow("above half") << 2.5001 << 3;
    QTest::newRow("small negative") << -0.4 << 0;
    QTest::newRow("whole") << 12.0 << 12;
    QTest::newRow("top of range") << 32767.4 << 32767;
    QTest::newRow("above range") << 40000.0 << 32767;
    QTest::newRow("below range") << -40000.0 << -32768;
    // Infinity is clamped like any value above the range, but NaN has no side to clamp to and
    // gives 0.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 32767;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(skev::roundHalfEven(value), expected);
}

// Accepts one to three digits with optional blanks around them. The test is on characters, not on
// value: 007 passes, while 7.0 and -1 fail although they are numbers. Text that passes may still
// carry its outer blanks.
void TestNumbers::isStationNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("zero-filled") << "007" << true;
    QTest::newRow("largest") << "999" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("blanks around") << " 12 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("four digits") << "1000" << false;
    QTest::newRow("letter") << "7a" << false;
    QTest::newRow("decimal") << "7.0" << false;
    QTest::newRow("a path segment") << "..\\" << false;
    QTest::newRow("inner blank") << "1 2" << false;
}

void TestNumbers::isStationNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(skev::isStationNumber(text), expected);
}

// Zeros in a pattern are the least number of digits, and # marks a place that stays out when not
// needed. Digits before the point are never cut; those after it are rounded to the pattern's
// count.
void TestNumbers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("000 zero-fills") << 7.0 << "000" << "007";
    QTest::newRow("000 never cuts") << 1234.0 << "000" << "1234";
    QTest::newRow("000 of zero") << 0.0 << "000" << "000";
    QTest::newRow("000 rounds half up") << 2.5 << "000" << "003";
    // The minus sign comes in addition to the zero-filled digits, so the text is four characters
    // long for a three-digit pattern.
    QTest::newRow("000 negative") << -7.0 << "000" << "-007";
    QTest::newRow("00") << 5.0 << "00" << "05";
    QTest::newRow("0 half away from zero") << 2.5 << "0" << "3";
    QTest::newRow("0 negative half") << -2.5 << "0" << "-3";
    QTest::newRow("0.00 exact half") << 0.125 << "0.00" << "0.13";
    // The double nearest to 2.675 is slightly smaller than 2.675. Rounding its binary value would
    // give 2.67, so the tie has to be judged on the decimal digits.
    QTest::newRow("0.00 decimal half, binary below") << 2.675 << "0.00" << "2.68";
    QTest::newRow("0.00 larger decimal half") << 1234.565 << "0.00" << "1234.57";
    QTest::newRow("0.0 negative") << -0.5 << "0.0" << "-0.5";
    // The sign is decided after rounding: -0.04 becomes zero and loses its minus, while -0.05
    // below rounds to -0.1 and keeps it.
    QTest::newRow("0.0 negative rounds to zero") << -0.04 << "0.0" << "0.0";
    QTest::newRow("0.0 negative half") << -0.05 << "0.0" << "-0.1";
    QTest::newRow("0.0 carry into integer") << 0.99 << "0.0" << "1.0";
    QTest::newRow("0.000 tiny") << 1e-5 << "0.000" << "0.000";
    QTest::newRow("00.000") << 3.14159 << "00.000" << "03.142";
    // The tie at the fifth decimal carries through all the nines and adds a digit in front of the
    // point.
    QTest::newRow("00.0000 carry through") << 9.99995 << "00.0000" << "10.0000";
    QTest::newRow("0.00000") << 1.234567 << "0.00000" << "1.23457";
    QTest::newRow("#0.000 pads decimals") << 1.5 << "#0.000" << "1.500";
    // 0.0625 is exact in binary and a true tie at three decimals; rounding to even would give
    // 0.062.
    QTest::newRow("#0.000 below one") << 0.0625 << "#0.000" << "0.063";
    QTest::newRow("##0.0") << 5.25 << "##0.0" << "5.3";
    QTest::newRow("##0.0 three digits") << 123.45 << "##0.0" << "123.5";
    QTest::newRow("##0 below half") << 0.4 << "##0" << "0";
    QTest::newRow("##0 carry to four digits") << 999.5 << "##0" << "1000";
    QTest::newRow("other pattern: 7 decimals") << 1.23456789 << "0.0000000" << "1.2345679";
    QTest::newRow("other pattern: 4 zeros") << 5.0 << "0000" << "0005";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.0" << "0.0";
}

void TestNumbers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(skev::formatNumber(value, pattern), expected);
}

// The first character is the sign's place: a minus for negative values and a blank for others.
// Code that joins or measures this text has to count that blank.
void TestNumbers::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("positive") << 7.0 << " 7";
    QTest::newRow("negative") << -7.0 << "-7";
    QTest::newRow("fraction") << 0.5 << " 0.5";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
    QTest::newRow("zero") << 0.0 << " 0";
    // Negative zero compares equal to zero and must not show a minus.
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("decimals") << 1234.5 << " 1234.5";
    // The sum is 0.30000000000000004 as a double, so the text has to be written with fewer than 17
    // significant digits.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << " 0.3";
}

void TestNumbers::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(skev::numberText(value), expected);
}

void TestNumbers::upperAndTrim()
{
    QCOMPARE(upper(QStringLiteral("pro cast 3b")), QStringLiteral("PRO CAST 3B"));
    // The bytes are Latin-1 codes; accented letters change case too, here E9 to C9 and E0 to C0.
    QCOMPARE(upper(QString::fromLatin1("d\xe9j\xe0 vu")), QString::fromLatin1("D\xc9J\xc0 VU"));
    // Letters whose capital is no Latin-1 character stay, so a file field keeps its width.
    QCOMPARE(upper(QString::fromLatin1("\xff\xb5\xdf")), QString::fromLatin1("\xff\xb5\xdf"));

    // Blanks inside the text stay as they are, both of them between RV and NAME.
    QCOMPARE(trimBlanks(QStringLiteral("  RV  NAME  ")), QStringLiteral("RV  NAME"));
    // Only the blank character is trimmed. QString::trimmed would take the tabs away as well, so
    // it cannot stand in for trimBlanks.
    QCOMPARE(trimBlanks(QStringLiteral("\tA\t")), QStringLiteral("\tA\t"));
    QCOMPARE(trimBlanks(QStringLiteral("    ")), QString());
    QCOMPARE(trimBlanks(QString()), QString());
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
