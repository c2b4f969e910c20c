#pragma once
#include <QString>

namespace skev {

// What became of the chlorophyll sheet in the last chlorophyll save, for the save's own status.
struct ChlSheetOutcome {
    enum class State {
        NotRun,   // no sheet was tried (the chlorophyll save was cancelled or has not run)
        Made,     // filled and saved as ChlFormPath
        NotMade,  // not saved; reason says why
    };
    State state = State::NotRun;
    QString reason;        // why the sheet was not made
    QString printProblem;  // why its print failed ("" when printed, or no print was due)

    bool made() const { return state == State::Made; }
    bool failed() const { return state == State::NotMade; }

    // What the crew is told: "Chl Form NOT made (<reason>)", or for a sheet made but not
    // printed "Chl Form NOT printed (<problem>)"; "" when all went well or no sheet was tried.
    QString notice() const
    {
        if (state == State::NotMade)
            return QStringLiteral("Chl Form NOT made (") + reason + QLatin1Char(')');
        if (state == State::Made && !printProblem.isEmpty())
            return QStringLiteral("Chl Form NOT printed (") + printProblem + QLatin1Char(')');
        return QString();
    }
};

}  // namespace skev
