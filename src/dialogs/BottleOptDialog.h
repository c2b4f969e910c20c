#pragma once
#include "dialogs/StoreDialog.h"

namespace skev {

struct Session;

// frmBottleOpt on screen: its widgets bound to the session's store of the form by control name.
class BottleOptDialog : public StoreDialog {
    Q_OBJECT
public:
    BottleOptDialog(Session& s, QWidget* parent);

protected:
    void cancel() override;
    void showing() override;

private:
    Session& s_;
};

}  // namespace skev
