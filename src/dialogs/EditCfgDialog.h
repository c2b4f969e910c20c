#pragma once
#include <QDialog>
#include <QHash>

namespace skev {

struct Session;

// frmEditCfg: 23 labelled boxes Text1(1)..Text1(23) bound to s.frmEditCfg.controls, with
// "Update/Save" (Command1(0)) and "Close Window" (Command1(1)). It follows the store's
// pseudo-control "Form"; closing it by the window's own button is "Close Window".
class EditCfgDialog : public QDialog {
    Q_OBJECT
public:
    EditCfgDialog(Session& s, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* e) override;

private:
    void updateSaveClicked();

    Session& s_;
    QWidget* updateSave_ = nullptr;
    QHash<const QObject*, int> boxLines_;  // each box's line of the file
    // The Study box was left for the Update/Save button: its new-cruise question waits for the
    // click, which a question asked in between would swallow.
    bool studyLeftForSave_ = false;
};

}  // namespace skev
