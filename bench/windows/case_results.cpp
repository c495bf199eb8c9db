/*
 * Looks up one case's figures by key, giving null when none are stored.
 */
#include "case_results.h"

namespace quorvel::bench {

const CaseFigures* CaseResults::find(const CaseKey& key) const
{
    const auto found = figures_.find(key);
    return found == figures_.end() ? nullptr : &found->second;
}

} // namespace quorvel::bench
