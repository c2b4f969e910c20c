#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The lines of SKEV.cfg, 1..23, each named for what the program takes from it. Holdcfg keeps
// line k at index k.
enum ConfigLine {
    CfgProjectName = 1,
    CfgCruiseId,         // YYMM of the cruise, part of the file names
    CfgShipName,
    CfgCruiseLeg,
    CfgNextStation,      // the station start-up loads; the save writes the one after it
    CfgDataPath,
    CfgProgramPath,
    CfgEventsPath,
    CfgAtDepthPath,
    CfgColTitlesFile,    // the grid's column titles, in the program folder
    CfgCastTypeFile,
    CfgO2CasesFile,
    CfgSaltCasesFile,
    CfgNutRacksFile,
    CfgInitialsFile,
    CfgDefaultO2Case,
    CfgO2BoxPath,
    CfgBottleSampling,   // 12 or 24 bottle sampling
    CfgLastDicNumber,    // the last DIC/pH bottle number handed out
    CfgPhCheckSamples,
    CfgLastChlVial,      // the last chlorophyll vial filled
    CfgFluorometer,
    CfgStationList,      // the reference station table's file, in the program folder
};
constexpr int kConfigLineCount = CfgStationList;

// SKEV.cfg has no keys: a value's meaning is its position among the non-blank lines.
// Reads the first 23 non-blank lines, trimmed, into entries 1..23 (the others are emptied).
// Returns false when the file is missing or cannot be read.
bool ReadConfigFile(const QString& path, TextList& holdcfg);

// The program reads all 23 lines by their position: a file with fewer (empty, or cut short
// by a write that did not complete) cannot be read right. Returns false, with a message that
// names the file and what is wrong, when Holdcfg holds fewer than 23 lines.
bool ConfigIsComplete(Session& s, const QString& path);

// Sets the values derived from Holdcfg (names, keys, paths; the first-vessel test is
// start-up's). Returns false, with the message shown,
// when the cruise id could reach another folder as part of a file name.
bool DeriveConfigValues(Session& s);

// A path value ends in "\": appended when the trimmed value does not end in one.
QString withBackslash(const QString& value);

// The 23 lines as the file holds them.
QStringList configLines(const TextList& holdcfg);

// Rewrites the file with 23 lines at once, so a crash leaves the old file or the new one.
bool WriteConfigFile(const QString& path, const QStringList& lines23, QString* error = nullptr);

// The save sequence's rewrite: line 5 becomes the Proc# box value + 1 ("000"), line 19 (and
// LastDicNum) at least the highest DIC/pH number the station on screen holds, then all 23
// entries are written. A missing file gives "Unable to find cfg file " + path and writes nothing
// (line 19 is still raised in memory, for the next station's numbers).
bool SaveConfig(Session& s);

// Stores a counter the program keeps in the configuration (the last DIC/pH bottle, line 19),
// trimmed. Only a whole number the counter can count on from is taken (DicCounterValue):
// anything else leaves the entry as it was, so an empty line can never shift the lines after
// it, nor a scanned label stop the numbering. Returns true when stored.
bool SetConfigCounter(Session& s, ConfigLine line, const QString& value);

// A configured file name (lines 10-15, 23) that is fit to name a file in the program folder;
// otherwise the crew is told and the empty text comes back.
QString ConfigFileName(Session& s, int line);

// The same test for a name on a line of any configuration file (SKEV.cfg, NIVO.cfg): true for
// an empty name or one of the program folder; otherwise the crew is told and false comes back.
bool FileNameFits(Session& s, const QString& name, int line, const QString& configPath);

}  // namespace skev
