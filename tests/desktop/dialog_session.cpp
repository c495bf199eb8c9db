// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_dialog.h"
#include "navigation.h"
#include "program_look.h"
#include "program_windows.h"
#include "quit_on_signal.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

// The program as main.cpp puts it together, with its file dialogs answered
// by a script instead of a user, for the tests that watch the whole process
// from outside (its system calls, a signal sent to it). It says where it is
// on standard output, one line at a time:
//
//   dialog_session wait          opens the Encrypt window's Browse dialog,
//                                says "dialog open" and waits in it
//   dialog_session dialogs FILE  says "dialogs begin", cancels a Browse,
//                                opens FILE by Browse, cancels a Save, says
//                                "dialogs end" and quits
namespace {

using namespace quorvel;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Clicks a button of a window from the event loop, so that the dialog it
// opens runs in the loop and not in the caller.
void clickLater(const char* window, const char* button)
{
    QTimer::singleShot(0, [window, button] {
        if (QWidget* shown = testing::visibleWindow(QLatin1String(window)))
            if (auto* push = shown->findChild<QPushButton*>(QLatin1String(button)))
                push->click();
    });
}

// Runs the steps one after another, each when a file dialog is shown.
class DialogScript : public QObject
{
  public:
    using Step = std::function<void(QFileDialog&)>;

    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) { startTimer(20); }

  protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == answered_ || next_ >= steps_.size())
            return;
        answered_ = dialog;
        steps_[next_++](*dialog);
    }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // Cleared when that dialog is destroyed: the next one may get its address.
    QPointer<QFileDialog> answered_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    applyProgramLook(application);

    const QuitOnSignal quitOnSignal;
    QtFileDialog fileDialog;
    showMainWindow(WindowServices{fileDialog});
    clickLater("Form1", "Command2");

    std::unique_ptr<DialogScript> script;
    if (mode == QLatin1String("wait")) {
        script = std::make_unique<DialogScript>(
            std::vector<DialogScript::Step>{[](QFileDialog&) { say("dialog open"); }});
        clickLater("Form2", "Command2");
    } else if (mode == QLatin1String("dialogs") && arguments.size() == 3) {
        const QString file = arguments[2];
        say("dialogs begin");
        script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
            [](QFileDialog& dialog) {
                dialog.reject();
                clickLater("Form2", "Command2");
            },
            [file](QFileDialog& dialog) {
                dialog.selectFile(file);
                static_cast<QDialog&>(dialog).accept(); // as the Open button does
                clickLater("Form2", "Command3");
            },
            [](QFileDialog& dialog) {
                dialog.reject();
                QTimer::singleShot(0, [] {
                    say("dialogs end");
                    QApplication::quit();
                });
            },
        });
        clickLater("Form2", "Command2");
    } else {
        std::fprintf(stderr, "usage: dialog_session wait | dialogs FILE\n");
        return 2;
    }
    return quitOnSignal.exitStatus(QApplication::exec());
}
