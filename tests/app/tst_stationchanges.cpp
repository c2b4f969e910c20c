#include "app/SampFormWindow.h"
#include "grid/SampleLogLayout.h"
#include "stationlog/PathPicker.h"
#include "support/DemoWindow.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace skev;
using namespace skev::test;

namespace {

// Two copies of a form's controls show the same: a control never set looks as one set to its
// default state; the form's being shown is the window's, not the station's.
bool sameControls(const FormControls::States& a, const FormControls::States& b)
{
    QSet<QString> names;
    for (const auto* states : {&a, &b})
        for (auto it = states->begin(); it != states->end(); ++it)
            names.insert(it.key());
    names.remove(ctl::FormShown);
    for (const QString& name : names) {
        if (!(a.value(name) == b.value(name))) {
            qWarning() << "differs:" << name;
            return false;
        }
    }
    return true;
}

}  // namespace

class TestStationChanges : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failedLoadKeepsTheStation_data();
    void failedLoadKeepsTheStation();
    void pickedLogInLogsFolderSavesWithItsCruise();
    void procBoxTypedThenF2_data();
    void procBoxTypedThenF2();
};

void TestStationChanges::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestStationChanges::failedLoadKeepsTheStation_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("unreadable");  // the saved log the change fails to read
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("stationAfter");
    const int yes = int(Answer::Yes), no = int(Answer::No);
    // Station 001 saved, NEXT to 002 (its base log), then 001's saved log spoilt and Back.
    QTest::newRow("Back") << "Back" << kSlog001 << QList<int>{no} << "002";
    QTest::newRow("NEXT") << "NEXT" << kSlog002 << QList<int>{} << "001";
    QTest::newRow("typed Proc#") << "typed" << kSlog002 << QList<int>{yes, no} << "001";
    // A base log picked in another folder, whose saved log beside it cannot be read.
    QTest::newRow("picked log") << "picked" << "C:\\SKEV\\old\\2611045SLog.csv" << QList<int>{}
                                << "001";
}

// A station load that fails changes nothing: the station on screen stays, with its keys and
// its saved state, and no later save can write it (or an empty grid) over the log that failed.
void TestStationChanges::failedLoadKeepsTheStation()
{
    QFETCH(QString, change);
    QFETCH(QString, unreadable);
    QFETCH(QList<int>, answers);
    QFETCH(QString, stationAfter);
    DemoWindow st([](TempDrives& d) {
        d.write(QStringLiteral("Q:\\2611\\LOGS\\2611002.Log"), d.read(kBaseLog001));
        d.write(QStringLiteral("C:\\SKEV\\old\\2611045.Log"), d.read(kBaseLog001));
    });
    st.saveWithF2();
    QVERIFY(st.d.exists(kSlog001));
    if (change == QLatin1String("Back")) {
        st.button(1)->click();  // saved: NEXT asks nothing
        QCOMPARE(st.procBox()->text(), QStringLiteral("002"));
    }
    if (change == QLatin1String("typed"))
        st.s().LogSaved = false;  // an edit since the save
    st.d.write(unreadable, crlf({"", "  "}));
    const QByteArray spoilt = st.d.read(unreadable);
    const QStringList before = st.gridTexts();
    const bool savedBefore = st.s().LogSaved;
    const QString captionBefore = st.s().header().text(ctl::Caption);
    // Every part of the station on screen comes back, also what the load changed before it
    // failed: the partner grid and controls, the base log table, the header, the cast events.
    Session& s = st.s();
    const auto partnerGrid = [&s] {
        QStringList cells;
        for (int r = 0; r < kSampleRows; ++r)
            for (int c = 0; c < kPartnerCols; ++c)
                cells << s.frmNIVO.SampleLog.text(r, c);
        return cells;
    };
    const QStringList partnerBefore = partnerGrid();
    const FormControls::States partnerControlsBefore = s.frmNIVO.controls.states();
    const FormControls::States headerBefore = s.header().states();
    const TextTable logDataBefore = s.LogData;
    const TextTable castEventsBefore = s.CastEvents;
    QVERIFY(!partnerBefore.join(QString()).isEmpty() && !logDataBefore.at(1, 0).isEmpty());
    st.prompts().whileAsking([&s](const QString& text) {
        if (!text.startsWith(QLatin1String("Cant find ")))
            return;
        s.frmNIVO.controls.setText(ctl::LegBox, QStringLiteral("9"));
        s.CastEvents.set(1, 1, QStringLiteral("01-Jan-2026 00:00:00"));
    });
    st.prompts().clear();

    st.answer(answers);
    if (change == QLatin1String("Back")) {
        st.button(0)->click();
    } else if (change == QLatin1String("NEXT")) {
        st.button(1)->click();
    } else if (change == QLatin1String("picked")) {
        st.w->window->menuAction(QStringLiteral("createlog"))->trigger();
        QVERIFY(pathform::Dir1_Change(st.s(), QStringLiteral("C:\\SKEV\\old")));
        pathform::File1_Click(st.s(), QStringLiteral("2611045.Log"));
        pathform::Command1_Click(st.s(), 0);
    } else {
        QLineEdit* box = st.procBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(st.prompts().texts().last().startsWith(QStringLiteral("Cant find ")));
    QCOMPARE(st.procBox()->text(), stationAfter);
    QCOMPARE(st.s().Cast3, stationAfter);
    QCOMPARE(st.s().ProcNum, stationAfter.toInt());
    QCOMPARE(st.gridTexts(), before);
    QCOMPARE(st.s().header().text(ctl::Caption), captionBefore);
    QCOMPARE(st.s().LogSaved, savedBefore);
    QCOMPARE(st.s().DataPath, QStringLiteral("Q:\\2611\\"));
    QCOMPARE(st.s().LogsPath, QStringLiteral("Q:\\2611\\LOGS\\"));
    QCOMPARE(partnerGrid(), partnerBefore);
    QVERIFY(sameControls(s.frmNIVO.controls.states(), partnerControlsBefore));
    QVERIFY(sameControls(s.header().states(), headerBefore));
    QVERIFY(s.LogData == logDataBefore);
    QVERIFY(s.CastEvents == castEventsBefore);
    st.prompts().whileAsking({});

    // F2 saves the station on screen under its own number, and never over the spoilt log.
    st.prompts().clear();
    st.answer({int(Answer::Yes), int(Answer::Yes)});
    if (change == QLatin1String("typed"))  // 001 saved before: its laboratory files exist
        st.answer(QList<int>(4, int(Answer::Yes)));
    st.w->key(Qt::Key_F2);
    QCOMPARE(st.d.read(unreadable), spoilt);
    QCOMPARE(st.s().status(), QStringLiteral("All files saved/printed..."));
}

// A base log picked in the cruise's LOGS folder: the data path is the cruise folder, so the
// station's save finds its csv, salt and O2 folders; the unsaved station is offered its save.
void TestStationChanges::pickedLogInLogsFolderSavesWithItsCruise()
{
    DemoWindow st([](TempDrives& d) {
        d.write(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"), d.read(kBaseLog001));
    });
    Session& s = st.s();
    st.w->window->menuAction(QStringLiteral("createlog"))->trigger();
    auto* createLog = st.w->window->findChild<QDialog*>(QStringLiteral("frmCreateLog"));
    QVERIFY(createLog && createLog->isVisible());
    createLog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    auto* picker = st.w->window->findChild<QDialog*>(QStringLiteral("frmPath"));
    QVERIFY(picker && picker->isVisible());
    QVERIFY(pathform::Dir1_Open(s, QStringLiteral("LOGS")));
    pathform::File1_Click(s, QStringLiteral("2611045.Log"));
    QCOMPARE(s.DataPath, QStringLiteral("Q:\\2611\\"));

    st.prompts().answer(Answer::Cancel);
    picker->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    QCOMPARE(st.prompts().texts(), QStringList{kSaveBefore});
    QCOMPARE(st.procBox()->text(), QStringLiteral("001"));
    QVERIFY(picker->isVisible());

    st.prompts().clear();
    st.prompts().answer(Answer::No);
    picker->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    QCOMPARE(st.prompts().texts(), QStringList{kSaveBefore});
    QVERIFY(!picker->isVisible());
    QCOMPARE(st.procBox()->text(), QStringLiteral("045"));
    QCOMPARE(s.grid().text(1, ColDepth), QStringLiteral("500.4"));

    st.prompts().clear();
    st.saveWithF2();
    QCOMPARE(st.prompts().texts().value(0), kSaveData);
    QVERIFY(!st.prompts().texts().join('|').contains(QStringLiteral("Unable to write")));
    QCOMPARE(s.status(), QStringLiteral("All files saved/printed..."));
    QVERIFY(st.d.exists(QStringLiteral("Q:\\2611\\LOGS\\2611045SLog.csv")));
    QVERIFY(st.d.exists(QStringLiteral("Q:\\2611\\salt\\salt045")));
}

void TestStationChanges::procBoxTypedThenF2_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("fraction") << "3.5" << true;
    QTest::newRow("exponent") << "1e2" << true;
    QTest::newRow("a path") << "..\\x" << true;
    QTest::newRow("too large") << "1000" << true;
    // A whole number renumbers a misnumbered station, as the crew is told to check.
    QTest::newRow("whole number") << "7" << false;
}

// A Proc# typed without Enter, then F2: only a station number may name the saved files.
void TestStationChanges::procBoxTypedThenF2()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    DemoWindow st;
    const QByteArray config = st.d.read(kConfig);
    const QStringList logs = st.logsFolder();
    QLineEdit* box = st.procBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    st.prompts().answer(Answer::Yes);
    QTest::keyClick(box, Qt::Key_F2);

    if (refused) {
        QVERIFY(st.prompts().asked().isEmpty());
        QCOMPARE(box->text(), QStringLiteral("001"));
        QCOMPARE(st.s().Cast3, QStringLiteral("001"));
        QCOMPARE(st.s().status(), QStringLiteral("Proc# takes a whole number from 0 to 999"));
        QCOMPARE(st.logsFolder(), logs);
        QVERIFY(QDir(st.d.native(QStringLiteral("Q:\\2611\\salt"))).entryList(QDir::Files).isEmpty());
        QCOMPARE(st.d.read(kConfig), config);
        return;
    }
    QCOMPARE(st.prompts().texts().value(0), kSaveData);  // then the CTD files 007 lacks are told
    QCOMPARE(st.s().Cast3, QStringLiteral("007"));
    QVERIFY(st.d.exists(QStringLiteral("Q:\\2611\\LOGS\\2611007SLog.csv")));
    QVERIFY(st.d.exists(QStringLiteral("Q:\\2611\\salt\\salt007")));
    QCOMPARE(csvLines(st.d.read(kConfig)).value(4), QStringList{QStringLiteral("008")});
}

QTEST_MAIN(TestStationChanges)
#include "tst_stationchanges.moc"
