#include "app/GridKeyFilter.h"

#include "app/SampFormWindow.h"
#include "export/SaveCommands.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "gridedit/GridKeys.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace skev {

namespace {

// The window's own function keys: they must reach Form_KeyDown as keys, not as the menu
// shortcuts some of them also are, or one press would run twice.
bool isWindowKey(int key)
{
    return key == Qt::Key_F2 || key == Qt::Key_F3 || key == Qt::Key_F12;
}

// Alt and Ctrl make a key a command (the menus and their shortcuts take theirs before it gets
// here), never a character for a cell. On Windows AltGr arrives as Ctrl+Alt and types.
bool isCommandKey(Qt::KeyboardModifiers mods)
{
    const auto command = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
#ifdef Q_OS_WIN
    if ((mods & Qt::AltModifier) && (mods & Qt::ControlModifier))
        return false;
#endif
    return mods & command;
}

// The grid moves its cursor with the arrow keys over the bottle and initials rows; the other
// movement keys of the view are not the grid's.
bool moveCursor(SampleLog& g, int key)
{
    int row = g.row(), col = g.col();
    switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
    g.setCurrent(qBound(kFirstBottleRow, row, kInitialsRow),
                 qBound<int>(ColNiskin, col, g.Cols() - 1));
    return true;
}

}  // namespace

int gridKeyCode(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    if (text.size() == 1)
        return text.at(0).unicode();
    return -1;
}

GridKeyFilter::GridKeyFilter(Session& s, SampFormWindow* window)
    : QObject(window), s_(s), window_(window)
{
    // Watching the application rather than each widget also covers the widgets the window
    // gets later; only this window's widgets count.
    qApp->installEventFilter(this);
    if (QAction* a = window->menuAction(ctl::Btl12Item))
        connectCommand(a, &QAction::triggered, this, s_, [this] { mnuBtl12_Click(s_); });
}

bool GridKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        if (isWindowKey(static_cast<QKeyEvent*>(event)->key())) {
            event->accept();
            return true;
        }
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(event);
    bool used = true;  // a key that comes while another command runs is not for now
    RunCommand(s_, [&] { used = keyPress(watched, *k); });
    return used;
}

bool GridKeyFilter::keyPress(QObject* watched, const QKeyEvent& k)
{
    const int key = k.key();
    // A key the focused widget leaves goes on to its parents: the window's handler only
    // remembers LastDicNum for those, which gives the same value each time.
    if (Form_KeyDown(s_, key))
        return true;
    // F2 comes after the window's handler, so the DIC/pH number being typed is remembered
    // before the save writes it.
    if (key == Qt::Key_F2) {
        SaveOnF2(s_);
        return true;
    }
    // Tab leaves the grid for the next or previous control, changing no cell.
    if (watched != window_->gridView() || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (moveCursor(s_.grid(), key))
        return true;
    if (isCommandKey(k.modifiers()))
        return true;
    const int code = gridKeyCode(key, k.text());
    if (code >= 0)
        SampleLog_KeyPress(s_, code);
    return code >= 0;
}

}  // namespace skev
