#pragma once

#include "ansi_text.h"

namespace quorvel::testing {

// Every byte value once, from 0 to 255.
AnsiText allByteValues();

} // namespace quorvel::testing
