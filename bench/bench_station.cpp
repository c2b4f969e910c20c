// One station's load, layout and save on the demo cruise, timed against writing the same
// bytes with plain file writes. Run: build/bench/skev_bench [rounds]
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "export/SaveStation.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "session/Session.h"
#include "support/TempDrives.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <cstdio>

namespace {

// The crew says yes to every question and gives up on a drive that is down.
class YesPrompts : public skev::Prompts {
public:
    skev::Answer ask(const QString&, const QString&, skev::Buttons b, skev::Icon) override
    {
        switch (b) {
        case skev::Buttons::Ok: return skev::Answer::Ok;
        case skev::Buttons::RetryCancel: return skev::Answer::Cancel;
        default: return skev::Answer::Yes;
        }
    }
    std::optional<QString> openFile(const QString&, const QString&) override { return std::nullopt; }
};

QHash<QString, QByteArray> snapshot(const QString& root)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.filePath(), f.readAll());
    }
    return files;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 50;
    qputenv("SKEV_DEMO_DIR", SKEV_DEMO_SOURCE);

    qint64 programNs = 0, plainNs = 0;
    for (int round = 0; round < rounds; ++round) {
        skev::test::TempDrives drives;
        drives.copyDemo();
        const auto before = snapshot(drives.root());

        YesPrompts prompts;
        skev::FixedClock clock(QDateTime(QDate(2026, 11, 5), QTime(2, 30)));
        skev::Session s(prompts, clock);
        skev::SetSampFormDesign(s);
        QElapsedTimer timer;
        timer.start();
        if (!skev::FormLoad(s) || skev::SaveStation(s) != skev::SaveResult::Saved) {
            std::fprintf(stderr, "the demo station did not load and save\n");
            return 1;
        }
        programNs += timer.nsecsElapsed();

        // The same bytes, written by plain file writes into a second folder.
        QHash<QString, QByteArray> written;
        const auto after = snapshot(drives.root());
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value())
                written.insert(it.key(), it.value());
        const QString plainDir = drives.root() + QStringLiteral("/plain");
        QDir().mkpath(plainDir);
        timer.restart();
        int n = 0;
        for (auto it = written.begin(); it != written.end(); ++it) {
            QFile f(plainDir + QStringLiteral("/f%1").arg(n++));
            if (f.open(QIODevice::WriteOnly))
                f.write(it.value());
        }
        plainNs += timer.nsecsElapsed();
    }
    std::printf("rounds: %d\n", rounds);
    std::printf("load, layout and save of one station: %.3f ms\n", programNs / 1e6 / rounds);
    std::printf("plain writes of the same bytes:       %.3f ms\n", plainNs / 1e6 / rounds);
    std::printf("ratio: %.1f\n", plainNs > 0 ? double(programNs) / double(plainNs) : 0.0);
    return 0;
}
