#pragma once
#include "platform/Prompts.h"
#include <QList>
#include <QStringList>
#include <functional>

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
    // Runs while each box is up, before it is answered: what the files on disk hold then is
    // what a crash at that box would leave.
    void whileAsking(std::function<void(const QString& text)> look) { whileAsking_ = std::move(look); }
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
    std::function<void(const QString&)> whileAsking_;
};

}  // namespace skev
