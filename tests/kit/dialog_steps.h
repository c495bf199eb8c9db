// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quorvel::testing {

// Plays a user at the modal dialogs that open while it lives, one step per
// dialog: at Qt's own file dialog it types a path or a name and presses Open
// or Save, or presses Escape; at a message box it presses a button. Every
// message box it meets is read, so that a test sees each text the user saw;
// a box no step expects is read and closed with Escape.
class DialogSteps : public QObject
{
  public:
    struct Step
    {
        enum Kind
        {
            Choose,
            Cancel,
            PressInBox,
        } kind;
        QString name;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
    };

    static Step choose(const QString& name) { return {Step::Choose, name}; }
    static Step cancel() { return {Step::Cancel, {}}; }
    static Step press(QMessageBox::StandardButton button) { return {Step::PressInBox, {}, button}; }

    explicit DialogSteps(std::vector<Step> steps);

    std::size_t done() const { return next_; }
    QStringList boxTexts;
    // Of each file dialog answered: its title, its name filters, the name it
    // offered before the user typed and the folder it showed.
    QStringList dialogTitles;
    QStringList offeredFilters;
    QStringList preselected;
    QStringList openedIn;

  protected:
    void timerEvent(QTimerEvent*) override;

  private:
    void atFileDialog(QWidget* dialog, const Step& step);
    void atMessageBox(QMessageBox* box);
    // Takes the step by pressing, now and again while it has not taken.
    void pressAt(QWidget* dialog, std::function<void()> press);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // The file dialog being answered and how many ticks it has been seen.
    QPointer<QWidget> dialog_;
    int ticks_ = 0;
    int unchangedTicks_ = 0;
    // The last press at a file dialog, made again if the dialog stays on
    // top with nothing asked, since a press that lands while the completer's
    // list is open only closes that list.
    QPointer<QWidget> pressedDialog_;
    std::function<void()> press_;
    int ticksSincePress_ = 0;
    QPointer<QMessageBox> answeredBox_;
};

} // namespace quorvel::testing
