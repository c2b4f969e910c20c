/*
 * Tests how DIC numbers are read from cell text, counted on to the next free one and gathered from
 * a grid's bottles. Each _data method fills a table, and Qt Test runs the method of the same name
 * once per row. Grids are built through Holding, and absent results are flattened to -1, which no
 * valid number can be, so one comparison covers both outcomes.
 */
#include "grid/DicNumbers.h"
#include "grid/SampleLog.h"
#include "grid/SampleLogLayout.h"

#include <QTest>

using namespace skev;

namespace {

// A grid whose bottles 1, 2, ... hold the given DIC/pH cells.
struct Holding {
    explicit Holding(const QStringList& cells)
    {
        // An empty string still takes its row, so a list can leave a bottle blank in the middle.
        for (int i = 0; i < cells.size(); ++i)
            g.setText(kFirstBottleRow + i, ColDicPh, cells[i]);
    }
    SampleLog g{kSampleRows, kSampleCols};
};

constexpr double kTwoTo53 = 9007199254740992.0;  // past it, adding one changes nothing

}  // namespace

class TestDicNumbers : public QObject {
    Q_OBJECT
private slots:
    void counterValue_data();
    void counterValue();
    void nextFree_data();
    void nextFree();
    void heldNumbersNameTheirBottle();
    void highestCountsOnlyCounterNumbers();
};

void TestDicNumbers::counterValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");  // -1: no count
    QTest::newRow("plain") << "41" << qint64(41);
    QTest::newRow("blanks") << " 41 " << qint64(41);
    QTest::newRow("leading zeros") << "0041" << qint64(41);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("the largest") << "999999999" << kMaxDicNumber;
    QTest::newRow("one more") << "1000000000" << qint64(-1);
    QTest::newRow("16 digits") << "9999999999999999" << qint64(-1);
    QTest::newRow("40 digits") << QString(40, QLatin1Char('9')) << qint64(-1);
    QTest::newRow("fraction") << "41.5" << qint64(-1);
    QTest::newRow("negative") << "-1" << qint64(-1);
    QTest::newRow("plus") << "+41" << qint64(-1);
    QTest::newRow("note") << "lost" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    // Arabic-Indic digits for 41: Unicode counts them as digits, but they must give no count.
    QTest::newRow("other digits") << QStringLiteral("\u0664\u0661") << qint64(-1);
}

void TestDicNumbers::counterValue()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(DicCounterValue(text).value_or(-1), value);
}

void TestDicNumbers::nextFree_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<double>("after");
    QTest::addColumn<double>("next");  // -1: none
    QTest::newRow("free") << QStringList{} << 40.0 << 41.0;
    // From 40, the numbers 41, 42 and 43 are held, two of them in one cell, and the note holds
    // none, so 44 is next.
    QTest::newRow("passes over held") << QStringList{"41", "42/43", "note"} << 40.0 << 44.0;
    // Steps of one keep the half: 56.5 gives 57.5, which the held 58 does not block.
    QTest::newRow("not whole") << QStringList{"58"} << 56.5 << 57.5;
    QTest::newRow("set back below zero") << QStringList{} << -1.0 << 0.0;
    QTest::newRow("the last count") << QStringList{} << double(kMaxDicNumber - 1)
                                    << double(kMaxDicNumber);
    // The single candidate, 999999999, is held and the next lies past the limit, so the search
    // ends with nothing.
    QTest::newRow("the last count held") << QStringList{"999999999"} << double(kMaxDicNumber - 1)
                                         << -1.0;
    QTest::newRow("past the counter") << QStringList{} << double(kMaxDicNumber) << -1.0;
    // Counting on from these never ended: the number after is the number itself.
    QTest::newRow("a 16-digit label") << QStringList{"9999999999999999"} << 1e16 << -1.0;
    QTest::newRow("at 2^53") << QStringList{"9007199254740992", "9007199254740993"}
                             << kTwoTo53 - 1 << -1.0;
    QTest::newRow("infinite") << QStringList{} << qInf() << -1.0;
    QTest::newRow("not a number") << QStringList{} << qQNaN() << -1.0;
    // At this size adding one gives back the same double, so counting up would never reach zero.
    QTest::newRow("far below") << QStringList{} << -1e300 << -1.0;
}

void TestDicNumbers::nextFree()
{
    QFETCH(QStringList, cells);
    QFETCH(double, after);
    QFETCH(double, next);
    QCOMPARE(NextFreeDicNumber(Holding(cells).g, after).value_or(-1.0), next);
}

void TestDicNumbers::heldNumbersNameTheirBottle()
{
    const Holding h({"41", " 42 / 43 ", "", "41"});
    const QHash<double, int> held = HeldDicNumbers(h.g);
    // The keys are 41, 42 and 43: the blank cell and the repeated 41 add none.
    QCOMPARE(held.size(), 3);
    QCOMPARE(held.value(41), 1);  // the first bottle holding it
    QCOMPARE(held.value(43), 2);
    QVERIFY(!HeldDicNumbers(h.g, 2).contains(42));  // the bottle about to be written is left out
}

void TestDicNumbers::highestCountsOnlyCounterNumbers()
{
    // 44 is the second number of its cell; the 16 digits are past the limit and 50.5 is not whole,
    // so neither larger value wins.
    QCOMPARE(HighestDicNumber(Holding({"41/44", "9999999999999999", "50.5", "43"}).g).value_or(-1),
             qint64(44));
    QVERIFY(!HighestDicNumber(Holding({"lost", ""}).g));
}

QTEST_GUILESS_MAIN(TestDicNumbers)
#include "tst_dicnumbers.moc"
