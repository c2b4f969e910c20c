#pragma once
#include "dialogs/StoreDialog.h"

namespace skev {

struct Session;

// frmAddDICpH on screen: its widgets bound to the session's store of the form by control name.
class DicPhDialog : public StoreDialog {
    Q_OBJECT
public:
    DicPhDialog(Session& s, QWidget* parent);

protected:
    void cancel() override;
    void showing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& s_;
};

}  // namespace skev
