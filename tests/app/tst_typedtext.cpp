#include "app/SampFormWindow.h"
#include "grid/SampleLogLayout.h"
#include "support/DemoWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace skev;
using namespace skev::test;

class TestTypedText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unstorableCharactersAreRefused_data();
    void unstorableCharactersAreRefused();
    void storableTextIsKeptByteForByte();
    void saveStopsAtUnstorableText_data();
    void saveStopsAtUnstorableText();
    void oneFileSavesStopAtUnstorableText_data();
    void oneFileSavesStopAtUnstorableText();
};

namespace {

const QString kEuroLTick = QString::fromUtf8("\xe2\x82\xac\xc5\x82\xe2\x9c\x93");  // three characters
const QString kFace = QString::fromUtf8("\xf0\x9f\x98\x80");  // one character, two UTF-16 units

QString refusal(const QString& label)
{
    return QStringLiteral("The text typed into \"%1\" holds a character that the program's files "
                          "cannot store; use letters, digits and signs of Western European text "
                          "only. The box keeps what it held before.")
        .arg(label);
}

// The window of a form: the main window or one of its dialogs, shown as its opener shows it.
QWidget* openForm(DemoWindow& st, const QString& form)
{
    SampFormWindow& w = *st.w->window;
    Session& s = st.s();
    if (form == QLatin1String("frmComments"))
        s.frmComments.showFor(5, ColBtlComments);
    else if (form == QLatin1String("frmAddDICpH"))
        s.frmAddDICpH.showFor(4, ColDicPh);
    else if (form == QLatin1String("frmCreateLog"))
        w.menuAction(ctl::CreateLogCommand)->trigger();
    else if (form == QLatin1String("frmEditCfg"))
        w.menuAction(ctl::EditCfgItem)->trigger();
    if (form == QLatin1String("frmSampForm"))
        return &w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == form && top->isVisible())
            return top;
    return nullptr;
}

// The line the crew types into: a text box, or the edit line of a combo box.
QLineEdit* typingLine(QWidget* form, const QString& box)
{
    QWidget* w = form->findChild<QWidget*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// Each text as one key of the keyboard, the way a keyboard layout or an input method sends it.
void typeKeys(QLineEdit* line, const QStringList& keys)
{
    line->setFocus();
    line->end(false);
    for (const QString& key : keys)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, key, Qt::NoModifier);
}

void paste(QLineEdit* line, const QString& text)
{
    QApplication::clipboard()->setText(text);
    line->setFocus();
    line->end(false);
    line->paste();
}

}  // namespace

void TestTypedText::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestTypedText::unstorableCharactersAreRefused_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("keys");  // typed one by one; empty: `pasted` is pasted
    QTest::addColumn<QString>("pasted");
    const QStringList euro = {kEuroLTick.mid(0, 1), kEuroLTick.mid(1, 1), kEuroLTick.mid(2, 1)};
    // Every header box, named by its label on screen (its empty label here).
    QStringList header;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        header << indexed(ctl::HeaderTexts, i);
    for (int i = 0; i <= 6; ++i)
        header << indexed(ctl::HeaderCombos, i);
    for (const QString& box : header)
        QTest::addRow("%s typed", qPrintable(box)) << "frmSampForm" << box << QString() << euro << QString();
    QTest::newRow("Expedition pasted") << "frmSampForm" << "Text1(1)" << "Expedition" << QStringList{}
                                       << QStringLiteral("AB") + kEuroLTick;
    QTest::newRow("Line, two-unit character") << "frmSampForm" << "Combo1(0)" << "Line"
                                              << QStringList{kFace} << QString();
    QTest::newRow("O2 Case pasted") << "frmSampForm" << "Combo1(4)" << "O2 Case" << QStringList{}
                                    << QStringLiteral("1A") + kFace;
    QTest::newRow("comment editor") << "frmComments" << "Text1" << "Add/Edit Bottle Comments"
                                    << euro << QString();
    QTest::newRow("comment pasted") << "frmComments" << "Text1" << "Add/Edit Bottle Comments"
                                    << QStringList{} << QStringLiteral("flask ") + kFace;
    QTest::newRow("DIC/pH bottle") << "frmAddDICpH" << "Text1(2)" << "1st DIC Bottle #:" << euro
                                   << QString();
    QTest::newRow("DIC/pH last bottle") << "frmAddDICpH" << "Text1(0)" << "Last Bottle # Filled:"
                                        << QStringList{} << QStringLiteral("41") + kEuroLTick;
    QTest::newRow("Create Log Proc#") << "frmCreateLog" << "Text2(3)" << "Proc#" << euro << QString();
    QTest::newRow("Create Log data path") << "frmCreateLog" << "Text2(4)" << "Data Path"
                                          << QStringList{} << QStringLiteral("Q:\\") + kEuroLTick;
    QTest::newRow("editor Ship") << "frmEditCfg" << "Text1(3)" << "Ship:" << euro << QString();
    QTest::newRow("editor Study pasted") << "frmEditCfg" << "Text1(2)" << "Study:" << QStringList{}
                                         << QStringLiteral("27") + kFace;
}

// Whatever box of whatever form the crew types or pastes a character into that the files
// cannot store: the box keeps its text, its form's store too, and the crew is told which box.
// What the files can hold then goes in as typed.
void TestTypedText::unstorableCharactersAreRefused()
{
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QStringList, keys);
    QFETCH(QString, pasted);
    DemoWindow st;
    QWidget* window = openForm(st, form);
    QVERIFY(window);
    QLineEdit* line = typingLine(window, box);
    QVERIFY(line);
    if (label.isEmpty())
        label = window->findChild<QWidget*>(box)->accessibleName();
    QVERIFY(!label.isEmpty());
    FormControls& store = form == QLatin1String("frmSampForm") ? st.s().header()
        : form == QLatin1String("frmComments")                 ? st.s().frmComments.controls
        : form == QLatin1String("frmAddDICpH")                 ? st.s().frmAddDICpH.controls
        : form == QLatin1String("frmCreateLog")                ? st.s().frmCreateLog.controls
                                                               : st.s().frmEditCfg.controls;
    const QString before = line->text();
    QCOMPARE(store.text(box), before);
    st.prompts().clear();

    if (keys.isEmpty())
        paste(line, pasted);
    else
        typeKeys(line, keys);
    QCOMPARE(line->text(), before);
    QTRY_COMPARE(st.prompts().texts(), QStringList{refusal(label)});
    QCOMPARE(st.prompts().asked().first().title, QStringLiteral("Character not allowed"));
    QCOMPARE(store.text(box), before);

    const QString latin1 = QString::fromLatin1("\xe6\xb0");  // æ°
    typeKeys(line, {latin1.left(1), latin1.mid(1)});
    QCOMPARE(line->text(), before + latin1);
    QCOMPARE(store.text(box), before + latin1);
    QTest::qWait(0);
    QCOMPARE(st.prompts().texts(), QStringList{refusal(label)});
}

// Letters, digits and signs of Latin-1 reach the saved log byte for byte.
void TestTypedText::storableTextIsKeptByteForByte()
{
    DemoWindow st;
    SampFormWindow& w = *st.w->window;
    QLineEdit* expedition = typingLine(&w, ctl::ExpeditionBox);
    const QByteArray typed = " \xc6r\xf8 2\xb0?";
    const QByteArray field = expedition->text().toLatin1() + typed;
    typeKeys(expedition, QString::fromLatin1(typed).split(QString(), Qt::SkipEmptyParts));
    st.s().frmComments.controls.setText(ctl::comments::CommentBox, QString());
    QWidget* comments = openForm(st, QStringLiteral("frmComments"));
    typeKeys(typingLine(comments, ctl::comments::CommentBox),
             QString::fromLatin1("flask \xbd full; \xa7" "3").split(QString(), Qt::SkipEmptyParts));
    comments->findChild<QPushButton*>(ctl::comments::OkButton)->click();
    QCOMPARE(st.s().grid().text(5, ColBtlComments), QString::fromLatin1("flask \xbd full; \xa7" "3"));

    st.saveWithF2();
    QCOMPARE(st.s().status(), QStringLiteral("All files saved/printed..."));
    const QByteArray slog = st.d.read(kSlog001);
    QVERIFY(slog.contains("," + field + ","));
    QVERIFY(slog.contains(",flask \xbd full; \xa7" "3"));
    QVERIFY(!slog.contains("flask ? full"));
}

void TestTypedText::saveStopsAtUnstorableText_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("named");  // how the message names it
    QTest::addColumn<int>("answers");    // Yes answers the save needs to reach the net
    QTest::newRow("header box") << "Text1(1)" << "\"Expedition\" holds a character" << 0;
    QTest::newRow("combo box") << "Combo1(5)" << "\"Salt Case\" holds a character" << 0;
    QTest::newRow("comment cell") << "5,17" << "The grid cell in row 5 under \"BtlComments\" holds a character" << 0;
    QTest::newRow("initials cell") << "25,9" << "The grid cell in row 25 under \"Chl\" holds a character" << 0;
    // Past the boxes and cells the save names, the line that would hold the character is
    // never written: the save stops with its failure box.
    QTest::newRow("partner cell") << "nivo 3,12" << "(\"cracked " + kFace + "\" holds \"" + kFace + "\"" << 1;
}

// A text that reached a box or cell without being typed (a path the refusal at the box does
// not cover) never reaches the files as "?": the save stops before it writes, names where the
// text is, and says the log is not saved.
void TestTypedText::saveStopsAtUnstorableText()
{
    QFETCH(QString, where);
    QFETCH(QString, named);
    QFETCH(int, answers);
    DemoWindow st;
    Session& s = st.s();
    const QString text = QStringLiteral("cracked ") + kFace;
    if (where.startsWith(QLatin1String("nivo "))) {
        const QStringList rc = where.mid(5).split(QLatin1Char(','));
        s.frmNIVO.SampleLog.setText(rc[0].toInt(), rc[1].toInt(), text);
    } else if (where.contains(QLatin1Char(','))) {
        const QStringList rc = where.split(QLatin1Char(','));
        s.grid().setText(rc[0].toInt(), rc[1].toInt(), text);
    } else {
        s.header().setText(where, text);
    }
    const QMap<QString, QByteArray> before = st.d.files();
    st.prompts().clear();
    for (int i = 0; i < answers; ++i)
        st.prompts().answer(Answer::Yes);
    st.w->key(Qt::Key_F2);

    const QString said = st.prompts().texts().value(answers);
    QVERIFY2(said.contains(named), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("The save was stopped; Log NOT saved.")), qPrintable(said));
    QCOMPARE(st.prompts().asked().value(answers).title, QStringLiteral("Save failed"));
    QCOMPARE(st.prompts().texts().size(), answers + 1);
    QCOMPARE(s.status(), QStringLiteral("Log NOT saved"));
    QVERIFY(!s.LogSaved);
    QCOMPARE(st.d.files(), before);
}

void TestTypedText::oneFileSavesStopAtUnstorableText_data()
{
    QTest::addColumn<QString>("item");
    for (const char* item : {"mnuSalt", "mnuSaveO2", "mnuCSV", "mnuSaveChl", "mnustacst"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

// The one-file saves name the box before anything is written, as the whole save does: the crew
// never first meets a network Retry/Cancel box for a text no file can take.
void TestTypedText::oneFileSavesStopAtUnstorableText()
{
    QFETCH(QString, item);
    DemoWindow st;
    st.s().header().setText(QStringLiteral("Text1(1)"), QStringLiteral("cracked ") + kFace);
    const QMap<QString, QByteArray> before = st.d.files();
    st.prompts().clear();
    st.w->window->menuAction(item)->trigger();
    QCOMPARE(st.prompts().texts().size(), 1);
    const QString said = st.prompts().texts().value(0);
    QVERIFY2(said.startsWith(QStringLiteral("\"Expedition\" holds a character")), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("Nothing was saved.")), qPrintable(said));
    QCOMPARE(st.prompts().asked().value(0).title, QStringLiteral("Save failed"));
    QCOMPARE(st.d.files(), before);
}

QTEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
