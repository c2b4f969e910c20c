#pragma once
#include <QEvent>
#include <QObject>

namespace skev {

// Returns true for the crew's own input: keys, the mouse (the title bar's included),
// shortcuts, drops.
bool isUserInput(QEvent::Type type);

// While it lives, none of the program's windows takes input: clicks, keys and shortcuts are
// dropped, not queued for later, and no window but a main window can be closed (a main window
// decides itself what a close asked now means). A question asked meanwhile, a modal dialog,
// still answers. For a command that waits in the event loop, so that no other command starts
// inside it from any of the program's windows.
class InputBlock : public QObject {
public:
    InputBlock();
    ~InputBlock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace skev
