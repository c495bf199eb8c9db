/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quorvel::bench {

ScratchFolder::ScratchFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in pattern itself, so pattern holds the folder's real name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder in " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Given an error code, remove_all reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quorvel::bench
