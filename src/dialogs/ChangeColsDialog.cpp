/*
 * Builds the flask choice dialog as two group boxes, the second holding the radio buttons, and
 * routes OK, CANCEL and cancel() to the logic functions, which act on the session.
 */
#include "dialogs/ChangeColsDialog.h"

#include "dialogs/ChangeColsLogic.h"
#include "session/ControlNames.h"
#include "session/Session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skev {

ChangeColsDialog::ChangeColsDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmChangeCols, QStringLiteral("frmChangeCols"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Change Sample Entry"));
    auto* layout = new QVBoxLayout(this);
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(indexed(ctl::changeCols::Frames, f));
        layout->addWidget(frame);
        // Frame 0 stays an empty box here; only frame 1 gets the options.
        if (f == 0)
            continue;
        auto* options = new QGridLayout(frame);
        for (int i = 0; i < ctl::changeCols::kFlaskOptionCount; ++i) {
            auto* b = new QRadioButton(frame);
            b->setObjectName(indexed(ctl::changeCols::FlaskOptions, i));
            // Options run down columns of eight: option 7 is row 7 of column 0, option 8 is row 0
            // of column 1.
            options->addWidget(b, i % 8, i / 8);
        }
    }
    layout->addLayout(okCancelButtons(QStringLiteral("OK"), QStringLiteral("CANCEL"),
                                      [this] { frmChangeCols_OkClicked(s_); }, [this] { frmChangeCols_CancelClicked(s_); }));
    // Binding goes by object name, so it comes after all widgets are named.
    bindToStore(s_.prompts);
}

void ChangeColsDialog::cancel()
{
    frmChangeCols_CancelClicked(s_);
}

}  // namespace skev
