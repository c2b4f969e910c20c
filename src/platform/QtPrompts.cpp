#include "platform/QtPrompts.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace skev {

namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The first button is the default, as on the crew's workstation.
QMessageBox::StandardButton defaultButton(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return QMessageBox::Yes;
    case Buttons::RetryCancel:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A box closed without a button (Escape, the window's close box) counts as the answer that
// changes least.
Answer toAnswer(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return leastChangingAnswer(buttons);
    }
}

}  // namespace

Answer QtPrompts::ask(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // A box without its own title carries the program's name, as message boxes always did.
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    QMessageBox box(boxIcon(icon), caption, text, standardButtons(buttons), parent_);
    box.setDefaultButton(defaultButton(buttons));
    return toAnswer(box.exec(), buttons);
}

std::optional<QString> QtPrompts::openFile(const QString& folder, const QString& pattern)
{
    // The dialog answers with a native path; the program, and every message it shows, names
    // files by their drives.
    const QString chosen =
        QFileDialog::getOpenFileName(parent_, QString(), nativePath(folder), pattern);
    if (chosen.isEmpty())
        return std::nullopt;
    return drivePath(chosen);
}

}  // namespace skev
