#pragma once
#include <QString>
#include <QVector>

// The fixed text arrays the program shares (LogData, StaInfo, Holdcfg, ...). Their bounds are
// part of the file formats, so they keep them: a read outside gives the empty text and a write
// outside is dropped, so no over-long file can ever write past a table.
namespace skev {

class TextList {
public:
    explicit TextList(int size = 0) : cells_(size) {}
    int size() const { return int(cells_.size()); }
    // Const results: an assignment to a cell read this way would change nothing, so it must not compile.
    const QString at(int i) const { return inRange(i) ? cells_[i] : QString(); }
    const QString operator[](int i) const { return at(i); }
    void set(int i, const QString& v) { if (inRange(i)) cells_[i] = v; }
    void append(int i, QChar c) { if (inRange(i)) cells_[i].append(c); }
    void clear() { cells_.fill(QString()); }
    bool inRange(int i) const { return i >= 0 && i < size(); }
    bool operator==(const TextList&) const = default;

private:
    QVector<QString> cells_;
};

class TextTable {
public:
    TextTable(int rows = 0, int cols = 0) : rows_(rows), cols_(cols), cells_(rows * cols) {}
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    const QString at(int r, int c) const { return inRange(r, c) ? cells_[r * cols_ + c] : QString(); }
    void set(int r, int c, const QString& v) { if (inRange(r, c)) cells_[r * cols_ + c] = v; }
    void append(int r, int c, QChar ch) { if (inRange(r, c)) cells_[r * cols_ + c].append(ch); }
    void clear() { cells_.fill(QString()); }
    void clearRow(int r) { for (int c = 0; c < cols_; ++c) set(r, c, QString()); }
    bool inRange(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    bool operator==(const TextTable&) const = default;

private:
    int rows_;
    int cols_;
    QVector<QString> cells_;
};

}  // namespace skev
