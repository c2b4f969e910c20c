#pragma once
#include "platform/Prompts.h"
#include <QList>
#include <QStringList>

namespace skev {

// Answers prompts from a queue and records what was asked. With the queue empty it gives the
// answer that changes least: OK, No, or Cancel.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    void answer(Answer a) { answers_.append(a); }
    void answerFile(const std::optional<QString>& path) { files_.append(path); }

    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> openFile(const QString& folder, const QString& pattern) override;

    const QList<Asked>& asked() const { return asked_; }
    QStringList texts() const;
    QStringList fileDialogs() const { return dialogs_; }  // "folder|pattern" per dialog opened
    int pendingAnswers() const { return int(answers_.size()); }
    void clear() { asked_.clear(); dialogs_.clear(); answers_.clear(); files_.clear(); }

private:
    QList<Answer> answers_;
    QList<std::optional<QString>> files_;
    QList<Asked> asked_;
    QStringList dialogs_;
};

}  // namespace skev
