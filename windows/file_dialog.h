#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace quorvel {

// The open and save dialogs of a working window, behind one small interface
// so that tests can answer them.
class FileDialog
{
  public:
    enum class Purpose
    {
        Open,
        Save,
    };

    virtual ~FileDialog() = default;

    // Shows the dialog modally over parent, with heldName (the name chosen
    // last in this window, or empty) preselected. Returns the chosen path, or
    // nothing when the user cancelled.
    virtual std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                          const QString& heldName) = 0;
};

// The platform's file dialog, offering text files.
class QtFileDialog : public FileDialog
{
  public:
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;
};

} // namespace quorvel
