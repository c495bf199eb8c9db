#pragma once

#include <filesystem>

namespace quorvel::bench {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class ScratchFolder
{
  public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace quorvel::bench
