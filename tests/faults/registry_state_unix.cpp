#include "registry_state.h"

namespace quorvel::testing {

std::vector<std::string> registryValuesNaming(const std::string&)
{
    return {};
}

} // namespace quorvel::testing
