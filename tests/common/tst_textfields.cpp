/*
 * Cuts separated lines into table rows and lists, pads text and reads list files, and checks each
 * result cell by cell. Cells are often filled with "#" beforehand, so that a cell left alone, a
 * cell cleared and a cell written can be told apart. The line cutters share a FieldLimitLines
 * object with their caller: they note lines with too many fields in it, and it later yields one
 * message for the whole file. List files are laid out through TempDrives, and what the crew would
 * be told is read back from ScriptedPrompts.
 */
#include "common/TextFields.h"
#include "session/CsvFields.h"
#include "session/ListFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDrives.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;

namespace {

const QString kInitialsLimit = QStringLiteral("Cannot have commas in the initials box");
// Serves only as the file name inside the expected messages.
const QString kSavedLog = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");

// Builds a line of count fields, and so count - 1 commas: numbered("f", 0, 3) is "f0,f1,f2". The
// number of commas is what the limit tests depend on.
QString numbered(const QString& stem, int from, int count)
{
    QStringList parts;
    for (int k = from; k < from + count; ++k)
        parts << stem + QString::number(k);
    return parts.join(QLatin1Char(','));
}

// Takes the full row, so a comparison also covers the cells that the tested call should have left
// alone.
QStringList cells(const TextTable& t, int row)
{
    QStringList out;
    for (int c = 0; c < t.cols(); ++c)
        out << t.at(row, c);
    return out;
}

QStringList cells(const TextList& l)
{
    QStringList out;
    for (int i = 0; i < l.size(); ++i)
        out << l.at(i);
    return out;
}

// The limit a cutter noted for its one line, if any.
QStringList limitsNoted(const FieldLimitLines& cut)
{
    // Turns "nothing noted" into an empty list, which lets a row state that no message is
    // expected.
    return cut.count() == 0 ? QStringList() : QStringList{cut.limitMessage()};
}

// The expected cells: the given ones, then the filler to the table's width.
QStringList padTo(QStringList given, int width, const QString& filler = QString())
{
    // A list already as long as the width, or longer, comes back unchanged. {"a"} padded to 3 with
    // "#" becomes a, #, #.
    while (given.size() < width)
        given << filler;
    return given;
}

}  // namespace

class TestTextFields : public QObject {
    Q_OBJECT

private slots:
    void padText_data();
    void padText();
    void parseCsvLine_data();
    void parseCsvLine();
    void parseCsvLineKeepsFirstFieldAndShortLines();
    void parseCsvLineNeverWritesOutsideTheTable();
    void splitFields_data();
    void splitFields();
    void fieldLimitMessage_data();
    void fieldLimitMessage();
    void splitCsvNoSpaces_data();
    void splitCsvNoSpaces();
    void readListFile();
    void readListFileMissingOrUnreadable();
};

void TestTextFields::padText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zeros left") << "7" << 3 << "L" << "0" << "007";
    // S as the fill means a blank, not the letter: 12.5 has four characters, so a width of 6 puts
    // two blanks in front.
    QTest::newRow("blanks left by S") << "12.5" << 6 << "L" << "S" << "  12.5";
    QTest::newRow("blanks right") << "AB" << 5 << "R" << "S" << "AB   ";
    // The width is a minimum. Text that already reaches it is returned whole, which also covers
    // zero and negative widths.
    QTest::newRow("longer never cut") << "1234" << 3 << "L" << "0" << "1234";
    QTest::newRow("width 0") << "abc" << 0 << "L" << "0" << "abc";
    QTest::newRow("negative width") << "abc" << -4 << "R" << " " << "abc";
    QTest::newRow("empty side is left") << "7" << 3 << "" << "0" << "007";
    QTest::newRow("side in lower case") << "7" << 3 << "r" << " " << "7  ";
    QTest::newRow("empty fill is blank") << "7" << 3 << "l" << "" << "  7";
    QTest::newRow("lower-case s") << "7" << 2 << "R" << "s" << "7 ";
    QTest::newRow("empty text") << "" << 2 << "L" << "0" << "00";
    // An empty side or fill falls back to left and blank, but an unknown one turns padding off and
    // leaves the text as it was.
    QTest::newRow("unknown side") << "7" << 3 << "X" << "0" << "7";
    QTest::newRow("unknown fill") << "7" << 3 << "L" << "Z" << "7";
}

void TestTextFields::padText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, side);
    QFETCH(QString, fill);
    QFETCH(QString, expected);

    // The returning form has to be checked first: PadText changes text in place, and afterwards
    // there would be nothing left to pad.
    QCOMPARE(padded(text, width, side, fill), expected);
    PadText(text, width, side, fill);
    QCOMPARE(text, expected);
}

void TestTextFields::parseCsvLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("fields trimmed") << "a, b ,c" << QStringList{"a", "b", "c"} << none;
    // A field is trimmed when a comma ends it. The last one has no comma, so its leading blank
    // stays; its trailing blank is gone because the walk covers only the trimmed length, 6 of 7
    // characters.
    QTest::newRow("last field untrimmed, walk stops at trimmed length")
        << "a,b, c " << QStringList{"a", "b", " c"} << none;
    // The length comes from the trimmed line but the walk starts at the untrimmed one. " ab,cd"
    // has 6 characters, 5 when trimmed, so the walk sees " ab,c" and the d is lost.
    QTest::newRow("leading blank costs the last character")
        << " ab,cd" << QStringList{"ab", "c"} << none;
    QTest::newRow("tabs are no blanks") << "\ta\t,b" << QStringList{"\ta\t", "b"} << none;
    // Three characters are just enough for a line to be cut; ",," in the next test is too short.
    QTest::newRow("three commas") << ",,," << QStringList{"", "", "", ""} << none;

    QStringList all33;
    for (int k = 0; k <= 32; ++k)
        all33 << QStringLiteral("f%1").arg(k);
    QTest::newRow("33 fields fit") << numbered("f", 0, 33) << all33 << none;
    // 34 fields have 33 commas. The 33rd comma closes field 32, the last one stored, and f33 is
    // passed over.
    QTest::newRow("33rd comma stops with the message")
        << numbered("f", 0, 34) << all33 << QStringList{kInitialsLimit};
    // The first 32 fields bring 31 commas, and the two around f32 are the 32nd and 33rd. The field
    // is stored trimmed before the walk stops.
    QTest::newRow("field 32 trimmed at the 33rd comma")
        << numbered("f", 0, 32) + ", f32 ,f33,f34" << all33 << QStringList{kInitialsLimit};
}

void TestTextFields::parseCsvLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);

    FieldLimitLines cut;
    // Row 1 is the target, with a marked row on either side to catch a write to the wrong row. 40
    // columns leave room beyond the 33 fields, so a field stored past the limit would be seen.
    TextTable table(3, 40);
    // The step of 2 skips row 1, which must start out empty because old text in its first cell
    // would remain in front of the first field.
    for (int r = 0; r < 3; r += 2)
        for (int c = 0; c < 40; ++c)
            table.set(r, c, QStringLiteral("#"));

    ParseCsvLine(line, table, 1, cut, 7);

    QCOMPARE(cells(table, 1), padTo(fields, 40));
    QCOMPARE(cells(table, 0), padTo({}, 40, "#"));
    QCOMPARE(cells(table, 2), padTo({}, 40, "#"));
    QCOMPARE(limitsNoted(cut), messages);
}

void TestTextFields::parseCsvLineKeepsFirstFieldAndShortLines()
{
    FieldLimitLines cut;
    TextTable table(1, 6);
    // Puts the marks back before a case, so that no case sees what an earlier one wrote.
    const auto fill = [&] { for (int c = 0; c < 6; ++c) table.set(0, c, "#"); };

    // Under three characters once trimmed: nothing is touched.
    for (const QString& shortLine : {QStringLiteral("ab"), QStringLiteral(",,"),
                                     QStringLiteral("   x   "), QString()}) {
        fill();
        ParseCsvLine(shortLine, table, 0, cut, 1);
        QCOMPARE(cells(table, 0), padTo({}, 6, "#"));
    }

    // The first field is appended to: the caller clears the row first.
    fill();
    ParseCsvLine(QStringLiteral("x,,,y"), table, 0, cut, 2);
    // The first cell keeps its old text in front, cells 1 to 3 are overwritten even by empty
    // fields, and cells 4 and 5 keep their marks: nothing past the last field is cleared.
    QCOMPARE(cells(table, 0), (QStringList{"#x", "", "", "y", "#", "#"}));
    QCOMPARE(cut.count(), 0);
}

void TestTextFields::parseCsvLineNeverWritesOutsideTheTable()
{
    FieldLimitLines cut;
    TextTable narrow(2, 3);
    // Fields v3 and later have no column and are dropped, yet the walk goes on to the 33rd comma
    // and notes the line. The limit counts fields and does not depend on the table's width.
    ParseCsvLine(numbered("v", 0, 40), narrow, 1, cut, 1);
    QCOMPARE(cells(narrow, 1), (QStringList{"v0", "v1", "v2"}));
    QCOMPARE(cells(narrow, 0), padTo({}, 3));
    QCOMPARE(limitsNoted(cut), QStringList{kInitialsLimit});

    // A fresh collector, since the first one already holds a line. Rows 5 and -1 are outside the
    // two-row table, and those calls must neither write nor note anything.
    FieldLimitLines none;
    ParseCsvLine(QStringLiteral("a,b,c"), narrow, 5, none, 1);
    ParseCsvLine(QStringLiteral("a,b,c"), narrow, -1, none, 2);
    QCOMPARE(cells(narrow, 0), padTo({}, 3));
    QCOMPARE(none.count(), 0);
}

// Cells 0 to maxFields are cleared first, one more than the number of fields allowed. That is why
// the expected lists have maxFields + 1 entries.
void TestTextFields::splitFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("maxFields");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // The fifth comma closes the fifth field and ends the walk. The 6 is not stored, and cell 5
    // shows only that it was cleared.
    QTest::newRow("limit at the fifth comma")
        << "1,2,3,4,5,6" << "," << 5 << QStringList{"1", "2", "3", "4", "5", ""}
        << QStringList{"Too many fields for routine... Max allowed for this is 5"};
    // Four commas stay below the limit, so a text with exactly maxFields fields gives no message.
    QTest::newRow("exactly maxFields fields")
        << "1,2,3,4,5" << "," << 5 << QStringList{"1", "2", "3", "4", "5", ""} << none;
    // Unlike ParseCsvLine, the walk covers the untrimmed end, so the last field keeps its trailing
    // blank.
    QTest::newRow("last field untrimmed, whole text walked")
        << "a, b ,c " << "," << 8 << QStringList{"a", "b", "c ", "", "", "", "", "", ""} << none;
    // A leading blank costs nothing here: b is still read, where ParseCsvLine would lose its last
    // character.
    QTest::newRow("other separator, leading blank trimmed")
        << " a;b" << ";" << 3 << QStringList{"a", "b", "", ""} << none;
    // Two characters are too short to be split, but the cells are cleared all the same;
    // ParseCsvLine leaves its row alone in that case.
    QTest::newRow("short text clears 0..maxFields only")
        << "ab" << "," << 3 << QStringList{"", "", "", ""} << none;
}

void TestTextFields::splitFields()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, maxFields);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);

    FieldLimitLines cut;
    // Twelve cells are more than the nine that the largest maxFields here, 8, clears, so marks
    // must remain behind them.
    TextList list(12);
    for (int i = 0; i < list.size(); ++i)
        list.set(i, QStringLiteral("#"));

    SplitFields(text, list, separator.at(0), maxFields, cut, 4);

    QCOMPARE(cells(list), padTo(fields, 12, "#"));
    QCOMPARE(limitsNoted(cut), messages);
}

void TestTextFields::fieldLimitMessage_data()
{
    QTest::addColumn<QList<int>>("lines");  // the lines cut, in the order read
    QTest::addColumn<QString>("expected");
    QTest::newRow("no line cut") << QList<int>{} << QString();
    // One cut line is named by its number; several are given as a count with the first line's
    // number, in other words.
    QTest::newRow("one line") << QList<int>{12}
        << kInitialsLimit + "\r\nLine 12 of " + kSavedLog + " has more fields; the rest of it was passed over.";
    QList<int> many;
    for (int line = 3; line < 303; ++line)
        many << line;
    QTest::newRow("300 lines, the first named") << many
        << kInitialsLimit + "\r\n300 lines of " + kSavedLog
               + " have more fields, the first line 3; the rest of each was passed over.";
}

// However many lines of a file are cut, the crew is told once, with their count and the first.
void TestTextFields::fieldLimitMessage()
{
    QFETCH(QList<int>, lines);
    QFETCH(QString, expected);
    FieldLimitLines cut;
    TextTable table(1, 40);
    // The field count runs from 34 to 38, so each line has at least 33 commas and is cut. The row
    // is not cleared between calls, so its first cell keeps growing; only the collector matters
    // here.
    for (int line : lines)
        ParseCsvLine(numbered("f", 0, 34 + line % 5), table, 0, cut, line);
    QCOMPARE(cut.message(kSavedLog), expected);

    ScriptedPrompts prompts;
    // Asking for the message beforehand must not use up what was noted: tell has to give the same
    // text, once, or no prompt at all when no line was cut.
    cut.tell(prompts, kSavedLog);
    QCOMPARE(prompts.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    for (const auto& a : prompts.asked())
        QCOMPARE(a.title, QString());
}

void TestTextFields::splitCsvNoSpaces_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("endIndex");

    // Blanks inside a field go too, so "N 34" becomes N34. The index ends on the last field
    // written, 2, and is not the number of fields.
    QTest::newRow("blanks dropped")
        << "80.0, 60.0 ,N 34" << 0 << QStringList{"", "#", "#", "#"}
        << QStringList{"80.0", "60.0", "N34", "#"} << 2;
    // Writing begins at cell 2 and appends to what is there, giving #1, while cell 3 is
    // overwritten. Cells before the start and after the last field keep their marks.
    QTest::newRow("start field not cleared")
        << "1,2" << 2 << QStringList{"#", "#", "#", "#", "#"}
        << QStringList{"#", "#", "#1", "2", "#"} << 3;
    // The trimmed length is 3, so the walk sees " 1," and ends after the comma: the second field
    // exists but is empty, and the 2 is lost.
    QTest::newRow("leading blank costs the last character")
        << " 1,2" << 0 << QStringList{"", "#", "#"} << QStringList{"1", "", "#"} << 1;
    QTest::newRow("short line does nothing")
        << " ab " << 1 << QStringList{"#", "#", "#"} << QStringList{"#", "#", "#"} << 1;
    // The two cells are filled and the rest dropped, but the index still counts up to 3. A caller
    // must compare it with the list's size before using it as a position.
    QTest::newRow("more fields than the list holds")
        << "a,b,c,d" << 0 << QStringList{"", ""} << QStringList{"a", "b"} << 3;
}

void TestTextFields::splitCsvNoSpaces()
{
    QFETCH(QString, line);
    QFETCH(int, startIndex);
    QFETCH(QStringList, before);
    QFETCH(QStringList, fields);
    QFETCH(int, endIndex);

    TextList list(int(before.size()));
    for (int i = 0; i < list.size(); ++i)
        list.set(i, before.at(i));

    int index = startIndex;
    SplitCsvNoSpaces(line, list, index);
    QCOMPARE(cells(list), fields);
    QCOMPARE(index, endIndex);
}

void TestTextFields::readListFile()
{
    TempDrives drives;
    ScriptedPrompts prompts;

    // Blank lines do not count; counting lines are kept as read, blanks and tabs included.
    drives.write(QStringLiteral("C:\\SKEV\\CastType.txt"),
                 "ROS\r\n\r\n   \r\n PRO CAST \r\n\tNET\nLAST");
    // Four lines count, so cells 0 to 3 are filled. The mark in cell 5 shows that cells behind the
    // last line are not cleared; the file also mixes line endings and has none after LAST.
    TextList target(6);
    target.set(5, QStringLiteral("kept"));
    ReadListFile(QStringLiteral("C:\\SKEV\\CastType.txt"), target, prompts);
    QCOMPARE(cells(target), (QStringList{"ROS", " PRO CAST ", "\tNET", "LAST", "", "kept"}));
    QVERIFY(prompts.texts().isEmpty());

    QStringList lines;
    QVERIFY(readListLines(QStringLiteral("C:\\SKEV\\CastType.txt"), lines));
    QCOMPARE(lines, (QStringList{"ROS", " PRO CAST ", "\tNET", "LAST"}));

    // A list longer than its array fills the array and leaves the rest out.
    QStringList forty;
    for (int k = 1; k <= 40; ++k)
        forty << QStringLiteral("Line %1").arg(k);
    drives.writeLines(QStringLiteral("C:\\SKEV\\Lines.txt"), forty);
    TextList lineList(33);
    ReadListFile(QStringLiteral("C:\\SKEV\\Lines.txt"), lineList, prompts);
    QCOMPARE(cells(lineList), forty.mid(0, 33));
    QVERIFY(prompts.texts().isEmpty());
    // The string list has no fixed size and takes all 40 lines. It still held the four from the
    // first file, so reading must replace its content and not append.
    QVERIFY(readListLines(QStringLiteral("C:\\SKEV\\Lines.txt"), lines));
    QCOMPARE(lines, forty);
}

void TestTextFields::readListFileMissingOrUnreadable()
{
    TempDrives drives;
    ScriptedPrompts prompts;
    TextList target(3);
    target.set(0, QStringLiteral("old"));

    const QString missing = QStringLiteral("C:\\SKEV\\O2Cases.txt");
    // On failure the crew is told and the target keeps what it had, so old entries stay in use
    // unless the caller clears them.
    ReadListFile(missing, target, prompts);
    QCOMPARE(prompts.texts(),
             QStringList{"Can't find C:\\SKEV\\O2Cases.txt, fix/find and rerun..."});
    QCOMPARE(prompts.asked().first().title, QString());
    QCOMPARE(cells(target), (QStringList{"old", "", ""}));

    // readListLines works the other way round: it gives no message, returns false and empties the
    // list it was handed.
    QStringList lines{QStringLiteral("stale")};
    QVERIFY(!readListLines(missing, lines));
    QVERIFY(lines.isEmpty());

    // A folder where the list should be: it is there but cannot be read.
    prompts.clear();
    drives.mkdir(QStringLiteral("C:\\SKEV\\NutRacks.txt"));
    ReadListFile(QStringLiteral("C:\\SKEV\\NutRacks.txt"), target, prompts);
    // A single text is expected, which is why the earlier "Can't find" prompt had to be cleared
    // first.
    QCOMPARE(prompts.texts(), QStringList{"Can't read C:\\SKEV\\NutRacks.txt"});
    QCOMPARE(cells(target), (QStringList{"old", "", ""}));
    QVERIFY(!readListLines(QStringLiteral("C:\\SKEV\\NutRacks.txt"), lines));
}

// Runs the slots with a QCoreApplication and no GUI application, so nothing called from here may
// open a window.
QTEST_GUILESS_MAIN(TestTextFields)
#include "tst_textfields.moc"
