#pragma once

namespace skev {

struct Session;

// OK of frmChangeCols opened as "Select first flask": the Flask column is filled anew from the
// chosen flask on (skipping bottles without a sample or marked CHLMAX, EXTRA or SKIP when the
// crew asks for it because the case runs short), then the dialog goes.
void frmChangeCols_OK(Session& s);

// CANCEL: the dialog goes, nothing changes.
void frmChangeCols_Cancel(Session& s);

}  // namespace skev
