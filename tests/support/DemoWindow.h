#pragma once
#include "support/StationWindow.h"
#include "support/TempDrives.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace skev::test {

// The save's own question, the question before a station change, and the demo's files.
inline const QString kSaveData = QStringLiteral("Do you want to save the SampleLog & base files?");
inline const QString kSaveBefore = QStringLiteral("Save this log before changing? Y/N/Cancel");
inline const QString kBaseLog001 = QStringLiteral("Q:\\2611\\LOGS\\2611001.Log");
inline const QString kSlog001 = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");
inline const QString kSlog002 = QStringLiteral("Q:\\2611\\LOGS\\2611002SLog.csv");
inline const QString kConfig = QStringLiteral("C:\\SKEV\\SKEV.cfg");

// The demo cruise in the real window, started on station 001 (its base log on screen, not
// saved). `prepare` runs on the copied files before the program starts.
struct DemoWindow {
    explicit DemoWindow(const std::function<void(TempDrives&)>& prepare = {});
    Session& s() { return w->s(); }
    ScriptedPrompts& prompts() { return w->t.prompts; }
    void answer(const QList<int>& answers);
    QPushButton* button(int i);  // Command1(i) of the header
    QLineEdit* procBox();
    void saveWithF2();  // F2, answering Yes to the save's question
    // Every cell of the main grid as "text#colour", row by row.
    QStringList gridTexts();
    QStringList logsFolder();  // the file names in Q:\2611\LOGS

    TempDrives d;
    std::unique_ptr<StationWindow> w;
};

}  // namespace skev::test
