/*
 * Fills the Flask column of the main grid from an O2 case file in the program folder.
 * AssignO2Flasks turns the case text into a file name, reads the file into the session's FlaskList
 * (entry 1 is the first counting line) and then picks one of three ways to hand the flasks out.
 * The by-type way reads FlaskList too, so the list must be filled before AssignFlasksByType runs.
 * Both entry points write to bottles that have a sample number and pass over the others.
 */
#include "stationlog/O2Flasks.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"

#include <cmath>
#include <cstdlib>

namespace skev {

namespace {

constexpr int kMaxFlasks = 24;
// A template may hold up to 24 depths, but only its first twelve are matched against bottles.
constexpr int kTemplateDepthsUsed = 12;

void reportMissing(Session& s, const QString& path)
{
    s.prompts.message(QStringLiteral("Flask file ") + path + QStringLiteral(" not found."));
}

// The lines that count (not blank once trimmed), as read; false when the file cannot be read.
bool countingLines(const QString& path, QStringList& out)
{
    const auto lines = readLines(path);
    if (!lines)
        return false;
    out.clear();
    for (const QString& line : *lines)
        if (!trimBlanks(line).isEmpty())
            out.append(line);
    return true;
}

// A bottle counts as sampled when its Sample cell holds text; a row without it gets no flask.
bool sampled(const SampleLog& g, int row)
{
    return !g.text(row, ColSample).isEmpty();
}

// A whole number of metres from a template line; false when the line holds no number.
bool templateDepth(const QString& line, int& depth)
{
    bool ok = false;
    const double v = trimBlanks(line).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    depth = roundHalfEven(v);
    return true;
}

}  // namespace

// The text is compared whole and untrimmed: "3a" and "03A" give O2Case03A.txt, "3 cont'd" and "03"
// give O2Case03.txt, but a bare "3" matches nothing and gives the empty text.
QString O2CaseFileName(const QString& caseText)
{
    for (int n = 1; n <= 6; ++n) {
        const QString num = QString::number(n);
        const QString two = QLatin1Char('0') + num;
        for (QChar letter : {QLatin1Char('A'), QLatin1Char('B')}) {
            const QString lower = QString(letter).toLower();
            if (caseText == num + letter || caseText == num + lower || caseText == two + letter
                || caseText == two + lower)
                return QStringLiteral("O2Case") + two + letter + QStringLiteral(".txt");
        }
        if (caseText == num + QStringLiteral(" cont'd") || caseText == two)
            return QStringLiteral("O2Case") + two + QStringLiteral(".txt");
    }
    return QString();
}

void AssignO2Flasks(Session& s, const QString& caseText)
{
    SampleLog& g = s.grid();
    g.setCurrent(g.row(), ColFlask);

    const QString name = O2CaseFileName(caseText);
    const QString path = s.ProgramPath + name;
    if (!s.O2CaseChosen)
        return;
    // A case outside the table names the program folder alone: reported like a missing file.
    if (name.isEmpty() || !fileExists(path)) {
        reportMissing(s, path);
        return;
    }

    QStringList lines;
    if (!countingLines(path, lines))
        return;
    // More flasks than bottles is no case file: nothing goes to the grid.
    int count = 0;
    for (const QString& line : lines) {
        if (count == kMaxFlasks)
            return;
        s.FlaskList.set(++count, line);
    }

    // The text has matched the table by now, so three forms remain: with a letter ("1A"), two
    // digits ("03") or continued ("3 cont'd"). The letter test comes first because "1A" is two
    // characters long as well.
    const QString c = caseText;
    const QString cu = upper(c);
    if ((cu.contains(QLatin1Char('A')) || cu.contains(QLatin1Char('B')))
        && !c.contains(QLatin1String("con"))) {
        AssignFlasksByType(s);
    } else if (trimBlanks(c).size() == 2) {
        // Flask and row go by position: with row 4 unsampled, row 5 still gets flask 5 and flask 4
        // stays unused.
        for (int r = kFirstBottleRow; r <= count; ++r)
            if (sampled(g, r))
                g.setText(r, ColFlask, s.FlaskList[r]);
    } else {
        // A continued case: the crew picks the flask the station starts with.
        FormControls& f = s.frmChangeCols.controls;
        // The option controls count from 0 and FlaskList from 1, hence the shift by one.
        for (int i = 0; i < count; ++i)
            f.setText(indexed(ctl::changeCols::FlaskOptions, i), s.FlaskList[i + 1]);
        f.setVisible(ctl::changeCols::HiddenFrame, false);
        f.setVisible(ctl::changeCols::FlaskFrame, true);
        s.frmChangeCols.loaded = true;
        f.setText(ctl::Caption, QStringLiteral("Select first flask"));
        s.frmChangeCols.show();
    }
}

void AssignFlasksByType(Session& s)
{
    SampleLog& g = s.grid();
    const QString t = trimBlanks(s.header().text(ctl::TypeCombo));
    if (t.size() != 1)
        return;

    // Up to twelve bottles need no depths: row r gets flask r, and an unsampled row leaves its
    // flask out.
    if (s.BottleCount < 13) {
        for (int r = kFirstBottleRow; r <= s.BottleCount; ++r)
            if (sampled(g, r))
                g.setText(r, ColFlask, s.FlaskList[r]);
        return;
    }

    // Without its depth template a long cast cannot be matched; the flasks on screen stay.
    const double typeValue = numericValue(t);
    QString templatePath = s.ProgramPath;
    if (typeValue == 1 || typeValue == 2 || typeValue == 3)
        templatePath += QStringLiteral("Type") + QString::number(int(typeValue))
                        + QStringLiteral(".txt");
    if (templatePath == s.ProgramPath || !fileExists(templatePath)) {
        reportMissing(s, templatePath);
        return;
    }
    QStringList lines;
    if (!countingLines(templatePath, lines))
        return;
    // Entry 0 stays unused so that template depth n pairs with FlaskList[n]. The count is tested
    // before order[k + 1] is touched, which keeps a 25th line from being written past the array; a
    // long or unreadable template returns before any cell changes.
    int order[kMaxFlasks + 1] = {};
    int k = 0;
    for (const QString& line : lines) {
        if (k == kMaxFlasks || !templateDepth(line, order[k + 1]))
            return;
        ++k;
    }

    // lastDepth is the depth of the last bottle given a flask. m is the template position of the
    // last sampled bottle, or 13 when that bottle matched no depth.
    int lastDepth = 0;
    int m = 0;
    for (int r = kFirstBottleRow; r <= s.BottleCount && r <= kLastBottleRow; ++r) {
        const QString comment = upper(g.text(r, ColBtlComments));
        const bool mistrip = comment.contains(QLatin1String("MISTRIP"))
                             || comment.contains(QLatin1String("NO SAMP"));
        // A mistripped bottle makes the flask after position m the spare: after a match at
        // position 4 it is flask 5. This runs before the sample test, so a mistrip without a
        // sample number counts too. These rows and the "ONLY" rows keep the flask cell they had.
        if (mistrip || comment.contains(QLatin1String("ONLY"))) {
            if (mistrip)
                s.SpareFlask = s.FlaskList[m + 1];
            continue;
        }
        if (!sampled(g, r))
            continue;
        const int depth = roundHalfEven(numericValue(g.text(r, ColDepth)));
        // Emptied first, so a bottle that matches no template depth ends without a flask.
        g.setText(r, ColFlask, QString());
        m = kTemplateDepthsUsed + 1;
        for (int n = 1; n <= kTemplateDepthsUsed; ++n) {
            // A match allows 1 m either way, and a bottle within 1 m of the last one flasked gets
            // none. With a template depth of 100, bottles at 100 and then 101 m give the flask to
            // the first and leave the second empty.
            if (std::abs(order[n] - depth) <= 1 && std::abs(depth - lastDepth) > 1) {
                g.setText(r, ColFlask, s.FlaskList[n]);
                lastDepth = depth;
                m = n;
                break;
            }
        }
    }
}

}  // namespace skev
