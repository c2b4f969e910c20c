/*
 * Shows the program's title, version and purpose in a dialog whose texts are fixed when it is
 * built. The system's particulars are gathered anew at each click on the info button, which sends
 * them to Prompts rather than to a widget of the dialog. The widgets take their object names from
 * the shared control names.
 */
#include "dialogs/AboutDialog.h"

#include "platform/Prompts.h"
#include "session/ControlNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace skev {

QString AboutVersionLine()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(SKEV_VERSION_MAJOR)
        .arg(SKEV_VERSION_MINOR)
        .arg(SKEV_VERSION_PATCH);
}

QString SystemInfoText()
{
    // One arg call with all five texts fills the places in a single pass, so a percent sign inside
    // a system name is not taken for a place.
    return QStringLiteral("%1\nKernel %2 %3\nProcessor %4\nQt %5")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture(), QString::fromLatin1(qVersion()));
}

AboutDialog::AboutDialog(Prompts& prompts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAboutDIC"));
    setWindowTitle(QStringLiteral("About Project1"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("VelaMOR Electronic Sample Log"), this);
    title->setObjectName(ctl::about::TitleLabel);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    auto* version = new QLabel(AboutVersionLine(), this);
    version->setObjectName(ctl::about::VersionLabel);
    auto* description = new QLabel(
        QStringLiteral("Digital version of the standard cruise CTD/rosette bottle sampling log."), this);
    description->setObjectName(ctl::about::DescriptionLabel);
    description->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(description);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(ctl::about::OkButton);
    ok->setDefault(true);
    auto* info = new QPushButton(QStringLiteral("&System Info..."), this);
    info->setObjectName(ctl::about::SysInfoButton);
    buttons->addWidget(ok);
    buttons->addWidget(info);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The click handler keeps this pointer, so the Prompts object must outlive the dialog.
    Prompts* p = &prompts;
    connect(info, &QPushButton::clicked, this,
            [p] { p->message(SystemInfoText(), QStringLiteral("System Info")); });
}

}  // namespace skev
