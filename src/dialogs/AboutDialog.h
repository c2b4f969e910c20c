#pragma once
#include <QDialog>

namespace skev {

class Prompts;

// frmAboutDIC, opened by Help, "About": the program's title, version and purpose; OK closes it,
// "&System Info..." tells the system's particulars.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Prompts& prompts, QWidget* parent = nullptr);
};

// "Version <major>.<minor>.<revision>".
QString AboutVersionLine();

// The system's particulars the "&System Info..." button tells.
QString SystemInfoText();

}  // namespace skev
