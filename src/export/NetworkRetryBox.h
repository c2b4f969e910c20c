#pragma once
#include "platform/Prompts.h"

#include <QString>

namespace skev {

// The per-station writers' box for a data path that cannot be written: Retry tries the same
// path again, Cancel writes to the local folder instead.
inline Answer AskNetworkRetry(Prompts& prompts, const QString& path)
{
    return prompts.ask(QStringLiteral("Unable to write to ") + path + QStringLiteral(". ")
                           + QStringLiteral("Fix network path (re-login) then select Retry; "
                                            "Cancel will write locally"),
                       QStringLiteral("Fix network path then retry"), Buttons::RetryCancel,
                       Icon::Critical);
}

// The same box in the wording of the save sequence's own files and the O2 box file
// ("(ie re-login)").
inline Answer AskNetworkRetryIe(Prompts& prompts, const QString& path)
{
    return prompts.ask(QStringLiteral("Unable to write to ") + path + QStringLiteral(". ")
                           + QStringLiteral("Fix network path (ie re-login) then select Retry; "
                                            "Cancel will write locally"),
                       QStringLiteral("Fix network path then retry"), Buttons::RetryCancel,
                       Icon::Critical);
}

}  // namespace skev
