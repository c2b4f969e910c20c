#pragma once
#include <QObject>
#include <functional>

class QTableView;

namespace skev {

class SampleLog;

// The grids' column widths are given in twips for the small face of the original form, whose
// digits are 5 pixels wide at 96 dpi (15 twips a pixel). In the face a view uses they are
// scaled by its digit width (never below the given width), and a column whose widest text,
// its title included, needs more room is widened to fit that text.
int ColumnWidthPixels(const QTableView& view, int twips);
void FitColumnsToText(QTableView& view, const SampleLog& grid);

// Runs a view's fit once per change of its grid's layout or text, however many cells or widths
// the change set: measuring every cell of a column is the costly part. A shown view is fitted
// when the event loop next runs, a hidden one when it is shown.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView& view, const SampleLog& grid, std::function<void()> fit);
    void fitNow();
    void fitIfPending();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();
    QTableView& view_;
    std::function<void()> fit_;
    bool pending_ = true;
    bool queued_ = false;
};

}  // namespace skev
