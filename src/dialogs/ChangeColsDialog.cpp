#include "dialogs/ChangeColsDialog.h"

#include "dialogs/ChangeColsLogic.h"
#include "session/Session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skev {

namespace {
constexpr int kFlaskOptions = 24;
}  // namespace

ChangeColsDialog::ChangeColsDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmChangeCols, QStringLiteral("frmChangeCols"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Change Sample Entry"));
    auto* layout = new QVBoxLayout(this);
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(indexed(QStringLiteral("Frame1"), f));
        layout->addWidget(frame);
        if (f == 0)
            continue;
        auto* options = new QGridLayout(frame);
        for (int i = 0; i < kFlaskOptions; ++i) {
            auto* b = new QRadioButton(frame);
            b->setObjectName(indexed(QStringLiteral("Option1"), i));
            options->addWidget(b, i % 8, i / 8);
        }
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"OK", "CANCEL"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QLatin1String(captions[i]), this);
        b->setObjectName(indexed(QStringLiteral("Command1"), i));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                frmChangeCols_OkClicked(s_);
            else
                frmChangeCols_CancelClicked(s_);
        });
    }
    layout->addLayout(buttons);
    bindToStore();
}

void ChangeColsDialog::cancel()
{
    frmChangeCols_CancelClicked(s_);
}

}  // namespace skev
