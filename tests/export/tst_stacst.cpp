/*
 * Saves station entries onto temporary drives and compares the text that lands there byte for
 * byte. CastStation lays out a small cruise, the window's boxes and one cast's CTD files; a test
 * then removes or changes a part, saves, and reads back the network file or its local twin.
 * Answers to questions are queued before the save, and the questions asked are read after it. The
 * constants serve as input and expected result, so a changed CTD line needs its record changed
 * too.
 */
#include "app/SampFormWindow.h"
#include "export/StaCstFile.h"
#include "session/Config.h"
#include "support/SessionFixture.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace skev;

namespace {

const QString kFile = "Q:\\2611\\stacst\\stacst";
const QString kLocal = "C:\\SKEV\\2611\\stacst\\stacst";
const QString kCtd = "Q:\\2611\\CTD\\2611007";
const QString kHeaderLine = "VelaMOR" + QString(13, ' ') + "RV Alder Crest" + QString(11, ' ') + "2026";
// Fixed columns drawn from the header lines below: 33 49.38 N becomes 3349.4N, 118 37.70 W becomes
// 11837.7W, Nov 05 2026 becomes 051126, and 18:30:40 rounds up to 1831. Station 93 27 appears in
// its normalised form, 93.3 26.7.
const QString kDown =
    "   01  007   01051126  CTD3349.4N11837.7W1831     CTD DOWN CAST      93.3  26.7";
// The bottle record uses the first mark: 10:19:20 plus eight hours is 1819. Its decimal degrees
// become degrees and minutes, 0.4182 * 60 = 25.09 giving 3325.1N and 0.9062 * 60 = 54.37 giving
// 11754.4W, and 03 is the number of marks.
const QString kRos =
    "   01  007   02051126  ROS3325.1N11754.4W1819     03 BOTTLE ROSETTE  93.3  26.7";

const QStringList kHdr = {
    "* CTD acquisition header, cast 2611007",
    "* System UpLoad Time = Nov 05 2026 10:30:37",
    "* NMEA Latitude = 33 49.38 N",
    "* NMEA Longitude = 118 37.70 W",
    "* NMEA UTC (Time) = Nov 05 2026 18:30:40",
    "** Ship: RV Alder Crest",
    "** Station: 93 27",
    "** Cast Type: ROS",
};
const QString kValues = "    14411  33.4182    -117.9062     202.002";
const QStringList kMrk = {
    "* Bottle marks, cast 2611007",
    "  scan      latitude    longitude        prDM",
    "mark number 1, scan 14411, time is Nov 05 2026 10:19:20",
    kValues,
    "mark number 2, scan 16955, time is Nov 05 2026 10:21:06",
    kValues,
    "mark number 3, scan 19667, time is Nov 05 2026 10:22:59",
    kValues,
};
const QStringList kNav = {"UTC date time       , Latitude  , Longitude  , Scan",
                          "Nov 05 2026 18:18:55,  33 25.0920, 117 54.3693, 24933"};

QString networkBox(const QString& path)
{
    return "Unable to write to " + path
        + ". Fix network path (re-login) then select Retry; Cancel will write locally";
}

struct CastStation {
    CastStation()
    {
        test::writeSmallCruise(d);
        d.mkdir("Q:\\2611\\stacst");
        d.mkdir("C:\\SKEV\\2611\\stacst");
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        // The boxes disagree with the CTD header on position, line and station, so a record
        // reading 80.0 60.0 comes from the boxes and one reading 93.3 26.7 from the header.
        const QList<QPair<QString, QString>> boxes = {{ctl::ProcNumBox, "007"},
            {ctl::ExpeditionBox, "VelaMOR"}, {ctl::VesselBox, "Alder Crest"}, {ctl::LegBox, "1"},
            {ctl::DateBox, "05-Nov-2026"}, {ctl::TimeBox, "10:30:37"}, {ctl::LatBox, "34.15"},
            {ctl::LonBox, "-121.15"}, {ctl::LineCombo, "80.0"}, {ctl::StaCombo, "60.0"},
            {ctl::CastTypeCombo, "ROSETTE"}};
        for (const auto& [name, value] : boxes)
            s.header().setText(name, value);
        d.writeLines(kCtd + ".HDR", kHdr);
        d.writeLines(kCtd + ".MRK", kMrk);
        d.writeLines(kCtd + ".NAV", kNav);
    }
    test::TempDrives d;
    test::TestSession t;
    // Bound to the session inside t, so t must stay declared above it.
    Session& s = t.s;
};

}  // namespace

class TestStaCst : public QObject {
    Q_OBJECT
private slots:
    void firstSaveWritesHeaderAndRecords();
    void savingAgainAppends();
    void lineNormalisation_data();
    void lineNormalisation();
    void ctdFilesFoundInMrkFolder();
    void missingCtdFilesGiveBlanks();
    void noMarkerFileTakesNavigationFix();
    void productivityCast();
    void networkMissingRetryThenCancelWritesLocally();
    void localFolderMissingIsReported();
    void localTwinUsesBoxes();
    void localTwinFailureAsksNoRetry();
    void menuCommandSaves();
};

void TestStaCst::firstSaveWritesHeaderAndRecords()
{
    CastStation st;
    SaveStaCst(st.s);
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, kRos}));
    // The file equals these texts, so checking their length also holds each saved record to 79
    // characters before its line end.
    QCOMPARE(kDown.size(), 79);
    QCOMPARE(kRos.size(), 79);
    QVERIFY(st.t.prompts.asked().isEmpty());
}

void TestStaCst::savingAgainAppends()
{
    CastStation st;
    SaveStaCst(st.s);
    SaveStaCst(st.s);
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, kRos, kDown, kRos}));
}

void TestStaCst::lineNormalisation_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("wantLine");
    QTest::addColumn<QString>("wantStation");
    QTest::newRow("93 27") << "93" << "27" << "93.3" << "26.7";
    QTest::newRow("93.0 28") << "93.0" << "28" << "93.3" << "28.0";
    QTest::newRow("81 60") << "81" << "60" << "81.0" << "60.0";
    QTest::newRow("81 40") << "81" << "40" << "81.6" << "40.0";
    QTest::newRow("82 47") << "82" << "47" << "81.6" << "46.9";
    QTest::newRow("82.0 70") << "82.0" << "70" << "82.0" << "70.0";
    QTest::newRow("83 41") << "83" << "41" << "83.3" << "40.6";
    QTest::newRow("86 35.5") << "86" << "35.5" << "86.7" << "35.5";
    QTest::newRow("other two-character line") << "45" << "10" << "45.0" << "10.0";
    QTest::newRow("standard line kept") << "76.7" << "49.0" << "76.7" << "49.0";
}

void TestStaCst::lineNormalisation()
{
    QFETCH(QString, line);
    QFETCH(QString, station);
    QFETCH(QString, wantLine);
    QFETCH(QString, wantStation);
    NormaliseLineSta(line, station);
    QCOMPARE(line, wantLine);
    QCOMPARE(station, wantStation);
}

void TestStaCst::ctdFilesFoundInMrkFolder()
{
    CastStation st;
    // Removes the files the fixture wrote, leaving the MRK folder as the source. No .NAV is put
    // there: the marks alone are enough for the bottle record.
    QDir(st.d.native("Q:\\2611\\CTD")).removeRecursively();
    st.d.writeLines("Q:\\2611\\MRK\\2611007.HDR", kHdr);
    st.d.writeLines("Q:\\2611\\MRK\\2611007.MRK", kMrk);
    SaveStaCst(st.s);
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, kRos}));
}

void TestStaCst::missingCtdFilesGiveBlanks()
{
    CastStation st;
    QDir(st.d.native("Q:\\2611\\CTD")).removeRecursively();
    SaveStaCst(st.s);
    // The gaps keep the record's columns: 15 characters of position, 4 of time and 10 of line and
    // station. The boxes hold all of these, yet they are not used to fill the blanks.
    const QString down = "   01  007   01        CTD" + QString(15, ' ') + QString(4, ' ')
        + QString(5, ' ') + "CTD DOWN CAST      " + QString(10, ' ');
    const QString ros = "   01  007   02        ROS" + QString(15, ' ') + QString(4, ' ')
        + QString(5, ' ') + "   BOTTLE ROSETTE  " + QString(10, ' ');
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, down, ros}));
    QCOMPARE(down.size(), 79);
}

void TestStaCst::noMarkerFileTakesNavigationFix()
{
    CastStation st;
    QFile::remove(st.d.native(kCtd + ".MRK"));
    SaveStaCst(st.s);
    // The fix at 18:18:55 gives 1818, its seconds cut rather than rounded, and 33 25.0920 gives
    // 3325.1N. Without marks there is no bottle count, so its two digits are blank.
    const QString ros =
        "   01  007   02051126  ROS3325.1N11754.4W1818        BOTTLE ROSETTE  93.3  26.7";
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, ros}));
}

void TestStaCst::productivityCast()
{
    CastStation st;
    st.s.header().setText(ctl::CastTypeCombo, "prodo");
    SaveStaCst(st.s);
    QString ros = kRos;
    // The new text has the same 19 characters, so line and station stay in their columns; the CTD
    // record does not change with the cast type.
    ros.replace("03 BOTTLE ROSETTE  ", "03 BTL PRODO-ROS   ");
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, ros}));
}

void TestStaCst::networkMissingRetryThenCancelWritesLocally()
{
    CastStation st;
    QDir(st.d.native("Q:\\2611\\stacst")).removeRecursively();
    st.t.prompts.answer(Answer::Retry);
    st.t.prompts.answer(Answer::Cancel);
    SaveStaCst(st.s);
    // Retry tries the same path and asks again, as the folder is still missing; Cancel then writes
    // the local file.
    QCOMPARE(st.t.prompts.texts(), (QStringList{networkBox(kFile), networkBox(kFile)}));
    const auto& box = st.t.prompts.asked().at(0);
    QCOMPARE(box.title, QString("Fix network path then retry"));
    QCOMPARE(box.buttons, Buttons::RetryCancel);
    QCOMPARE(box.icon, Icon::Critical);
    QCOMPARE(st.d.read(kLocal), test::crlf({kHeaderLine, kDown, kRos}));
    QVERIFY(!st.s.OfflineMode);
}

void TestStaCst::localFolderMissingIsReported()
{
    CastStation st;
    QDir(st.d.native("Q:\\2611\\stacst")).removeRecursively();
    QDir(st.d.native("C:\\SKEV\\2611\\stacst")).removeRecursively();
    // A plain file under the folder's name keeps the folder from being created during the save.
    st.d.write("C:\\SKEV\\2611\\stacst", "a file where the folder should be");
    st.t.prompts.answer(Answer::Cancel);
    SaveStaCst(st.s);
    QCOMPARE(st.t.prompts.texts(),
             (QStringList{networkBox(kFile),
                          "Unable to write to " + kLocal + ". The stacst entry was NOT saved."}));
    QCOMPARE(st.s.status(), QString("StaCst entry NOT saved"));
}

void TestStaCst::localTwinUsesBoxes()
{
    CastStation st;
    st.s.CreatedBottles = 12;
    SaveStaCstLocal(st.s);
    // The CTD files are present but the boxes are used: 34.15 gives 34 degrees and 0.15 * 60 = 9.0
    // minutes, and 10:30:37 plus eight hours rounds up to 1831 for both records. The 12 is
    // CreatedBottles.
    QCOMPARE(st.d.read(kLocal),
             test::crlf({kHeaderLine,
                         "   01  007   01051126  CTD3409.0N12109.0W1831     CTD DOWN CAST      80.0  60.0",
                         "   01  007   02051126  ROS3409.0N12109.0W1831     12 BOTTLE ROSETTE  80.0  60.0"}));
    QVERIFY(!st.d.exists(kFile));
}

// Offline there is no data path to retry: the local file failing is told once.
void TestStaCst::localTwinFailureAsksNoRetry()
{
    CastStation st;
    QDir(st.d.native("C:\\SKEV\\2611\\stacst")).removeRecursively();
    st.d.write("C:\\SKEV\\2611\\stacst", "a file where the folder should be");
    QVERIFY(!SaveStaCstLocal(st.s));
    QCOMPARE(st.t.prompts.texts(),
             QStringList{"Unable to write to " + kLocal + ". The stacst entry was NOT saved."});
    QCOMPARE(st.s.status(), QString("StaCst entry NOT saved"));
    QVERIFY(!st.d.exists(kFile));
}

void TestStaCst::menuCommandSaves()
{
    CastStation st;
    SampFormWindow window(st.s);
    QAction* save = window.menuAction("mnustacst");
    QVERIFY(save);
    save->trigger();
    QCOMPARE(st.d.read(kFile), test::crlf({kHeaderLine, kDown, kRos}));
}

QTEST_MAIN(TestStaCst)
#include "tst_stacst.moc"
