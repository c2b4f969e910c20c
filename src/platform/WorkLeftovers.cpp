#include "platform/WorkLeftovers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QMutex>
#include <QSet>

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace skev {

namespace {

QMutex sweptMutex;
QSet<QString> swept;  // folder and name pattern of every sweep of this run

}  // namespace

QString workProcessId()
{
    return QString::number(QCoreApplication::applicationPid());
}

bool processRunning(qint64 pid)
{
    // An id no process can have was not written by this program; it counts as running, so
    // what carries it stays.
    if (pid <= 0 || pid > std::numeric_limits<qint32>::max())
        return true;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // EPERM: it runs, under another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

void removeLeftoversOnce(const QString& folder, const QRegularExpression& name,
                         const std::function<void(const QString& path)>& remove)
{
    {
        QMutexLocker lock(&sweptMutex);
        const QString key = folder + QLatin1Char('\n') + name.pattern();
        if (swept.contains(key))
            return;
        swept.insert(key);
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        const QRegularExpressionMatch m = name.match(it.fileName());
        if (!m.hasMatch() || m.capturedLength(0) != it.fileName().size())
            continue;
        bool number = false;
        const qint64 pid = m.captured(1).toLongLong(&number);
        if (number && !processRunning(pid))
            remove(path);
    }
}

}  // namespace skev
