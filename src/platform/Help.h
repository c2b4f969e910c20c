#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace skev {

// The browser help page, in the program's own path form.
inline const QString kHelpPage = QStringLiteral("C:\\SKEV\\help2012\\module_1.htm");

// Opens a local page in the desktop's browser: the program path is mapped to a native file and
// handed to the desktop as a file URL, never to a shell. Returns false when the page is
// missing or the desktop could not open it.
bool openHelpPage(const QString& programPath = kHelpPage);

// For tests: what opens a URL (the desktop's handler by default); an empty function restores it.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

}  // namespace skev
