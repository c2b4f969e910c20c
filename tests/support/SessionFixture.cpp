/*
 * Builds the session and the files that tests of a small cruise start from. configLines() makes
 * the text of SKEV.cfg, and writeSmallCruise() writes it together with the list files and data
 * folders. The .txt names in the default config are those of files written here, so a name has to
 * change in both places.
 */
#include "support/SessionFixture.h"

namespace skev::test {

// The struct declares prompts and clock before s, so they exist when s is built from them and
// outlive it.
TestSession::TestSession()
    : clock(QDateTime(QDate(2026, 12, 31), QTime(10, 15, 30))), s(prompts, clock)
{
}

QStringList configLines(const QMap<int, QString>& changes)
{
    QStringList lines = {
        "VelaMOR", "2611", "RV Alder Crest", "1", "7", "Q:\\2611\\", "C:\\SKEV\\",
        "Q:\\2611\\events\\", "Q:\\2611\\events\\", "SampleCols.txt", "CastType.txt",
        "O2Cases.txt", "SaltCases.txt", "NutRacks.txt", "Initials.txt", "1A", "Q:\\2611\\O2\\",
        "24", "1000", "2", "100", "TOLVAN", "StationList113.csv"};
    // Keys count lines from 1: key 5 replaces lines[4], by default "7". Keys below 1 or above 23
    // are ignored.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        if (it.key() >= 1 && it.key() <= lines.size())
            lines[it.key() - 1] = it.value();
    return lines;
}

QStringList writeSmallCruise(const TempDrives& d, const QMap<int, QString>& changes)
{
    // The changes reach SKEV.cfg alone; the files and folders below keep their default names and
    // contents.
    const QStringList cfg = configLines(changes);
    d.writeLines("C:\\SKEV\\SKEV.cfg", cfg);
    QStringList titles = {"Nis", "Smp", "Depth", "MrkT", "MrkS", "Flask", "O2 T", "Salt", "Nuts",
                          "Chl", "Phyto", "Prodo", "DIC/pH", "VORT", "PDA", "NV1", "NV2",
                          "BtlComments"};
    d.writeLines("C:\\SKEV\\SampleCols.txt", titles);
    d.writeLines("C:\\SKEV\\CastType.txt", {"ROSETTE", "PRODO", "ANCILL"});
    d.writeLines("C:\\SKEV\\O2Cases.txt", {"1A", "1B", "2A"});
    d.writeLines("C:\\SKEV\\SaltCases.txt", {"S1", "S2"});
    d.writeLines("C:\\SKEV\\NutRacks.txt", {"Red", "Blue"});
    d.writeLines("C:\\SKEV\\Initials.txt", {"AB", "CD", "EF"});
    d.writeLines("C:\\SKEV\\Lines.txt", {"80.0", "90.0"});
    d.writeLines("C:\\SKEV\\Line800.txt", {"51.0", "55.0", "60.0"});
    d.writeLines("C:\\SKEV\\NIVO.cfg", {"NIVO", "2611", "", "RV Alder Crest", "1", "7", "x", "x", "x",
                                         "x", "NIVOCols.txt", "x", "x", "x", "x", "NIVOInit.txt"});
    d.writeLines("C:\\SKEV\\NIVOCols.txt", {"Nis", "Depth", "TOC", "POC", "Lug", "HPLC", "Zoo", "Phy",
                                              "Flo", "Bac", "Vir", "Prodo", "Comments"});
    d.writeLines("C:\\SKEV\\NIVOInit.txt", {"NA", "NB"});
    d.writeLines("C:\\SKEV\\NIVOstatus.txt", {"Done", "Skipped"});
    for (const char* folder : {"LOGS", "CTD", "events", "csv", "salt", "O2", "Chl", "Prodo"})
        d.mkdir(QStringLiteral("Q:\\2611\\") + QLatin1String(folder));
    return cfg;
}

}  // namespace skev::test
