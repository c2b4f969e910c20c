#pragma once

class QWidget;

namespace skev {

class FormControls;
class Prompts;

// Keeps the widgets under root that carry a control's name in step with the form's control
// store: the store is changed by the program, the widgets by the crew. What the crew types
// into a box goes into files: an edit that would bring in a character the files cannot store
// is refused (the box keeps its text) and prompts tells the crew, naming the box by its label.
// The store learns each box's label.
void BindControls(FormControls& controls, QWidget* root, Prompts& prompts);

}  // namespace skev
