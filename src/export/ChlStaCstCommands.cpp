#include "export/ChlStaCstCommands.h"

#include "export/ChlFile.h"
#include "export/StaCstFile.h"

namespace skev {

void mnuSaveChl_Click(Session& s)
{
    SaveChlFile(s);
}

void mnustacst_Click(Session& s)
{
    SaveStaCst(s);
}

}  // namespace skev
