/*
 * Keeps the state of a form's controls by name and signals each change to whoever listens. Setters
 * used by the program emit changed, while the two for the crew's input emit userEdited, so a
 * window is not answered with its own edit. Texts are compared before they are stored; the other
 * setters emit even when the value is the same.
 */
#include "session/FormControls.h"

namespace skev {

QString indexed(const QString& base, int index)
{
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void FormControls::declare(const QString& base, int count)
{
    for (int i = 0; i < count; ++i)
        declare(indexed(base, i));
}

void FormControls::checkDeclared(const QString& name) const
{
#ifndef NDEBUG
    if (!declared_.contains(name))
        qFatal("FormControls: \"%s\" is no control of this form's design", qPrintable(name));
#else
    Q_UNUSED(name);
#endif
}

void FormControls::setText(const QString& name, const QString& text)
{
    // control() makes the entry before the comparison, so setting an empty text on an unset
    // control emits nothing, yet setTextIfUnset will pass that control by from then on.
    ControlState& c = control(name);
    if (c.text == text)
        return;
    c.text = text;
    emit changed(name);
}

void FormControls::setTextFromUser(const QString& name, const QString& text)
{
    ControlState& c = control(name);
    if (c.text == text)
        return;
    c.text = text;
    emit userEdited(name);
}

void FormControls::setCheckedFromUser(const QString& name, bool on)
{
    control(name).checked = on;
    emit userEdited(name);
}

void FormControls::setItems(const QString& name, const QStringList& items)
{
    control(name).items = items;
    emit changed(name);
}

void FormControls::addItem(const QString& name, const QString& item)
{
    control(name).items.append(item);
    emit changed(name);
}

void FormControls::clearItems(const QString& name)
{
    control(name).items.clear();
    emit changed(name);
}

void FormControls::setEnabled(const QString& name, bool on)
{
    control(name).enabled = on;
    emit changed(name);
}

void FormControls::setVisible(const QString& name, bool on)
{
    control(name).visible = on;
    emit changed(name);
}

void FormControls::setChecked(const QString& name, bool on)
{
    control(name).checked = on;
    emit changed(name);
}

void FormControls::setToolTip(const QString& name, const QString& tip)
{
    control(name).toolTip = tip;
    emit changed(name);
}

// Buttons change one at a time in index order, so a listener may find two checked, or none,
// midway. An index outside the group, such as -1, unchecks them all.
void FormControls::selectOption(const QString& group, int index, int count)
{
    for (int i = 0; i < count; ++i)
        setChecked(indexed(group, i), i == index);
}

void FormControls::restore(const States& states)
{
    // names() returns its own list of keys, so removing entries inside the loop does not disturb
    // the walk.
    for (const QString& name : names()) {
        if (name == ctl::FormShown || states.contains(name))
            continue;
        controls_.remove(name);
        emit changed(name);
    }
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (it.key() == ctl::FormShown)
            continue;
        ControlState& c = control(it.key());
        // The whole state is compared and replaced at once, so a control that differs in several
        // fields is told once.
        if (c == it.value())
            continue;
        c = it.value();
        emit changed(it.key());
    }
}

int FormControls::selectedOption(const QString& group, int count) const
{
    // If several buttons are checked, the lowest index wins.
    for (int i = 0; i < count; ++i)
        if (isChecked(indexed(group, i)))
            return i;
    return -1;
}

}  // namespace skev
