#pragma once

#include "file_dialog.h"
#include "navigation.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class QPushButton;

// Lets test failures print Qt strings readably.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

namespace quorvel::testing {

// A file dialog that answers from a script, as a user would: a path, or
// nothing for Cancel. It records what each dialog was shown with.
class ScriptedFileDialog : public FileDialog
{
  public:
    struct Shown
    {
        Purpose purpose;
        QString heldName;
    };

    void answer(std::optional<QString> choice) { answers_.push_back(std::move(choice)); }
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;

    std::vector<Shown> shown;

  private:
    std::deque<std::optional<QString>> answers_;
};

// Answers every message box that appears while it lives by pressing OK, and
// keeps the texts it read.
class MessageBoxAnswerer
{
  public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    QStringList texts;
    // Title, icon and buttons of every box seen, for checks of its look.
    QStringList titles;
    std::vector<int> icons;
    std::vector<int> buttonCounts;

  private:
    int timer_ = 0;
    class Filter;
    std::unique_ptr<Filter> filter_;
};

// The visible top-level windows of the program, by object name.
QStringList visibleWindowNames();
QWidget* visibleWindow(const QString& objectName);

template <typename T = QWidget> T* child(QWidget* window, const QString& name)
{
    return window == nullptr ? nullptr : window->findChild<T*>(name);
}

// The buttons and labels of window whose caption is wider or taller than the
// room it has, by object name.
QStringList captionsThatDoNotFit(QWidget* window);

// Clicks a push button by object name and lets posted events run.
void click(QWidget* window, const QString& buttonName);

// Makes window the active window, as a click on it would, so that its
// keyboard shortcuts work.
void activate(QWidget* window);

// Lets deferred deletes and other posted events run.
void settle();

// Closes every window left open by a test.
void closeAllWindows();

} // namespace quorvel::testing
