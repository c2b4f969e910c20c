#include "dialogs/BottleOptDialog.h"

#include "dialogs/BottleOptLogic.h"
#include "session/Session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skev {

BottleOptDialog::BottleOptDialog(Session& s, QWidget* parent)
    : StoreDialog(s.frmBottleOpt, QStringLiteral("frmBottleOpt"), parent), s_(s)
{
    setWindowTitle(QStringLiteral("Select Bottle Sampling Scheme"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Select Sample Type"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QVBoxLayout(frame);
    for (int i = 0; i < kBottleSchemes; ++i) {
        auto* b = new QRadioButton(bottleOptDesignCaption(i), frame);
        b->setObjectName(indexed(QStringLiteral("Option1"), i));
        b->setChecked(i == 0);
        options->addWidget(b);
    }
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"OK", "CANCEL"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QLatin1String(captions[i]), this);
        b->setObjectName(indexed(QStringLiteral("Command1"), i));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                frmBottleOpt_OK(s_);
            else
                frmBottleOpt_Cancel(s_);
        });
    }
    layout->addLayout(buttons);
    bindToStore();
}

void BottleOptDialog::showing()
{
    frmBottleOpt_Load(s_);
}

void BottleOptDialog::cancel()
{
    frmBottleOpt_Cancel(s_);
}

}  // namespace skev
