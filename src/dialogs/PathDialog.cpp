/*
 * Builds the data path window and keeps it in step with the store s.frmPath. Choices in the drive,
 * folder and file lists go to the pathform functions as plain text. What changes in the store
 * comes back through follow, which refills the lists and shows or hides the window. The lists are
 * refilled with their signals blocked, so an update from the store is not taken for a choice by
 * the crew.
 */
#include "dialogs/PathDialog.h"

#include "dialogs/ControlBinder.h"
#include "session/CommandScope.h"
#include "session/Session.h"
#include "stationlog/PathPicker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace skev {

namespace {
const QString kUp = QStringLiteral("..");
}

PathDialog::PathDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s)
{
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("New Data Path"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(this);
    label->setObjectName(ctl::path::PromptLabel);
    layout->addWidget(label);

    auto* lists = new QGridLayout;
    drives_ = new QComboBox(this);
    drives_->setObjectName(ctl::path::DriveList);
    drives_->setAccessibleName(QStringLiteral("Drive"));
    folder_ = new QLabel(this);
    folder_->setObjectName(ctl::path::FolderPathLabel);
    folders_ = new QListWidget(this);
    folders_->setObjectName(ctl::path::FolderList);
    folders_->setAccessibleName(QStringLiteral("Folders"));
    files_ = new QListWidget(this);
    files_->setObjectName(ctl::path::FileList);
    files_->setAccessibleName(QStringLiteral("Base logs"));
    lists->addWidget(drives_, 0, 0);
    lists->addWidget(folder_, 1, 0);
    lists->addWidget(folders_, 2, 0);
    lists->addWidget(files_, 0, 1, 3, 1);
    layout->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("Okay") : QStringLiteral("Cancel"), this);
        button->setObjectName(indexed(ctl::DialogButtons, i));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connectCommand(button, &QPushButton::clicked, this, s_,
                       [this, i] { pathform::Command1_Click(s_, i); });
    }
    layout->addLayout(buttons);

    // activated fires when the crew picks an entry, not when the program sets the index.
    connect(drives_, &QComboBox::activated, this,
            [this](int index) { pathform::Drive1_Change(s_, drives_->itemText(index)); });
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { pathform::Dir1_Open(s_, item->text()); });
    // Clicking the row that is already current changes no text, so clicks are connected as well as
    // the change below. A click on another row can therefore report the same name twice.
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pathform::File1_Click(s_, item->text()); });
    connect(files_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // The text is empty when the list has no current row, which names no file.
        if (!name.isEmpty())
            pathform::File1_Click(s_, name);
    });

    BindControls(s_.frmPath.controls, this, s_.prompts);
    connect(&s_.frmPath.controls, &FormControls::changed, this, &PathDialog::follow);
    // The store may have been filled or shown before this window existed; the connection above
    // brings only later changes.
    for (const QString* name : {&ctl::path::FolderList, &ctl::path::FileList, &ctl::FormShown})
        follow(*name);
}

void PathDialog::fillList(QListWidget* list, const QStringList& items, const QString& current)
{
    // Clearing the list and setting the current row would otherwise call File1_Click from inside
    // an update of the store.
    const QSignalBlocker block(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // Unchanged rows are left in place, so a change of the current name alone does not rebuild the
    // list.
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    // An empty name, or one not in the list, leaves no row current.
    const QList<QListWidgetItem*> match = list->findItems(current, Qt::MatchExactly);
    list->setCurrentItem(match.isEmpty() || current.isEmpty() ? nullptr : match.first());
}

void PathDialog::follow(const QString& name)
{
    const FormControls& f = s_.frmPath.controls;
    if (name == ctl::path::FolderList) {
        const QString path = f.text(name);
        folder_->setText(path);
        QStringList items = f.items(name);
        // A drive root such as "Q:\" has three characters and nothing above it, so it gets no
        // ".."; "Q:\1802" has seven and does.
        if (!path.isEmpty() && path.size() > 3)
            items.prepend(kUp);
        fillList(folders_, items, QString());
    } else if (name == ctl::path::FileList) {
        fillList(files_, f.items(name), f.text(name));
    } else if (name == ctl::FormShown) {
        setVisible(s_.frmPath.visible);
    }
}

void PathDialog::reject()
{
    // Escape and the window's close button both arrive here. While the store shows the form,
    // Cancel has to run in the logic; a plain reject would hide the window and leave the store's
    // form marked visible.
    if (s_.frmPath.visible)
        pathform::Command1_Click(s_, 1);
    else
        QDialog::reject();
}

}  // namespace skev
