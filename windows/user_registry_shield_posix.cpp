#include "user_registry_shield.h"

namespace quorvel {

// No registry here: Qt's settings are files, sent to a private folder.
UserRegistryShield::UserRegistryShield() = default;

UserRegistryShield::~UserRegistryShield() = default;

} // namespace quorvel
