#pragma once
#include <functional>

class QComboBox;

namespace skev {

struct Session;

// Runs the rule, as one command, each time the crew makes a choice in the editable box: a pick
// in its list (from the drop-down, or with the arrow keys in the box) or the box's text
// confirmed with Enter. Leaving the box is no choice, although Qt's box, as it loses the focus,
// takes the list entry that its text matches and reports that as a pick.
void connectChoice(QComboBox* box, Session& s, std::function<void()> rule);

}  // namespace skev
