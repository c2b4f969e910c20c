#pragma once
#include <QEvent>
#include <QObject>

class QWidget;

namespace skev {

struct Session;
class SampleLogView;

// Passes the crew's mouse gestures on the grid to the click rules. Qt delivers a double-click
// as press, release, double-click, release: the press runs the cell action and moves the
// cursor, the release runs the cell action again (the click), the double-click runs the
// double-click commands and the release after it runs nothing. The right button's press runs
// only the right-button rule; its release runs nothing. The view's own mouse selection is not
// used: the grid model's cursor is the one the rules move, and the view follows it.
class GridMouseFilter : public QObject {
    Q_OBJECT
public:
    // Watches the view's cells; owned by the view.
    GridMouseFilter(Session& s, SampleLogView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gesture(QEvent::Type type, Qt::MouseButton button, const QPoint& at);

    Session& s_;
    SampleLogView* view_;
    QWidget* viewport_;  // the view's cells, kept so the filter never asks a dying view
    bool leftDown_ = false;     // a left press that its release will complete as the click
    bool afterDouble_ = false;  // the release that follows a double-click
};

}  // namespace skev
