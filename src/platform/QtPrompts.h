/*
 * Shows the prompts as real dialogs, opened over one parent widget that can be changed between
 * calls.
 */
#pragma once
#include "platform/Prompts.h"

class QWidget;

namespace skev {

// QMessageBox and QFileDialog behind the prompt interface.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> openFile(const QString& folder, const QString& pattern) override;

private:
    // Not owned; it must stay valid while dialogs use it.
    QWidget* parent_;
};

}  // namespace skev
