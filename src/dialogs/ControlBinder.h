#pragma once

class QWidget;

namespace skev {

class FormControls;

// Keeps the widgets under root that carry a control's name in step with the form's control
// store: the store is changed by the program, the widgets by the crew.
void BindControls(FormControls& controls, QWidget* root);

}  // namespace skev
