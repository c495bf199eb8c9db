#pragma once

#include "file_dialog.h"
#include "working_window.h"

namespace quorvel::testing {

// A working window with Qt's own file dialog, as the program shows it;
// DialogSteps plays the user at it.
class RealDialogWindow : public WorkingWindow
{
  protected:
    void SetUp() override { showMainWindow(realServices); }

    QtFileDialog realDialog;
    WindowServices realServices{realDialog};
};

} // namespace quorvel::testing
