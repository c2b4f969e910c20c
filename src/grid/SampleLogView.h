#pragma once
#include <QTableView>

namespace skev {

class SampleLog;

// Shows a sample log grid with its column widths (twips, scaled to the view's face and widened to
// fit each column's widest text). Cells are never edited in place: keys and clicks go to the
// window's own handlers.
class SampleLogView : public QTableView {
    Q_OBJECT
public:
    explicit SampleLogView(SampleLog& grid, QWidget* parent = nullptr);
    SampleLog& grid() { return grid_; }
    void applyWidths();  // at once; text changes fit the columns when the event loop next runs

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SampleLog& grid_;
    bool fitPending_ = false;
};

}  // namespace skev
