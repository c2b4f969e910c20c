#pragma once
#include "dialogs/StoreDialog.h"

namespace skev {

struct Session;

// frmInitials on screen: its widgets bound to the session's store of the form by control name.
class InitialsDialog : public StoreDialog {
    Q_OBJECT
public:
    InitialsDialog(Session& s, QWidget* parent);

protected:
    void cancel() override;

private:
    Session& s_;
};

}  // namespace skev
