#pragma once
#include <functional>

class QObject;

namespace skev {

struct Form;

// Builds the window of a form that starts hidden the first time the program shows the form,
// not at start-up. build makes the window, which takes the form's store as it stands then
// and shows itself; the form's later changes go to that window alone. Nothing is built once
// context is gone.
void BuildWhenShown(Form& form, QObject* context, std::function<void()> build);

}  // namespace skev
