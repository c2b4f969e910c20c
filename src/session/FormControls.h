#pragma once
#include "session/ControlNames.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

// The state of a form's controls (text boxes, combo boxes, buttons, option and check boxes,
// status panels, menu items), keyed by the control's name ("Text1(0)", "Combo1(4)",
// "Command1(1)", "mnuBtl12", "StatusBar1.Panel(1)", "Caption" for the window caption).
// The subsystems work on this store; a window binds its widgets to it by the same names.
namespace skev {

struct ControlState {
    QString text;        // box text, button or check caption, panel text
    QStringList items;   // combo box list
    bool enabled = true;
    bool visible = true;
    bool checked = false;  // check box, option button, menu check mark
    QString toolTip;
    bool operator==(const ControlState&) const = default;
};

class FormControls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString text(const QString& name) const { return value(name).text; }
    QStringList items(const QString& name) const { return value(name).items; }
    bool isEnabled(const QString& name) const { return value(name).enabled; }
    bool isVisible(const QString& name) const { return value(name).visible; }
    bool isChecked(const QString& name) const { return value(name).checked; }
    QString toolTip(const QString& name) const { return value(name).toolTip; }
    // A debug build stops at a read of an undeclared name as at a change (see declare()): a
    // misspelt name would quietly read an empty control.
    ControlState value(const QString& name) const
    {
        checkDeclared(name);
        return controls_.value(name);
    }

    void setText(const QString& name, const QString& text);
    // A design text: set only while the control has never been set, so it never overwrites
    // what a load step or the crew put there.
    void setTextIfUnset(const QString& name, const QString& text)
    {
        checkDeclared(name);
        if (!controls_.contains(name))
            setText(name, text);
    }
    void setItems(const QString& name, const QStringList& items);
    void addItem(const QString& name, const QString& item);
    void clearItems(const QString& name);
    void setEnabled(const QString& name, bool on);
    void setVisible(const QString& name, bool on);
    void setChecked(const QString& name, bool on);
    void setToolTip(const QString& name, const QString& tip);
    // Selects one option button of a group ("Option1", 3 buttons): the others are unchecked.
    void selectOption(const QString& group, int index, int count);
    int selectedOption(const QString& group, int count) const;  // -1 when none

    QStringList names() const { return controls_.keys(); }

    // The label the crew knows a box by, as its window shows it; the control's name until a
    // window has told it.
    QString label(const QString& name) const { return labels_.value(name, name); }
    void setLabel(const QString& name, const QString& label) { labels_.insert(name, label); }

    // The names the form's design gives its controls. A debug build stops at a change to a
    // control of any other name, where a misspelt name would quietly make a control of its own.
    void declare(const QString& name) { declared_.insert(name); }
    void declare(const QString& base, int count);  // base(0) .. base(count - 1)
    bool isDeclared(const QString& name) const { return declared_.contains(name); }

    // Every control's state at once, and putting such a copy back exactly: each control whose
    // state differs is told, one first set after the copy was taken is unset again; the
    // pseudo-control "Form" (the window shown or not) is left as it is.
    using States = QHash<QString, ControlState>;
    States states() const { return controls_; }
    void restore(const States& states);

    // Set by a window when the crew changes a control, so no change signal goes back to it.
    void setTextFromUser(const QString& name, const QString& text);
    void setCheckedFromUser(const QString& name, bool on);

signals:
    void changed(const QString& name);
    void userEdited(const QString& name);

private:
    void checkDeclared(const QString& name) const;
    ControlState& control(const QString& name)
    {
        checkDeclared(name);
        return controls_[name];
    }

    QHash<QString, ControlState> controls_;
    QHash<QString, QString> labels_;
    QSet<QString> declared_;
};

QString indexed(const QString& base, int index);  // indexed("Text1", 0) == "Text1(0)"

}  // namespace skev
