#include "app/SampFormWindow.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "platform/Help.h"
#include "session/Session.h"
#include "support/DemoWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// What the keys may change: every grid cell, every box and caption of the header, status
// panel 1. A row names what changes; everything else must stay as start-up left it.
QMap<QString, QString> watched(Session& s)
{
    QMap<QString, QString> out;
    const SampleLog& g = s.grid();
    for (int r = 0; r < kSampleRows; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            out.insert(QStringLiteral("%1,%2").arg(r).arg(c), g.text(r, c));
    for (const QString& name : s.header().names())
        out.insert(name, s.header().text(name));
    out.insert(QStringLiteral("status1"), s.status(1));
    return out;
}

// Where the keyboard is: the grid and its current cell, an open menu, or a control's name.
QString focusNow(SampFormWindow& w, Session& s)
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return menu->objectName();
    QWidget* f = QApplication::focusWidget();
    if (!f)
        return QStringLiteral("nothing");
    if (f == w.gridView())
        return QStringLiteral("SampleLog %1 %2").arg(s.grid().row()).arg(s.grid().col());
    return f->objectName();
}

// The keys of a row, sent where the keyboard is: plain text is typed key by key, "<Alt+F>"
// is one key with its modifiers, and "{Combo1(0)=86.7}" gives the box the focus, with the text
// the program puts there first when one is given.
void press(SampFormWindow& w, Session& s, const QString& keys)
{
    static const QRegularExpression step(
        QStringLiteral("<([^>]+)>|\\{([^}=]+)(?:=([^}]*))?\\}|([^<{]+)"));
    for (auto it = step.globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1)) {
            const QKeyCombination key = QKeySequence::fromString(m.captured(1))[0];
            QTest::keyClick(static_cast<QWidget*>(nullptr), key.key(), key.keyboardModifiers());
        } else if (m.capturedLength(2)) {
            if (m.capturedLength(3))
                s.header().setText(m.captured(2), m.captured(3));
            w.findChild<QWidget*>(m.captured(2))->setFocus(Qt::TabFocusReason);
        } else {
            QTest::keyClicks(static_cast<QWidget*>(nullptr), m.captured(4));
        }
    }
}

const QString kNutRackStatus = QStringLiteral("Sample Cases & Nut Color Selected; Log NOT SAVED");

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void keysThroughTheWindow_data();
    void keysThroughTheWindow();
    void f1OpensTheDemosHelpPage();
    void tooltipsReachAccessibility();
};

// Station 001 of the demo cruise as start-up shows it: Line 86.7 and Sta 35.0 from the
// at-depth record, the Line list still on its first entry 80.0, the Sta list that of line 80.0
// (51.0, 55.0, ...), and no O2 case chosen yet.
void TestKeyboard::keysThroughTheWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    // "name=text", or "*,5=*" for a column that changes wholesale; everything else stays.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("byHand");  // a log built by hand (CreateLogMode)

    const QString cap80 = QStringLiteral("Caption=VelaMOR 2611: Sta 80.0  51.0 Sample Log");
    const QString cap40 = QStringLiteral("Caption=VelaMOR 2611: Sta 86.7  40.0 Sample Log");
    const QString nutRack =
        QStringLiteral("status1=Sample Cases & Nut Color Selected; Log NOT SAVED");
    auto row = [](const char* name, const char* keys, const char* focus,
                  const QStringList& changes = {}, bool byHand = false) {
        QTest::newRow(name) << QString(keys) << QString(focus) << changes << byHand;
    };

    row("start-up: typing goes into the current cell", "155<Return>", "SampleLog 1 6",
        {"1,6=15.5"});

    // Alt and Ctrl are commands, never characters.
    row("Alt+F opens File", "158<Alt+F>", "mnuFile", {"1,6=158"});
    row("Alt+U opens Utils", "<Alt+U>", "mnuUtils");
    row("Alt+H opens Help", "<Alt+H>", "mnuHelp");
    row("Alt+F from a header box", "{Text1(3)}<Alt+F>", "mnuFile");
    row("Escape twice gives the grid back", "15<Alt+F><Escape><Escape>5<Return>", "SampleLog 1 6",
        {"1,6=15.5"});
    row("Alt and Ctrl letters without a command type nothing",
        "158<Alt+Q><Ctrl+Q><Ctrl+A><Ctrl+Shift+Z><Meta+K>", "SampleLog 1 6", {"1,6=158"});

    // Tab leaves the grid and changes no cell.
    row("Tab", "<Tab>", "Text1(0)");
    row("Shift+Tab", "<Shift+Tab>", "Command1(3)");
    row("Backtab", "<Backtab>", "Command1(3)");
    row("Ctrl+Tab", "<Ctrl+Tab>", "Text1(0)");
    row("Tab and back", "12<Tab><Shift+Tab>", "SampleLog 1 6", {"1,6=12"});

    // Each combo box's rule runs on a choice, never on leaving the box unchanged.
    row("Line left", "{Combo1(0)}<Tab>", "Combo1(1)");
    row("Line chosen with Enter", "{Combo1(0)=80.0}<Return>", "Combo1(0)",
        {"Combo1(0)=80.0", "Combo1(1)=51.0", cap80});
    row("Line picked from its list", "{Combo1(0)}<Alt+Down><Down><Return>", "Combo1(0)",
        {"Combo1(1)=33.0"});
    row("Sta left", "{Combo1(1)=55.0}<Shift+Tab>", "Combo1(0)", {"Combo1(1)=55.0"});
    row("Sta chosen with Enter", "{Combo1(1)=40.0}<Return>", "Combo1(1)",
        {"Combo1(1)=40.0", cap40});
    row("CastType left", "{Combo1(2)=prodo}<Tab>", "Combo1(3)", {"Combo1(2)=PRODO"});
    row("CastType chosen with Enter", "{Combo1(2)=prodo}<Return>", "Combo1(2)",
        {"Combo1(2)=PRODO", "*,11=*", "*,17=*", "24,11=1ABC", "22,11=2ABC", "24,17=DIC;Prodo;"});
    row("O2 Case left", "{Combo1(4)=2A}<Tab>", "Combo1(5)", {"Combo1(4)=2A"});
    row("O2 Case chosen with Enter", "{Combo1(4)=2A}<Return>", "Combo1(4)",
        {"Combo1(4)=2A", "*,5=*", "1,5=201", "3,5=202", "5,5=203"});
    row("O2 Case typed and Enter", "{Combo1(4)}<Ctrl+A>2B<Return>", "Combo1(4)",
        {"Combo1(4)=2B", "*,5=*", "1,5=213", "3,5=214", "5,5=215"});
    row("O2 Case picked with the arrow key", "{Combo1(4)}<Down>", "Combo1(4)",
        {"Combo1(4)=1B", "*,5=*", "1,5=113", "3,5=114", "5,5=115"});
    // Salt Case has no rule of its own: while a log is built by hand, every choice takes the
    // position of Line and Sta from the reference table (86.7 35.0 is at 33.8229 118.6287).
    row("Salt Case left", "{Combo1(5)=S3}<Tab>", "Combo1(6)", {"Combo1(5)=S3"}, true);
    row("Salt Case chosen with Enter", "{Combo1(5)=S3}<Return>", "Combo1(5)",
        {"Combo1(5)=S3", "Text1(6)=33.8229", "Text1(7)=-118.6287"}, true);
    row("Nut Rack left", "{Combo1(6)=Blue}<Shift+Tab>", "Combo1(5)", {"Combo1(6)=Blue"});
    row("Nut Rack chosen with Enter", "{Combo1(6)=Blue}<Return>", "Combo1(6)",
        {"Combo1(6)=Blue", nutRack});
}

void TestKeyboard::keysThroughTheWindow()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QStringList, changes);
    QFETCH(bool, byHand);
    DemoWindow demo([](TempDrives& d) {
        // Station 001 is a productivity cast here.
        d.write(QStringLiteral("Q:\\2611\\Prodo\\Prd001"),
                d.read(QStringLiteral("Q:\\2611\\Prodo\\Prd002")));
    });
    SampFormWindow& w = *demo.w->window;
    Session& s = demo.s();
    s.CreateLogMode = byHand;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QMap<QString, QString> before = watched(s);
    // A box's text that is another entry of its list than its current one is what Qt took for a
    // pick when the box was left.
    QCOMPARE(s.header().text(QStringLiteral("Combo1(0)")), QStringLiteral("86.7"));
    QCOMPARE(s.header().items(QStringLiteral("Combo1(0)")).indexOf("86.7"), 1);
    QCOMPARE(s.header().items(QStringLiteral("Combo1(1)")).indexOf("55.0"), 1);

    press(w, s, keys);

    QCOMPARE(focusNow(w, s), focus);
    QMap<QString, QString> expected = before;
    for (const QString& change : changes) {
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const QString name = change.left(eq);
        if (name.startsWith(QLatin1String("*,"))) {
            const QRegularExpression column(QStringLiteral("^\\d+,%1$").arg(name.mid(2)));
            expected.removeIf([&column](auto it) { return column.match(it.key()).hasMatch(); });
        } else {
            expected[name] = change.mid(eq + 1);
        }
    }
    const QMap<QString, QString> after = watched(s);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString now = after.value(it.key());
        QVERIFY2(now == it.value(), qPrintable(it.key() + ": " + now + ", not " + it.value()));
    }
    QVERIFY(demo.prompts().asked().isEmpty());
    if (auto* menu = QApplication::activePopupWidget())
        menu->close();
}

void TestKeyboard::f1OpensTheDemosHelpPage()
{
    QList<QUrl> opened;
    setUrlOpener([&opened](const QUrl& url) { opened << url; return true; });
    DemoWindow demo;
    demo.w->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(demo.w->window.get()));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F1);
    setUrlOpener({});
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(),
             QFileInfo(demo.d.native(kHelpPage)).canonicalFilePath());
    QVERIFY(demo.prompts().asked().isEmpty());
    // The page is the demo's own, and says what the crew's keys do.
    const QString page = QString::fromLatin1(demo.d.read(kHelpPage));
    for (const char* topic : {"F2", "F3", "SLogI.csv", "Q:\\2611\\LOGS", "Tab"})
        QVERIFY2(page.contains(QLatin1String(topic)), topic);
}

// Each tooltip of the window is its control's accessible description, the grid's too, and the
// grid's follows what the crew's clicks make of it.
void TestKeyboard::tooltipsReachAccessibility()
{
    DemoWindow demo;
    SampFormWindow& w = *demo.w->window;
    const QList<QPair<QString, QString>> tips = {
        {"Command1(0)", "Load previous station's saved sample log"},
        {"Command1(2)", "Save the sample log & prompts to print and save aux data files"},
        {"Command1(3)", "Loads O2 Flask & temps form old slog.csvs"},
        {"Text1(0)", "Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"},
        {"SampleLog", "Double-click the surface bottle O2 Temp cell to enter O2 Temps surface to "
                      "deep (recommended)."}};
    for (const auto& [name, tip] : tips) {
        QWidget* control = w.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->toolTip(), tip);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(a->text(QAccessible::Description), tip);
    }
    demo.s().grid().setToolTip(QStringLiteral("AB;CD"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.gridView())->text(QAccessible::Description),
             QStringLiteral("AB;CD"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
