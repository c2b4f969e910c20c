/*
 * Copies the station's state, both grids and both control stores when built, and writes them all
 * back in restore. Only the StationState part of Session is kept; its other fields, such as
 * SaltCounter, stay as they are at the time of the restore.
 */
#include "session/StationOnScreen.h"

#include "session/Session.h"

namespace skev {

// Cells are stored row by row in one flat list; putBack must walk them in the same order.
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
            // A copy with fewer cells than the grid ends here, before the cursor and selection are
            // touched.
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
    : station_(s.station()),
      main_(copy(s.frmSampForm.SampleLog)),
      partner_(copy(s.frmNIVO.SampleLog)),
      header_(s.frmSampForm.controls.states()),
      partnerControls_(s.frmNIVO.controls.states()),
      nivoLoaded_(s.frmNIVO.loaded)
{
}

void StationOnScreen::restore(Session& s) const
{
    // This flag belongs to the form, not to StationState, so it is kept separately.
    s.frmNIVO.loaded = nivoLoaded_;
    putBack(s.frmSampForm.SampleLog, main_);
    putBack(s.frmNIVO.SampleLog, partner_);
    s.frmSampForm.controls.restore(header_);
    s.frmNIVO.controls.restore(partnerControls_);
    // Last, so nothing the grids and controls set off can leave the saved state, or any other
    // of the station's own, other than it was.
    s.station() = station_;
}

}  // namespace skev
