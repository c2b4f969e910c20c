/*
 * Joins two phrases from the caller, unchanged, into one message, so the first must open a
 * sentence.
 */
#include "common/StorableText.h"

namespace skev {

QString UnstorableTextMessage(const QString& what, const QString& files)
{
    return what + QStringLiteral(" holds a character that ") + files
        + QStringLiteral(" cannot store; use letters, digits and signs of Western European text "
                         "only.");
}

}  // namespace skev
