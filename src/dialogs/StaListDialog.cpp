#include "dialogs/StaListDialog.h"

#include "dialogs/StaList.h"
#include "grid/ColumnFit.h"
#include "session/Session.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace skev {

StaListDialog::StaListDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s)
{
    setObjectName(QStringLiteral("frmStaList"));
    setWindowTitle(QStringLiteral("Station List"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QAction* closeForm = bar->addAction(QStringLiteral("&Close Form"));
    closeForm->setObjectName(ctl::staList::CloseFormItem);
    layout->setMenuBar(bar);

    grid_ = new QTableView(this);
    grid_->setObjectName(ctl::staList::StationGrid);
    grid_->setAccessibleName(QStringLiteral("Station list"));
    grid_->setModel(&s_.frmStaList.SampleLog);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grid_, 1);

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(ctl::staList::ExitButton);
    layout->addWidget(exit, 0, Qt::AlignRight);

    connect(closeForm, &QAction::triggered, this, [this] { StaList_Close(s_); });
    connect(exit, &QPushButton::clicked, this, [this] { StaList_Close(s_); });
    connect(&s_.frmStaList.controls, &FormControls::changed, this, [this](const QString& name) {
        if (name == ctl::FormShown)
            setVisible(s_.frmStaList.controls.isVisible(name));
    });
    new ColumnFitter(*grid_, s_.frmStaList.SampleLog, [this] { applyWidths(); });
    resize(640, 720);
    if (s_.frmStaList.visible)
        show();  // built by the showing of its form
}

void StaListDialog::applyWidths()
{
    FitColumnsToText(*grid_, s_.frmStaList.SampleLog);
    // As wide as its columns, so none is cut at its right edge; but the whole window, its Exit
    // button too, stays within the screen's free area, and there the table scrolls instead.
    const QMargins margins = layout()->contentsMargins();
    const int wanted = grid_->horizontalHeader()->length() + 2 * grid_->frameWidth()
        + grid_->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    // The window system's frame, once it is known; until then what Qt's own placement of a
    // dialog assumes.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = QSize(10, 40);
    const QRect room = screen()->availableGeometry();
    resize(qMin(qMax(width(), wanted), room.width() - frame.width()),
           qMin(height(), room.height() - frame.height()));
    // Moved only where it would reach past the screen: a window not yet placed is left to be
    // centred when it is first shown.
    const QSize outer = size() + frame;
    const QPoint within(qBound(room.left(), x(), room.right() + 1 - outer.width()),
                        qBound(room.top(), y(), room.bottom() + 1 - outer.height()));
    if (within != pos())
        move(within);
}

void StaListDialog::hideEvent(QHideEvent* e)
{
    // Closed by the window's own button or Escape: the store hears of it.
    if (!e->spontaneous() && s_.frmStaList.visible)
        s_.frmStaList.hide();
    QDialog::hideEvent(e);
}

}  // namespace skev
