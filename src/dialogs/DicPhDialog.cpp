/*
 * Builds the DIC/pH entry dialog and turns raw box events into calls of its logic. showing()
 * reloads the boxes from the session; after that, mouse presses and focus changes in them decide
 * when bottle numbers are offered again. OK and Cancel work on the form store, not on the widgets.
 */
#include "dialogs/DicPhDialog.h"

#include "dialogs/DicPhDialogLogic.h"
#include "session/Session.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skev {

DicPhDialog::DicPhDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmAddDICpH, QStringLiteral("frmAddDICpH"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Add DIC or pH Sample(s) to Sample Log"));
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QHBoxLayout;
    const char* kindCaptions[] = {"DIC", "pH"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QLatin1String(kindCaptions[i]), this);
        b->setObjectName(indexed(ctl::dicPh::KindOptions, i));
        b->setChecked(i == 0);
        kinds->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, i] { frmAddDICpH_OptionClick(s_, i); });
    }
    layout->addLayout(kinds);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(indexed(ctl::dicPh::Boxes, i));
        edit->installEventFilter(this);
        // Boxes 0 to 3 are the last bottle, the sample count and the first and second new number;
        // 4 and 5 have no label and are hidden.
        if (i < 4) {
            auto* label = new QLabel(this);
            label->setObjectName(indexed(ctl::dicPh::BoxLabels, i));
            label->setBuddy(edit);
            boxes->addWidget(label, i, 0);
            boxes->addWidget(edit, i, 1);
        } else {
            edit->hide();
            boxes->addWidget(edit, i, 1);
        }
    }
    layout->addLayout(boxes);

    auto* help = new QLabel(this);
    help->setObjectName(ctl::dicPh::HelpLabel);
    help->setWordWrap(true);
    layout->addWidget(help);

    layout->addLayout(okCancelButtons(QStringLiteral("OK"), QStringLiteral("Cancel"),
                                      [this] { frmAddDICpH_OK(s_); }, [this] { frmAddDICpH_Cancel(s_); }));
    bindToStore(s_.prompts);
}

// The load sets the last bottle number and the sample count (to 1) afresh, so what was typed there
// before is not kept.
void DicPhDialog::showing()
{
    frmAddDICpH_Load(s_);
}

void DicPhDialog::cancel()
{
    frmAddDICpH_Cancel(s_);
}

bool DicPhDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Events that come while the dialog is being built or its form is closed are no crew edits and
    // must not reach the logic.
    if (qobject_cast<QLineEdit*>(watched) && isVisible() && form_.visible) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Remembers the last bottle number as it stands before an edit. Leaving a box compares
            // against it: with 120 remembered, 125 now in the box and one sample, the next free
            // number after 125 is offered.
            frmAddDICpH_TextClick(s_);
        } else if (event->type() == QEvent::FocusOut) {
            // Only a move to another control of the dialog counts, not a switch of windows.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                frmAddDICpH_TextLostFocus(s_);
        }
    }
    return StoreDialog::eventFilter(watched, event);
}

}  // namespace skev
