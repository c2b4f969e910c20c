/*
 * Keeps a dialog window and the visible state of its form in step, in both directions. Derived
 * classes build their widgets and then call bindToStore(); from there changes of the store reach
 * follow(), which shows or hides the window, while Esc or the close button goes through reject()
 * back to the store.
 */
#include "dialogs/StoreDialog.h"

#include "dialogs/ControlBinder.h"
#include "session/Session.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace skev {

StoreDialog::StoreDialog(Form& form, const QString& name, QWidget* parent)
    : QDialog(parent), form_(form)
{
    setObjectName(name);
    setModal(false);
    setWindowModality(Qt::NonModal);
}

void StoreDialog::bindToStore()
{
    BindControls(form_.controls, this);
    connect(&form_.controls, &FormControls::changed, this, &StoreDialog::follow);
    if (form_.visible)
        appear();  // built by the showing of its form
}

void StoreDialog::follow(const QString& name)
{
    if (name == ctl::FormShown) {
        const bool on = form_.controls.isVisible(name);
        form_.visible = on;
        if (on)
            appear();
        else
            hide();
        return;
    }
    // An opener that only raised the visible flag is followed at the next change of the store.
    if (form_.visible && !isVisible() && !appearing_)
        appear();
}

void StoreDialog::appear()
{
    // showing() may change the store, which calls follow() and so this method again; the flag ends
    // that second entry, or the load step would run inside itself.
    if (appearing_)
        return;
    appearing_ = true;
    showing();
    appearing_ = false;
    show();
    raise();
    activateWindow();
}

void StoreDialog::reject()
{
    // cancel() may have hidden the form already, so the flag is read after it; with the flag down
    // only the widget is left to hide.
    cancel();
    if (form_.visible)
        form_.hide();
    else
        hide();
}

QHBoxLayout* StoreDialog::okCancelButtons(const QString& okCaption, const QString& cancelCaption,
                                          std::function<void()> onOk, std::function<void()> onCancel)
{
    auto* buttons = new QHBoxLayout;
    const QString captions[] = {okCaption, cancelCaption};
    const std::function<void()> actions[] = {std::move(onOk), std::move(onCancel)};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(indexed(ctl::DialogButtons, i));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, actions[i]);
    }
    return buttons;
}

}  // namespace skev
