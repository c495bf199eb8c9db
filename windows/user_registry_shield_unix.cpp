#include "user_registry_shield.h"

namespace quorvel {

// No registry here: Qt's settings are files, which QtFileDialog sends nowhere.
UserRegistryShield::UserRegistryShield() = default;

UserRegistryShield::~UserRegistryShield() = default;

} // namespace quorvel
