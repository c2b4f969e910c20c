// The real file dialog behind the prompt interface: what it answers is a program path.
#include "platform/QtPrompts.h"
#include "support/TempDrives.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

using namespace skev;

class TestQtPrompts : public QObject {
    Q_OBJECT
private slots:
    void chosenFileComesBackByItsDrive();
};

// The dialog browses the folder the drive is mapped to on this computer; the file chosen there
// is named by its drive, as every message about it must name it.
void TestQtPrompts::chosenFileComesBackByItsDrive()
{
    test::TempDrives d;
    d.write("Q:\\2611\\LOGS\\2611046.Log", QByteArray());
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownFolder = dialog->directory().absolutePath();
        dialog->selectFile(d.native("Q:\\2611\\LOGS\\2611046.Log"));
        static_cast<QDialog*>(dialog)->accept();  // its Open button
    });
    QtPrompts prompts;
    const std::optional<QString> chosen = prompts.openFile("Q:\\2611\\LOGS\\", "*.log");
    QCOMPARE(shownFolder, d.native("Q:\\2611\\LOGS"));
    QCOMPARE(chosen, std::optional<QString>("Q:\\2611\\LOGS\\2611046.Log"));
}

QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
