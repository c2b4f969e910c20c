#pragma once
#include <QString>

class QImage;

namespace skev {

// The printed sample log: an image of a window on one page of the default printer, in colour.
// When the environment setting SKEV_PRINT_TO_PDF names a file, the page goes to that PDF file
// instead (machines without a printer, tests).
enum class PageOrientation { Portrait = 1, Landscape = 2 };

// Prints an image scaled to fit the page. The empty text when the page was printed, else what
// went wrong (no printer, the file or printer could not be opened).
QString printImage(const QImage& image, PageOrientation orientation);

// The PDF file prints go to ("" when they go to the printer).
QString printToPdfFile();

// The PDF file for another kind of print, beside the window's: "<folder>/<name>-<what>.pdf"
// for SKEV_PRINT_TO_PDF "<folder>/<name>.pdf" ("" when prints go to the printer).
QString printToPdfFileFor(const QString& what);

}  // namespace skev
