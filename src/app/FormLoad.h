#pragma once
#include <QString>

namespace skev {

struct Session;

// Start-up of the main window up to the moment it is shown: configuration, lookup lists, grid,
// header, the current station. Returns false when the configuration is missing or incomplete
// (nothing else is set up).
bool FormLoad(Session& s);

// What start-up does once the window is on screen: highlights, captions, cursor, menu checks.
void FormLoadShown(Session& s);

// "v<major>.<minor>.<revision>", minor and revision with two digits.
QString VersionText();

// Captions of the initials dialog's check boxes from the initials list.
void ReadInitialsFile(Session& s, const QString& path);

// File menu "Row Highlights".
void mnuHighlights_Click(Session& s);


}  // namespace skev
