/*
 * Exports a station's bottles and its cast line to csv files on temporary drives and checks the
 * files, the questions asked, the status and the grid cursor. Expected bottle lines are built from
 * the header's own column widths, so a change to the header reaches them too. Where a test expects
 * questions, it queues the answers before the export, the first being for the notice that no mark
 * file was found. Some tests break a folder to drive the export onto its local names or to make it
 * undo what it wrote. The last ones reload saved logs and reach the export through the menus.
 */
#include "CsvTestStation.h"

#include "app/MenuCommands.h"
#include "app/SampFormWindow.h"
#include "export/CsvCommands.h"
#include "export/SampleLogFile.h"
#include "export/SaveStation.h"
#include "export/StationCsvFile.h"

#include <QtTest>

using namespace skev;
using namespace csvtest;

namespace {

// The titles carry the layout as well as the names: their padding sets the width of each blank
// field, and their 92 places are the numbers used in the expected lines, such as 19 for Salt1 and
// 90 for the comments.
const QString kHeader =
    "Cruise, Line ,Station,Ord_Occ, Event ,  Date_PST   , Time_PST , Nis ,Samp , Depth ,StdLvl,DPTHNT,"
    " Press , T1degC , T2degC ,  TDC ,  TPI ,  SaltB  ,  Salt1  ,  Salt2  ,  SDC ,  SPI ,"
    "   OxB  ,  Ox1  ,  Ox2  ,  ODC ,  OPI ,"
    "  PO4 , P4DC ,  SIL , SIDC ,  NO2 , N2DC ,  NO3 , N3DC ,  NPI ,  NH3 , NHDC , NHPI ,  N:P ,"
    " Chl-a , Phaeo , CPDC , CPPI , %Light ,  C14A  ,  C14B  , C14AVE ,  C14D  , C14DC, C14PI,  Uptake ,"
    "SCIN_DPM-A,SCN%E-A,SCIN_DPM-B,SCN%E-B,SCIN_DPM-D,SCN%E-D,SCINBLNK,SPECACT,"
    "S-thetaB,S-theta1,S-theta2, StDC ,OxSatB ,OxSat1 ,OxSat2 , OxSDC,   PoTB  ,   PoT1  ,   PoT2  , PoTDC,"
    " DynHtB ,  DynHt , DyHDC,   SVAB  ,    SVA  , SVADC,"
    "RecInd,O2Flsk,O2DrwT, DIC_Btl# ,   DIC    ,    TA    ,"
    "  OxBuM,  Ox1uM,  Ox2uM, OuMDC, OuMPI,"
    " SKEV Comments           , Additional Comments,     TO_DO";

// A bottle line: blanks of the header's widths (field 23 one short), the given fields set.
QString bottleLine(const QMap<int, QString>& fields)
{
    QStringList f = blankFields(kHeader);
    f[22] = QString(7, ' ');
    // Keys count columns from 1 and the list from 0, so key 19 fills f[18]. A value replaces the
    // blank without padding, so it has to be given at full width.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(',');
}

QMap<int, QString> stationFields()
{
    return {{1, " 2611 "}, {2, " 0080 "}, {3, "  6000 "}, {4, "  007  "}, {5, "    42 "},
            {6, " 31-Dec-2026 "}, {7, "  9:10:00 "}};
}

QStringList expectedBottles()
{
    QMap<int, QString> r1 = stationFields(), r2 = stationFields(), r3 = stationFields();
    // Three bottles that differ in depth level, flags and record code. The first has a draw
    // temperature of 12.5, which alone would give code 3, but its test comment outranks that and
    // gives 9.
    r1.insert({{8, " 001 "}, {9, " 101 "}, {10, "  10.5 "}, {11, "  OSL "}, {12, " TQQ  "},
               {14, " 12.346 "}, {19, " 33.1235 "}, {79, "    9 "}, {80, "  123 "},
               {81, " 12.5 "}, {82, "D12       "}, {90, "Test; leak               "}});
    r2.insert({{8, " 002 "}, {9, " 102 "}, {10, "  11.5 "}, {14, "  8.500 "}, {19, " 34.1000 "},
               {79, "    3 "}, {80, "    7 "}, {81, "  8.3 "}});
    r3.insert({{8, " 003 "}, {9, " 103 "}, {10, "  7000 "}, {11, "  OSL "}, {12, " M    "},
               {14, "  0.000 "}, {19, " 00.0000 "}, {79, "    5 "},
               {90, "mistrip                  "}});
    return {bottleLine(r1), bottleLine(r2), bottleLine(r3)};
}

}  // namespace

class TestStationCsv : public QObject {
    Q_OBJECT
private slots:
    void standardDepth_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<bool>("standard");
        // Halves go to the even number: 10.5 becomes 10, a standard depth, while 11.5 becomes 12,
        // which is not one.
        QTest::newRow("10.5 rounds to 10") << "10.5" << true;
        QTest::newRow("11.5 rounds to 12") << "11.5" << false;
        QTest::newRow("99.6 rounds to 100") << "99.6" << true;
        QTest::newRow("7000") << "7000" << true;
        QTest::newRow("7200") << "7200" << false;
        QTest::newRow("1800") << "1800" << true;
        QTest::newRow("1700") << "1700" << false;
        QTest::newRow("75") << " 75" << true;
    }
    void standardDepth()
    {
        QFETCH(QString, depth);
        QFETCH(bool, standard);
        // The flag starts at the wrong value, so a call that left it untouched would fail for
        // either expected result.
        bool flag = !standard;
        IsStandardDepth(depth, flag);
        QCOMPARE(flag, standard);
    }

    void stationRule_data()
    {
        QTest::addColumn<QString>("sta");
        QTest::addColumn<QString>("field");
        // A text with a point is only set to five characters, so 60.0 keeps its point; without
        // one, 60 is written as 6000 and 100 gets zeros in front.
        QTest::newRow("60") << "60" << " 6000";
        QTest::newRow("60.0") << "60.0" << " 60.0";
        QTest::newRow("6") << "6" << " 6000";
        QTest::newRow("empty") << "" << " 0000";
        QTest::newRow("100") << "100" << "00100";
        QTest::newRow("100.0") << "100.0" << "100.0";
    }
    void stationRule()
    {
        QFETCH(QString, sta);
        QFETCH(QString, field);
        QCOMPARE(ExportStationText(sta), field);
    }

    void flagsAndCode_data()
    {
        QTest::addColumn<QString>("prodo");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("code");
        // Flags come in a fixed order, not the comment's: here Q precedes M although mistrip is
        // named first, and a second Q closes the list. Mistrip gives code 5 even though a draw
        // temperature is present.
        QTest::newRow("mistrip and leak") << "" << "mistrip, LEAK" << "5" << " QMQ  " << 5;
        QTest::newRow("test") << "" << "test" << "5" << " T    " << 9;
        QTest::newRow("draw temperature") << "" << "" << "12.5" << "      " << 3;
        QTest::newRow("nothing") << "" << "" << "" << "      " << 6;
        QTest::newRow("prodo alone") << " x " << "" << "" << " P    " << 6;
        QTest::newRow("extras") << "" << "extras" << "3" << " X    " << 9;
        // Nine flags overrun the six characters of the column and are not cut. The comment names
        // mistrip too, but test and extra outrank it, so the code is 9 and not 5.
        QTest::newRow("many flags stay whole")
            << "1" << "DIC TEST NIVO AJAR MISTRIP SKIP EXTRA" << "" << "PDTLQMSXQ" << 9;
    }
    void flagsAndCode()
    {
        QFETCH(QString, prodo);
        QFETCH(QString, comment);
        QFETCH(QString, draw);
        QFETCH(QString, flags);
        QFETCH(int, code);
        QCOMPARE(BottleFlags(prodo, comment), flags);
        QCOMPARE(RecordCode(comment, draw), code);
    }

    // The first export of a station: header and one line per sampled bottle, byte for byte.
    void firstExportByteForByte()
    {
        Station st;
        QCOMPARE(StationCsvHeaderLine(), kHeader);
        QCOMPARE(kHeader.split(',').size(), 92);
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.d.read(kCsv), test::crlf(QStringList{kHeader} + expectedBottles()));
        // The missing mark file is told in a box and does not stop the export.
        QCOMPARE(st.texts(), QStringList{"No mrk found..."});
        QCOMPARE(st.s.status(), kSaved);
    }

    // The pass over the grid leaves the cursor where it ended; a cancelled export leaves it be.
    void cursorWhereTheLoopEnded_data()
    {
        QTest::addColumn<bool>("row24Sampled");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("col");
        // The pass ends on row 24 whether or not it was sampled; an empty row leaves the cursor at
        // its first column, a written one at column 17, where the comment stands.
        QTest::newRow("row 24 empty") << false << false << 1;
        QTest::newRow("row 24 written") << true << false << 17;
        QTest::newRow("cancelled") << true << true << 5;
    }
    void cursorWhereTheLoopEnded()
    {
        QFETCH(bool, row24Sampled);
        QFETCH(bool, cancel);
        QFETCH(int, col);
        Station st;
        if (row24Sampled)
            st.s.grid().setText(24, 1, "124");
        if (cancel) {
            // The overwrite question comes only for a file that exists, so cancelling needs an old
            // one. The first answer below is for the notice about the mark file.
            st.d.write(kCsv, test::crlf({"old"}));
            st.answer({Answer::Ok, Answer::Cancel});
        }
        st.s.grid().setCurrent(3, 5);
        QCOMPARE(ExportStationCsvs(st.s), !cancel);
        QCOMPARE(st.s.grid().row(), cancel ? 3 : 24);
        QCOMPARE(st.s.grid().col(), col);
    }

    void longCommentWrittenWhole()
    {
        Station st;
        // This is 35 characters for a column of 25. The commas become semicolons, so the line
        // still splits into 92 fields and the comment is found at index 89.
        const QString comment = "a,b,c456789012345678901234567890123";
        st.s.grid().setText(1, 17, comment);
        QVERIFY(ExportStationCsvs(st.s));
        const QStringList lines = QString::fromLatin1(st.d.read(kCsv)).split("\r\n");
        QCOMPARE(lines.value(1).split(',').value(89), "a;b;c456789012345678901234567890123");
        QCOMPARE(lines.value(1).split(',').size(), 90 + 2);
    }

    // A comma typed into a box or a cell must not shift the database's columns.
    void commasKeepTheColumns()
    {
        Station st;
        st.s.header().setText(ctl::EventNumBox, "4,2");
        st.s.header().setText(ctl::CastTypeCombo, "ROS,B");
        st.s.grid().setText(1, 5, "12,3");
        QVERIFY(ExportStationCsvs(st.s));
        const QStringList csv = QString::fromLatin1(st.d.read(kCsv)).split("\r\n");
        QCOMPARE(csv.value(1).split(',').size(), 92);
        QCOMPARE(csv.value(1).split(',').value(4), "   4;2 ");
        QCOMPARE(csv.value(1).split(',').value(79), " 12;3 ");
        const QStringList casts = QString::fromLatin1(st.d.read(kCasts)).split("\r\n");
        QCOMPARE(casts.value(1).split(',').size(), 63);
        QCOMPARE(casts.value(1).split(',').value(7), "  ROS;B");
    }

    // An existing station csv: Yes keeps a backup and starts anew, No appends, Cancel leaves
    // both files alone.
    void existingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Answer::Yes);
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
    }
    void existingFile()
    {
        QFETCH(int, answer);
        Station st;
        const QByteArray old = test::crlf({"old header", "old line"});
        st.d.write(kCsv, old);
        st.answer({Answer::Ok, Answer(answer)});
        const bool written = ExportStationCsvs(st.s);
        QCOMPARE(st.texts().value(1), overwriteQuestion(kCsv));
        QCOMPARE(st.t.prompts.asked().value(1).title, "File(s) Exist!");
        const QStringList bottles = expectedBottles();
        if (Answer(answer) == Answer::Yes) {
            QVERIFY(written);
            QCOMPARE(st.d.read(kBackup), old);
            QCOMPARE(st.d.read(kCsv), test::crlf(QStringList{kHeader} + bottles));
        } else if (Answer(answer) == Answer::No) {
            QVERIFY(written);
            QVERIFY(!st.d.exists(kBackup));
            QCOMPARE(st.d.read(kCsv), old + test::crlf(bottles));
        } else {
            QVERIFY(!written);
            QCOMPARE(st.d.read(kCsv), old);
            // The question on the station csv comes before the casts list is written, so Cancel
            // leaves nothing half done.
            QVERIFY(!st.d.exists(kCasts));
            QVERIFY(st.s.status() != kSaved);
        }
    }

    // A second overwrite within the same minute keeps both backups.
    void secondOverwriteSameMinute()
    {
        Station st;
        st.d.write(kCsv, test::crlf({"first"}));
        st.answer({Answer::Ok, Answer::Yes});
        QVERIFY(ExportStationCsvs(st.s));
        // Read before the second export replaces it: this text must turn up in the second backup,
        // whose name gets an "a" after the minute because the plain name is taken.
        const QByteArray second = st.d.read(kCsv);
        st.answer({Answer::Ok, Answer::Yes});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.d.read(kBackup), test::crlf({"first"}));
        QCOMPARE(st.d.read("Q:\\2611\\csv\\bak\\2611007.csv31-Dec-2026_1015a.skev"), second);
    }

    // The data path's csv folder is missing: Retry asks again, Cancel writes to the local names.
    void networkMissingRetryThenCancel()
    {
        Station st;
        QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
        // Each file asks for itself: Retry brings the station csv's question back, the first
        // Cancel sends that file to its local name, and the last does the same for the casts list.
        st.answer({Answer::Ok, Answer::Retry, Answer::Cancel, Answer::Cancel});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.texts(), (QStringList{"No mrk found...", networkBox(kCsv), networkBox(kCsv),
                                          networkBox(kCasts)}));
        QCOMPARE(st.t.prompts.asked().value(1).title, "Fix network path then retry");
        QCOMPARE(st.t.prompts.asked().value(1).buttons, Buttons::RetryCancel);
        QCOMPARE(st.d.read(kFallbackCsv), test::crlf(QStringList{kHeader} + expectedBottles()));
        QVERIFY(st.d.read(kFallbackCasts).startsWith("Cruise,Ship,"));
        QVERIFY(!st.s.OfflineMode);
    }

    // The fallback fails too: the export says that nothing was saved and ends, rather than
    // offer to write locally a path that is local already.
    void fallbackFailsToo()
    {
        Station st;
        QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
        QDir(st.d.native("C:\\SKEV\\2611")).removeRecursively();
        // A plain file where the folder should be keeps the export from making it, so the local
        // name fails as well.
        st.d.write("C:\\SKEV\\2611", "not a folder");
        st.answer({Answer::Ok, Answer::Cancel});
        QVERIFY(!ExportStationCsvs(st.s));
        const QStringList texts = st.texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.mid(0, 2), (QStringList{"No mrk found...", networkBox(kCsv)}));
        // The system's reason in the middle differs between machines, so only the start and the
        // end are compared.
        QVERIFY2(texts[2].startsWith("Unable to write to " + kFallbackCsv + ". "), qPrintable(texts[2]));
        QVERIFY2(texts[2].endsWith("The csv files were not saved."), qPrintable(texts[2]));
        QCOMPARE(st.t.prompts.asked().value(2).buttons, Buttons::Ok);
        QVERIFY(!st.d.exists(kCasts));
        QVERIFY(!st.d.exists(kFallbackCasts));
        QVERIFY(st.s.status() != kSaved);
    }

    // The casts list cannot be written anywhere: the station csv is put back as it was.
    void castsListFailureRestoresStationCsv()
    {
        Station st;
        const QByteArray old = test::crlf({"old"});
        st.d.write(kCsv, old);
        QDir(st.d.native("C:\\SKEV\\2611")).removeRecursively();
        st.d.write("C:\\SKEV\\2611", "not a folder");
        st.d.mkdir(kCasts);  // a folder where the casts list should be
        // Ok for the notice, Yes to overwrite the station csv, Cancel to send the casts list to
        // its local name, which then fails too.
        st.answer({Answer::Ok, Answer::Yes, Answer::Cancel});
        QVERIFY(!ExportStationCsvs(st.s));
        QVERIFY(st.texts().last().startsWith("Unable to write to " + kFallbackCasts + ". "));
        QCOMPARE(st.d.read(kCsv), old);
        // Undoing the overwrite also removes the backup that Yes had made.
        QVERIFY(!st.d.exists(kBackup));
    }

    // Offline, the save's laboratory step writes the local twins.
    void offlineSaveWritesLocal()
    {
        Station st;
        st.s.OfflineMode = true;
        QVERIFY(ExportStationCsvsLocal(st.s));
        QCOMPARE(st.d.read(kLocalCsv), test::crlf(QStringList{kHeader} + expectedBottles()));
        QVERIFY(st.d.exists(kLocalCasts));
        QVERIFY(!st.d.exists(kCsv));
        QVERIFY(st.texts().isEmpty());  // no CTD files looked for when they are not there
    }

    void localFailureReported()
    {
        Station st;
        QDir(st.d.native("C:\\SKEV\\2611\\csv")).removeRecursively();
        st.d.write("C:\\SKEV\\2611\\csv", "not a folder");
        QVERIFY(!ExportStationCsvsLocal(st.s));
        // The path is local already, so a single message comes and there is no offer to write
        // elsewhere.
        QCOMPARE(st.texts().size(), 1);
        QVERIFY(st.texts().value(0).startsWith("Unable to write to " + kLocalCsv));
    }

    // Stations 3 and 7 have saved logs: each is loaded, waited on once and exported.
    void regenerateStations3And7()
    {
        Station st;
        for (const char* proc : {"3", "7"}) {
            st.s.header().setText(ctl::ProcNumBox, proc);
            // The box and Cast3 are set together before the log's path and lines are built; 3
            // becomes 003, the three-digit form the file names use.
            st.s.Cast3 = QString(proc).rightJustified(3, '0');
            st.d.writeLines(SampleLogFilePath(st.s, false), SampleLogLines(st.s));
        }
        st.d.write("Q:\\2611\\LOGS\\2611005SLog.csv", "");  // there but unreadable: skipped
        // A second session on the same drives starts without the first one's boxes and grid, so
        // what it exports has to come from the saved logs. It needs its own config read before
        // that.
        test::TestSession fresh;
        Session& s = fresh.s;
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        QList<int> waits;
        // Records each wait instead of sitting through it, so two waits of 5000 ms cost the test
        // no time.
        s.wait = [&waits](int ms) { waits << ms; };
        fresh.prompts.answer(Answer::Yes);  // the question
        // Two, not three: the unreadable log of station 5 is not counted and, as the next check
        // shows, not waited on.
        QCOMPARE(mnuRegen_Click(s), 2);
        QCOMPARE(waits, (QList<int>{5000, 5000}));
        QCOMPARE(fresh.prompts.asked().value(0).text,
                 "The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N");
        QCOMPARE(fresh.prompts.asked().value(0).title,
                 "Do you want to overwrite all the sta.csvs & casts.csv?");
        QVERIFY(st.d.exists("Q:\\2611\\csv\\2611003.csv"));
        QVERIFY(st.d.exists(kCsv));
        const QStringList casts = QString::fromLatin1(st.d.read(kCasts)).split("\r\n");
        QCOMPARE(casts.size(), 4);  // header, station 3, station 7, end
        QVERIFY(casts.value(1).contains("  003  "));
        QVERIFY(casts.value(2).contains("  007  "));
        // The session is left on the last station loaded.
        QCOMPARE(s.Cast3, "007");
        // Neither station has a base log: their temperatures and salinities are the grid's.
        QCOMPARE(s.status(), "2 of 2 stations had no base log: their T and S are the grid's");
    }

    // The menus reach the commands: "Save CSVs Only" writes on the data path even offline.
    void menusWired()
    {
        Station st;
        st.s.OfflineMode = true;
        SampFormWindow w(st.s);
        QVERIFY(w.menuAction("mnuCSV"));
        w.menuAction("mnuCSV")->trigger();
        QVERIFY(st.d.exists(kCsv));
        QVERIFY(!st.d.exists(kLocalCsv));
        // Forgets the questions of the first command, so the list below holds those of the second
        // alone.
        st.t.prompts.clear();
        w.menuAction("mnuRegen")->trigger();  // declined by default
        QCOMPARE(st.texts(),
                 QStringList{"The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N"});
    }

    void regenDeclined()
    {
        Station st;
        // A saved log is there, so it is the refusal that keeps the count and the waits at zero
        // and the csv unwritten. No answer is queued, and the default declines.
        st.d.writeLines(SampleLogFilePath(st.s, false), SampleLogLines(st.s));
        int waits = 0;
        st.s.wait = [&waits](int) { ++waits; };
        QCOMPARE(mnuRegen_Click(st.s), 0);
        QCOMPARE(waits, 0);
        QVERIFY(!st.d.exists(kCsv));
    }
};

QTEST_MAIN(TestStationCsv)
#include "tst_stationcsv.moc"
