#pragma once
#include "app/SampFormWindow.h"
#include "support/SessionFixture.h"

#include <QStringList>
#include <memory>

namespace skev::test {

// The main window of the small cruise's station 007 (written first with writeSmallCruise),
// started as at program start and shown offscreen; the prompts of start-up are cleared. Several may share one TempDrives
// (a restart is a second StationWindow on the same files).
struct StationWindow {
    StationWindow();
    TestSession t;
    std::unique_ptr<SampFormWindow> window;

    Session& s() { return t.s; }
    // Types the text into the grid, key by key, then Enter when `enter` is set.
    void type(const QString& keys, bool enter = true);
    void enter();
    void key(int qtKey);
};

// The fields of a line the program wrote (CR LF ends): one list per line.
QList<QStringList> csvLines(const QByteArray& bytes);

}  // namespace skev::test
