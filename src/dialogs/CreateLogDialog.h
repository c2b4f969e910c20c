#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace skev {

struct Session;

// frmCreateLog, "Create Sample Log": shows the session's store s.frmCreateLog without blocking
// the main window; it appears when the store's form is shown and goes when it is hidden. The
// logic is in stationlog/ManualLog.
class CreateLogDialog : public QDialog {
    Q_OBJECT
public:
    explicit CreateLogDialog(Session& s, QWidget* parent = nullptr);
    ~CreateLogDialog() override;

protected:
    void reject() override;  // closing the window is Cancel

private:
    void follow(const QString& name);
    Session& s_;
    QPlainTextEdit* instructions_ = nullptr;
};

}  // namespace skev
