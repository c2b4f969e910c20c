/*
 * Builds the radio buttons and push buttons of the sampling scheme form and hands loading, OK and
 * cancel to the functions of BottleOptLogic, which work on the session's store. The buttons start
 * with the design captions; those of bottles.txt reach the store when showing() runs the load.
 */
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
    frame->setObjectName(ctl::bottleOpt::SchemeFrame);
    auto* options = new QVBoxLayout(frame);
    for (int i = 0; i < kBottleSchemes; ++i) {
        auto* b = new QRadioButton(bottleOptDesignCaption(i), frame);
        b->setObjectName(indexed(ctl::bottleOpt::SchemeOptions, i));
        b->setChecked(i == 0);
        options->addWidget(b);
    }
    layout->addWidget(frame);
    layout->addLayout(okCancelButtons(QStringLiteral("OK"), QStringLiteral("CANCEL"),
                                      [this] { frmBottleOpt_OK(s_); }, [this] { frmBottleOpt_Cancel(s_); }));
    // Comes after the widgets have their names, since the binding to the store goes by name.
    bindToStore(s_.prompts);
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
