#include "grid/SampleLogLayout.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

class TestConfig : public QObject {
    Q_OBJECT
private slots:
    void readsNonBlankLinesByPosition();
    void derivesPathsAndKeys_data();
    void derivesPathsAndKeys();
    void cruiseIdThatNamesAnotherFolderStopsStartUp();
    void saveConfigAdvancesStationAtomically();
    void saveConfigWithoutFileWritesNothing();
    void countersTakeWholeNumbersOnly_data();
    void countersTakeWholeNumbersOnly();
    void saveKeepsDicCounterAboveStation_data();
    void saveKeepsDicCounterAboveStation();
};

void TestConfig::readsNonBlankLinesByPosition()
{
    TempDrives d;
    QStringList lines = configLines();
    QStringList withBlanks;
    // A line of blanks goes before each setting and the setting itself is padded, so the read has
    // to skip the one and trim the other to keep setting k at h[k].
    for (const QString& l : lines)
        withBlanks << "   " << ("  " + l + "  ");
    // Text after the 23rd setting must not spill into h[24] and h[25], which the list has room
    // for.
    for (int i = 0; i < 7; ++i)
        withBlanks << QStringLiteral("extra %1").arg(i);
    d.writeLines(kConfigPath, withBlanks);

    TextList h(26);
    QVERIFY(ReadConfigFile(kConfigPath, h));
    for (int k = 1; k <= 23; ++k)
        QCOMPARE(h[k], lines[k - 1]);
    QVERIFY(h[0].isEmpty() && h[24].isEmpty() && h[25].isEmpty());
    QVERIFY(!ReadConfigFile("C:\\SKEV\\none.cfg", h));
}

void TestConfig::derivesPathsAndKeys_data()
{
    QTest::addColumn<QString>("cruise");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("dataPath");
    QTest::addColumn<QString>("cruise4");
    QTest::addColumn<int>("procNum");
    QTest::addColumn<QString>("cast3");
    QTest::addColumn<QString>("logsPath");
    // The cruise key is the first four characters, the station is padded to three digits, and a
    // backslash is put between the data path and LOGS.
    QTest::newRow("plain") << "1802XX" << "12" << "Q:\\Data" << "1802" << 12 << "012" << "Q:\\Data\\LOGS\\";
    // A short cruise id stays short, a station that is no number counts as 0, and a path that ends
    // in a backslash does not get a second one.
    QTest::newRow("slash kept") << "18" << "abc" << "Q:\\Data\\" << "18" << 0 << "000" << "Q:\\Data\\LOGS\\";
    // Three digits is the least width, not a limit: 1234 keeps all four.
    QTest::newRow("four digits") << "2611" << "1234" << "Q:\\D" << "2611" << 1234 << "1234" << "Q:\\D\\LOGS\\";
    // 2.5 goes to the even neighbour 2; rounding halves up would give 3 and the key of another
    // station.
    QTest::newRow("half to even") << "2611" << "2.5" << "Q:\\D" << "2611" << 2 << "002" << "Q:\\D\\LOGS\\";
}

void TestConfig::derivesPathsAndKeys()
{
    QFETCH(QString, cruise);
    QFETCH(QString, station);
    QFETCH(QString, dataPath);
    TestSession t;
    // The map replaces single lines by number. The ship's name has two blanks inside, which must
    // come through as they are.
    const QStringList lines = configLines({{2, cruise}, {3, "RV  Alder"}, {5, station}, {6, dataPath}});
    for (int k = 1; k <= 23; ++k)
        t.s.Holdcfg.set(k, lines[k - 1]);
    QVERIFY(DeriveConfigValues(t.s));
    QTEST(t.s.Cruise4, "cruise4");
    QTEST(t.s.ProcNum, "procNum");
    QTEST(t.s.Cast3, "cast3");
    QTEST(t.s.LogsPath, "logsPath");
    QCOMPARE(t.s.ShipName, QStringLiteral("RV  Alder"));
    QCOMPARE(t.s.ProgramPath, QStringLiteral("C:\\SKEV\\"));
}

void TestConfig::cruiseIdThatNamesAnotherFolderStopsStartUp()
{
    TestSession t;
    t.s.Holdcfg.set(2, "..\\..\\x");
    QVERIFY(!DeriveConfigValues(t.s));
    QVERIFY(t.s.CruiseId.isEmpty());
    QCOMPARE(t.prompts.asked().size(), 1);
    QVERIFY(t.prompts.texts().first().contains("..\\..\\x"));
}

void TestConfig::saveConfigAdvancesStationAtomically()
{
    TempDrives d;
    TestSession t;
    QStringList lines = configLines();
    for (int i = 0; i < 7; ++i)
        lines << QStringLiteral("extra %1").arg(i);
    d.writeLines(kConfigPath, lines);
    QVERIFY(ReadConfigFile(kConfigPath, t.s.Holdcfg));
    t.s.header().setText(ctl::ProcNumBox, "007");

    QVERIFY(SaveConfig(t.s));
    QStringList expected = configLines({{5, "008"}});
    QCOMPARE(d.read(kConfigPath), crlf(expected));
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestConfig::saveConfigWithoutFileWritesNothing()
{
    // Nothing writes the settings file here, so the save has to report it and may not create one
    // from what is in memory.
    TempDrives d;
    TestSession t;
    t.s.header().setText(ctl::ProcNumBox, "7");
    QVERIFY(!SaveConfig(t.s));
    QCOMPARE(t.prompts.texts(), QStringList{"Unable to find cfg file C:\\SKEV\\SKEV.cfg"});
    QVERIFY(!d.exists(kConfigPath));
}

void TestConfig::countersTakeWholeNumbersOnly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");  // line 19 afterwards; it was "1000"
    QTest::newRow("a number") << " 1012 " << "1012";
    // Nine digits is the longest number taken. The limit is on length: 1000000000 would still fit
    // a 32-bit int and is refused all the same.
    QTest::newRow("nine digits") << "999999999" << "999999999";
    QTest::newRow("empty") << "" << "1000";
    QTest::newRow("number then text") << "12a" << "1000";
    QTest::newRow("not whole") << "41.5" << "1000";
    QTest::newRow("negative") << "-3" << "1000";
    QTest::newRow("ten digits") << "1000000000" << "1000";
    QTest::newRow("a scanned label") << "9999999999999999" << "1000";
    QTest::newRow("exponent") << "1e3" << "1000";
}

void TestConfig::countersTakeWholeNumbersOnly()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    TestSession t;
    t.s.Holdcfg.set(CfgLastDicNumber, "1000");
    // The return value tells whether the counter was stored. Comparing with "1000" works because
    // no row stores that same number.
    QCOMPARE(SetConfigCounter(t.s, CfgLastDicNumber, value), stored != QLatin1String("1000"));
    QCOMPARE(t.s.Holdcfg[CfgLastDicNumber], stored);
}

void TestConfig::saveKeepsDicCounterAboveStation_data()
{
    QTest::addColumn<QStringList>("cells");  // DIC/pH cells of bottles 4, 5, ...
    QTest::addColumn<QString>("counter");    // line 19 before the save
    QTest::addColumn<QString>("lastDicNum");
    QTest::addColumn<QString>("written");    // line 19 the save writes
    QTest::addColumn<QString>("lastAfter");
    // The counter stood at 41 although 42 is drawn; both the counter and LastDicNum move up to 42.
    QTest::newRow("set back by a click") << QStringList{"41", "42"} << "41" << "41" << "42" << "42";
    // Both numbers of a shared cell count, so 44 wins over 42. An empty LastDicNum stays empty.
    QTest::newRow("two samples") << QStringList{"41/44", "42"} << "42" << "" << "44" << "";
    QTest::newRow("already above") << QStringList{"41", "42"} << "50" << "50" << "50" << "50";
    QTest::newRow("typed higher") << QStringList{"41"} << "41" << "60" << "41" << "60";
    // Only 39 is a usable number here. It is below the counter, which stays at 40, but it takes
    // the place of the text in LastDicNum.
    QTest::newRow("labels and notes count not")
        << QStringList{"9999999999999999", "lost", "41.5", "39"} << "40" << "lost" << "40" << "39";
    QTest::newRow("nothing drawn") << QStringList{} << "40" << "" << "40" << "";
}

void TestConfig::saveKeepsDicCounterAboveStation()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, counter);
    QFETCH(QString, lastDicNum);
    QFETCH(QString, written);
    QFETCH(QString, lastAfter);
    TempDrives d;
    TestSession t;
    d.writeLines(kConfigPath, configLines());
    QVERIFY(ReadConfigFile(kConfigPath, t.s.Holdcfg));
    t.s.Holdcfg.set(19, counter);
    t.s.LastDicNum = lastDicNum;
    t.s.header().setText(ctl::ProcNumBox, "007");
    LayOutSampleGrid(t.s.grid());
    for (int i = 0; i < cells.size(); ++i)
        t.s.grid().setText(4 + i, ColDicPh, cells[i]);

    QVERIFY(SaveConfig(t.s));
    QCOMPARE(d.read(kConfigPath), crlf(configLines({{5, "008"}, {19, written}})));
    QCOMPARE(t.s.Holdcfg[19], written);
    QCOMPARE(t.s.LastDicNum, lastAfter);
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
