#pragma once
#include "platform/Spreadsheet.h"
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace skev {

// For tests: remembers every call and the cells, and fails the steps it is told to.
class RecordingSpreadsheet : public Spreadsheet {
public:
    bool start(QString* error) override;
    bool openTemplate(const QString& path, QString* error) override;
    void setCellText(int row, int col, const QString& text) override;
    void setPageHeaderFooter(const QString& centerHeader, const QString& centerFooter) override;
    bool print(QString* error) override;
    bool saveAs(const QString& path, QString* error) override;
    bool close(QString* error) override;
    void quit() override;

    QString cell(int row, int col) const { return cells.value({row, col}); }

    QStringList calls;  // "start", "open <path>", "header <h>|footer <f>", "print", ...
    QMap<QPair<int, int>, QString> cells;
    bool failStart = false, failOpen = false, failPrint = false, failSave = false;
    // Runs at every call after it is recorded: what the window shows while the office works.
    std::function<void()> whileWorking;

private:
    void record(const QString& call);
};

}  // namespace skev
