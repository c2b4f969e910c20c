#pragma once
#include <QTableView>

namespace skev {

class ColumnFitter;
class PrintCellDelegate;
class SampleLog;

// Shows a sample log grid with its column widths (twips, scaled to the view's face and widened to
// fit each column's widest text). Cells are never edited in place: keys and clicks go to the
// window's own handlers.
class SampleLogView : public QTableView {
    Q_OBJECT
public:
    explicit SampleLogView(SampleLog& grid, QWidget* parent = nullptr);
    SampleLog& grid() { return grid_; }
    // A change of the layout or the text fits the columns once, when the event loop next runs
    // or the view is shown; this fits them now when a change is still waiting.
    void applyWidths();
    // While on, the cells are painted the printout's way (PrintCellDelegate), the text where
    // the screen's cells have it.
    void usePrintCells(bool on);
    // The size at which every row and column shows whole, without scroll bars.
    QSize wholeSize() const;
    // Paints the whole grid at `at`, every column and row, whatever part of it is on screen.
    void renderWhole(QPainter& painter, const QPoint& at);

private:
    SampleLog& grid_;
    ColumnFitter* fitter_ = nullptr;
    QAbstractItemDelegate* screenCells_ = nullptr;
    PrintCellDelegate* printCells_ = nullptr;
};

}  // namespace skev
