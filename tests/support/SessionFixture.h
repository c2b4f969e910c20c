#pragma once
#include "platform/Clock.h"
#include "session/Session.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDrives.h"

#include <QMap>
#include <QStringList>

namespace skev::test {

// A fresh session with scripted prompts and a fixed clock (31-Dec-2026 10:15:30).
struct TestSession {
    TestSession();
    ScriptedPrompts prompts;
    FixedClock clock;
    Session s;
};

// The 23 lines of a small cruise's SKEV.cfg (cruise 2611, data on Q:\2611\, program on
// C:\SKEV\); lines given in `changes` replace the default at that position.
QStringList configLines(const QMap<int, QString>& changes = {});

// Writes SKEV.cfg and the program folder's list files of a small cruise, plus the data
// folders; returns the config lines written.
QStringList writeSmallCruise(const TempDrives& drives, const QMap<int, QString>& changes = {});

}  // namespace skev::test
