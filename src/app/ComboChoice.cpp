#include "app/ComboChoice.h"

#include "session/CommandScope.h"

#include <QComboBox>
#include <QKeyEvent>

namespace skev {

namespace {

class ComboChoice : public QObject {
public:
    ComboChoice(QComboBox* box, Session& s, std::function<void()> rule)
        : QObject(box), box_(box), s_(s), rule_(std::move(rule))
    {
        box->installEventFilter(this);
        // The pick Qt reports for a box that is losing the focus comes after the focus has
        // moved on.
        connect(box, &QComboBox::activated, this, [this] {
            if (box_->hasFocus())
                RunCommand(s_, rule_);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Enter is the choice, once: the box does not also report it as a pick of its own.
        RunCommand(s_, rule_);
        return true;
    }

private:
    QComboBox* box_;
    Session& s_;
    std::function<void()> rule_;
};

}  // namespace

void connectChoice(QComboBox* box, Session& s, std::function<void()> rule)
{
    new ComboChoice(box, s, std::move(rule));
}

}  // namespace skev
