#pragma once
#include "dialogs/StoreDialog.h"

namespace skev {

struct Session;

// frmChangeCols on screen: its widgets bound to the session's store of the form by control name.
class ChangeColsDialog : public StoreDialog {
    Q_OBJECT
public:
    ChangeColsDialog(Session& s, QWidget* parent);

protected:
    void cancel() override;

private:
    Session& s_;
};

}  // namespace skev
