#include "platform/BusyWait.h"
#include "platform/OffWindowThread.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/ProcessGroup.h"
#include "platform/Spreadsheet.h"
#include "platform/WorkLeftovers.h"
#include "platform/WriteProblem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace skev {

namespace {

// The script's own exit codes (see LibreOfficeSheet.py).
constexpr int kExitNoAnswer = 3;
constexpr int kExitNoBridge = 6;

// Once the office has been told to quit, how long it may take before it is killed.
constexpr int kQuitMs = 10000;
// How long a killed process may take to be gone.
constexpr int kReapMs = 3000;
// The least a probe of a sheet's folder writes, when the template's size is not known.
constexpr qint64 kLeastSheetBytes = 4096;

// What one sheet's folder holds: the script, its job, the office's profile and log.
const QString kScript = QStringLiteral("LibreOfficeSheet.py");
const QString kJob = QStringLiteral("job.json");
const QString kProfile = QStringLiteral("profile");
const QString kOfficeLog = QStringLiteral("office.log");

// The folder of one sheet in the temporary folder: "skev-sheet-<process id>-XXXXXX".
QString sheetFolderTemplate()
{
    return QDir::tempPath() + QStringLiteral("/skev-sheet-") + workProcessId()
        + QStringLiteral("-XXXXXX");
}

// Removes the folders that sheets of killed runs left (about half a megabyte each, mostly the
// office's profile): a folder of that name holding anything else is not the program's.
void removeLeftSheetFolders()
{
    static const QRegularExpression name(QStringLiteral("^skev-sheet-([0-9]+)-[A-Za-z0-9]{6}$"));
    removeLeftoversOnce(QDir::tempPath(), name, [](const QString& path) {
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink())
            return;
        QDir folder(path);
        const QStringList ours{kScript, kJob, kProfile, kOfficeLog};
        const QStringList entries =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries)
            if (!ours.contains(entry))
                return;
        folder.removeRecursively();
    });
}

void set(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString lastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (!line.isEmpty())
            return QString::fromUtf8(line);
    }
    return QString();
}

QString withDetail(const QString& text, const QString& detail)
{
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

// The office's own error text is for whoever mends the installation, not for the crew.
void logOfficeError(const QString& failed, const QString& raw)
{
    qWarning().noquote() << withDetail(failed, raw);
}

QString findSoffice()
{
    const QString chosen = qEnvironmentVariable("SKEV_SOFFICE");
    if (!chosen.isEmpty())
        return chosen;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!onPath.isEmpty())
        return onPath;
    const QString debian = QStringLiteral("/usr/lib/libreoffice/program/soffice");
    return QFileInfo(debian).isExecutable() ? debian : QString();
}

// The Pythons that may have the office's bridge, best first: the one chosen in SKEV_UNO_PYTHON
// alone; otherwise the office's own (its installers bring one), Debian's (python3-uno), then
// every python3 on the PATH. The script itself tells whether a Python has the bridge.
QStringList unoPythonCandidates(const QString& soffice)
{
    const QString chosen = qEnvironmentVariable("SKEV_UNO_PYTHON");
    if (!chosen.isEmpty())
        return {chosen};
    QStringList found;
    QStringList seen;
    auto add = [&](const QString& path) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isExecutable())
            return;
        const QString real = info.canonicalFilePath();
        if (seen.contains(real))
            return;
        seen << real;
        found << path;
    };
    add(QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir().filePath(QStringLiteral("python")));
    add(QStringLiteral("/usr/bin/python3"));
    const QStringList path = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& dir : path)
        add(QDir(dir).filePath(QStringLiteral("python3")));
    return found;
}

// Runs the steps of one sheet in one office, started for it with its own profile and pipe.
// Every wait for the office is a busy wait in the event loop, bounded by the time-out; an office
// that does not answer in time is killed with everything it started, and the steps after it
// fail at once with the same reason.
class LibreOfficeSpreadsheet : public Spreadsheet {
public:
    explicit LibreOfficeSpreadsheet(int answerTimeoutMs) : timeoutMs_(answerTimeoutMs) {}
    ~LibreOfficeSpreadsheet() override { stop(); }

    bool start(QString* error) override
    {
        runOffWindowThread(removeLeftSheetFolders);
        soffice_ = findSoffice();
        if (soffice_.isEmpty()) {
            set(error, QStringLiteral("LibreOffice (soffice) is not installed"));
            return false;
        }
        pythons_ = unoPythonCandidates(soffice_);
        return true;
    }

    bool openTemplate(const QString& path, QString* error) override
    {
        const QString native = nativePath(path);
        if (!QFile::exists(native)) {
            set(error, QStringLiteral("the template ") + path + QStringLiteral(" is missing"));
            return false;
        }
        sheetBytes_ = qMax(QFileInfo(native).size(), kLeastSheetBytes);
        const QJsonObject open{{QStringLiteral("cmd"), QStringLiteral("open")},
                               {QStringLiteral("path"), native}};
        QStringList tried;
        QString why;
        for (const QString& python : pythons_) {
            tried << python;
            if (!launch(python, error))
                return false;
            const Reply r = request(open);
            if (r.noBridge) {
                why = r.detail;
                continue;
            }
            if (!r.ok) {
                tellFailure(r, QStringLiteral("LibreOffice could not open the template ") + path, error);
                return false;
            }
            return true;
        }
        failure_ = withDetail(QStringLiteral("no Python with the LibreOffice bridge (uno) was found; tried ")
                                  + (tried.isEmpty() ? QStringLiteral("none") : tried.join(QStringLiteral(", "))),
                              why);
        set(error, failure_);
        return false;
    }

    void setCellText(int row, int col, const QString& text) override
    {
        cells_.append(QJsonArray{row, col, text});
    }

    void setPageHeaderFooter(const QString& centerHeader, const QString& centerFooter) override
    {
        page_ = QJsonArray{centerHeader, centerFooter};
    }

    bool print(QString* error) override
    {
        QJsonObject command{{QStringLiteral("cmd"), QStringLiteral("print")}};
        const QString pdf = printToPdfFileFor(QStringLiteral("sheet"));
        QString failed;
        if (!pdf.isEmpty()) {
            command.insert(QStringLiteral("pdf"), pdf);
            failed = QStringLiteral("Unable to write to ") + pdf;
        } else {
            const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
            if (printer.isNull()) {
                set(error, QStringLiteral("No default printer is set up"));
                return false;
            }
            command.insert(QStringLiteral("printer"), printer.printerName());
            failed = QStringLiteral("LibreOffice could not print on ") + printer.printerName();
        }
        return step(command, failed, error);
    }

    bool saveAs(const QString& path, QString* error) override
    {
        const Reply r = request({{QStringLiteral("cmd"), QStringLiteral("save")},
                                 {QStringLiteral("path"), nativePath(path)}});
        if (r.ok)
            return true;
        // The office's codes do not tell a full disk from a folder it may not write to: the
        // folder itself is asked, off the window's thread, since it may be a failing share.
        WriteProblem problem = WriteProblem::None;
        if (r.fromScript)
            runOffWindowThread([&] { problem = probeWrite(path, sheetBytes_); });
        tellFailure(r, sheetNotSavedReason(path, problem), error);
        return false;
    }

    bool close(QString* error) override
    {
        return step({{QStringLiteral("cmd"), QStringLiteral("close")}},
                    QStringLiteral("LibreOffice could not close the sheet"), error);
    }

    void quit() override { stop(); }

    bool hung() const override { return hung_; }

private:
    struct Reply {
        bool ok = false;
        bool fromScript = false;  // the script answered with an error of the office
        bool noBridge = false;    // this Python has no uno module
        QString detail;
    };

    bool running() { return group_ && group_->process().state() != QProcess::NotRunning; }

    bool launch(const QString& python, QString* error)
    {
        stop();
        dir_ = std::make_unique<QTemporaryDir>(sheetFolderTemplate());
        QFile script(dir_->filePath(kScript));
        QFile job(dir_->filePath(kJob));
        QFile source(QStringLiteral(":/platform/LibreOfficeSheet.py"));
        // Each run has its own pipe and profile: an office left from another run is never
        // reached by mistake.
        const QJsonObject settings{
            {QStringLiteral("soffice"), soffice_},
            {QStringLiteral("profile"), dir_->filePath(kProfile)},
            {QStringLiteral("pipe"), QStringLiteral("skev_%1_%2_%3")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(++runs_)
                                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))},
            {QStringLiteral("officeLog"), dir_->filePath(kOfficeLog)},
        };
        if (!dir_->isValid() || !source.open(QIODevice::ReadOnly) || !script.open(QIODevice::WriteOnly)
            || script.write(source.readAll()) < 0 || !job.open(QIODevice::WriteOnly)
            || job.write(QJsonDocument(settings).toJson()) < 0) {
            set(error, QStringLiteral("cannot write the job for LibreOffice in ") + QDir::tempPath());
            return false;
        }
        script.close();
        job.close();

        group_ = std::make_unique<ProcessGroup>();
        QProcess& p = group_->process();
        stderr_.clear();
        QObject::connect(&p, &QProcess::readyReadStandardError, &wait_, [this] {
            stderr_ += group_->process().readAllStandardError();
            if (stderr_.size() > 65536)
                stderr_ = stderr_.right(65536);
        });
        QObject::connect(&p, &QProcess::readyReadStandardOutput, &wait_, &BusyWait::wake);
        QObject::connect(&p, &QProcess::finished, &wait_, &BusyWait::wake);
        QObject::connect(&p, &QProcess::errorOccurred, &wait_, &BusyWait::wake);
        group_->start(python, {script.fileName(), job.fileName()});
        failure_.clear();
        return true;
    }

    // Sends one command with the cells and page texts set since the last one, and waits for
    // its answer.
    Reply request(QJsonObject command)
    {
        Reply r;
        if (!running()) {
            r.detail = failure_.isEmpty() ? QStringLiteral("LibreOffice is not running") : failure_;
            return r;
        }
        if (!cells_.isEmpty())
            command.insert(QStringLiteral("cells"), cells_);
        if (!page_.isEmpty())
            command.insert(QStringLiteral("page"), page_);
        cells_ = QJsonArray();
        page_ = QJsonArray();
        QProcess& p = group_->process();
        p.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');

        const WaitEnd end = wait_.until(
            [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, timeoutMs_);
        if (end == WaitEnd::TimedOut) {
            hung_ = true;
            r.detail = giveUp(QStringLiteral("LibreOffice did not answer within %1 seconds and was stopped")
                                  .arg(timeoutMs_ / 1000.0));
            return r;
        }
        if (end == WaitEnd::WindowClosed) {
            r.detail = giveUp(QStringLiteral("LibreOffice was stopped: the window was closed"));
            return r;
        }
        if (p.canReadLine()) {
            const QByteArray line = p.readLine().trimmed();
            const QJsonObject answer = QJsonDocument::fromJson(line).object();
            r.ok = answer.value(QStringLiteral("ok")).toBool();
            r.fromScript = true;
            r.detail = answer.contains(QStringLiteral("error"))
                ? answer.value(QStringLiteral("error")).toString()
                : (r.ok ? QString() : QString::fromUtf8(line));
            return r;
        }
        // The script ended without an answer.
        stderr_ += p.readAllStandardError();
        const QString said = lastLine(stderr_);
        if (p.error() == QProcess::FailedToStart) {
            r.noBridge = true;
            r.detail = QStringLiteral("cannot run ") + p.program();
        } else if (p.exitStatus() == QProcess::CrashExit) {
            r.detail = withDetail(QStringLiteral("LibreOffice crashed"), said);
        } else if (p.exitCode() == kExitNoBridge) {
            r.noBridge = true;
            r.detail = said;
        } else if (p.exitCode() == kExitNoAnswer) {
            r.detail = withDetail(QStringLiteral("LibreOffice did not start"), said);
        } else {
            r.detail = withDetail(QStringLiteral("LibreOffice ended with code %1").arg(p.exitCode()), said);
        }
        failure_ = r.detail;
        group_->killAll();
        return r;
    }

    bool step(const QJsonObject& command, const QString& failedText, QString* error)
    {
        const Reply r = request(command);
        if (!r.ok)
            tellFailure(r, failedText, error);
        return r.ok;
    }

    // A step that failed: an error the office answered with is told in our words (its own
    // text goes to the standard error stream); one of ours (the office ended, hung) as it is.
    static void tellFailure(const Reply& r, const QString& ourWords, QString* error)
    {
        if (!r.fromScript) {
            set(error, r.detail);
            return;
        }
        logOfficeError(ourWords, r.detail);
        set(error, ourWords);
    }

    // Kills the office and everything it started; later steps fail with the reason.
    QString giveUp(const QString& reason)
    {
        failure_ = reason;
        group_->killAll();
        reap();
        return reason;
    }

    void reap()
    {
        if (!group_)
            return;
        QProcess& p = group_->process();
        wait_.until([&p] { return p.state() == QProcess::NotRunning; }, kReapMs, false);
    }

    // Asks the office to quit, kills whatever is left of it, and removes its profile.
    void stop()
    {
        if (!group_)
            return;
        if (running()) {
            QProcess& p = group_->process();
            p.write(QByteArrayLiteral("{\"cmd\":\"quit\"}\n"));
            wait_.until([&p] { return p.state() == QProcess::NotRunning; }, kQuitMs);
        }
        group_->killAll();
        reap();
        group_.reset();
        dir_.reset();
    }

    const int timeoutMs_;
    QString soffice_;
    QStringList pythons_;
    QJsonArray cells_, page_;
    BusyWait wait_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ProcessGroup> group_;
    QByteArray stderr_;
    QString failure_;
    qint64 sheetBytes_ = kLeastSheetBytes;
    bool hung_ = false;
    int runs_ = 0;
};

}  // namespace

QString sheetNotSavedReason(const QString& path, WriteProblem problem)
{
    const QString why = writeProblemText(problem);
    return QStringLiteral("could not save the sheet to ") + path + QStringLiteral(": ")
        + (why.isEmpty() ? QStringLiteral("LibreOffice could not write it") : why);
}

std::unique_ptr<Spreadsheet> makeLibreOfficeSpreadsheet(int answerTimeoutMs)
{
    return std::make_unique<LibreOfficeSpreadsheet>(answerTimeoutMs);
}

}  // namespace skev
