#include "app/GridMouseFilter.h"

#include "grid/SampleLogView.h"
#include "gridedit/GridClicks.h"
#include "gridedit/GridDoubleClicks.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace skev {

GridMouseFilter::GridMouseFilter(Session& s, SampleLogView* view)
    : QObject(view), s_(s), view_(view), viewport_(view->viewport())
{
    viewport_->installEventFilter(this);
    // A view being destroyed emits this before its viewport goes, which still sends events:
    // the filter leaves first, so it never touches the half-destroyed view.
    connect(view, &QObject::destroyed, this, [this] { viewport_->removeEventFilter(this); });
}

bool GridMouseFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport_)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove)
        return e->buttons() != Qt::NoButton;  // no drag selection of the view's own
    // The keys that follow go to the grid. A header box left for the grid runs its own rule
    // first, as a command of its own.
    if (type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton)
        view_->setFocus(Qt::MouseFocusReason);
    const QPoint at = e->position().toPoint();
    RunCommand(s_, [&] { gesture(type, e->button(), at); });
    return true;
}

void GridMouseFilter::gesture(QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    if (button == Qt::RightButton) {
        // A second right press within the double-click time is still a right press.
        if (type != QEvent::MouseButtonRelease)
            SampleLog_RightPress(s_);
        return;
    }
    if (button != Qt::LeftButton)
        return;

    switch (type) {
    case QEvent::MouseButtonPress: {
        afterDouble_ = false;
        const QModelIndex index = view_->indexAt(at);
        leftDown_ = index.isValid();
        if (leftDown_)
            SampleLog_MouseDown(s_, index.row(), index.column());
        return;
    }
    case QEvent::MouseButtonRelease:
        if (afterDouble_) {
            afterDouble_ = false;
        } else if (leftDown_) {
            SampleLog_Click(s_);
        }
        leftDown_ = false;
        return;
    case QEvent::MouseButtonDblClick: {
        // The gesture's first press chose the cell; a double-click beside the cells is none.
        const QModelIndex index = view_->indexAt(at);
        afterDouble_ = true;
        leftDown_ = false;
        if (index.isValid())
            SampleLog_DblClick(s_);
        return;
    }
    default:
        return;
    }
}

}  // namespace skev
