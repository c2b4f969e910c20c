/*
 * Asks what to do with an existing file and turns the button pressed into the writer's choice.
 */
#include "export/OverwriteQuestion.h"

#include "platform/Prompts.h"

namespace skev {

Overwrite AskOverwriteOrAppend(Prompts& prompts, const QString& path)
{
    switch (prompts.ask(path + QStringLiteral(" exists! Do you want to overwrite? Y/N/Cancel (No will append)"),
                        QStringLiteral("File(s) Exist!"), Buttons::YesNoCancel)) {
    case Answer::Yes:
        return Overwrite::Replace;
    case Answer::Cancel:
        return Overwrite::Cancel;
    // No lands here, and the old content stays.
    default:
        return Overwrite::Append;
    }
}

}  // namespace skev
