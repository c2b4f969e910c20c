/*
 * Checks that the program path names an existing file, then passes its URL to the opener kept in a
 * function-local static, or to the desktop.
 */
#include "platform/Help.h"

#include "platform/Paths.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace skev {

namespace {

UrlOpener& opener()
{
    static UrlOpener open;
    return open;
}

}  // namespace

void setUrlOpener(UrlOpener open)
{
    opener() = std::move(open);
}

bool openHelpPage(const QString& programPath)
{
    const QString file = nativePath(programPath);
    // A folder of that name fails here too.
    if (!QFileInfo(file).isFile())
        return false;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace skev
