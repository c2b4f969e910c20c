#include "session/Session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace skev {

void waitInEventLoop(int ms)
{
    if (ms <= 0)
        return;
    if (!QCoreApplication::instance()) {
        // No application, so no window and no event loop to keep going.
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QString statusPanel(int panel)
{
    return ctl::StatusBar + QStringLiteral(".Panel(%1)").arg(panel);
}

void Session::setStatus(const QString& text, int panel)
{
    frmSampForm.controls.setText(statusPanel(panel), text);
}

QString Session::status(int panel) const
{
    return frmSampForm.controls.text(statusPanel(panel));
}

}  // namespace skev
