/*
 * Builds the initials picker, a grid of check boxes named after the store's controls, and hands OK
 * and CANCEL to the logic functions.
 */
#include "dialogs/InitialsDialog.h"

#include "dialogs/InitialsLogic.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skev {

namespace {
// Equals kReadBoxes in InitialsLogic.cpp, so the boxes on view are the ones OK reads; change both
// together.
constexpr int kShownBoxes = 20;  // the others are hidden by design
}  // namespace

InitialsDialog::InitialsDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmInitials, QStringLiteral("frmInitials"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Sample Drawer Initials"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Select one or more intials"), this);
    label->setObjectName(ctl::initials::PromptLabel);
    layout->addWidget(label);
    auto* boxes = new QGridLayout;
    for (int i = 0; i < ctl::initials::kCrewDrawers; ++i) {
        auto* b = new QCheckBox(this);
        b->setObjectName(indexed(ctl::initials::DrawerChecks, i));
        b->setVisible(i < kShownBoxes);
        // Columns of ten, filled downwards: box 13 goes to row 3 of column 1.
        boxes->addWidget(b, i % 10, i / 10);
    }
    layout->addLayout(boxes);
    layout->addLayout(okCancelButtons(QStringLiteral("OK"), QStringLiteral("CANCEL"),
                                      [this] { frmInitials_OK(s_); }, [this] { frmInitials_Cancel(s_); }));
    // Binding goes by object name, so it comes after the widgets are made and named.
    bindToStore(s_.prompts);
}

void InitialsDialog::cancel()
{
    frmInitials_Cancel(s_);
}

}  // namespace skev
