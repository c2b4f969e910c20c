#pragma once
#include <QAbstractTableModel>
#include <QVector>

// A sample log grid: rows x columns of text cells, each with its own back colour, a current cell
// and a selection end. Every subsystem reads and writes it; a view only shows it. Colours are
// 24-bit values with red in the low byte (BBGGRR); an unset colour reads 0.
namespace skev {

class SampleLog : public QAbstractTableModel {
    Q_OBJECT
public:
    SampleLog(int rows, int cols, QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void resize(int rows, int cols);  // empties every cell

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    quint32 colour(int row, int col) const;
    void setColour(int row, int col, quint32 bbggrr);
    void clearAll();

    // Current cell and selection end (rowSel()/colSel()), as the click handlers leave them.
    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setCurrent(int row, int col);  // also moves the selection end there
    void setSelectionEnd(int row, int col);
    QString currentText() const { return text(row_, col_); }
    void setCurrentText(const QString& t) { setText(row_, col_, t); }

    int colWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    QString toolTip() const { return toolTip_; }
    void setToolTip(const QString& t)
    {
        toolTip_ = t;
        emit toolTipChanged(t);
    }

    // Qt model interface (for the view and accessibility).
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static QColor toQColor(quint32 bbggrr);

signals:
    void currentChanged(int row, int col);
    void layoutReset();
    void columnWidthChanged(int col);
    void toolTipChanged(const QString& toolTip);

private:
    bool inRange(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    int rows_, cols_;
    QVector<QString> text_;
    QVector<quint32> colour_;
    QVector<int> widths_;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    QString toolTip_;
};

}  // namespace skev
