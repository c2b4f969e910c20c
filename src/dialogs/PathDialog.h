#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

namespace skev {

struct Session;

// frmPath, "New Data Path": a drive list, a folder list (".." goes up, a double-click or Enter
// opens a folder) and the folder's base logs, over the session's store s.frmPath. It appears
// when the store's form is shown; the logic is in stationlog/PathPicker.
class PathDialog : public QDialog {
    Q_OBJECT
public:
    explicit PathDialog(Session& s, QWidget* parent = nullptr);

protected:
    void reject() override;  // closing the window is Cancel

private:
    void follow(const QString& name);
    void fillList(QListWidget* list, const QStringList& items, const QString& current);
    Session& s_;
    QComboBox* drives_ = nullptr;
    QLabel* folder_ = nullptr;
    QListWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
};

}  // namespace skev
