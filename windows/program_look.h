#pragma once

class QApplication;

namespace quorvel {

// The style and default font of every window: a fixed style, so that the
// pixel layout looks alike on every desktop, and a sans-serif font small
// enough for every caption to fit its button.
void applyProgramLook(QApplication& application);

} // namespace quorvel
