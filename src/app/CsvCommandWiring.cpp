#include "app/CsvCommandWiring.h"

#include "app/MenuCommands.h"
#include "app/SampFormWindow.h"
#include "export/CsvCommands.h"
#include "export/UnstorableStation.h"
#include "platform/InputBlock.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>

#include <memory>

namespace skev {

namespace {

// The regenerate-all loop as the window shows it: "station k of n" in the status bar, every
// status text painted when it is set, and no input to any of the program's windows (its
// questions, boxes of their own, still answer) until the loop is done. The window keeps
// painting all along, the five-second waits included.
class WindowRegenProgress : public RegenProgress {
public:
    explicit WindowRegenProgress(QProgressBar& bar) : bar_(bar) {}

    void started(int stations) override
    {
        block_ = std::make_unique<InputBlock>();
        bar_.setRange(0, qMax(1, stations));
        bar_.setValue(0);
        bar_.setFormat(QStringLiteral("station 0 of %1").arg(stations));
        bar_.show();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        statusSet();
    }
    void station(int number, int stations) override
    {
        bar_.setMaximum(qMax(1, stations));
        bar_.setValue(number);
        bar_.setFormat(QStringLiteral("station %1 of %2").arg(number).arg(stations));
    }
    void statusSet() override
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void finished() override
    {
        QApplication::restoreOverrideCursor();
        block_.reset();
        bar_.hide();
    }

private:
    QProgressBar& bar_;
    std::unique_ptr<InputBlock> block_;
};

}  // namespace

void WireCsvCommands(SampFormWindow& window, Session& s)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(ctl::RegenProgressBar);
    bar->setAccessibleName(QStringLiteral("Regen All sta.csvs progress"));
    bar->setTextVisible(true);
    bar->hide();
    window.statusBar()->addPermanentWidget(bar);

    // "Save CSVs Only" writes the station's csv: never under a Proc# that names no station, nor
    // with a text the file cannot store.
    if (QAction* a = window.menuAction(ctl::SaveCsvItem))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseOneFileSave(s))
                mnuCSV_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::RegenItem)) {
        connectCommand(a, &QAction::triggered, &window, s, [&s, bar] {
            WindowRegenProgress progress(*bar);
            mnuRegen_Click(s, &progress);
        });
    }
}

}  // namespace skev
