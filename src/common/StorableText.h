#pragma once
#include <QString>

namespace skev {

// What the crew is told of a text that holds a character the program's files cannot store
// (isStorableText): `what` names where the text is ("\"Study:\"", "The text typed into
// \"Line\""), `files` where it was going.
QString UnstorableTextMessage(const QString& what, const QString& files);

}  // namespace skev
