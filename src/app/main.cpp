/*
 * Starts the program: options first, then the session, its form design, the window and the loaded
 * form, and last the event loop. The exit code is 1 when the form does not load and 2 when the
 * screenshot cannot be saved.
 */
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "app/SampFormWindow.h"
#include "platform/Clock.h"
#include "platform/QtPrompts.h"
#include "session/Session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skev"));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Show the window, save a PNG picture of it to <file> and quit."),
        QStringLiteral("file"));
    options.addOption(screenshot);
    options.process(app);

    // Destruction runs in reverse order, so the window goes before the session that its destructor
    // still writes to.
    skev::QtPrompts prompts;
    skev::SystemClock clock;
    skev::Session session(prompts, clock);
    skev::SetSampFormDesign(session);
    skev::SampFormWindow window(session);
    prompts.setParent(&window);

    if (!skev::FormLoad(session))
        return 1;
    window.show();
    skev::FormLoadShown(session);

    if (options.isSet(screenshot)) {
        const QString file = options.value(screenshot);
        // The file name is copied because this block ends before the timer fires.
        QTimer::singleShot(1500, &window, [&window, file] {
            const bool saved = window.grab().save(file, "PNG");
            QApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
