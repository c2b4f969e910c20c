#include "platform/BusyWait.h"

#include "platform/InputBlock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>

namespace skev {

BusyWait::BusyWait() = default;

BusyWait::~BusyWait() = default;

void BusyWait::wake()
{
    if (loop_)
        loop_->exit(0);
}

bool BusyWait::eventFilter(QObject* watched, QEvent* event)
{
    // The crew's input and the other windows' closes are the input block's (installed first,
    // so this sees a close before it).
    if (event->type() != QEvent::Close)
        return false;
    auto* window = qobject_cast<QMainWindow*>(watched);
    if (!window)
        return false;
    // The crew gives up on the work: the wait ends now. The close itself comes back once the
    // wait is over, so the window's own question ("Quit? Y/N") is asked with the windows taking
    // input again, and never in the middle of the work.
    closed_ = true;
    closeLater_ = window;
    wake();
    event->ignore();
    return true;
}

WaitEnd BusyWait::until(const std::function<bool()>& done, int timeoutMs, bool mindClose)
{
    if (done())
        return WaitEnd::Done;
    if (closed_ && mindClose)
        return WaitEnd::WindowClosed;

    QCoreApplication* app = QCoreApplication::instance();
    const bool gui = qobject_cast<QGuiApplication*>(app) != nullptr;
    const InputBlock block;
    app->installEventFilter(this);
    if (gui)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    QEventLoop loop;
    loop_ = &loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &BusyWait::wake);
    const QDeadlineTimer deadline(timeoutMs);
    WaitEnd end = WaitEnd::Done;
    for (;;) {
        if (done()) {
            end = WaitEnd::Done;
            break;
        }
        if (closed_ && mindClose) {
            end = WaitEnd::WindowClosed;
            break;
        }
        if (deadline.hasExpired()) {
            end = WaitEnd::TimedOut;
            break;
        }
        timer.start(int(qMax<qint64>(1, deadline.remainingTime())));
        // -1: the program is quitting, and no event loop runs again until it has.
        if (loop.exec() == -1) {
            end = WaitEnd::WindowClosed;
            break;
        }
    }
    loop_ = nullptr;
    if (gui)
        QGuiApplication::restoreOverrideCursor();
    app->removeEventFilter(this);
    if (closeLater_) {
        QTimer::singleShot(0, closeLater_.data(), [w = closeLater_] {
            if (w)
                w->close();
        });
        closeLater_.clear();
    }
    return end;
}

}  // namespace skev
