#include "app/SampFormWindow.h"

#include "app/ChlStaCstWiring.h"
#include "app/CsvCommandWiring.h"
#include "app/DialogWiring.h"
#include "app/FormLoad.h"
#include "app/GridKeyFilter.h"
#include "app/GridMouseFilter.h"
#include "app/LabFileCommandWiring.h"
#include "app/LeaveStation.h"
#include "app/ManualLogWiring.h"
#include "app/MenuCommandWiring.h"
#include "app/MenuCommands.h"
#include "app/NavigationWiring.h"
#include "app/SaveCommandWiring.h"
#include "dialogs/ControlBinder.h"
#include "grid/SampleLogView.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace skev {

namespace {

struct MenuItem {
    const QString* name;
    const char* caption;
    const char* shortcut;
    bool checkable;
};

struct Menu {
    const QString* name;
    const char* caption;
    QList<MenuItem> items;  // empty: a command of the menu bar itself
};

const QList<Menu>& menuTable()
{
    static const QList<Menu> menus = {
        {&ctl::FileMenu, "File",
         {{&ctl::SaveAllItem, "&Save+Print Everything", "Ctrl+S", false},
          {&ctl::SaveFormOnlyItem, "Save Form (SLog) Only", "", false},
          {&ctl::SaveSaltItem, "Save Salt Only", "", false},
          {&ctl::SaveO2Item, "Save O2 Box File Only", "", false},
          {&ctl::SaveCsvItem, "Save CSVs Only", "Ctrl+C", false},
          {&ctl::SaveChlItem, "Save Chl File Only", "", false},
          {&ctl::SaveStaCstItem, "Save StaCst", "", false},
          {&ctl::HighlightsItem, "Row Highlights", "", true},
          {&ctl::ReloadItem, "Rel&oad Sample Log", "", false},
          {&ctl::LoadInsuranceItem, "Load Local Insurance Log", "", false},
          {&ctl::LoadBackupItem, "Lo&ad CTDBackup Log", "", false},
          {&ctl::PrintPortraitItem, "&Print Portrait", "Ctrl+P", true},
          {&ctl::GrayscaleItem, "Grayscale", "Ctrl+G", false},
          {&ctl::PrintLandscapeItem, "Print &Landscape", "Ctrl+L", false},
          {&ctl::EditCfgItem, "Edit SKEV.cfg", "", false},
          {&ctl::ExitItem, "E&xit", "Ctrl+X", false}}},
        {&ctl::UtilsMenu, "Utils",
         {{&ctl::Btl12Item, "12Btl Sampling", "F12", true},
          {&ctl::ExportPdaItem, "Export PDA", "", false},
          {&ctl::RegenItem, "Regen All sta.csvs", "Ctrl+F5", false}}},
        {&ctl::HelpMenu, "Help",
         {{&ctl::HelpHtmlItem, "Html", "F1", false}, {&ctl::AboutItem, "About", "", false}}},
        {&ctl::StaListCommand, "Display Sta List", {}},
        {&ctl::HalkCommand, "Enter HALK Sta Activities", {}},
        {&ctl::CreateLogCommand, "Create Log", {}},
        {&ctl::ChlFormMenu, "Chl Form",
         {{&ctl::LoadChlFormItem, "Load Form", "", false},
          {&ctl::PrintChlFormItem, "Print Form", "", false},
          {&ctl::CloseChlFormItem, "Close Form", "", false}}},
    };
    return menus;
}

// A header box is as wide as its text needs, as the grid's columns are, so nothing typed or
// loaded shows cut; it never narrows below its own size.
void widenToText(QLineEdit* box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    // The box keeps a margin of 2 pixels on each side of its text, and room for the cursor.
    const QSize textSize(box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 5,
                         box->fontMetrics().height());
    const int needed =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, textSize, box).width();
    box->setMinimumWidth(needed > box->sizeHint().width() ? needed : 0);
}

void widenToText(QComboBox* box, const QString& text)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QSize textSize(box->fontMetrics().horizontalAdvance(text) + 5, box->fontMetrics().height());
    const int needed =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, textSize, box).width();
    box->setMinimumWidth(needed > box->sizeHint().width() ? needed : 0);
}

struct HeaderBox {
    const QString* name;
    const char* label;
    int row, col;
};

const QList<HeaderBox>& headerBoxes()
{
    static const QList<HeaderBox> boxes = {
        {&ctl::ProcNumBox, "Proc#", 0, 0},        {&ctl::ExpeditionBox, "Expedition", 0, 1},
        {&ctl::VesselBox, "Vessel", 0, 2},        {&ctl::LegBox, "Leg", 0, 3},
        {&ctl::DateBox, "Date", 0, 4},            {&ctl::TimeBox, "Time", 0, 5},
        {&ctl::LatBox, "Lat", 0, 6},              {&ctl::LonBox, "Lon", 0, 7},
        {&ctl::EventNumBox, "Event#", 0, 8},      {&ctl::LineCombo, "Line", 2, 0},
        {&ctl::StaCombo, "Sta", 2, 1},            {&ctl::CastTypeCombo, "CastType", 2, 2},
        {&ctl::TypeCombo, "Type", 2, 3},          {&ctl::O2CaseCombo, "O2 Case", 2, 4},
        {&ctl::SaltCaseCombo, "Salt Case", 2, 5}, {&ctl::NutRackCombo, "Nut Rack", 2, 6},
    };
    return boxes;
}

}  // namespace

SampFormWindow::SampFormWindow(Session& s, QWidget* parent) : QMainWindow(parent), s_(s)
{
    setObjectName(QStringLiteral("frmSampForm"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* header = new QGridLayout;
    buildHeader(header);
    layout->addLayout(header);
    view_ = new SampleLogView(s_.grid(), central);
    view_->setObjectName(ctl::SampleLogGrid);
    view_->setAccessibleName(QStringLiteral("Sample log"));
    layout->addWidget(view_, 1);
    setCentralWidget(central);
    buildMenus();
    buildStatusBar();
    BindControls(s_.header(), this);
    // After the binder's own connection, so the box holds its new text when it is measured.
    const auto widen = [this](const QString& name) {
        QWidget* box = headerBoxes_.value(name);
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            widenToText(edit, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(box))
            widenToText(combo, combo->currentText());
    };
    connect(&s_.header(), &FormControls::changed, this, widen);
    connect(&s_.header(), &FormControls::userEdited, this, widen);
    connectCommands();
    WireSaveCommands(*this, s_);
    WireChlStaCstCommands(*this, s_);
    WireLabFileCommands(*this, s_);
    WireCsvCommands(*this, s_);
    new GridKeyFilter(s_, this);
    new GridMouseFilter(s_, view_);
    WireNavigation(*this, s_);
    WireDialogs(*this, s_);
    WireMenuCommands(*this, s_);
    WireManualLog(*this, s_);
    // A close asked while a command runs waits for its end: never a "Quit? Y/N" (and its
    // save) inside another command's question.
    s_.afterCommand = [this] {
        if (closeAsked_) {
            closeAsked_ = false;
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    };
    // Logging out of the workstation asks as File, Exit does; No, or a save that did not
    // complete, keeps the session and the window. In the middle of a command it is not the time.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& m) {
        if (!m.allowsInteraction())
            return;
        bool quit = false;
        if (!RunCommand(s_, [&] { quit = mnuExit_Click(s_); }) || !quit)
            m.cancel();
    });
    resize(1180, 720);
}

SampFormWindow::~SampFormWindow()
{
    // The session outlives the window; a box losing the focus as the window goes still ends a
    // command.
    s_.afterCommand = nullptr;
}

void SampFormWindow::buildHeader(QGridLayout* grid)
{
    for (const HeaderBox& box : headerBoxes()) {
        const QString& name = *box.name;
        auto* label = new QLabel(QLatin1String(box.label));
        QWidget* field = nullptr;
        if (name.startsWith(ctl::HeaderTexts)) {
            auto* edit = new QLineEdit;
            edit->setAccessibleName(QLatin1String(box.label));
            field = edit;
        } else {
            auto* combo = new QComboBox;
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setAccessibleName(QLatin1String(box.label));
            field = combo;
        }
        field->setObjectName(name);
        headerBoxes_.insert(name, field);
        label->setBuddy(field);
        grid->addWidget(label, box.row, box.col);
        grid->addWidget(field, box.row + 1, box.col);
    }
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton;
        button->setObjectName(indexed(ctl::HeaderButtons, i));
        grid->addWidget(button, 3, 7 + i);
    }
}

void SampFormWindow::buildMenus()
{
    for (const Menu& m : menuTable()) {
        if (m.items.isEmpty()) {
            QAction* a = menuBar()->addAction(QLatin1String(m.caption));
            a->setObjectName(*m.name);
            continue;
        }
        QMenu* menu = menuBar()->addMenu(QLatin1String(m.caption));
        menu->setObjectName(*m.name);
        menu->menuAction()->setObjectName(*m.name);
        for (const MenuItem& item : m.items) {
            QAction* a = menu->addAction(QLatin1String(item.caption));
            a->setObjectName(*item.name);
            a->setCheckable(item.checkable);
            if (*item.shortcut)
                a->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
        }
    }
}

void SampFormWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(ctl::StatusBar);
    for (int panel = 1; panel <= 5; ++panel) {
        auto* label = new QLabel;
        label->setObjectName(statusPanel(panel));
        label->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(label, panel == 1 ? 3 : 1);
    }
}

QAction* SampFormWindow::menuAction(const QString& name) const
{
    return findChild<QAction*>(name);
}

void SampFormWindow::connectCommands()
{
    // A menu item's check mark is the program's to set: the click runs the command, which
    // decides the mark.
    for (QAction* a : findChildren<QAction*>()) {
        if (!a->isCheckable())
            continue;
        connect(a, &QAction::triggered, this, [this, a] {
            a->setChecked(s_.header().isChecked(a->objectName()));
        });
    }
    connectCommand(menuAction(ctl::HighlightsItem), &QAction::triggered, this, s_,
                   [this] { mnuHighlights_Click(s_); });
    connectCommand(menuAction(ctl::ReloadItem), &QAction::triggered, this, s_,
                   [this] { mnuload_Click(s_); });
    connectCommand(menuAction(ctl::LoadInsuranceItem), &QAction::triggered, this, s_,
                   [this] { mnuLoadILog_Click(s_); });
}

QImage SampFormWindow::printImage()
{
    view_->applyWidths();
    struct BoxLook {
        QLineEdit* box;
        bool readOnly;
        int cursor, selectionStart, selectionLength;
    };
    QList<BoxLook> boxes;
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        boxes.append({e, e->isReadOnly(), e->cursorPosition(), e->selectionStart(),
                      int(e->selectedText().size())});
        e->deselect();
        e->setCursorPosition(0);
        e->setReadOnly(true);  // a read-only box draws no text cursor
    }
    const QModelIndex current = view_->currentIndex();
    view_->selectionModel()->clear();

    // A picture, as Qt gives widgets to a printer in any case: the page's own text and frames
    // would cost the PDF far more (its fonts embedded, every stroke written). Its cells are
    // painted the lean way.
    // The whole grid goes on paper, whatever part of it the window shows (a long comment widens
    // its column past the window's edge): the page is as much larger as the grid needs, and
    // what lies below the grid moves down with it.
    const QRect shown(view_->mapTo(this, QPoint(0, 0)), view_->size());
    const QSize extra = (view_->wholeSize() - shown.size()).expandedTo(QSize(0, 0));
    QImage image((size() + extra) * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(palette().color(QPalette::Window));
    view_->usePrintCells(true);
    {
        QPainter painter(&image);
        render(&painter, QPoint(), QRegion(0, 0, width(), shown.bottom() + 1));
        const QRect below(0, shown.bottom() + 1, width(), height() - shown.bottom() - 1);
        if (!below.isEmpty())
            render(&painter, QPoint(0, below.top() + extra.height()), QRegion(below));
        view_->renderWhole(painter, shown.topLeft());
    }
    view_->usePrintCells(false);

    view_->setCurrentIndex(current);
    for (const BoxLook& b : boxes) {
        b.box->setReadOnly(b.readOnly);
        if (b.selectionLength > 0 && b.cursor == b.selectionStart)
            b.box->setSelection(b.selectionStart + b.selectionLength, -b.selectionLength);
        else if (b.selectionLength > 0)
            b.box->setSelection(b.selectionStart, b.selectionLength);
        else
            b.box->setCursorPosition(b.cursor);
    }
    return image;
}

void SampFormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (s_.CommandRunning) {
        closeAsked_ = true;  // acted on once the command has ended
        return;
    }
    bool quit = false;
    RunCommand(s_, [&] { quit = mnuExit_Click(s_); });
    if (quit)
        e->accept();
}

void SampFormWindow::mousePressEvent(QMouseEvent* e)
{
    s_.LogSaved = false;
    QMainWindow::mousePressEvent(e);
}

void SampFormWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    s_.LogSaved = false;
    QMainWindow::mouseDoubleClickEvent(e);
}

}  // namespace skev
