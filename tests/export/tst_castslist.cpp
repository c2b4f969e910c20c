#include "CsvTestStation.h"

#include "export/CastsListFile.h"
#include "export/StationCsvFile.h"

#include <QtTest>

using namespace skev;
using namespace csvtest;

namespace {

const QString kHeader =
    "Cruise,Ship, Line ,Station,Leg,Ord_Occ, Event#,CastType,FtnCode,    StartCast_PST     ,"
    "    StartCast_UTC     ,StartCastLat, StartCastLon,"
    "   AtDepthDate_PST    ,   AtDepthDate_UTC    ,AtDepthLat, AtDepthLon,   EndCastDate_PST    ,"
    "   EndCastDate_UTC    ,EndCastLat, EndCastLon,"
    "Ttlbts,BotmDp,CartrDp,WavDir, WavHt,WavPrd,WindDr,WindSp,Baromtr,ArTDry,ArTWet, Wea,CldTyp,"
    "CldAmt, Vis,Secc, SurfT,  Wea Remarks  , Portasal ,SalSubStd, SalIAPSO,SalSioStd,"
    "SalOffset,Fluorometr,FlBlank ,PreFlTau,PreAcidR,PstFlTau,PstAcidR,AveFlTau,AveAcidR, O2Stnd,"
    " O2Blnk,  LAN ,CivilT,BegInc,EndInc,SpecAct,14CBlk, Int14C , IntChl,PRODO_TUBE_LL";

const QString kGroup = " 1111 , 2222 , 3333 , 4444 , 55555 , 6666 ";

// The station line of the small station with no CTD files: cast type as given, fields 55 to
// 60 blank, the productivity group, or (empty group on a PRODO cast) one empty field.
QString stationLine(const QString& castType, const QString& group = QString(), bool prodo = false)
{
    QStringList f = blankFields(kHeader);
    const QStringList values = {" 2611 ", " I2 ", " 0080 ", "  6000", "  1 ", "  007  ", "    42 ",
                                castType.rightJustified(7), QString(8, ' ')};
    for (int i = 0; i < values.size(); ++i)
        f[i] = values[i];
    for (int i = 9; i < 21; ++i)
        f[i] = "  ";
    f[62] = QString();
    if (prodo) {
        f.remove(54, 6);
        f.insert(54, group);
    }
    return f.join(',');
}

}  // namespace

class TestCastsList : public QObject {
    Q_OBJECT
private slots:
    void header()
    {
        QCOMPARE(CastsListHeaderLine(), kHeader);
        QCOMPARE(kHeader.split(',').size(), 63);
    }

    void shipCode_data()
    {
        QTest::addColumn<QString>("vessel");
        QTest::addColumn<QString>("field");
        QTest::newRow("ibis after other text") << "RV Ibis" << " I2 ";
        QTest::newRow("first row wins") << "heron rail" << " HN ";
        QTest::newRow("rail") << "R/V Rail" << " RA ";
        QTest::newRow("no row") << "RV Alder Crest" << "    ";
    }
    void shipCode()
    {
        QFETCH(QString, vessel);
        QFETCH(QString, field);
        QCOMPARE(ShipCodeField(vessel), field);
    }

    // The first export creates the list with its header and one line; exporting again
    // (No: append the station csv) adds an identical line.
    void firstAndSecondExport()
    {
        Station st;
        QVERIFY(ExportStationCsvs(st.s));
        const QString line = stationLine("ROSETTE");
        QCOMPARE(line.split(',').size(), 63);
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader, line}));
        st.answer({Answer::Ok, Answer::No});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader, line, line}));
    }

    void noSampleInRowOne()
    {
        Station st;
        st.s.grid().setText(1, 1, "");
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader}));
    }

    // A Prodo cell on a cast not typed PRODO, answered Yes: a second line with PRODO and the
    // productivity group follows that bottle; the later bottles are still written.
    void prodoSwitchYes()
    {
        Station st;
        st.s.header().setText(ctl::CastTypeCombo, "ROS");
        st.s.grid().setText(2, 11, "P1");
        st.s.grid().setText(5, 1, "105");
        st.d.writeLines("Q:\\2611\\Prodo\\Prd007", {"0000 0000 0000 0000 00000 0000",
                                                     "A 1111 2222 3333 4444 55555 6666"});
        st.answer({Answer::Ok, Answer::Yes});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.texts().value(1), "Cast type is not set as Prodo! Should I change it? Y/N");
        QCOMPARE(st.t.prompts.asked().value(1).title, "Cast Type is not set as Prodo!");
        QCOMPARE(st.t.prompts.asked().value(1).icon, Icon::Critical);
        QCOMPARE(st.s.header().text(ctl::CastTypeCombo), "PRODO");
        QCOMPARE(st.d.read(kCasts),
                 test::crlf({kHeader, stationLine("ROS"), stationLine("PRODO", kGroup, true)}));
        const QStringList csv = QString::fromLatin1(st.d.read(kCsv)).split("\r\n");
        QCOMPARE(csv.size(), 1 + 4 + 1);  // header, rows 1, 2, 3, 5, end
        QCOMPARE(csv.value(2).split(',').value(11), " P    ");
    }

    // No at every Prodo cell: asked once per such bottle, only the row 1 line.
    void prodoSwitchNo()
    {
        Station st;
        st.s.grid().setText(2, 11, "P1");
        st.s.grid().setText(3, 11, "P2");
        st.answer({Answer::Ok, Answer::No, Answer::No});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.texts().count("Cast type is not set as Prodo! Should I change it? Y/N"), 2);
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader, stationLine("ROSETTE")}));
    }

    // A PRODO cast without its productivity file: one empty field for the group.
    void prodoWithoutFile()
    {
        Station st;
        st.s.header().setText(ctl::CastTypeCombo, "Prodo");
        QVERIFY(ExportStationCsvs(st.s));
        const QString line = stationLine("Prodo", QString(), true);
        QCOMPARE(line.split(',').size(), 58);
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader, line}));
    }

    void prodoCastWithFile()
    {
        Station st;
        st.s.header().setText(ctl::CastTypeCombo, "PRODO");
        st.d.writeLines("Q:\\2611\\Prodo\\Prd007", {"", "A 1111 2222 3333 4444 55555 6666"});
        QVERIFY(ExportStationCsvs(st.s));
        QCOMPARE(st.d.read(kCasts), test::crlf({kHeader, stationLine("PRODO", kGroup, true)}));
    }
};

QTEST_MAIN(TestCastsList)
#include "tst_castslist.moc"
