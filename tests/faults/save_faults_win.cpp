// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_reason_win.h"
#include "save_faults.h"

#include <windows.h>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// The one name makes both the path inside the scratch folder and the expected message, so its
// letter case has to survive the save: Aux.log expects "Cannot save Aux.log: ...". The lambda
// keeps only the pointer, so name must outlive the returned case, as a string literal does.
SaveFault deviceName(const char* caseName, const char* name)
{
    return SaveFault{caseName, SaveRunner::ThisProcess,
                     [name](const ScratchFolder& d) { return d.path() / name; },
                     std::string("Cannot save ") + name +
                         ": Windows keeps this name for a device."};
}

} // namespace

std::vector<SaveFault> systemSaveFaults()
{
    return {
        SaveFault{"over_a_read_only_file", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) {
                      const fs::path made = d.write("theirs.txt", "the old contents\r\n");
                      // With no write permission left, Windows marks the file read-only, so this
                      // has to follow the write above.
                      fs::permissions(made, fs::perms::owner_read);
                      return made;
                  },
                  "Cannot save theirs.txt: it is read-only."},
        deviceName("device_con_txt", "con.txt"),
        deviceName("device_LPT1", "LPT1"),
        deviceName("device_Aux_log", "Aux.log"),
    };
}

} // namespace quorvel::testing
