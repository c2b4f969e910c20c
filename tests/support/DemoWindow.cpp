/*
 * Starts the real window on a copy of the demo cruise and gives tests short ways to drive it and
 * read it back. The constructor fills the drives first and builds the window last; the other
 * methods then work on that window, its prompts or the drives.
 */
#include "support/DemoWindow.h"

#include "grid/SampleLogLayout.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace skev::test {

DemoWindow::DemoWindow(const std::function<void(TempDrives&)>& prepare)
{
    d.copyDemo();
    if (prepare)
        prepare(d);
    // Building the StationWindow runs the program's start-up, so the files must be final by now.
    w = std::make_unique<StationWindow>();
}

void DemoWindow::answer(const QList<int>& answers)
{
    for (int a : answers)
        prompts().answer(Answer(a));
}

QPushButton* DemoWindow::button(int i)
{
    return w->window->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(i));
}

QLineEdit* DemoWindow::procBox()
{
    return w->window->findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
}

void DemoWindow::saveWithF2()
{
    // Queued before the key, because the click is handled before keyClick returns.
    prompts().answer(Answer::Yes);
    w->key(Qt::Key_F2);
}

QStringList DemoWindow::gridTexts()
{
    QStringList out;
    for (int r = 0; r < kSampleRows; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            out << s().grid().text(r, c) + QLatin1Char('#') + QString::number(s().grid().colour(r, c));
    return out;
}

QStringList DemoWindow::logsFolder()
{
    return QDir(d.native(QStringLiteral("Q:\\2611\\LOGS"))).entryList(QDir::Files);
}

}  // namespace skev::test
