#pragma once
#include "support/StationWindow.h"
#include "support/TempDrives.h"

#include <QStringList>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace skev::test {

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
