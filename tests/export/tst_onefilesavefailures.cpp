// The one-file saves (the File menu's, the flask file from the grid, the configuration editor's)
// on a disk that fills up once the file is open: the old file and every other one stay as they
// were, and the status says the file was NOT saved (not what the station's last save said).
#include "dialogs/EditCfg.h"
#include "export/ChlStaCstCommands.h"
#include "export/CsvCommands.h"
#include "export/LabFileCommands.h"
#include "gridedit/GridDoubleClicks.h"
#include "SaveTestStation.h"
#include "support/FullDisk.h"

#include <QtTest>

using namespace savetest;

namespace {

enum class Command { Salt, O2Box, Csvs, Chl, StaCst, FlaskFile, ConfigEditor };

const QByteArray kEarlier = "an earlier file\r\n";

void run(Command c, Session& s)
{
    switch (c) {
    case Command::Salt:
        mnuSalt_Click(s);
        break;
    case Command::O2Box:
        mnuSaveO2_Click(s);
        break;
    case Command::Csvs:
        mnuCSV_Click(s);
        break;
    case Command::Chl:
        mnuSaveChl_Click(s);
        break;
    case Command::StaCst:
        mnustacst_Click(s);
        break;
    case Command::FlaskFile:
        SaveFlaskFile(s);
        break;
    case Command::ConfigEditor:
        EditCfg_FormLoad(s);
        s.frmEditCfg.controls.setText("Text1(1)", "VelaMOR, a project name longer than before");
        EditCfg_Command1_Click(s, 0);  // Update/Save
        break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestOneFileSaveFailures : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void TestOneFileSaveFailures::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("old");  // made with an earlier file's line unless there
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("box");     // what the last box says
    QTest::addColumn<QString>("status");
    const QString salt = "Q:\\2611\\salt\\salt007", o2 = "Q:\\2611\\O2\\00702.box",
                  csv = "Q:\\2611\\csv\\2611007.csv", chl = "Q:\\2611\\Chl\\CHL007";
    const QList<Answer> yes{Answer::Yes}, no{Answer::No};
    // "No mrk found..." comes before the station csv's existence question.
    const QList<Answer> okYes{Answer::Ok, Answer::Yes}, okNo{Answer::Ok, Answer::No};
    const QString saltBox = "The salt file was NOT saved.",
                  o2Box = "The O2 box file was NOT saved.",
                  csvBox = "The csv files were not saved.", chlBox = "The Chl file was NOT saved.";
    QTest::newRow("salt, replaced")
        << Command::Salt << salt << yes << saltBox << "The salt file was NOT saved";
    QTest::newRow("salt, appended")
        << Command::Salt << salt << no << saltBox << "The salt file was NOT saved";
    QTest::newRow("O2 box, replaced")
        << Command::O2Box << o2 << yes << o2Box << "The O2 box file was NOT saved";
    QTest::newRow("O2 box, appended")
        << Command::O2Box << o2 << no << o2Box << "The O2 box file was NOT saved";
    const QString csvStatus = "Casts & Sta.csvs NOT saved";
    QTest::newRow("station csv, replaced") << Command::Csvs << csv << okYes << csvBox << csvStatus;
    QTest::newRow("station csv, appended") << Command::Csvs << csv << okNo << csvBox << csvStatus;
    QTest::newRow("Chl file, replaced")
        << Command::Chl << chl << yes << chlBox << "Chl file NOT saved";
    QTest::newRow("Chl file, appended")
        << Command::Chl << chl << no << chlBox << "Chl file NOT saved";
    QTest::newRow("StaCst") << Command::StaCst << "Q:\\2611\\stacst\\stacst" << QList<Answer>{}
                            << "The stacst entry was NOT saved." << "StaCst entry NOT saved";
    QTest::newRow("flask file") << Command::FlaskFile << "C:\\SKEV\\O2Case1A.txt" << yes
                                << "Unable to write to C:\\SKEV\\O2Case1A.txt"
                                << "Flask file NOT saved";
    QTest::newRow("configuration editor")
        << Command::ConfigEditor << kConfigPath << QList<Answer>{}
        << "Unable to write to " + kConfigPath + " " << "SKEV.cfg NOT saved";
}

void TestOneFileSaveFailures::fullDiskKeepsTheOldFile()
{
    QFETCH(Command, command);
    QFETCH(QString, old);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, box);
    QFETCH(QString, status);
    Station st;
    st.d.mkdir("Q:\\2611\\csv\\bak");  // the station csv's backups: a replace gets that far
    if (!st.d.exists(old))
        st.d.write(old, kEarlier);
    const QByteArray earlier = st.d.read(old);
    for (Answer a : answers)
        st.answer({a});
    st.s.setStatus(kAllSaved);  // an earlier save of the station
    const QMap<QString, QByteArray> before = st.d.files();

    {
        // Room for a backup of the old file, not for any file's new content.
        test::FullDisk full(earlier.size() + 7);
        run(command, st.s);
    }
    QCOMPARE(st.t.prompts.pendingAnswers(), 0);
    const QMap<QString, QByteArray> after = st.d.files();
    QStringList differing;  // files made, changed or gone
    QStringList paths = before.keys() + after.keys();
    paths.removeDuplicates();
    for (const QString& path : paths)
        if (before.value(path, "none") != after.value(path, "none"))
            differing << path;
    QCOMPARE(differing, QStringList{});
    QCOMPARE(st.d.read(old), earlier);
    const QStringList texts = st.t.prompts.texts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts.last().contains(box), qPrintable(texts.join('\n')));
    QCOMPARE(st.s.status(), status);
}

QTEST_MAIN(TestOneFileSaveFailures)
#include "tst_onefilesavefailures.moc"
