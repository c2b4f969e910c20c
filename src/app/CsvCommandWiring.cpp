#include "app/CsvCommandWiring.h"

#include "app/SampFormWindow.h"
#include "export/CsvCommands.h"
#include "platform/BusyWait.h"
#include "session/ProcBox.h"
#include "session/Session.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QProgressBar>
#include <QStatusBar>

namespace skev {

namespace {

// The regenerate-all loop as the window shows it: "station k of n" in the status bar, every
// status text painted when it is set, and no input to the window (its questions, boxes of their
// own, still answer) until the loop is done. The window keeps painting all along, the
// five-second waits included.
class WindowRegenProgress : public QObject, public RegenProgress {
public:
    WindowRegenProgress(SampFormWindow& window, QProgressBar& bar) : window_(window), bar_(bar) {}

    void started(int stations) override
    {
        bar_.setRange(0, qMax(1, stations));
        bar_.setValue(0);
        bar_.setFormat(QStringLiteral("station 0 of %1").arg(stations));
        bar_.show();
        qApp->installEventFilter(this);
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
        qApp->removeEventFilter(this);
        bar_.hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Asking the window to close is input too: the loop is left only by its own end.
        const bool input = isUserInput(event->type()) || event->type() == QEvent::Close;
        if (!input || !belongsToWindow(watched))
            return false;
        event->ignore();
        return true;
    }

private:
    // The window, its widgets, menus and actions; not a dialog it opened.
    bool belongsToWindow(QObject* o) const
    {
        for (; o; o = o->parent()) {
            if (o == &window_)
                return true;
            if (qobject_cast<QDialog*>(o))
                return false;
        }
        return false;
    }

    SampFormWindow& window_;
    QProgressBar& bar_;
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

    // "Save CSVs Only" writes the station's csv: never under a Proc# that names no station.
    if (QAction* a = window.menuAction(ctl::SaveCsvItem))
        QObject::connect(a, &QAction::triggered, &window, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnuCSV_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::RegenItem)) {
        QObject::connect(a, &QAction::triggered, &window, [&window, &s, bar] {
            WindowRegenProgress progress(window, *bar);
            mnuRegen_Click(s, &progress);
        });
    }
}

}  // namespace skev
