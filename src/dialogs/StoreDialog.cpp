#include "dialogs/StoreDialog.h"

#include "app/ControlBinder.h"
#include "session/Session.h"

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
}

void StoreDialog::follow(const QString& name)
{
    if (name == QLatin1String("Form")) {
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
    cancel();
    if (form_.visible)
        form_.hide();
    else
        hide();
}

}  // namespace skev
