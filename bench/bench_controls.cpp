/*
 * Keeps one buffer per box, indexed by the CipherBox value; setText replaces it, ending earlier
 * views of that box.
 */
#include "bench_controls.h"

namespace quorvel::bench {

std::string_view BenchControls::text(CipherBox box) const
{
    return boxes_[static_cast<std::size_t>(box)];
}

void BenchControls::setText(CipherBox box, TextBuffer text)
{
    boxes_[static_cast<std::size_t>(box)] = std::move(text);
}

} // namespace quorvel::bench
