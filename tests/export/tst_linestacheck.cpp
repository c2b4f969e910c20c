/*
 * Checks the conversion from latitude and longitude to line and station, first its Mercator
 * helpers, then the rounded texts, then the question put to the user when the typed line and
 * station disagree with the position. The table-driven tests take a row from their data slot, run
 * one call and compare every output. CheckLineSta is driven through a test session: header boxes
 * are filled, an answer is queued if a box is expected, and afterwards the return value, the box
 * and the two combos are read back. ComputeLineSta remembers its last result between calls, so the
 * order of calls matters.
 */
#include "export/LineStaCheck.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;

class TestLineStaCheck : public QObject {
    Q_OBJECT
private slots:
    void mercator();
    // Qt Test does not run a slot ending in _data as a test; it calls it to fill the table for the
    // slot of the same name without the suffix.
    void computeLineSta_data();
    void computeLineSta();
    void zeroLatitudeKeepsPreviousResult();
    void check_data();
    void check();
};

void TestLineStaCheck::mercator()
{
    QCOMPARE(DegToRad(180.0), 180.0 * 0.0174532925199433);
    QCOMPARE(ComputeMercatorLat(0.0), 0.0);
    QVERIFY(qAbs(ComputeMercatorLat(34.15) - 36.15473) < 1e-5);
    QCOMPARE(ComputeMercatorLat(-90.0), 0.0);  // tan(0): no logarithm, so 0
}

void TestLineStaCheck::computeLineSta_data()
{
    QTest::addColumn<float>("lat");
    QTest::addColumn<float>("lon");
    QTest::addColumn<QStringList>("texts");  // station, line, station tenths, line tenths
    QTest::newRow("origin") << 34.15f << -121.15f << QStringList{"60", "80", "60.0", "80.0"};
    QTest::newRow("origin, positive longitude") << 34.15f << 121.15f
                                                << QStringList{"60", "80", "60.0", "80.0"};
    QTest::newRow("80.80") << 33.4833f << -122.5333f << QStringList{"80", "80", "80.0", "80.0"};
    QTest::newRow("north of the origin") << 35.0f << -121.0f
                                         << QStringList{"52", "77", "52.0", "76.6"};
    QTest::newRow("south") << 32.9f << -117.5f << QStringList{"29", "93", "29.3", "93.1"};
}

void TestLineStaCheck::computeLineSta()
{
    // The two coordinates have to be plain variables, since ComputeLineSta takes them by reference
    // and changes the longitude.
    QFETCH(float, lat);
    QFETCH(float, lon);
    QFETCH(QStringList, texts);
    QString sta, line, staT, lineT;
    ComputeLineSta(lat, lon, sta, line, staT, lineT);
    QCOMPARE(QStringList({sta, line, staT, lineT}), texts);
    QVERIFY(lon > 0.0f);  // the caller's longitude is made positive
}

// With latitude 0 nothing is computed, and the new strings receive what the call before produced.
// The first call is needed to put a known result in place; otherwise the values left by an earlier
// test would come back.
void TestLineStaCheck::zeroLatitudeKeepsPreviousResult()
{
    float lat = 35.0f, lon = -121.0f;
    QString sta, line, staT, lineT;
    ComputeLineSta(lat, lon, sta, line, staT, lineT);
    float zero = 0.0f, other = 117.0f;
    QString sta2, line2, staT2, lineT2;
    ComputeLineSta(zero, other, sta2, line2, staT2, lineT2);
    QCOMPARE(QStringList({sta2, line2, staT2, lineT2}), QStringList({"52", "77", "52.0", "76.6"}));
}

void TestLineStaCheck::check_data()
{
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lon");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sta");
    QTest::addColumn<int>("answer");     // -1 none expected
    QTest::addColumn<QString>("title");  // empty: no box
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("staAfter");

    const QString badLine = "BAD LINE! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.";
    const QString badSta = "BAD STA! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.";
    const QString badBoth = "BAD LINE.STA! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.";
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);

    QTest::newRow("right, 0.1 off") << "34.15" << "-121.15" << "80" << "60.1" << -1 << QString()
                                    << false << "80" << "60.1";
    // The tolerance includes its limit: against a calculated 60.0, 60.2 passes without a box and
    // 60.3 in the next row asks. A value that passes keeps its typed form, as "80" does above.
    QTest::newRow("station exactly 0.2 off") << "34.15" << "-121.15" << "80.0" << "60.2" << -1
                                             << QString() << false << "80.0" << "60.2";
    QTest::newRow("station 0.3 off, Yes") << "34.15" << "-121.15" << "80.0" << "60.3" << yes
                                          << badSta << false << "80.0" << "60.0";
    // At 35.0, -121.0 the calculated pair is 76.6 and 52.0. The typed line is 3.4 off and the
    // station agrees, so the title names the line alone and Yes rewrites it.
    QTest::newRow("line wrong, Yes") << "35.0" << "-121.0" << "80.0" << "52.0" << yes << badLine
                                     << false << "76.6" << "52.0";
    QTest::newRow("both wrong, Yes") << "35.0" << "-121.0" << "80.0" << "60.0" << yes << badBoth
                                     << false << "76.6" << "52.0";
    QTest::newRow("both wrong, No") << "35.0" << "-121.0" << "80.0" << "60.0" << no << badBoth
                                    << false << "80.0" << "60.0";
    QTest::newRow("line wrong, Cancel") << "35.0" << "-121.0" << "80.0" << "52.0" << cancel
                                        << badLine << true << "80.0" << "52.0";
    // Without a latitude, or with longitude 0 below, there is no position to compare with, so even
    // 1.0 and 1.0 pass unasked.
    QTest::newRow("no latitude") << "" << "-121.0" << "1.0" << "1.0" << -1 << QString() << false
                                 << "1.0" << "1.0";
    QTest::newRow("longitude 0") << "35.0" << "0" << "1.0" << "1.0" << -1 << QString() << false
                                 << "1.0" << "1.0";
}

void TestLineStaCheck::check()
{
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    QFETCH(QString, line);
    QFETCH(QString, sta);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(bool, cancelled);
    QFETCH(QString, lineAfter);
    QFETCH(QString, staAfter);

    test::TestSession t;
    FormControls& h = t.s.header();
    h.setText(ctl::LatBox, lat);
    h.setText(ctl::LonBox, lon);
    h.setText(ctl::LineCombo, line);
    h.setText(ctl::StaCombo, sta);
    // Rows with -1 queue nothing, because they expect no question at all.
    if (answer >= 0)
        t.prompts.answer(Answer(answer));

    const LineStaCheck r = CheckLineSta(t.s);

    QCOMPARE(r == LineStaCheck::Cancelled, cancelled);
    if (title.isEmpty()) {
        QVERIFY(t.prompts.asked().isEmpty());
    } else {
        QCOMPARE(t.prompts.asked().size(), 1);
        const auto& box = t.prompts.asked().first();
        QCOMPARE(box.title, title);
        QCOMPARE(box.buttons, Buttons::YesNoCancel);
        // The rows that expect a box use two positions, so the latitude text is enough to pick the
        // calculated pair. The message gives the line before the station, both as typed.
        const QString calc = lat == "35.0" ? "76.6 52.0" : "80.0 60.0";
        QCOMPARE(box.text, "Sta " + line + " " + sta + " does not jive with calculated Sta " + calc
                               + "! AutoFix? Y/N/Cancel");
    }
    QCOMPARE(h.text(ctl::LineCombo), lineAfter);
    QCOMPARE(h.text(ctl::StaCombo), staAfter);
}

QTEST_GUILESS_MAIN(TestLineStaCheck)
#include "tst_linestacheck.moc"
