#include "dialogs/EditCfg.h"

#include "common/Numbers.h"
#include "common/StorableText.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"

namespace skev {

namespace {

QString box(int k)
{
    return indexed(ctl::editCfg::LineBoxes, k);
}

// What a first installation shows: the usual names and counters; cruise and ship are the crew's.
const QStringList& designTexts()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("VelaMOR"),
        QString(),
        QString(),
        QStringLiteral("1"),
        QStringLiteral("001"),
        QStringLiteral("Q:\\"),
        QStringLiteral("C:\\SKEV\\"),
        QStringLiteral("Q:\\Events\\"),
        QStringLiteral("Q:\\Events\\"),
        QStringLiteral("SampleCols.txt"),
        QStringLiteral("CastType.txt"),
        QStringLiteral("O2Cases.txt"),
        QStringLiteral("SaltCases.txt"),
        QStringLiteral("NutRacks.txt"),
        QStringLiteral("Initials.txt"),
        QStringLiteral("1A"),
        QStringLiteral("Q:\\O2\\"),
        QStringLiteral("24"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("TOLVAN"),
        QStringLiteral("StationList113.csv"),
    };
    return texts;
}

void setHints(FormControls& f)
{
    const QList<QPair<int, const char*>> hints = {
        {CfgCruiseId, "YYMM without shipcode"},
        {CfgNextStation, "Next Station to load; SKEV willl load 'minus one'"},
        {CfgProgramPath, "SKEV Program path; SKEV works best when fixed at C:\\SKEV but can move as long as "
            "SKEV.cfg is C:\\SKEV.cfg"},
        {CfgColTitlesFile, "Edit this file to change the col headers, 17 max"},
        {CfgBottleSampling, "12 bottle sampling = 2 salts, no nutrients, all chls, all O2s; 24 = all samples, "
             "all bottles"},
        {CfgLastChlVial, "Enter the last chl vial filled, the chl form routine will add one for the starting "
             "vial number"},
        {CfgStationList, "List of Stations to load for reference sta list table"},
    };
    for (const auto& [k, hint] : hints)
        f.setToolTip(box(k), QLatin1String(hint));
}

void closeEditor(Session& s)
{
    s.frmEditCfg.hide();
    s.frmEditCfg.loaded = false;
}

// The file keeps its values by position among its non-blank lines: an empty box (or one with a
// line break) would move every later value to the wrong line.
int firstUnfitBox(const FormControls& f)
{
    for (int k = 1; k <= kCfgLines; ++k) {
        const QString t = f.text(box(k));
        if (trimBlanks(t).isEmpty() || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
            return k;
    }
    return 0;
}

int firstUnstorableBox(const FormControls& f)
{
    for (int k = 1; k <= kCfgLines; ++k)
        if (!isStorableText(f.text(box(k))))
            return k;
    return 0;
}

QString boxLabel(int k)
{
    return QLatin1Char('"') + trimBlanks(EditCfgLabels().at(k)) + QLatin1Char('"');
}

void refuse(Session& s, const QString& text)
{
    s.prompts.ask(text + QStringLiteral(" Nothing was saved."), QStringLiteral("Update/Save"),
                  Buttons::Ok, Icon::Warning);
}

// The cruise id is part of every file name and of the csv lines: what start-up refuses in it
// (a path) and a comma would put files in other folders or split the lines. Empty when the
// Study box holds a fit id, else what the crew is told.
QString studyRefusal(const FormControls& f)
{
    const QString study = trimBlanks(f.text(box(CfgCruiseId)));
    if (study.isEmpty() || (isPlainFileName(study) && !study.contains(QLatin1Char(','))))
        return QString();
    return boxLabel(CfgCruiseId) + QStringLiteral(" cannot take \"") + study
        + QStringLiteral("\": the cruise id is part of every file name and csv line, so it takes "
                         "no \\ / : .. or comma.");
}

// Line 19 is the last DIC/pH bottle number handed out; a lower one would hand numbers out twice.
bool lowersDicNumber(Session& s)
{
    FormControls& f = s.frmEditCfg.controls;
    const QString used = s.Holdcfg[CfgLastDicNumber];
    if (numericValue(f.text(box(CfgLastDicNumber))) >= numericValue(used))
        return false;
    f.setText(box(CfgLastDicNumber), used);
    refuse(s, boxLabel(CfgLastDicNumber) + QStringLiteral(" cannot go below ") + used
                  + QStringLiteral(": DIC/pH numbers up to it are handed out already. The box now "
                                   "shows ")
                  + used + QLatin1Char('.'));
    return true;
}

void UpdateSave(Session& s)
{
    const FormControls& f = s.frmEditCfg.controls;
    if (const int k = firstUnfitBox(f)) {
        s.prompts.ask(QStringLiteral("\"%1\" must hold one value on one line; every later line of "
                                     "%2 would move up. Nothing was saved.")
                          .arg(trimBlanks(EditCfgLabels().at(k)), kConfigPath),
                      QStringLiteral("Update/Save"), Buttons::Ok, Icon::Warning);
        return;
    }
    if (const int k = firstUnstorableBox(f)) {
        refuse(s, UnstorableTextMessage(boxLabel(k), kConfigPath));
        return;
    }
    if (const QString refusal = studyRefusal(f); !refusal.isEmpty()) {
        refuse(s, refusal);
        return;
    }
    if (lowersDicNumber(s))
        return;
    QStringList lines;
    for (int k = 1; k <= kCfgLines; ++k)
        lines << f.text(box(k));
    QString error;
    if (!WriteConfigFile(kConfigPath, lines, &error)) {
        s.prompts.ask(QStringLiteral("Unable to write to ") + kConfigPath + QLatin1Char(' ') + error,
                      QStringLiteral("Update/Save"), Buttons::Ok, Icon::Critical);
        s.setStatus(QStringLiteral("SKEV.cfg NOT saved"));
        return;
    }
    // What the file now holds is what the program holds: the next save of a station rewrites
    // the file from these lines, so it never undoes the edit. The paths and keys derived from
    // them follow at the restart.
    for (int k = 1; k <= kCfgLines; ++k)
        s.Holdcfg.set(k, trimBlanks(lines.at(k - 1)));
    const Answer restart = s.prompts.ask(
        QStringLiteral("You have to restart the program to load the changes. Restart now? Y/N"),
        QStringLiteral("Restart Program?"), Buttons::YesNo, Icon::Critical);
    if (restart != Answer::Yes)
        return;
    if (s.restartMainWindow && !s.restartMainWindow())
        return;  // the station on screen stays, and the editor with it
    closeEditor(s);
}

Answer NewCruise(Session& s)
{
    FormControls& f = s.frmEditCfg.controls;
    const QString study = trimBlanks(f.text(box(CfgCruiseId)));
    if (study.isEmpty())
        return Answer::No;  // a cleared box names no cruise to set up
    if (const QString refusal = studyRefusal(f); !refusal.isEmpty()) {
        s.prompts.ask(refusal + QStringLiteral(" Nothing was changed."),
                      QStringLiteral("Reset for new cruise?"), Buttons::Ok, Icon::Warning);
        return Answer::Cancel;
    }
    const Answer a = s.prompts.ask(
        QStringLiteral("New cruise number entered, setup for a new cruise? Y/N"),
        QStringLiteral("Reset for new cruise?"), Buttons::YesNoCancel, Icon::Question);
    if (a != Answer::Yes)
        return a;
    s.Cruise4 = study.left(4);
    const QString dataPath = NewCruiseDataPath(f.text(box(CfgDataPath)), s.Cruise4);
    f.setText(box(CfgDataPath), dataPath);
    f.setText(box(CfgEventsPath), dataPath + QStringLiteral("Events\\"));
    f.setText(box(CfgAtDepthPath), dataPath + QStringLiteral("Events\\"));
    f.setText(box(CfgCruiseLeg), QStringLiteral("1"));
    f.setText(box(CfgNextStation), QStringLiteral("001"));
    f.setText(box(CfgLastChlVial), QStringLiteral("0"));
    return a;
}

}  // namespace

const QStringList& EditCfgLabels()
{
    static const QStringList labels = {
        QString(),
        QStringLiteral("Project:"),
        QStringLiteral("Study:"),
        QStringLiteral("Ship:"),
        QStringLiteral("Leg:"),
        QStringLiteral("Next Sta # (1-75):"),
        QStringLiteral("Data Path:"),
        QStringLiteral("SKEV Path:"),
        QStringLiteral("Event Path:"),
        QStringLiteral("ATDepth Path:"),
        QStringLiteral("Sample Col Labels:"),
        QStringLiteral("CastType File:"),
        QStringLiteral("O2 Case File:"),
        QStringLiteral("Salt Cases File:"),
        QStringLiteral("Nutrient Rack File:"),
        QStringLiteral("Initials:"),
        QStringLiteral("Default O2 Case"),
        QStringLiteral("O2 Box File Path"),
        QStringLiteral("12 or 24 Btl Sampling:"),
        QStringLiteral("Last DIC Sample #: "),
        QStringLiteral("# of pH Check Samples"),
        QStringLiteral("Last Chl Vial Filled: "),
        QStringLiteral("Fluorometer: "),
        QStringLiteral("Sta List : "),
    };
    return labels;
}

void EditCfg_FormLoad(Session& s)
{
    FormControls& f = s.frmEditCfg.controls;
    f.setText(ctl::Caption, QStringLiteral("C:\\SKEV\\SKEV.cfg Current Settings"));
    f.setText(ctl::editCfg::SaveButton, QStringLiteral("Update/Save"));
    f.setText(ctl::editCfg::CloseButton, QStringLiteral("Close Window"));
    for (int k = 1; k <= kCfgLines; ++k)
        f.setText(box(k), designTexts().at(k));
    setHints(f);
    s.frmEditCfg.loaded = true;
    // The last DIC/pH number the program handed out may be newer than the file's: the file
    // catches up at the next save, and reading it back must not lower the program's number.
    const QString dicUsed = s.Holdcfg[CfgLastDicNumber];
    if (!fileExists(kConfigPath) || !ReadConfigFile(kConfigPath, s.Holdcfg))
        return;
    if (numericValue(dicUsed) > numericValue(s.Holdcfg[CfgLastDicNumber]))
        s.Holdcfg.set(CfgLastDicNumber, dicUsed);
    for (int k = 1; k <= kCfgLines; ++k) {
        if (s.Holdcfg[k].isEmpty())
            break;  // the file's lines are all read: the later boxes keep their design texts
        f.setText(box(k), s.Holdcfg[k]);
    }
}

void EditCfg_Command1_Click(Session& s, int index)
{
    if (index == 0)
        UpdateSave(s);
    else if (index == 1)
        closeEditor(s);
}

void EditCfg_Text1_KeyPress(Session& s, int index)
{
    if (index == CfgCruiseId)
        s.CruiseTyped = true;
}

void EditCfg_Text1_LostFocus(Session& s, int index)
{
    if (index == CfgCruiseId && s.CruiseTyped)
        NewCruise(s);
}

void EditCfg_UpdateSaveLeavingStudy(Session& s)
{
    if (s.CruiseTyped) {
        if (const QString refusal = studyRefusal(s.frmEditCfg.controls); !refusal.isEmpty()) {
            refuse(s, refusal);
            return;
        }
        if (NewCruise(s) == Answer::Cancel) {
            // The crew pressed Update/Save: the file staying as it was must not pass unseen.
            s.prompts.ask(QStringLiteral("Nothing was written to ") + kConfigPath
                              + QLatin1Char('.'),
                          QStringLiteral("Update/Save"), Buttons::Ok, Icon::Information);
            return;
        }
    }
    UpdateSave(s);
}

QString NewCruiseDataPath(const QString& oldPath, const QString& cruise4)
{
    const QString& p = oldPath;
    const QString year = QStringLiteral("20") + cruise4.left(2);
    const QString tail = cruise4 + QLatin1Char('\\');
    if (p.contains(year)) {
        const int cut = p.endsWith(QLatin1Char('\\')) ? 5 : 4;
        return p.left(qMax(0, int(p.size()) - cut)) + tail;
    }
    // The year folder is expected at position 10, as in "Q:\SHIPS\2018\1802\".
    const QString oldYear = p.mid(9, 4);
    if (oldYear.isEmpty())
        return withBackslash(p) + year + QLatin1Char('\\') + tail;
    return p.left(p.indexOf(oldYear)) + year + QLatin1Char('\\') + tail;
}

}  // namespace skev
