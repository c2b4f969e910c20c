/*
 * Plays the user in tests: each box or file dialog is recorded, then answered at once from the
 * front of its own queue.
 */
#include "support/ScriptedPrompts.h"

namespace skev {

Answer ScriptedPrompts::ask(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    asked_.append(Asked{text, title, buttons, icon});
    if (whileAsking_)
        whileAsking_(text);
    // Checked after the callback has run, so whileAsking_ can still queue the answer to this very
    // box.
    if (answers_.isEmpty())
        return leastChangingAnswer(buttons);
    return answers_.takeFirst();
}

std::optional<QString> ScriptedPrompts::openFile(const QString& folder, const QString& pattern)
{
    dialogs_.append(folder + QLatin1Char('|') + pattern);
    if (files_.isEmpty())
        return std::nullopt;
    return files_.takeFirst();
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    out.reserve(asked_.size());
    for (const Asked& a : asked_)
        out.append(a.text);
    return out;
}

}  // namespace skev
