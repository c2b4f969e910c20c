/*
 * Reads which bottles the productivity cast used and marks them in the Prodo column.
 * ReadProdoMarks turns the file into numbered marks, and MarkProdoCell writes one mark to the grid
 * it is given.
 */
#include "stationlog/ProdoMarks.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/TextFile.h"
#include "session/Session.h"

namespace skev {

std::optional<QList<ProdoMark>> ReadProdoMarks(const Session& s)
{
    constexpr int headerLines = 2, groupLines = 3;
    const QString path = s.DataPath + QStringLiteral("Prodo\\") + QStringLiteral("PRD") + s.Cast3;
    const auto lines = fileExists(path) ? readLines(path) : std::nullopt;
    if (!lines)
        return std::nullopt;
    QList<ProdoMark> marks;
    int number = 0;
    // Starts at index 4, the fifth line, then 7, 10 and so on. A file of nine lines gives two
    // groups, and its last line is ignored.
    for (qsizetype third = headerLines + groupLines - 1; third < lines->size(); third += groupLines) {
        const double bottle = numericValue(lines->at(third).left(3));
        const int row = int(bottle);
        // The comparison refuses fractions such as 3.5.
        const bool isBottle = bottle == row && isBottleRow(row);
        // The number rises even for a group without a bottle, so the third group stays "3ABC" when
        // the second names none.
        marks.append({++number, isBottle ? row : 0});
    }
    return marks;
}

bool MarkProdoCell(SampleLog& grid, const ProdoMark& mark)
{
    if (mark.row == 0)
        return false;
    grid.setColour(mark.row, ColProdo, colour::Prodo);
    grid.setText(mark.row, ColProdo, QString::number(mark.number) + QStringLiteral("ABC"));
    return true;
}

}  // namespace skev
