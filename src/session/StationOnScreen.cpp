#include "session/StationOnScreen.h"

#include "session/Session.h"
#include "session/StationKey.h"

namespace skev {

StationOnScreen::Grid StationOnScreen::copy(const SampleLog& g)
{
    Grid c;
    for (int r = 0; r < g.Rows(); ++r) {
        for (int col = 0; col < g.Cols(); ++col) {
            c.text << g.text(r, col);
            c.colour << g.colour(r, col);
        }
    }
    c.row = g.row();
    c.col = g.col();
    c.rowSel = g.rowSel();
    c.colSel = g.colSel();
    return c;
}

void StationOnScreen::putBack(SampleLog& g, const Grid& c)
{
    int i = 0;
    for (int r = 0; r < g.Rows(); ++r) {
        for (int col = 0; col < g.Cols(); ++col, ++i) {
            if (i >= c.text.size())
                return;
            g.setText(r, col, c.text.at(i));
            g.setColour(r, col, c.colour.at(i));
        }
    }
    g.setCurrent(c.row, c.col);
    g.setSelectionEnd(c.rowSel, c.colSel);
}

StationOnScreen::StationOnScreen(const Session& s)
    : main_(copy(s.frmSampForm.SampleLog)),
      partner_(copy(s.frmNIVO.SampleLog)),
      header_(s.frmSampForm.controls.states()),
      partnerControls_(s.frmNIVO.controls.states()),
      key_(stationKey(s)),
      slogPath_(s.SlogPath),
      loadMode_(s.LoadMode),
      spareFlask_(s.SpareFlask),
      o2DrawStart_(s.O2DrawStart),
      o2DrawEnd_(s.O2DrawEnd),
      uploadTime_(s.UploadTime),
      eventDate_(s.EventDate),
      logData_(s.LogData),
      slogData_(s.SlogData),
      staInfo_(s.StaInfo),
      flaskList_(s.FlaskList),
      bottleCount_(s.BottleCount),
      nBottles_(s.NBottles),
      createdBottles_(s.CreatedBottles),
      logSaved_(s.LogSaved),
      slogFound_(s.SlogFound),
      baseLogLoaded_(s.BaseLogLoaded),
      baseFileFound_(s.BaseFileFound),
      navPositionRead_(s.NavPositionRead),
      nivoLoaded_(s.frmNIVO.loaded)
{
}

void StationOnScreen::restore(Session& s) const
{
    setStationKey(s, key_);
    s.SlogPath = slogPath_;
    s.LoadMode = loadMode_;
    s.SpareFlask = spareFlask_;
    s.O2DrawStart = o2DrawStart_;
    s.O2DrawEnd = o2DrawEnd_;
    s.UploadTime = uploadTime_;
    s.EventDate = eventDate_;
    s.LogData = logData_;
    s.SlogData = slogData_;
    s.StaInfo = staInfo_;
    s.FlaskList = flaskList_;
    s.BottleCount = bottleCount_;
    s.NBottles = nBottles_;
    s.CreatedBottles = createdBottles_;
    s.SlogFound = slogFound_;
    s.BaseLogLoaded = baseLogLoaded_;
    s.BaseFileFound = baseFileFound_;
    s.NavPositionRead = navPositionRead_;
    s.frmNIVO.loaded = nivoLoaded_;
    putBack(s.frmSampForm.SampleLog, main_);
    putBack(s.frmNIVO.SampleLog, partner_);
    s.frmSampForm.controls.restore(header_);
    s.frmNIVO.controls.restore(partnerControls_);
    // Last, so nothing the restore does can leave the saved state other than it was.
    s.LogSaved = logSaved_;
}

}  // namespace skev
