/*
 * Filters the application's events from an InputBlock's construction to its destruction. Closes
 * are judged by the kind of window, user input by whether its target lies under the active modal
 * dialog; paints, timers and the like pass. Blocks share no state, so they can nest.
 */
#include "platform/InputBlock.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace skev {

namespace {

// The walk starts at o itself, so the ancestor counts as within itself.
bool within(const QObject* o, const QWidget* ancestor)
{
    for (; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

}  // namespace

bool isUserInput(QEvent::Type type)
{
    // Mouse moves are not listed, so they still reach the windows.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

InputBlock::InputBlock()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputBlock::~InputBlock()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()
            || qobject_cast<QMainWindow*>(watched))
            return false;
        // A close event starts out accepted, so without ignore() Qt would still hide the window
        // after the filter swallowed the event.
        event->ignore();
        return true;
    }
    if (!isUserInput(event->type()))
        return false;
    if (const QWidget* question = QApplication::activeModalWidget(); question && within(watched, question))
        return false;
    event->ignore();
    return true;
}

}  // namespace skev
