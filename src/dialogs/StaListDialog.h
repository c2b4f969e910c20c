#pragma once
#include <QDialog>

class QTableView;

namespace skev {

struct Session;

// frmStaList: the station table (grid msfStalst) with an "Exit" button and a "&Close Form" menu.
// It follows the store's pseudo-control "Form": shown by "Display Sta List", hidden on close.
class StaListDialog : public QDialog {
    Q_OBJECT
public:
    StaListDialog(Session& s, QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void applyWidths();
    Session& s_;
    QTableView* grid_ = nullptr;
};

}  // namespace skev
