#include "platform/BusyWait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>

namespace skev {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

BusyWait::BusyWait() = default;

BusyWait::~BusyWait() = default;

void BusyWait::wake()
{
    if (loop_)
        loop_->exit(0);
}

bool BusyWait::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        return true;
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        if (auto* window = qobject_cast<QMainWindow*>(watched)) {
            // The crew gives up on the work: the wait ends now. The close itself comes back
            // once the wait is over, so the window's own question ("Quit? Y/N") is asked with
            // the windows taking input again, and never in the middle of the work.
            closed_ = true;
            closeLater_ = window;
            wake();
            event->ignore();
            return true;
        }
        event->ignore();  // a dialog stays until the work is done
        return true;
    }
    return false;
}

WaitEnd BusyWait::until(const std::function<bool()>& done, int timeoutMs, bool mindClose)
{
    if (done())
        return WaitEnd::Done;
    if (closed_ && mindClose)
        return WaitEnd::WindowClosed;

    QCoreApplication* app = QCoreApplication::instance();
    const bool gui = qobject_cast<QGuiApplication*>(app) != nullptr;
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
