#include "platform/Paths.h"
#include "platform/Spreadsheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace skev {

namespace {

// The longest a sheet may take, office start included, before the office is given up.
constexpr int kTimeoutMs = 120000;

// The one script the office runs. It is fixed text: the sheet's values reach it only as data
// in the job file, so nothing typed into a cell can become part of a command.
const char kScript[] = R"PY(
import json, subprocess, sys, time
import uno
from com.sun.star.beans import PropertyValue

def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p

with open(sys.argv[1], encoding='utf-8') as f:
    job = json.load(f)
pipe = job['pipe']
office = subprocess.Popen([job['soffice'], '--headless', '--invisible', '--norestore',
                           '--nologo', '-env:UserInstallation=' + job['profile'],
                           '--accept=pipe,name=' + pipe + ';urp;'])
status = 0
try:
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        'com.sun.star.bridge.UnoUrlResolver', local)
    ctx = None
    for _ in range(120):
        try:
            ctx = resolver.resolve('uno:pipe,name=' + pipe + ';urp;StarOffice.ComponentContext')
            break
        except Exception:
            time.sleep(0.5)
    if ctx is None:
        sys.exit(3)
    desktop = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(job['template']), '_blank', 0,
                                       (prop('Hidden', True),))
    if doc is None:
        sys.exit(5)
    sheet = doc.Sheets.getByIndex(0)
    for row, col, text in job['cells']:
        sheet.getCellByPosition(col - 1, row - 1).setString(text)
    if job['pageText'] is not None:
        style = doc.StyleFamilies.getByName('PageStyles').getByName(sheet.PageStyle)
        for attr, text in (('RightPageHeaderContent', job['pageText'][0]),
                           ('RightPageFooterContent', job['pageText'][1])):
            content = getattr(style, attr)
            content.CenterText.setString(text)
            setattr(style, attr, content)
    if job['print']:
        try:
            doc.print(())
        except Exception:
            sys.stderr.write('the sheet could not be printed\n')
    if job['saveAs']:
        try:
            doc.storeToURL(uno.systemPathToFileUrl(job['saveAs']),
                           (prop('FilterName', 'MS Excel 97'),))
        except Exception:
            status = 4
    doc.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass
finally:
    try:
        office.wait(timeout=20)
    except Exception:
        office.kill()
sys.exit(status)
)PY";

QString exitText(int code)
{
    switch (code) {
    case 3: return QStringLiteral("LibreOffice did not start");
    case 4: return QStringLiteral("LibreOffice could not save the sheet");
    case 5: return QStringLiteral("LibreOffice could not open the template");
    default: return QStringLiteral("LibreOffice ended with code %1").arg(code);
    }
}

// Collects the steps and runs them in one office process at the save (or at the close when
// nothing is saved): the automation calls of one sheet only make sense together.
class LibreOfficeSpreadsheet : public Spreadsheet {
public:
    bool start(QString* error) override
    {
        soffice_ = qEnvironmentVariable("SKEV_SOFFICE");
        if (soffice_.isEmpty())
            soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty()) {
            set(error, QStringLiteral("LibreOffice (soffice) is not installed"));
            return false;
        }
        python_ = qEnvironmentVariable("SKEV_UNO_PYTHON");
        if (python_.isEmpty())
            python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python_.isEmpty()) {
            set(error, QStringLiteral("no Python for LibreOffice (python3) was found"));
            return false;
        }
        return true;
    }

    bool openTemplate(const QString& path, QString* error) override
    {
        template_ = nativePath(path);
        if (!QFile::exists(template_)) {
            set(error, QStringLiteral("the template ") + path + QStringLiteral(" is missing"));
            return false;
        }
        return true;
    }

    void setCellText(int row, int col, const QString& text) override
    {
        cells_.append(QJsonArray{row, col, text});
    }

    void setPageHeaderFooter(const QString& centerHeader, const QString& centerFooter) override
    {
        pageText_ = QJsonArray{centerHeader, centerFooter};
    }

    bool print(QString*) override
    {
        print_ = true;
        pending_ = true;
        return true;
    }

    bool saveAs(const QString& path, QString* error) override
    {
        saveAs_ = nativePath(path);
        return run(error);
    }

    bool close(QString* error) override { return pending_ ? run(error) : true; }
    void quit() override {}

private:
    static void set(QString* error, const QString& text)
    {
        if (error)
            *error = text;
    }

    bool run(QString* error)
    {
        pending_ = false;
        QTemporaryDir dir;
        if (!dir.isValid()) {
            set(error, QStringLiteral("no temporary folder for LibreOffice"));
            return false;
        }
        QJsonObject job{
            {QStringLiteral("soffice"), soffice_},
            {QStringLiteral("profile"),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString()},
            {QStringLiteral("pipe"), QStringLiteral("skev%1").arg(QCoreApplication::applicationPid())},
            {QStringLiteral("template"), template_},
            {QStringLiteral("cells"), cells_},
            {QStringLiteral("pageText"), pageText_.isEmpty() ? QJsonValue() : QJsonValue(pageText_)},
            {QStringLiteral("print"), print_},
            {QStringLiteral("saveAs"), saveAs_},
        };
        QFile jobFile(dir.filePath(QStringLiteral("job.json")));
        QFile script(dir.filePath(QStringLiteral("chlsheet.py")));
        if (!jobFile.open(QIODevice::WriteOnly) || !script.open(QIODevice::WriteOnly)
            || jobFile.write(QJsonDocument(job).toJson()) < 0 || script.write(kScript) < 0) {
            set(error, QStringLiteral("cannot write the job for LibreOffice"));
            return false;
        }
        jobFile.close();
        script.close();
        print_ = false;

        QProcess p;
        p.start(python_, {script.fileName(), jobFile.fileName()});
        if (!p.waitForStarted(10000)) {
            set(error, QStringLiteral("cannot run ") + python_);
            return false;
        }
        if (!p.waitForFinished(kTimeoutMs)) {
            p.kill();
            p.waitForFinished(5000);
            set(error, QStringLiteral("LibreOffice did not finish within %1 seconds")
                           .arg(kTimeoutMs / 1000));
            return false;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            set(error, p.exitStatus() == QProcess::NormalExit ? exitText(p.exitCode())
                                                              : QStringLiteral("LibreOffice crashed"));
            return false;
        }
        return true;
    }

    QString soffice_, python_, template_, saveAs_;
    QJsonArray cells_, pageText_;
    bool print_ = false;
    bool pending_ = false;
};

}  // namespace

std::unique_ptr<Spreadsheet> makeLibreOfficeSpreadsheet()
{
    return std::make_unique<LibreOfficeSpreadsheet>();
}

}  // namespace skev
