#include "dialogs/ControlBinder.h"

#include "common/StorableText.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/FormControls.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <QWidget>

#include <memory>
#include <functional>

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

// The form's named actions and widgets, found once: a status or control change looks its
// widget up here instead of searching the whole window. An action wins over a widget of the
// same name (a menu and its menu bar entry), and of two widgets the one a search by name finds
// first.
class NameMap {
public:
    explicit NameMap(QWidget* root)
    {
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
        for (QObject* child : children)
            add<T>(child);
    }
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

// Refuses an edit that brings in a character the files cannot store; the crew is told once
// the key or paste is handled, so no box comes up in the middle of the edit.
class StorableTextValidator : public QValidator {
public:
    StorableTextValidator(std::function<void()> tell, QObject* parent)
        : QValidator(parent), tell_(std::move(tell))
    {
    }

    State validate(QString& input, int&) const override
    {
        if (isStorableText(input))
            return Acceptable;
        if (!telling_) {
            telling_ = true;
            auto* self = const_cast<StorableTextValidator*>(this);
            QMetaObject::invokeMethod(self, [self] {
                self->telling_ = false;
                self->tell_();
            }, Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    std::function<void()> tell_;
    mutable bool telling_ = false;
};

// The name the crew knows a box by: its accessible label, else the text of the label that
// points at it.
QString boxLabel(QWidget* w, QWidget* root)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->buddy() == w && !l->text().trimmed().isEmpty())
            return l->text().remove(QLatin1Char('&')).trimmed();
    return w->objectName();
}

void guardTypedText(FormControls& controls, QWidget* root, QWidget* w, Prompts& prompts)
{
    auto* validator = new StorableTextValidator(
        [&prompts, w, root] {
            prompts.ask(UnstorableTextMessage(QStringLiteral("The text typed into \"%1\"")
                                                  .arg(boxLabel(w, root)),
                                              QStringLiteral("the program's files"))
                            + QStringLiteral(" The box keeps what it held before."),
                        QStringLiteral("Character not allowed"), Buttons::Ok, Icon::Warning);
        },
        w);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setValidator(validator);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setValidator(validator);
    controls.setLabel(w->objectName(), boxLabel(w, root));
}

void listen(FormControls& controls, QWidget* root, QWidget* w, Prompts& prompts)
{
    const QString name = w->objectName();
    auto* combo = qobject_cast<QComboBox*>(w);
    if (qobject_cast<QLineEdit*>(w) || (combo && combo->isEditable()))
        guardTypedText(controls, root, w, prompts);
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

void BindControls(FormControls& controls, QWidget* root, Prompts& prompts)
{
    auto names = std::make_shared<const NameMap>(root);
    for (const QString& name : controls.names())
        apply(controls, root, *names, name);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            listen(controls, root, w, prompts);
    QObject::connect(&controls, &FormControls::changed, root,
                     [&controls, root, names](const QString& name) {
                         apply(controls, root, *names, name);
                     });
}

}  // namespace skev
