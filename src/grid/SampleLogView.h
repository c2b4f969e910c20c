#pragma once
#include <QTableView>

namespace skev {

class SampleLog;

// Shows a sample log grid with its column widths (twips). Cells are never edited in place:
// keys and clicks go to the window's own handlers.
class SampleLogView : public QTableView {
    Q_OBJECT
public:
    explicit SampleLogView(SampleLog& grid, QWidget* parent = nullptr);
    SampleLog& grid() { return grid_; }
    void applyWidths();

private:
    SampleLog& grid_;
};

}  // namespace skev
