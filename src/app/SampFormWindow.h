#pragma once
#include <QHash>
#include <QMainWindow>

class QAction;
class QImage;
class QGridLayout;

namespace skev {

struct Session;
class SampleLogView;

// frmSampForm: the station header, the 24-bottle grid, the menus and the status bar, bound
// to the session's store of the form. The logic lives in the subsystems; this class shows it
// and passes the crew's actions on.
class SampFormWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SampFormWindow(Session& s, QWidget* parent = nullptr);
    ~SampFormWindow() override;
    SampleLogView* gridView() const { return view_; }
    QAction* menuAction(const QString& name) const;

    // The window as the printout shows it: columns fitted to their text, every box showing the
    // start of its text, and without the text cursor, the boxes' selections or the grid's
    // current cell, which belong to the crew's work on screen and not to the log. The window is
    // as it was afterwards.
    QImage printImage();

protected:
    // The title bar's close, Alt+F4 and File, Exit all come here: the window closes only when
    // the crew said Yes and the save completed or was declined. Asked while a command runs, the
    // close waits for the command's end.
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void buildMenus();
    void buildHeader(QGridLayout* grid);
    void buildStatusBar();
    void connectCommands();

    Session& s_;
    SampleLogView* view_ = nullptr;
    bool closeAsked_ = false;  // the window was asked to close while a command ran
    QHash<QString, QWidget*> headerBoxes_;  // the station header's boxes, by their names
};

}  // namespace skev
