#pragma once
#include "platform/WriteProblem.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

// The few steps of spreadsheet automation the chlorophyll sheet needs. Paths are program paths
// ("C:\SKEV\ChlFormMaster.xls"); cells are (row, column) from 1, and every value is plain text.
namespace skev {

class Spreadsheet {
public:
    virtual ~Spreadsheet() = default;
    // Each step that can fail says why in error.
    virtual bool start(QString* error) = 0;
    virtual bool openTemplate(const QString& path, QString* error) = 0;  // its first sheet
    virtual void setCellText(int row, int col, const QString& text) = 0;
    virtual void setPageHeaderFooter(const QString& centerHeader, const QString& centerFooter) = 0;
    virtual bool print(QString* error) = 0;  // one copy on the default printer
    virtual bool saveAs(const QString& path, QString* error) = 0;  // in the .xls format
    virtual bool close(QString* error) = 0;
    virtual void quit() = 0;
    // Returns true once the application did not answer in time and had to be stopped.
    virtual bool hung() const { return false; }
};

// What the crew is told of a sheet the office would not save: "could not save the sheet to " +
// path + ": " + the problem in the crew's words, or a plain reason when none could be told.
QString sheetNotSavedReason(const QString& path, WriteProblem problem);

// How long the office may take to answer one step (its start-up included) before it is stopped.
constexpr int kSpreadsheetAnswerMs = 120000;

// LibreOffice Calc, run headless for each sheet in a process group of its own, with its own
// profile, driven through its Python bridge. The window keeps repainting but takes no input
// while the office works; an office that takes longer than answerTimeoutMs on a step, or is
// still working when the main window closes, is killed with everything it started.
std::unique_ptr<Spreadsheet> makeLibreOfficeSpreadsheet(int answerTimeoutMs = kSpreadsheetAnswerMs);

}  // namespace skev
