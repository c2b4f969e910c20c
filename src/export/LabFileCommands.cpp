/*
 * Passes two menu commands on to the salt and oxygen writers.
 */
#include "export/LabFileCommands.h"

#include "export/O2BoxFile.h"
#include "export/SaltFile.h"

namespace skev {

void mnuSalt_Click(Session& s)
{
    SaveSaltFile(s);
}

void mnuSaveO2_Click(Session& s)
{
    SaveO2BoxFile(s);
}

}  // namespace skev
