/*
 * Checks the two forms of the station key, the number ProcNum and the text Cast3, against the
 * station box in the header. SyncStationKey carries the box into Cast3 alone, and only when the
 * two differ as numbers; the setters change one form or both and leave the box as it is.
 */
#include "session/StationKey.h"

#include "session/ControlNames.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

class TestStationKey : public QObject {
    Q_OBJECT
private slots:
    void syncFollowsTheProcBoxOnlyWhenTheNumbersDiffer_data();
    void syncFollowsTheProcBoxOnlyWhenTheNumbersDiffer();
    void settersChangeOnlyWhatTheyName();
};

void TestStationKey::syncFollowsTheProcBoxOnlyWhenTheNumbersDiffer_data()
{
    QTest::addColumn<QString>("cast3");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cast3After");
    QTest::newRow("same number") << "007" << "7" << "007";
    // Both read as 7, so the key is left alone and not even padded.
    QTest::newRow("same number, short key kept") << "7" << "007" << "7";
    QTest::newRow("another station") << "007" << "8" << "008";
    // Empty reads as 0, which differs from 7, so the key becomes 000 instead of keeping the old
    // station.
    QTest::newRow("empty box is 0") << "007" << "" << "000";
    QTest::newRow("text box is 0") << "007" << "abc" << "000";
}

void TestStationKey::syncFollowsTheProcBoxOnlyWhenTheNumbersDiffer()
{
    QFETCH(QString, cast3);
    QFETCH(QString, box);
    TestSession t;
    // No row uses 42, so any write to ProcNum would show.
    t.s.ProcNum = 42;
    t.s.Cast3 = cast3;
    t.s.header().setText(ctl::ProcNumBox, box);
    SyncStationKey(t.s);
    QTEST(t.s.Cast3, "cast3After");
    QCOMPARE(t.s.ProcNum, 42);
    QCOMPARE(t.s.header().text(ctl::ProcNumBox), box);
}

void TestStationKey::settersChangeOnlyWhatTheyName()
{
    TestSession t;
    Session& s = t.s;
    s.header().setText(ctl::ProcNumBox, "9");

    setStationKey(s, 5);
    QCOMPARE(s.ProcNum, 5);
    QCOMPARE(s.Cast3, QStringLiteral("005"));

    setCast3(s, 12);
    QCOMPARE(s.Cast3, QStringLiteral("012"));
    QCOMPARE(s.ProcNum, 5);

    // Stored just as given; the padding is padCast3's separate step, and ProcNum stays 5 until
    // procNumFollowsCast3.
    setCast3Text(s, "7");
    QCOMPARE(s.Cast3, QStringLiteral("7"));
    padCast3(s);
    QCOMPARE(s.Cast3, QStringLiteral("007"));
    procNumFollowsCast3(s);
    QCOMPARE(s.ProcNum, 7);

    // Holds both forms, so a detour to station 100 can be undone in one call.
    const StationKey kept = stationKey(s);
    setStationKey(s, 100);
    setStationKey(s, kept);
    QCOMPARE(s.ProcNum, 7);
    QCOMPARE(s.Cast3, QStringLiteral("007"));
    QCOMPARE(s.header().text(ctl::ProcNumBox), QStringLiteral("9"));  // no writer touches the box
}

QTEST_MAIN(TestStationKey)
#include "tst_stationkey.moc"
