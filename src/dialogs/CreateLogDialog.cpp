/*
 * Builds the Create Sample Log window and passes its clicks to the createlog functions by index.
 * Most widgets follow the form store through BindControls. The instructions text and the window's
 * own visibility are not covered by that, so follow() copies those two whenever the store reports
 * them changed.
 */
#include "dialogs/CreateLogDialog.h"

#include "dialogs/ControlBinder.h"
#include "session/CommandScope.h"
#include "session/Session.h"
#include "stationlog/ManualLog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skev {

CreateLogDialog::CreateLogDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s)
{
    setObjectName(QStringLiteral("frmCreateLog"));
    setWindowTitle(QStringLiteral("Create Sample Log"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName(ctl::createLog::InstructionsBox);
    instructions_->setReadOnly(true);
    instructions_->setAccessibleName(QStringLiteral("Instructions"));
    layout->addWidget(instructions_, 1);

    auto* boxes = new QFormLayout;
    const char* labels[] = {"Num of Bottles", "CastType (1-5)", "Max Depth (m)", "Proc#", "Data Path"};
    // The row number is also the box index: Data Path is row 4, the index passed to
    // Text2_LostFocus below.
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(indexed(ctl::createLog::SettingBoxes, i));
        edit->setAccessibleName(QLatin1String(labels[i]));
        boxes->addRow(QLatin1String(labels[i]), edit);
    }
    layout->addLayout(boxes);

    auto* choices = new QGridLayout;
    const char* options[] = {"ROS", "PRODO", "SCCOOS", "12 Bottles"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QLatin1String(options[i]), this);
        option->setObjectName(indexed(ctl::createLog::CastOptions, i));
        option->setAutoExclusive(false);  // the store keeps one chosen
        choices->addWidget(option, 0, i);
        // clicked, unlike toggled, is not emitted when the store sets the button's state, so the
        // click rule does not run for the program's own changes.
        connect(option, &QRadioButton::clicked, this, [this, i] { createlog::Option1_Click(s_, i); });
    }
    const char* checks[] = {"Extra 10m", "Include Stnd Depths", "Add Nutrients"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QLatin1String(checks[i]), this);
        box->setObjectName(indexed(ctl::createLog::ExtraChecks, i));
        choices->addWidget(box, 1, i);
        connect(box, &QCheckBox::clicked, this, [this, i] { createlog::Check1_Click(s_, i); });
    }
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Create Log", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QLatin1String(captions[i]), this);
        button->setObjectName(indexed(ctl::DialogButtons, i));
        // Without auto-default, Enter in one of the boxes does not press this button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        // Index 0 is Create Log and 1 is Cancel; reject() passes the same 1.
        connectCommand(button, &QPushButton::clicked, this, s_,
                       [this, i] { createlog::Command1_Click(s_, i); });
    }
    auto* pathButton = new QPushButton(QStringLiteral(".log Path"), this);
    pathButton->setObjectName(ctl::createLog::LogPathButton);
    pathButton->setAutoDefault(false);
    buttons->addWidget(pathButton);
    connectCommand(pathButton, &QPushButton::clicked, this, s_, [this] { createlog::Command2_Click(s_); });
    layout->addLayout(buttons);

    auto* dataPath = findChild<QLineEdit*>(ctl::createLog::DataPathBox);
    // editingFinished comes on Enter as well as on leaving the box.
    connect(dataPath, &QLineEdit::editingFinished, this, [this] { createlog::Text2_LostFocus(s_, 4); });

    // The name table is made in this call, so a widget named later would not be found.
    BindControls(s_.frmCreateLog.controls, this, s_.prompts);
    connect(&s_.frmCreateLog.controls, &FormControls::changed, this, &CreateLogDialog::follow);
    // The changed signal reports later changes only, so the present text and visibility are
    // fetched once by hand.
    follow(ctl::createLog::InstructionsBox);
    follow(ctl::FormShown);
}

CreateLogDialog::~CreateLogDialog()
{
    // The boxes go after this, and the one with the focus then finishes its editing: that is
    // no crew leaving the data path box, and its rule would reach a dialog half gone.
    if (auto* dataPath = findChild<QLineEdit*>(ctl::createLog::DataPathBox))
        dataPath->disconnect(this);
}

void CreateLogDialog::follow(const QString& name)
{
    if (name == ctl::createLog::InstructionsBox) {
        const QString text = s_.frmCreateLog.controls.text(name);
        // Setting an equal text again would lose the reader's scroll position and selection.
        if (instructions_->toPlainText() != text)
            instructions_->setPlainText(text);
    } else if (name == ctl::FormShown) {
        setVisible(s_.frmCreateLog.visible);
    }
}

// Escape and the window's close button end here too. While the form is visible this runs the
// Cancel command, and the window goes once the store's form is hidden; QDialog::reject() serves
// only when the form is hidden already.
void CreateLogDialog::reject()
{
    if (s_.frmCreateLog.visible)
        createlog::Command1_Click(s_, 1);
    else
        QDialog::reject();
}

}  // namespace skev
