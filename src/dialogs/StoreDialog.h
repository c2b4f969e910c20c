#pragma once
#include <QDialog>
#include <functional>

class QHBoxLayout;

namespace skev {

struct Form;

// A dialog that shows the store of its form and never blocks the main window. Its opener sets
// the store's pseudo-control "Form" visible (Form::show()); hiding it ("Form" not visible)
// closes the widget. Closing the window or Esc counts as the dialog's cancel button.
class StoreDialog : public QDialog {
    Q_OBJECT
public:
    StoreDialog(Form& form, const QString& name, QWidget* parent);

protected:
    // Binds the child widgets to the store and starts following its "Form" control, appearing
    // at once when the form is shown already; call once the children are built.
    void bindToStore();
    // The dialog's two buttons Command1(0) and Command1(1), neither of them taking Enter.
    QHBoxLayout* okCancelButtons(const QString& okCaption, const QString& cancelCaption,
                                 std::function<void()> onOk, std::function<void()> onCancel);
    virtual void showing() {}  // just before the widget appears: the form's load step
    virtual void cancel() = 0;
    void reject() override;
    Form& form_;

private:
    void follow(const QString& name);
    void appear();
    bool appearing_ = false;
};

}  // namespace skev
