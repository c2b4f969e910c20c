#pragma once
#include <QObject>

class QKeyEvent;

namespace skev {

struct Session;
class SampFormWindow;

// Passes the crew's keys to the key rules: every key pressed anywhere in the main window
// goes first to the window's handler (Form_KeyDown, which owns F3 and F12), then the keys of
// the grid go to the grid's handler as character codes (SampleLog_KeyPress). Arrow keys move
// the grid's current cell; keys with Alt or Ctrl and Tab never reach a cell. Also runs the
// "12Btl Sampling" menu item.
class GridKeyFilter : public QObject {
    Q_OBJECT
public:
    // Watches the keys of the window and every widget in it; owned by the window.
    GridKeyFilter(Session& s, SampFormWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QObject* watched, const QKeyEvent& k);

    Session& s_;
    SampFormWindow* window_;
};

// The grid's character code of a key: the printable character, 8 for Backspace, 13 for
// Enter, 9 for Tab, 27 for Escape; -1 for keys that give none (arrows, function keys).
int gridKeyCode(int key, const QString& text);

}  // namespace skev
