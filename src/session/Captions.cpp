/*
 * Gives the main window and the NIVO form captions built on one base text, so they differ only in
 * their endings.
 */
#include "session/Captions.h"

#include "session/Session.h"

namespace skev {

namespace {

void setCaptions(Session& s, const QString& base)
{
    s.header().setText(ctl::Caption, base + QStringLiteral(" Sample Log"));
    s.frmNIVO.controls.setText(ctl::Caption, base + QStringLiteral(" NIVO Sample Log"));
}

}  // namespace

void SetStationCaptions(Session& s)
{
    const FormControls& h = s.header();
    setCaptions(s, s.ProjectName + QLatin1Char(' ') + s.CruiseId + QStringLiteral(": Sta ")
                       + h.text(ctl::LineCombo) + QStringLiteral("  ")
                       + h.text(ctl::StaCombo));
}

void SetCaptionsFromStationHeader(Session& s)
{
    // The cruise comes from the header, not s.CruiseId, and one space parts line and station
    // instead of two.
    setCaptions(s, s.ProjectName + QLatin1Char(' ') + s.StaInfo[1] + QStringLiteral(": Sta ")
                       + s.StaInfo[3] + QLatin1Char(' ') + s.StaInfo[4]);
}

}  // namespace skev
