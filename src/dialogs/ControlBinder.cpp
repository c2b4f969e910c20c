#include "dialogs/ControlBinder.h"

#include "session/FormControls.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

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
        if (c->isEditable())
            c->setEditText(st.text);
        else
            c->setCurrentIndex(c->findText(st.text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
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

void apply(FormControls& controls, QWidget* root, const QString& name)
{
    const ControlState st = controls.value(name);
    if (name == ctl::Caption) {
        root->window()->setWindowTitle(st.text);
        return;
    }
    if (auto* a = root->findChild<QAction*>(name))
        applyToAction(st, a);
    else if (auto* w = root->findChild<QWidget*>(name))
        applyToWidget(st, w);
}

void listen(FormControls& controls, QWidget* w)
{
    const QString name = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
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
    for (const QString& name : controls.names())
        apply(controls, root, name);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            listen(controls, w);
    QObject::connect(&controls, &FormControls::changed, root,
                     [&controls, root](const QString& name) { apply(controls, root, name); });
}

}  // namespace skev
