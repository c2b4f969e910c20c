#pragma once
#include <QMainWindow>

class QAction;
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
    SampleLogView* gridView() const { return view_; }
    QAction* menuAction(const QString& name) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void buildMenus();
    void buildHeader(QGridLayout* grid);
    void buildStatusBar();
    void connectCommands();

    Session& s_;
    SampleLogView* view_ = nullptr;
};

}  // namespace skev
