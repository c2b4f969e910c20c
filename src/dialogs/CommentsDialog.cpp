/*
 * Builds the one-line comment editor and ties its widgets to the form store by name. The dialog
 * itself writes nothing to the grid: OK and Cancel call the logic functions, which work on the
 * store and hide the form. cancel() takes the same path as the Cancel button.
 */
#include "dialogs/CommentsDialog.h"

#include "dialogs/CommentsLogic.h"
#include "session/Session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skev {

CommentsDialog::CommentsDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmComments, QStringLiteral("frmComments"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Comment Editor"));
    // Replaces the whole set of window flags, so each title bar part that is wanted has to be
    // listed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    // The window is held at the layout's size hint, so the minimum width of the box below also
    // decides how wide the dialog is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(QStringLiteral("Add/Edit Bottle Comments"), this);
    label->setObjectName(ctl::comments::PromptLabel);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ctl::comments::CommentBox);
    edit->setMinimumWidth(360);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(ctl::comments::OkButton);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(ctl::comments::CancelButton);
    // Enter in the comment box presses OK.
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { frmComments_OK(s_); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { frmComments_Cancel(s_); });
    bindToStore(s_.prompts);
}

void CommentsDialog::cancel()
{
    frmComments_Cancel(s_);
}

}  // namespace skev
