/*
 * Checks how a CTD header file becomes row 0 of the import table and the matching station fields.
 * ReadHdrLines first reduces the file to its non-blank lines, and ParseHdrLines then goes through
 * that list up to a given last index and writes into the table and into StaInfo. Cases about the
 * reader put a file on a temporary drive. Cases about single keys hand ParseHdrLines a short list
 * with a dummy first line, because index 0 is skipped. The cutting rules and the vessel table are
 * also checked on their own.
 */
#include "stationlog/CtdHeaderFile.h"
#include "stationlog/VesselTable.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

const QString kHdrPath = QStringLiteral("Q:\\2611\\CTD\\2611007.HDR");

// A header as the instrument software and the operator leave it, with blank lines between.
QByteArray sampleHeader()
{
    return "* CTD data file\r\n"
           "\r\n"
           "* FileName = C:\\data\\2611007.hex\r\n"
           "* System UpLoad Time = Mar 05 2018 17:20:10\r\n"
           "* NMEA Latitude = 49 34.56 N\r\n"
           "   \r\n"
           "* NMEA Longitude = 126 12.34 W\r\n"
           "* NMEA UTC (Time) = Mar 06 2018 01:20:10\r\n"
           "** Ship: cCGS gannet\r\n"
           "** Cruise:  2611 \r\n"
           "** Station:  093.3 026.7  \r\n"
           "** Cast: 1\r\n"
           "** Operator: AB\r\n"
           "** Cast Type: ROSETTE\r\n"
           "*END*\r\n";
}

// Copies a table row from column 0 to the last one, so comparing it with a full list also catches
// a value written to a column that should have stayed empty.
QStringList row(const TextTable& t, int r)
{
    QStringList out;
    for (int c = 0; c < t.cols(); ++c)
        out << t.at(r, c);
    return out;
}

}  // namespace

class TestCtdHeader : public QObject {
    Q_OBJECT

private slots:
    void cutRules_data();
    void cutRules();
    void wholeHeaderFillsRowZero();
    void vessel_data();
    void vessel();
    void vesselTableRows();
    void firstKeptLineIsNeverExamined();
    void stationSplit_data();
    void stationSplit();
    void lastMatchingLineWins();
    void keepsFirst151Lines();
    void unreadableFileIsReported();
};

// Both rules cut after the first separator. Rule A also drops the one character behind it and
// keeps all other blanks, while rule B trims both ends instead.
void TestCtdHeader::cutRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("ruleA");
    QTest::addColumn<QString>("ruleB");

    QTest::newRow("equals and blank") << "* System UpLoad Time = Mar 05 2018 17:20:10" << QChar('=')
                                      << "Mar 05 2018 17:20:10" << "Mar 05 2018 17:20:10";
    // Rule A drops the character after the colon whatever it is, so 12 becomes 2. Rule B keeps
    // both digits.
    QTest::newRow("no blank after") << "** Cast:12" << QChar(':') << "2" << "12";
    // A missing separator acts like position -1: rule A starts at -1 + 2 = 1 and loses the U, rule
    // B starts at 0 and returns the whole line.
    QTest::newRow("no separator") << "UpLoad Time Mar 05" << QChar('=') << "pLoad Time Mar 05"
                                  << "UpLoad Time Mar 05";
    QTest::newRow("separator last") << "** Cast:" << QChar(':') << "" << "";
    // The character that rule A skips is the last one here, so the cut starts at the end of the
    // line and must give an empty value.
    QTest::newRow("separator one before last") << "** Cast: " << QChar(':') << "" << "";
    QTest::newRow("only the separator") << ":" << QChar(':') << "" << "";
    QTest::newRow("blanks kept by A") << "** Operator:  AB  " << QChar(':') << " AB  " << "AB";
    QTest::newRow("first separator") << "** Station: 93:3" << QChar(':') << "93:3" << "93:3";
}

void TestCtdHeader::cutRules()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(QString, ruleA);
    QFETCH(QString, ruleB);
    QCOMPARE(hdrValueAfter(line, separator), ruleA);
    QCOMPARE(hdrValueTrimmed(line, separator), ruleB);
}

void TestCtdHeader::wholeHeaderFillsRowZero()
{
    TempDrives drives;
    drives.write(QStringLiteral("Q:\\2611\\CTD\\2611007.hdr"), sampleHeader());
    TestSession t;
    QStringList kept;
    QVERIFY(ReadHdrLines(kHdrPath, kept, t.prompts));  // written lower case, read upper case
    QCOMPARE(kept.size(), 13);  // blank lines dropped
    QCOMPARE(kept.first(), QStringLiteral("* CTD data file"));

    // The third argument is the index of the last line to look at, not a count: 13 kept lines give
    // 12.
    ParseHdrLines(t.s, kept, int(kept.size()) - 1, t.s.ImportTable);

    // The index in this list is the table column. Column 1 takes the row number right-aligned in
    // two characters; column 0 and columns 13 to 24 stay empty.
    QStringList expected(25);
    expected[1] = " 0";
    expected[2] = "Mar 05 2018 17:20:10";
    expected[3] = "49 34.56 N";
    expected[4] = "126 12.34 W";
    expected[5] = "Mar 06 2018 01:20:10";
    expected[6] = "GANNET";
    expected[7] = "GA";
    expected[8] = "2611";
    // The outer blanks are trimmed, but the inner one must stay because it parts line and station.
    expected[9] = "093.3 026.7";
    // The later Cast Type line also contains the word Cast, yet it must not replace the cast
    // number here. Its value goes to column 12.
    expected[10] = "1";
    expected[11] = "AB";
    expected[12] = "ROSETTE";
    QCOMPARE(row(t.s.ImportTable, 0), expected);
    // Starts at row 1, since nothing from the header file may reach the rows that belong to the
    // bottle marks.
    for (int r = 1; r < t.s.ImportTable.rows(); ++r)
        QCOMPARE(row(t.s.ImportTable, r), QStringList(25));

    QCOMPARE(t.s.StaInfo[2], QStringLiteral("093.3"));
    QCOMPARE(t.s.StaInfo[3], QStringLiteral("026.7"));
    QCOMPARE(t.s.StaInfo[15], QStringLiteral("ROSETTE"));
    QCOMPARE(t.s.StaInfo[16], QStringLiteral("1"));
    QCOMPARE(t.s.UploadTime, QStringLiteral("Mar 05 2018 17:20:10"));
    QVERIFY(t.prompts.asked().isEmpty());
}

// Matching ignores letter case and accepts the key anywhere in the ship text. The columns get the
// full name and code from the table, not the text of the line, so RV Alder Bay gives ALDER BAY and
// AB.
void TestCtdHeader::vessel_data()
{
    QTest::addColumn<QString>("shipLine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("row 7, mixed case") << "** Ship: gAnNeT" << "GANNET" << "GA";
    QTest::newRow("key word in a longer name") << "** SHIP: RV Alder Bay" << "ALDER BAY" << "AB";
    // Both FULMAR and BRANT occur in this text. The order of the table decides, not the order of
    // the words, and BRANT comes earlier there.
    QTest::newRow("first row wins") << "** Ship: Fulmar with Brant" << "BRANT ISLE" << "BI";
    QTest::newRow("corvid") << "** ship: corvid" << "CORVID STAR" << "CS";
    QTest::newRow("unknown vessel") << "** Ship: Nowhere Star" << "" << "";
    QTest::newRow("nothing after the key") << "** Ship:" << "" << "";
}

void TestCtdHeader::vessel()
{
    QFETCH(QString, shipLine);
    QFETCH(QString, name);
    QFETCH(QString, code);
    TestSession t;
    // A vessel left from an earlier line is replaced, also by the empty fields.
    const QStringList lines = {"* first", "** Ship: Dunlin", shipLine};
    ParseHdrLines(t.s, lines, 2, t.s.ImportTable);
    QCOMPARE(t.s.ImportTable.at(0, 6), name);
    QCOMPARE(t.s.ImportTable.at(0, 7), code);
}

void TestCtdHeader::vesselTableRows()
{
    // Other parts of the program (start-up, station/cast entry) rely on these rows and order.
    QStringList rows;
    for (const VesselRow& r : vesselTable())
        rows << r.matchKey + "|" + r.fullName + "|" + r.code;
    QCOMPARE(rows, QStringList({"ALDER|ALDER BAY|AB", "BRANT|BRANT ISLE|BI",
                                "CORVID|CORVID STAR|CS", "DUNLIN|DUNLIN|DU", "EGRET|EGRET|EG",
                                "FULMAR|FULMAR POINT|FP", "GANNET|GANNET|GA"}));
    // Alder Crest is not in the table, but the key ALDER is enough for a match. Comparing
    // addresses shows that the result points at the table's own row and not at a copy.
    QVERIFY(findVessel(QStringLiteral("RV Alder Crest")) == &vesselTable().first());
    QVERIFY(findVessel(QStringLiteral("RV Heron")) == nullptr);
}

// The reader drops the two blank lines, so the station line moves up to index 0 and is passed
// over. The old text in StaInfo shows that nothing is written there, not even an empty string. The
// cast line at index 1 is read as usual.
void TestCtdHeader::firstKeptLineIsNeverExamined()
{
    TempDrives drives;
    drives.write(kHdrPath, "\r\n  \r\n** Station: 093.3 026.7\r\n** Cast: 2\r\n");
    TestSession t;
    t.s.StaInfo.set(2, QStringLiteral("kept"));
    QStringList kept;
    QVERIFY(ReadHdrLines(kHdrPath, kept, t.prompts));
    ParseHdrLines(t.s, kept, int(kept.size()) - 1, t.s.ImportTable);
    QCOMPARE(t.s.ImportTable.at(0, 9), QString());
    QCOMPARE(t.s.StaInfo[2], QStringLiteral("kept"));
    QCOMPARE(t.s.ImportTable.at(0, 10), QStringLiteral("2"));
    QCOMPARE(t.s.ImportTable.at(0, 1), QStringLiteral(" 0"));
}

// Column 9 takes the trimmed text, and the parts on either side of its blank go to StaInfo 2 and
// 3. The cut follows the blank and not fixed widths, so 93.3 100.0 gives 93.3 and 100.0.
void TestCtdHeader::stationSplit_data()
{
    QTest::addColumn<QString>("stationLine");
    QTest::addColumn<QString>("field9");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("station");

    QTest::newRow("same lengths") << "** Station: 093.3 026.7" << "093.3 026.7" << "093.3" << "026.7";
    QTest::newRow("different lengths") << "** Station:93.3 100.0 " << "93.3 100.0" << "93.3" << "100.0";
    // Without a blank to cut at, the whole text serves as both line and station.
    QTest::newRow("no blank") << "** Station: 093.3" << "093.3" << "093.3" << "093.3";
    QTest::newRow("nothing") << "** Station:" << "" << "" << "";
}

void TestCtdHeader::stationSplit()
{
    QFETCH(QString, stationLine);
    QFETCH(QString, field9);
    QFETCH(QString, line);
    QFETCH(QString, station);
    TestSession t;
    ParseHdrLines(t.s, {"* first", stationLine}, 1, t.s.ImportTable);
    QCOMPARE(t.s.ImportTable.at(0, 9), field9);
    QCOMPARE(t.s.StaInfo[2], line);
    QCOMPARE(t.s.StaInfo[3], station);
}

void TestCtdHeader::lastMatchingLineWins()
{
    TestSession t;
    const QStringList lines = {"* first", "* NMEA UTC (Time) = Mar 06 2018 01:20:10",
                               "* System UTC = Mar 06 2018 01:25:00",
                               "* NMEA Latitude UTC = 49 34.56 N"};
    ParseHdrLines(t.s, lines, 3, t.s.ImportTable);
    // The last line holds both keys and sets both fields.
    QCOMPARE(t.s.ImportTable.at(0, 3), QStringLiteral("49 34.56 N"));
    QCOMPARE(t.s.ImportTable.at(0, 5), QStringLiteral("49 34.56 N"));
    // A last index short of the list stops there.
    TestSession u;
    ParseHdrLines(u.s, lines, 2, u.s.ImportTable);
    QCOMPARE(u.s.ImportTable.at(0, 5), QStringLiteral("Mar 06 2018 01:25:00"));
    QCOMPARE(u.s.ImportTable.at(0, 3), QString());
}

void TestCtdHeader::keepsFirst151Lines()
{
    TempDrives drives;
    QByteArray bytes;
    for (int k = 0; k < 160; ++k) {
        bytes += "\r\n";  // blank lines do not count
        if (k == 150)
            bytes += "** Cast: 150\r\n";
        else if (k == 151)
            bytes += "** Operator: XY\r\n";
        else
            bytes += "* line " + QByteArray::number(k) + "\r\n";
    }
    drives.write(kHdrPath, bytes);
    TestSession t;
    QStringList kept;
    QVERIFY(ReadHdrLines(kHdrPath, kept, t.prompts));
    QCOMPARE(kept.size(), kHdrLinesMax);
    QCOMPARE(kept.last(), QStringLiteral("** Cast: 150"));
    ParseHdrLines(t.s, kept, int(kept.size()) - 1, t.s.ImportTable);
    QCOMPARE(t.s.ImportTable.at(0, 10), QStringLiteral("150"));
    QCOMPARE(t.s.ImportTable.at(0, 11), QString());
    QVERIFY(t.prompts.asked().isEmpty());
}

// The path exists but cannot be read as a file. The reader returns false, shows one message with
// the full path and empties the list, so that a caller cannot go on with lines from an earlier
// cast.
void TestCtdHeader::unreadableFileIsReported()
{
    TempDrives drives;
    drives.mkdir(kHdrPath);  // a folder where the file should be
    TestSession t;
    QStringList kept = {"old"};
    QVERIFY(!ReadHdrLines(kHdrPath, kept, t.prompts));
    QVERIFY(kept.isEmpty());
    QCOMPARE(t.prompts.texts(), QStringList{QStringLiteral("Can't read ") + kHdrPath});
}

// Nothing here needs a window, so the application object without GUI is enough. The .moc include
// behind it is required because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCtdHeader)
#include "tst_ctdheader.moc"
