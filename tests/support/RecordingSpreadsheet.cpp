#include "support/RecordingSpreadsheet.h"

namespace skev {

namespace {

bool fail(bool failing, QString* error, const char* what)
{
    if (failing && error)
        *error = QString::fromLatin1(what);
    return !failing;
}

}  // namespace

bool RecordingSpreadsheet::start(QString* error)
{
    calls << QStringLiteral("start");
    return fail(failStart, error, "cannot start");
}

bool RecordingSpreadsheet::openTemplate(const QString& path, QString* error)
{
    calls << QStringLiteral("open ") + path;
    return fail(failOpen, error, "cannot open");
}

void RecordingSpreadsheet::setCellText(int row, int col, const QString& text)
{
    cells[{row, col}] = text;
}

void RecordingSpreadsheet::setPageHeaderFooter(const QString& centerHeader,
                                               const QString& centerFooter)
{
    calls << QStringLiteral("header ") + centerHeader + QStringLiteral("|footer ") + centerFooter;
}

bool RecordingSpreadsheet::print(QString* error)
{
    calls << QStringLiteral("print");
    return fail(failPrint, error, "cannot print");
}

bool RecordingSpreadsheet::saveAs(const QString& path, QString* error)
{
    calls << QStringLiteral("saveAs ") + path;
    return fail(failSave, error, "cannot save");
}

bool RecordingSpreadsheet::close(QString*)
{
    calls << QStringLiteral("close");
    return true;
}

void RecordingSpreadsheet::quit()
{
    calls << QStringLiteral("quit");
}

}  // namespace skev
