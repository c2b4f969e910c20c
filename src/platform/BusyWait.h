#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEventLoop;

namespace skev {

// How a busy wait ended.
enum class WaitEnd {
    Done,          // the condition came true
    TimedOut,      // the time given passed first
    WindowClosed,  // the main window was closed, or the program is ending
};

// Waits for outside work (another process) in a local event loop, so the windows keep
// repainting, while they show the busy cursor and take no input: clicks and keys are dropped,
// not queued for later, and other windows cannot be closed. Closing the main window ends the
// wait, so the work can be given up; the close itself is handed back to the window once the
// wait is over.
class BusyWait : public QObject {
    Q_OBJECT
public:
    BusyWait();
    ~BusyWait() override;

    // Runs the event loop until done() is true, timeoutMs passed or the main window closed
    // (or closes, for a wait that minds it). done() is checked at the start and after every
    // wake(). A clean-up after the window closed passes mindClose false.
    WaitEnd until(const std::function<bool()>& done, int timeoutMs, bool mindClose = true);

    // Connect every signal that may make the condition true to this.
    void wake();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop* loop_ = nullptr;
    bool closed_ = false;
    QPointer<QWidget> closeLater_;  // a main window whose close waits for the wait's end
    bool cursorSet_ = false;
};

}  // namespace skev
