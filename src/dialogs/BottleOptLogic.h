#pragma once
#include "session/ControlNames.h"

#include <QString>

namespace skev {

struct Session;

// frmBottleOpt: the sampling scheme dialog. What a scheme does is read from keywords in its
// caption, so the crew can rename and reorder the schemes in bottles.txt without a new program.
inline constexpr int kBottleSchemes = ctl::bottleOpt::kSchemeCount;

// The caption a scheme button has before bottles.txt replaces it.
QString bottleOptDesignCaption(int index);

// The dialog's first showing: the design captions, then the first 13 buttons hidden and one
// shown per caption line of ProgramPath + "bottles.txt" (at most 14; further lines are
// ignored). Runs once per program run: later calls change nothing, so the last chosen scheme
// stays selected.
void frmBottleOpt_Load(Session& s);

// The scheme a caption selects, by the first keyword test that holds.
enum class BottleScheme { None, Prodo, Nivo, SaltOnly, AllSamples, NoSamples, ChlMax, Erase, Insert };
BottleScheme bottleSchemeOf(const QString& caption);

// OK: applies the selected active scheme to the bottle row the dialog was opened for
// (Form::showFor), wherever the cursor went since, then hides the dialog. Without any caption
// from the file, or opened for no bottle row, nothing changes and the dialog stays open. An
// inserted row moves its bottles' depths (main and partner) down and numbers them as the
// layout does ("04").
void frmBottleOpt_OK(Session& s);

// CANCEL: hides the dialog, nothing changes.
void frmBottleOpt_Cancel(Session& s);

// Fills FlaskList from the flask case file that the main window's O2 case begins with (cases 1
// to 12, 7 to 12 sharing the files of 1 to 6); anything else leaves the list as it was.
void LoadCaseFlasks(Session& s);

}  // namespace skev
