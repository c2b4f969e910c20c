/*
 * Renders an image onto a single page, choosing the target once per call: the PDF file when the
 * environment names one, otherwise the default printer. The setting is read afresh each time, so a
 * change takes effect at the next print.
 */
#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace skev {

QString printToPdfFile()
{
    return qEnvironmentVariable("SKEV_PRINT_TO_PDF");
}

QString printToPdfFileFor(const QString& what)
{
    const QString pdf = printToPdfFile();
    if (pdf.isEmpty())
        return pdf;
    const QFileInfo info(pdf);
    // completeBaseName() drops only the last suffix: "out/a.b.pdf" with "chl" gives
    // "out/a.b-chl.pdf".
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + what + QStringLiteral(".pdf"));
}

QString printImage(const QImage& image, PageOrientation orientation)
{
    const QString pdf = printToPdfFile();
    QPrinter printer(QPrinter::HighResolution);
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QStringLiteral("No default printer is set up");
        printer.setPrinterName(info.printerName());
    }
    printer.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    printer.setColorMode(QPrinter::Color);

    QPainter painter;
    if (!painter.begin(&printer))
        return pdf.isEmpty() ? QStringLiteral("Unable to print on ") + printer.printerName()
                             : QStringLiteral("Unable to write to ") + pdf;
    const QRect page = painter.viewport();
    QSize size = image.size();
    // The tighter side decides the scale: a 1000x500 image on a 4000x6000 page becomes 4000x2000.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    // Window and viewport together do the scaling, so the image is drawn in its own pixel
    // coordinates.
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    // Ended explicitly, because a failure to finish the page shows only here.
    if (!painter.end())
        return QStringLiteral("The printer did not take the page");
    return QString();
}

}  // namespace skev
