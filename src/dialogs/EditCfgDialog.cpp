/*
 * Builds the configuration editor's window, with one labelled box per line of the file, and turns
 * widget events into calls of the EditCfg functions. Boxes and store s.frmEditCfg.controls are
 * tied by object name. Typing marks the Study box as changed, and losing focus reports a box as
 * left, except when Study is left for Update/Save: then the click, or leaving the button without
 * one, brings up the new-cruise question. The window follows the store's FormShown, and a hide
 * that starts at the window goes back as Close Window.
 */
#include "dialogs/EditCfgDialog.h"

#include "dialogs/ControlBinder.h"
#include "dialogs/EditCfg.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skev {

EditCfgDialog::EditCfgDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s)
{
    setObjectName(QStringLiteral("frmEditCfg"));
    setModal(false);
    setWindowTitle(QStringLiteral("C:\\SKEV\\SKEV.cfg Current Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    for (int k = 1; k <= kCfgLines; ++k) {
        const QString label = EditCfgLabels().at(k);
        auto* l = new QLabel(label, this);
        auto* e = new QLineEdit(this);
        e->setObjectName(indexed(ctl::editCfg::LineBoxes, k));
        e->setAccessibleName(label.trimmed());
        l->setBuddy(e);
        boxes->addWidget(l, k - 1, 0);
        boxes->addWidget(e, k - 1, 1);
        // textEdited fires for the crew's typing but not for setText, so texts put in by the
        // program do not mark a new cruise number.
        connect(e, &QLineEdit::textEdited, this, [this, k] { EditCfg_Text1_KeyPress(s_, k); });
        e->installEventFilter(this);
        boxLines_.insert(e, k);
    }
    layout->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("Update/Save") : QStringLiteral("Close Window"), this);
        b->setObjectName(indexed(ctl::DialogButtons, i));
        // Without this, Enter in a line box could press a button of the dialog.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        if (i == 0) {
            updateSave_ = b;
            b->installEventFilter(this);
            connectCommand(b, &QPushButton::clicked, this, s_, [this] { updateSaveClicked(); });
        } else {
            connectCommand(b, &QPushButton::clicked, this, s_, [this] { EditCfg_Command1_Click(s_, 1); });
        }
    }
    layout->addLayout(buttons);
    BindControls(s_.frmEditCfg.controls, this, s_.prompts);
    connect(&s_.frmEditCfg.controls, &FormControls::changed, this, [this](const QString& name) {
        if (name == ctl::FormShown)
            setVisible(s_.frmEditCfg.controls.isVisible(name));
    });
    resize(720, 640);
    if (s_.frmEditCfg.visible)
        show();  // built by the showing of its form
}

bool EditCfgDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a box for another control of the program; switching windows is not leaving it.
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    // Another window coming to the front, or a popup such as the box's context menu, also takes
    // the focus; the crew is still in the box then.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QDialog::eventFilter(watched, event);
    if (watched == updateSave_) {
        // The button was left without a click: the Study box was left all the same.
        if (studyLeftForSave_) {
            // Cleared before the call, so the question is asked once for each time Study is left.
            studyLeftForSave_ = false;
            EditCfg_Text1_LostFocus(s_, CfgCruiseId);
        }
        return QDialog::eventFilter(watched, event);
    }
    const int k = boxLines_.value(watched);
    // Relies on Qt naming the new focus widget before it sends FocusOut to the old one.
    if (k == CfgCruiseId && updateSave_ && QApplication::focusWidget() == updateSave_)
        studyLeftForSave_ = true;
    else
        EditCfg_Text1_LostFocus(s_, k);
    return QDialog::eventFilter(watched, event);
}

void EditCfgDialog::updateSaveClicked()
{
    if (studyLeftForSave_) {
        studyLeftForSave_ = false;
        EditCfg_UpdateSaveLeavingStudy(s_);
    } else {
        EditCfg_Command1_Click(s_, 0);
    }
}

void EditCfgDialog::hideEvent(QHideEvent* e)
{
    // A spontaneous hide comes from the window system, as when minimising, and leaves the form
    // open. With the store's form hidden already there is nothing left to close.
    if (!e->spontaneous() && s_.frmEditCfg.visible)
        EditCfg_Command1_Click(s_, 1);
    QDialog::hideEvent(e);
}

}  // namespace skev
