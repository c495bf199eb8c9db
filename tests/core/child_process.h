#pragma once

#include <functional>
#include <string>
#include <sys/resource.h>

namespace quorvel::testing {

// Runs work in a child process and returns what it returned, or a line
// starting with "child:" when the child did not finish normally.
std::string runInChild(const std::function<bool()>& prepare,
                       const std::function<std::string()>& work);

// ... in a child whose files can't grow beyond limit bytes, so that a write
// fails part-way (with EFBIG, not the default SIGXFSZ that would end it).
std::string runWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& work);

// ... in a child that has given up root, so that file permissions apply as
// they do to every user. Returns nothing when no such user can be taken on.
std::string runAsUnprivilegedUser(const std::function<std::string()>& work);

// The uid and gid runAsUnprivilegedUser takes on when started as root.
inline constexpr unsigned kUnprivilegedId = 65534;

} // namespace quorvel::testing
