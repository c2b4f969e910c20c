/*
 * Connects the header's widgets, found by indexed name, to the handlers in Navigation. Buttons,
 * Enter and combo choices go through the command helpers, leaving a box goes through an event
 * filter, and the crew's own edits mark the log unsaved. Widgets that are not found are skipped.
 */
#include "app/NavigationWiring.h"

#include "app/ComboChoice.h"
#include "app/Navigation.h"
#include "app/SampFormWindow.h"
#include "grid/SampleLogView.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace skev {

namespace {

// Leaving a header box runs its LostFocus rule; a message box taking the focus for a moment
// is not leaving it, nor is the window going away, and a rule never runs inside itself.
class LostFocusFilter : public QObject {
public:
    LostFocusFilter(Session& s, int index, QObject* parent) : QObject(parent), s_(s), index_(index) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && !running_
            && static_cast<QWidget*>(watched)->isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // The rule may open a question, and the box can lose focus again while that is up;
                // the flag keeps a second run from starting inside the first.
                running_ = true;
                RunCommand(s_, [this] { Text1_LostFocus(s_, index_); });
                running_ = false;
            }
        }
        // The event is passed on in every case, so the box still handles its own loss of focus.
        return QObject::eventFilter(watched, event);
    }

private:
    Session& s_;
    int index_;
    bool running_ = false;
};

}  // namespace

void WireNavigation(SampFormWindow& window, Session& s)
{
    SampFormWindow* w = &window;
    // Index 2, the Save button, is not connected here.
    for (int i : {0, 1, 3}) {
        if (auto* b = w->findChild<QPushButton*>(indexed(ctl::HeaderButtons, i))) {
            connectCommand(b, &QPushButton::clicked, w, s, [w, &s, i] {
                Command1_Click(s, i);
                // Focus goes back to the grid, except while a log is made by hand.
                if (!s.CreateLogMode)
                    w->gridView()->setFocus();
            });
        }
    }
    for (int i = 0; i <= 6; ++i) {
        if (auto* c = w->findChild<QComboBox*>(indexed(ctl::HeaderCombos, i)))
            connectChoice(c, s, [&s, i] { Combo1_Click(s, i); });
    }
    for (int i : {0, 3}) {
        auto* box = w->findChild<QLineEdit*>(indexed(ctl::HeaderTexts, i));
        if (!box)
            continue;
        connectCommand(box, &QLineEdit::returnPressed, w, s, [&s, i] { Text1_Enter(s, i); });
        // The box is the filter's parent and deletes it.
        box->installEventFilter(new LostFocusFilter(s, i, box));
    }
    QObject::connect(&s.header(), &FormControls::userEdited, w, [&s](const QString& name) {
        // The bracket keeps the match to indexed names such as "Text1(3)"; a longer name with the
        // same beginning does not count.
        if (name.startsWith(ctl::HeaderTexts + QLatin1Char('('))
            || name.startsWith(ctl::HeaderCombos + QLatin1Char('(')))
            s.LogSaved = false;
    });
}

}  // namespace skev
