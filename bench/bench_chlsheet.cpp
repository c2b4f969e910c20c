// What the chlorophyll sheet adds to a save: the demo cruise's first station saved with every
// laboratory file, once with a stand-in spreadsheet (the rest of the save) and once with the
// installed LibreOffice, and the longest stretch in which the event loop was not served while
// the office worked. Medians of several rounds. Run: build/bench/skev_chlsheet_bench [rounds]
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "export/SaveStation.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "session/Session.h"
#include "support/FixedClock.h"
#include "support/RecordingSpreadsheet.h"
#include "support/TempDrives.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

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

struct Run {
    double ms = 0;     // the whole save
    double gapMs = 0;  // longest time the event loop waited to be served during it
    bool sheetMade = false;
    QString reason;  // why the sheet was not made
};

// One save of the demo's first station from inside the event loop, with a 5 ms timer that
// notes how long the loop goes without serving it.
Run saveOnce(skev::Spreadsheet* spreadsheet)
{
    skev::test::TempDrives drives;
    drives.copyDemo();
    YesPrompts prompts;
    skev::FixedClock clock(QDateTime(QDate(2026, 11, 5), QTime(2, 30)));
    skev::Session s(prompts, clock);
    s.spreadsheet = spreadsheet;
    skev::SetSampFormDesign(s);
    Run run;
    if (!skev::FormLoad(s))
        return run;

    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        run.gapMs = std::max(run.gapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QTimer::singleShot(20, [&] {
        QElapsedTimer save;
        save.start();
        if (skev::SaveStation(s) == skev::SaveResult::Saved) {
            run.ms = save.nsecsElapsed() / 1e6;
            run.sheetMade = s.ChlSheet.made();
            run.reason = s.ChlSheet.reason;
        }
        // The return to the event loop after the save counts as well.
        QTimer::singleShot(10, [] { QCoreApplication::exit(0); });
    });
    sinceTick.start();
    tick.start(5);
    QCoreApplication::exec();
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    // The window is never looked at: without a display the program runs on the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    qputenv("SKEV_DEMO_DIR", SKEV_DEMO_SOURCE);
    if (qEnvironmentVariableIsEmpty("SKEV_PRINT_TO_PDF"))
        qputenv("SKEV_PRINT_TO_PDF", QByteArray(SKEV_BENCH_OUTPUT) + "/skev_chlsheet_bench-print.pdf");

    std::vector<double> rest, whole, gaps, restGaps;
    for (int round = 0; round < rounds; ++round) {
        skev::RecordingSpreadsheet standIn;
        const Run without = saveOnce(&standIn);
        const Run with = saveOnce(nullptr);
        if (without.ms == 0 || with.ms == 0) {
            std::fprintf(stderr, "the demo station did not load and save\n");
            return 1;
        }
        if (!with.sheetMade) {
            std::fprintf(stderr, "LibreOffice did not make the sheet: %s\n", qPrintable(with.reason));
            return 1;
        }
        rest.push_back(without.ms);
        whole.push_back(with.ms);
        gaps.push_back(with.gapMs);
        restGaps.push_back(without.gapMs);
    }
    std::vector<double> added;
    for (size_t i = 0; i < whole.size(); ++i)
        added.push_back(whole[i] - rest[i]);
    std::printf("rounds: %d (medians)\n", rounds);
    std::printf("save without the sheet:          %8.1f ms\n", median(rest));
    std::printf("save with the LibreOffice sheet: %8.1f ms\n", median(whole));
    std::printf("added by the sheet:              %8.1f ms\n", median(added));
    std::printf("longest stretch the event loop was not served: %.1f ms (without the sheet: %.1f ms)\n",
                *std::max_element(gaps.begin(), gaps.end()),
                *std::max_element(restGaps.begin(), restGaps.end()));
    return 0;
}
