#include "session/Session.h"

#include <QThread>

namespace skev {

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

QString statusPanel(int panel)
{
    return QStringLiteral("StatusBar1.Panel(%1)").arg(panel);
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
