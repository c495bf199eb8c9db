#include "file_dialog.h"
#include "working_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorvel {
namespace {

using namespace testing;

// Answers the next dialogs that appear, in order, as a user would: types a
// name into the file dialog and presses Enter, or presses a button of a
// confirmation box.
class DialogUser : public QObject
{
  public:
    struct Step
    {
        enum Kind
        {
            TypeFileName,
            Cancel,
            AnswerBox,
        } kind;
        QString text; // the name to type
        QMessageBox::StandardButton button = QMessageBox::NoButton;
    };

    explicit DialogUser(std::vector<Step> steps) : steps_(std::move(steps)) { startTimer(20); }

    std::size_t done() const { return next_; }
    QStringList dialogTitles;
    QStringList offeredFilters;
    QStringList preselected;

  protected:
    void timerEvent(QTimerEvent*) override
    {
        if (next_ >= steps_.size())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        const Step& step = steps_[next_];
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (step.kind == Step::AnswerBox)
                return;
            // The dialog fills in the preselected name once it has read the
            // folder; like a user, wait until it has settled.
            if (modal != seen_) {
                seen_ = modal;
                ticks_ = 0;
            }
            if (++ticks_ < 10)
                return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (ticks_ == 10)
                preselectedName_ = name->text();
            if (step.kind != Step::Cancel) {
                name->selectAll();
                QTest::keyClicks(name, step.text);
                if (name->text() != step.text)
                    return; // typed into a dialog still changing: again next tick
            }
            ++next_;
            seen_ = nullptr;
            dialogTitles.append(dialog->windowTitle());
            offeredFilters.append(dialog->nameFilters().join(";;"));
            preselected.append(preselectedName_);
            if (step.kind == Step::Cancel) {
                later(dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
                return;
            }
            // Typing opens the completer's list; the user dismisses it and
            // presses the dialog's Open or Save button.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            QPushButton* accept = buttons->button(QDialogButtonBox::Open);
            if (accept == nullptr)
                accept = buttons->button(QDialogButtonBox::Save);
            later(accept, [accept] { QTest::mouseClick(accept, Qt::LeftButton); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (step.kind != Step::AnswerBox)
                return;
            ++next_;
            QAbstractButton* button = box->button(step.button);
            later(button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
    }

  private:
    // A press that opens a further modal box must not run inside this timer's
    // own event, or the timer could not answer that box.
    template <typename Press> static void later(QObject* target, Press press)
    {
        QTimer::singleShot(0, target, press);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QWidget* seen_ = nullptr;
    int ticks_ = 0;
    QString preselectedName_;
};

class RealFileDialog : public WorkingWindow
{
  protected:
    void SetUp() override { showMainWindow(realServices); }

    QtFileDialog realDialog;
    WindowServices realServices{realDialog};
};

TEST_F(RealFileDialog, BrowseAndSaveThroughQtsOwnDialogs)
{
    const auto plain = dir.write("letter.txt", "Dear friend\r\n");
    const auto secret = dir.path() / "secret.txt";
    QWidget* window = open("Form2");

    DialogUser user({{DialogUser::Step::TypeFileName, toQString(plain)},
                     {DialogUser::Step::TypeFileName, toQString(secret)}});
    click(window, "Command2");
    EXPECT_EQ(before(window), "Dear friend\r\n");
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(plain));
    typePassword(window, "31");
    run(window);
    click(window, "Command3");
    EXPECT_EQ(user.done(), 2u);
    EXPECT_EQ(readBytes(secret), xored("Dear friend\r\n", 31) + "\r\n");

    EXPECT_EQ(user.dialogTitles, (QStringList{"Open", "Save As"}));
    EXPECT_EQ(user.offeredFilters, (QStringList{"Text files (*.txt)", "Text files (*.txt)"}));
    // The save dialog offers the name chosen in the open dialog.
    EXPECT_EQ(user.preselected.value(1), "letter.txt");
}

TEST_F(RealFileDialog, ReplacingAFileIsConfirmedAndADeclinedSaveWritesNothing)
{
    const auto plain = dir.write("letter.txt", "new words");
    const auto target = dir.write("existing.txt", "precious");
    QWidget* window = open("Form3");
    {
        DialogUser user(
            std::vector<DialogUser::Step>{{DialogUser::Step::TypeFileName, toQString(plain)}});
        click(window, "Command2");
    }
    typePassword(window, "0");
    run(window);
    {
        DialogUser user({{DialogUser::Step::TypeFileName, toQString(target)},
                         {DialogUser::Step::AnswerBox, {}, QMessageBox::No},
                         {DialogUser::Step::Cancel, {}}});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 3u);
    }
    EXPECT_EQ(readBytes(target), "precious");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"existing.txt", "letter.txt"}));
    {
        DialogUser user({{DialogUser::Step::TypeFileName, toQString(target)},
                         {DialogUser::Step::AnswerBox, {}, QMessageBox::Yes}});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 2u);
    }
    EXPECT_EQ(readBytes(target), "new words\r\n\r\n");
}

TEST_F(RealFileDialog, CancellingTheOpenDialogLeavesTheWindowAsItWas)
{
    QWidget* window = open("Form2");
    DialogUser user(std::vector<DialogUser::Step>{{DialogUser::Step::Cancel, {}}});
    click(window, "Command2");
    EXPECT_EQ(user.done(), 1u);
    EXPECT_TRUE(child<QLineEdit>(window, "txtFileName")->text().isEmpty());
    EXPECT_FALSE(runEnabled(window));
}

} // namespace
} // namespace quorvel
