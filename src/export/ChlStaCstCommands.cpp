#include "export/ChlStaCstCommands.h"

#include "export/ChlFile.h"
#include "export/StaCstFile.h"
#include "session/Session.h"

namespace skev {

void mnuSaveChl_Click(Session& s)
{
    // The office may take minutes: panel 1 says what is under way, in place of whatever an
    // earlier save left there. Once done it keeps only what this save had to tell.
    s.setStatus(kSavingChlStatus);
    SaveChlFile(s);
    if (s.status() == kSavingChlStatus)
        s.setStatus(QString());
}

void mnustacst_Click(Session& s)
{
    SaveStaCst(s);
}

}  // namespace skev
