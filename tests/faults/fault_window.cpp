#include "fault_window.h"

#include "child_process.h"

#include <utility>

namespace quorvel::testing {

std::optional<QString> InterposingFileDialog::choose(Purpose purpose, QWidget* parent,
                                                     const QString& heldName)
{
    auto choice = answers_.choose(purpose, parent, heldName);
    if (auto step = std::exchange(step_, nullptr))
        step();
    return choice;
}

void FaultWindow::SetUp()
{
    showMainWindow(interposingServices);
}

QWidget* FaultWindow::openWithText(const QString& name, const AnsiText& text)
{
    QWidget* window = open(name);
    browse(window, dir.write("earlier.txt", text));
    typePassword(window, QString::number(kEarlierKey));
    run(window);
    return window;
}

std::string FaultWindow::saveAndReadMessages(QWidget* window, const std::filesystem::path& file,
                                             SaveRunner runner)
{
    const auto save = [&] {
        MessageBoxAnswerer answerer;
        saveTo(window, file);
        return answerer.texts.join('\n').toStdString();
    };
    switch (runner) {
    case SaveRunner::ThisProcess:
        break;
    case SaveRunner::UnprivilegedUser:
        return runAsUnprivilegedUser(save);
    case SaveRunner::FileSizeLimit:
        return runWithFileSizeLimit(kChildFileSizeLimit, save);
    }
    return save();
}

} // namespace quorvel::testing
