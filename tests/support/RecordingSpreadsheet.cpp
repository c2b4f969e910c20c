/*
 * Stands in for a spreadsheet in tests by logging calls as text and keeping cell texts in a map.
 * Apart from setCellText(), the calls go through record(), which logs first and then runs
 * whileWorking; the steps that can fail then let fail() turn their flag into a result.
 */
#include "support/RecordingSpreadsheet.h"

namespace skev {

namespace {

// Returns the step's result, so true means success. With failing set it returns false and writes
// the text unless error is null; otherwise error is left untouched.
bool fail(bool failing, QString* error, const char* what)
{
    if (failing && error)
        *error = QString::fromLatin1(what);
    return !failing;
}

}  // namespace

void RecordingSpreadsheet::record(const QString& call)
{
    calls << call;
    if (whileWorking)
        whileWorking();
}

bool RecordingSpreadsheet::start(QString* error)
{
    record(QStringLiteral("start"));
    return fail(failStart, error, "cannot start");
}

bool RecordingSpreadsheet::openTemplate(const QString& path, QString* error)
{
    record(QStringLiteral("open ") + path);
    return fail(failOpen, error, "cannot open");
}

void RecordingSpreadsheet::setCellText(int row, int col, const QString& text)
{
    // Leaves no entry in calls and does not run whileWorking; a second write to a cell replaces
    // the first.
    cells[{row, col}] = text;
}

void RecordingSpreadsheet::setPageHeaderFooter(const QString& centerHeader,
                                               const QString& centerFooter)
{
    record(QStringLiteral("header ") + centerHeader + QStringLiteral("|footer ") + centerFooter);
}

bool RecordingSpreadsheet::print(QString* error)
{
    record(QStringLiteral("print"));
    return fail(failPrint, error, "cannot print");
}

bool RecordingSpreadsheet::saveAs(const QString& path, QString* error)
{
    record(QStringLiteral("saveAs ") + path);
    return fail(failSave, error, "cannot save");
}

bool RecordingSpreadsheet::close(QString*)
{
    record(QStringLiteral("close"));
    return true;
}

void RecordingSpreadsheet::quit()
{
    record(QStringLiteral("quit"));
}

}  // namespace skev
