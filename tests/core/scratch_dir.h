#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class ScratchDir
{
  public:
    ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;
    // The names of everything in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);

} // namespace quorvel::testing
