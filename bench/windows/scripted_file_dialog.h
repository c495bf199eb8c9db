#pragma once

#include "file_dialog.h"

#include <QString>
#include <filesystem>

namespace quorvel::bench {

// A file dialog that answers at once with the path it was last given, as a
// user who knows where the file is would; nothing when it has none.
class ScriptedFileDialog : public FileDialog
{
  public:
    void answerWith(const std::filesystem::path& file);
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;

  private:
    std::optional<QString> answer_;
};

} // namespace quorvel::bench
