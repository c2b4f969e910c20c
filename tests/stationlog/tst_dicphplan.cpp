/*
 * Checks the DIC/pH sampling plan in two stages: DicPhScheme turns a line and station text into a
 * scheme name, and MarkDicPhPlan applies that scheme to the depths in a session's sample grid. The
 * tables feed both stages through QTest data rows. For marking, layOut fills the grid and header,
 * the plan runs once, and the bottle comment and the DIC/pH cell colour of each row are compared
 * together. Two further tests fix where marking stops and how a mark joins a comment already
 * there.
 */
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"
#include "stationlog/DicPhPlan.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TestSession;

namespace {

// Depths go down the Depth column from row 1; comments by row.
void layOut(Session& s, const QString& line, const QString& station, const QStringList& depths,
            const QMap<int, QString>& comments = {})
{
    LayOutSampleGrid(s.grid());
    s.header().setText(ctl::LineCombo, line);
    s.header().setText(ctl::StaCombo, station);
    // List index 0 goes to grid row 1, so depths[2] lands in row 3; the comments map is keyed by
    // the grid row itself.
    for (int r = 0; r < depths.size(); ++r)
        s.grid().setText(r + 1, ColDepth, depths[r]);
    for (auto it = comments.begin(); it != comments.end(); ++it)
        s.grid().setText(it.key(), ColBtlComments, it.value());
}

}  // namespace

// QTest pairs a slot with the table of the same name plus _data, so renaming one of a pair without
// the other leaves the test without its rows.
class TestDicPhPlan : public QObject {
    Q_OBJECT
private slots:
    void scheme_data();
    void scheme();
    void marking_data();
    void marking();
    void emptyDepthStopsMarking();
    void existingComments();
};

void TestDicPhPlan::scheme_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("80 80") << "80.0" << "80.0" << "9DIC41";
    QTest::newRow("80 57") << "80.0" << "57.0" << "10DIC";
    QTest::newRow("80 55") << "80.0" << "55.0" << "9DIC15";
    QTest::newRow("80 51") << "80.0" << "51.0" << "00030DIC";
    QTest::newRow("80 90") << "80.0" << "90.0" << "8DIC";
    QTest::newRow("82 47") << "82.0" << "47.0" << "8DIC";
    QTest::newRow("81.7 55") << "81.7" << "55.0" << "10DIC";  // rounds to 82
    QTest::newRow("78 55") << "78.0" << "55.0" << "10DIC";
    QTest::newRow("83.3 42") << "83.3" << "42.0" << "030PH";
    QTest::newRow("83.3 41") << "83.3" << "41.0" << "0030PH";
    QTest::newRow("86.7 35") << "86.7" << "35.0" << "8DIC";
    QTest::newRow("86.7 33") << "86.7" << "33.0" << "030PH";
    QTest::newRow("90 30") << "90.0" << "30.0" << "8DIC";
    QTest::newRow("90 53") << "90.0" << "53.0" << "10DIC";
    QTest::newRow("90 90") << "90.0" << "90.0" << "12DIC";
    QTest::newRow("90 28") << "90.0" << "28.0" << "030PH";
    QTest::newRow("90 27.7") << "90.0" << "27.7" << "";
    QTest::newRow("90 120") << "90.0" << "120.0" << "030PH";
    QTest::newRow("90 37") << "90.0" << "37.0" << "0030PH";
    QTest::newRow("93.3 30") << "93.3" << "30.0" << "8DIC";
    QTest::newRow("93.3 28") << "93.3" << "28.0" << "030PH";
    QTest::newRow("93.3 27.7") << "93.3" << "27.7" << "030PH";
    QTest::newRow("76.7 49") << "76.7" << "49.0" << "";
    QTest::newRow("80 56") << "80.0" << "56.0" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestDicPhPlan::scheme()
{
    QFETCH(QString, line);
    QFETCH(QString, station);
    QFETCH(QString, scheme);
    QCOMPARE(DicPhScheme(line, station), scheme);
}

void TestDicPhPlan::marking_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QStringList>("expected");  // "comment|colour hex" per row; "|0" unmarked

    // The lighter colour goes with a single sample and the darker one with a doubled sample,
    // marked x2; 0 is the value of a cell that was given no colour.
    const QString light = QStringLiteral("|FFC0C0");
    const QString dark = QStringLiteral("|FF80FF");
    const QString none = QStringLiteral("|0");
    // Of two close depths one is taken: 320.0 is marked and 318.0 is not. 15.0 falls in no window
    // of this scheme and stays bare.
    QTest::newRow("9DIC41 windows")
        << "80.0" << "80.0"
        << QStringList{"515.0", "320.0", "318.0", "240.0", "170.0", "100.0", "50.0", "42.0",
                       "30.0", "15.0", "2.0"}
        << QStringList{"DIC" + light, "DIC" + light, none, "DIC" + light, "DIC" + light,
                       "DIC" + light, "DIC" + light, "DIC" + light, "DIC" + light, none,
                       "DIC" + light};
    // Doubling goes by depth within a scheme: 3500, 500 and 2 m are doubled while 320 m stays
    // single.
    QTest::newRow("12DIC doubled")
        << "90.0" << "90.0" << QStringList{"3500.0", "500.0", "320.0", "2.0"}
        << QStringList{"DICx2" + dark, "DICx2" + dark, "DIC" + light, "DICx2" + dark};
    QTest::newRow("10DIC on line 80 doubled")
        << "80.0" << "57.0" << QStringList{"500.0", "2.0"}
        << QStringList{"DICx2" + dark, "DICx2" + dark};
    // The same depths that carry DIC under 9DIC41 stay bare here down to 100 m; pH starts at 30 m
    // and is doubled at the surface, unlike 030PH below.
    QTest::newRow("0030PH only pH")
        << "83.3" << "41.0" << QStringList{"515.0", "320.0", "100.0", "30.0", "2.0"}
        << QStringList{none, none, none, "PH" + light, "PHx2" + dark};
    QTest::newRow("030PH surface single")
        << "90.0" << "28.0" << QStringList{"30.0", "3.0"}
        << QStringList{"PH" + light, "PH" + light};
    // Three depths within 3 m of each other are all marked, so this scheme does not pick one of
    // them as 9DIC41 does with 320 and 318.
    QTest::newRow("9DIC15 ignores the distance")
        << "80.0" << "55.0" << QStringList{"16.0", "14.0", "13.0"}
        << QStringList{"DIC" + light, "DIC" + light, "DIC" + light};
    QTest::newRow("00030DIC 58-69")
        << "80.0" << "51.0" << QStringList{"69.0", "58.0", "66.0"}
        << QStringList{"DIC" + light, none, none};
    QTest::newRow("surface within 2 m")
        << "80.0" << "80.0" << QStringList{"4.0", "2.0", "1.0"}
        << QStringList{"DIC" + light, none, "DIC" + light};
    // A depth equal to a bound is outside the window: 515 m is marked in the first row, but 540
    // and 490 m are not.
    QTest::newRow("window bounds are exclusive")
        << "80.0" << "80.0" << QStringList{"540.0", "490.0", "330.0", "110.0", "35.0", "24.0", "0.4"}
        << QStringList{none, none, none, none, none, none, none};
    QTest::newRow("no scheme")
        << "76.7" << "49.0" << QStringList{"500.0", "30.0", "2.0"}
        << QStringList{none, none, none};
}

void TestDicPhPlan::marking()
{
    QFETCH(QString, line);
    QFETCH(QString, station);
    QFETCH(QStringList, depths);
    QFETCH(QStringList, expected);
    TestSession t;
    layOut(t.s, line, station, depths);
    MarkDicPhPlan(t.s);
    QStringList got;
    // Comment and colour are joined into one text, such as "DIC|FFC0C0", so a failure shows which
    // half of which row differs.
    for (int r = 1; r <= depths.size(); ++r)
        got << t.s.grid().text(r, ColBtlComments) + QLatin1Char('|')
                   + QString::number(t.s.grid().colour(r, ColDicPh), 16).toUpper();
    QCOMPARE(got, expected);
    // Marking leaves the grid's cursor in the Depth column, also when no scheme applies.
    QCOMPARE(t.s.grid().col(), int(ColDepth));
}

// The first empty depth ends the run. 320.0 in row 3 would be marked under this scheme, as the
// table above shows, but the gap in row 2 keeps it from being reached.
void TestDicPhPlan::emptyDepthStopsMarking()
{
    TestSession t;
    layOut(t.s, "80.0", "80.0", {"515.0", "", "320.0"});
    MarkDicPhPlan(t.s);
    QCOMPARE(t.s.grid().text(1, ColBtlComments), QStringLiteral("DIC"));
    QCOMPARE(t.s.grid().text(3, ColBtlComments), QString());
    QCOMPARE(t.s.grid().colour(3, ColDicPh), 0u);
}

void TestDicPhPlan::existingComments()
{
    TestSession t;
    // (A) appends once, (B) appends whatever the comment holds.
    layOut(t.s, "80.0", "80.0", {"320.0", "240.0", "30.0", "2.0"},
           {{1, "leak"}, {2, "DIC"}, {3, "Prodo;"}, {4, " DIC "}});
    MarkDicPhPlan(t.s);
    // A semicolon joins the mark to earlier text. Row 2 already holds DIC at 240 m and is left
    // alone, while the surface bottle in row 4 gets a second DIC; its outer blanks are dropped. In
    // row 3 the separator is added after the one already there.
    QCOMPARE(t.s.grid().text(1, ColBtlComments), QStringLiteral("leak;DIC"));
    QCOMPARE(t.s.grid().text(2, ColBtlComments), QStringLiteral("DIC"));
    QCOMPARE(t.s.grid().text(3, ColBtlComments), QStringLiteral("Prodo;;DIC"));
    QCOMPARE(t.s.grid().text(4, ColBtlComments), QStringLiteral("DIC;DIC"));
}

QTEST_GUILESS_MAIN(TestDicPhPlan)
#include "tst_dicphplan.moc"
