#pragma once
#include "common/TextTable.h"
#include <QChar>
#include <QString>

namespace skev {

class Prompts;

// The lines of one file read that had more fields than their cutter takes. The cutters note
// each such line here, and the reader tells the crew once for the whole file: a damaged file
// must not bring one box for each of its hundreds of lines.
class FieldLimitLines {
public:
    // A cutter stopped at its limit on this line of the file (counted from 1).
    void note(int lineNumber, const QString& limitMessage);
    int count() const { return count_; }
    int firstLine() const { return firstLine_; }
    const QString& limitMessage() const { return limit_; }
    // The limit's own message, then how many lines of path were cut there and the first one's
    // number; empty when no line was.
    QString message(const QString& path) const;
    // One box with message(path), when a line was cut.
    void tell(Prompts& prompts, const QString& path) const;

private:
    int count_ = 0;
    int firstLine_ = 0;
    QString limit_;
};

// Cuts a comma-separated line into table(row, 0..32), trimming every field but the last.
// A line with more fields is cut at the limit and noted under its line number.
void ParseCsvLine(const QString& line, TextTable& table, int row, FieldLimitLines& cut,
                  int lineNumber);

// Cuts text at the separator into fields(0..maxFields-1), trimming every field but the last.
// A text with more fields is cut at the limit and noted under its line number.
void SplitFields(const QString& text, TextList& fields, QChar separator, int maxFields,
                 FieldLimitLines& cut, int lineNumber);

}  // namespace skev
