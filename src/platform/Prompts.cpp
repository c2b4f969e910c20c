/*
 * Picks a fallback reply per button set, preferring Cancel, then No, and Ok only when alone.
 */
#include "platform/Prompts.h"

namespace skev {

Answer leastChangingAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    }
    return Answer::Ok;
}

}  // namespace skev
