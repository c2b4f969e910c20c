/*
 * Brings the main window up through the program's start-up steps and sends it keys as a user
 * would. The keys go to the grid view directly, whichever widget has the focus.
 */
#include "support/StationWindow.h"

#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "grid/SampleLogView.h"

#include <QTest>

namespace skev::test {

StationWindow::StationWindow()
{
    SetSampFormDesign(t.s);
    window = std::make_unique<SampFormWindow>(t.s);
    FormLoad(t.s);
    window->show();
    FormLoadShown(t.s);
    // Drops what start-up asked and any answers left over, so a test sees its own prompts alone.
    t.prompts.clear();
}

void StationWindow::type(const QString& keys, bool withEnter)
{
    QTest::keyClicks(window->gridView(), keys);
    if (withEnter)
        enter();
}

void StationWindow::enter()
{
    QTest::keyClick(window->gridView(), Qt::Key_Return);
}

void StationWindow::key(int qtKey)
{
    QTest::keyClick(window->gridView(), Qt::Key(qtKey));
}

QList<QStringList> csvLines(const QByteArray& bytes)
{
    QList<QStringList> out;
    const QString text = QString::fromLatin1(bytes);
    // Skipping empty parts drops the piece after the final CR LF, and blank lines with it. Empty
    // fields stay: "a,,b" gives three.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        out << line.split(QLatin1Char(','));
    return out;
}

}  // namespace skev::test
