/*
 * Mirrors a form's control store in the widgets under a root and feeds the crew's input back.
 * Binding first indexes the named actions and widgets, then copies the store's present states to
 * them, and only then listens to the widgets, so the store's values win at the start. Later
 * changes of the store arrive one control name at a time through its changed signal. The target's
 * signals are blocked while it is updated, so the update is not reported back as that widget's
 * input.
 */
#include "dialogs/ControlBinder.h"

#include "session/FormControls.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>

namespace skev {

namespace {

void applyToAction(const ControlState& st, QAction* a)
{
    const QSignalBlocker block(a);
    a->setChecked(st.checked);
    a->setEnabled(st.enabled);
    a->setVisible(st.visible);
}

void applyToWidget(const ControlState& st, QWidget* w)
{
    const QSignalBlocker block(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // setText puts the cursor at the end and clears the undo history, so an equal text is left
        // alone.
        if (e->text() != st.text)
            e->setText(st.text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList current;
        for (int i = 0; i < c->count(); ++i)
            current << c->itemText(i);
        if (current != st.items) {
            c->clear();
            c->addItems(st.items);
        }
        // An editable box can show a text that is not in its list; a fixed one gets index -1 for
        // it and shows no choice.
        if (c->isEditable())
            c->setEditText(st.text);
        else
            c->setCurrentIndex(c->findText(st.text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // An empty store text keeps the caption the button was built with, whereas a label is
        // emptied by it.
        if (!st.text.isEmpty())
            b->setText(st.text);
        if (b->isCheckable())
            b->setChecked(st.checked);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(st.text);
    }
    w->setEnabled(st.enabled);
    if (!w->isWindow())
        w->setVisible(st.visible);
    if (!st.toolTip.isEmpty())
        w->setToolTip(st.toolTip);
}

// The form's named actions and widgets, found once: a status or control change looks its
// widget up here instead of searching the whole window. An action wins over a widget of the
// same name (a menu and its menu bar entry), and of two widgets the one a search by name finds
// first.
class NameMap {
public:
    explicit NameMap(QWidget* root)
    {
        // The order gives actions precedence: add() skips a name that is already in the table.
        add<QAction>(root);
        add<QWidget>(root);
    }
    QObject* find(const QString& name) const { return objects_.value(name); }

private:
    template <typename T>
    void add(QObject* parent)
    {
        // A search by name looks at all of an object's children before their children.
        const QObjectList& children = parent->children();
        for (QObject* child : children)
            if (qobject_cast<T*>(child) && !child->objectName().isEmpty()
                && !objects_.contains(child->objectName()))
                objects_.insert(child->objectName(), child);
        // Every child is entered, even a nameless one or one of another type, because named
        // objects may lie below it.
        for (QObject* child : children)
            add<T>(child);
    }
    // A guarded pointer turns null when its object is destroyed; find() then gives null, as for an
    // unknown name, and apply() does nothing.
    QHash<QString, QPointer<QObject>> objects_;
};

void apply(FormControls& controls, QWidget* root, const NameMap& names, const QString& name)
{
    const ControlState st = controls.value(name);
    if (name == ctl::Caption) {
        root->window()->setWindowTitle(st.text);
        return;
    }
    QObject* o = names.find(name);
    if (auto* a = qobject_cast<QAction*>(o))
        applyToAction(st, a);
    else if (auto* w = qobject_cast<QWidget*>(o))
        applyToWidget(st, w);
}

void listen(FormControls& controls, QWidget* w)
{
    const QString name = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // textEdited comes from the crew's edits, not from setText; the combo box and toggled
        // signals below fire for both and rely on the blocking in applyToWidget.
        QObject::connect(e, &QLineEdit::textEdited, &controls,
                         [&controls, name](const QString& t) { controls.setTextFromUser(name, t); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QObject::connect(c, &QComboBox::currentTextChanged, &controls,
                         [&controls, name](const QString& t) { controls.setTextFromUser(name, t); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
        QObject::connect(b, &QAbstractButton::toggled, &controls,
                         [&controls, name](bool on) { controls.setCheckedFromUser(name, on); });
    }
}

}  // namespace

void BindControls(FormControls& controls, QWidget* root)
{
    auto names = std::make_shared<const NameMap>(root);
    for (const QString& name : controls.names())
        apply(controls, root, *names, name);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            listen(controls, w);
    // With root as context the connection ends when root is destroyed; the lambda's shared pointer
    // keeps the name table alive until then.
    QObject::connect(&controls, &FormControls::changed, root,
                     [&controls, root, names](const QString& name) {
                         apply(controls, root, *names, name);
                     });
}

}  // namespace skev
