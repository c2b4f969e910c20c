#include "session/Session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace skev {

void waitInEventLoop(int ms)
{
    // Without an application there is no window for the pause to keep on show.
    if (ms <= 0 || !QCoreApplication::instance())
        return;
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
