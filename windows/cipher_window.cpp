// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cipher_window.h"

#include "accessible_roles.h"
#include "ansi_text_box.h"
#include "button_frame.h"
#include "cipher_run.h"
#include "cipher_window_differences.h"
#include "dropped_file.h"
#include "file_dialog.h"
#include "file_path.h"
#include "keyboard_context_menu.h"
#include "password_announcements.h"
#include "program_look.h"
#include "program_pictures.h"
#include "screen_reader_notice.h"
#include "separator_line.h"
#include "text_load.h"
#include "text_save.h"
#include "window_controls.h"
#include "window_layouts.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace quorvel {
namespace {

// The place of a control of the working windows.
QRect placeOf(const QString& name)
{
    return cipherWindowLayout.rectOf(name.toStdString());
}

// The one name is both the object name and the key to the layout, and the constructor's tab chain
// finds controls by it. A name changed in one of these places must be changed in the others too.
QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(placeOf(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Lines have their own lookup in the layout, lineRectOf, where the other controls use placeOf.
void makeLine(const QString& name, QColor colour, QWidget* parent)
{
    auto* line = new SeparatorLine(parent);
    line->setObjectName(name);
    line->setGeometry(cipherWindowLayout.lineRectOf(name.toStdString()));
    // A child widget doesn't fill its own background by default, so without this the Window colour
    // set below would not be filled in.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

QLabel* makePicture(const QString& name, Picture shown, const QString& shows, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(placeOf(name));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(programPixmap(shown));
    // A pixmap has no text for a screen reader to speak, so the words are given here.
    picture->setAccessibleName(shows);
    return picture;
}

QLineEdit* makeLineEdit(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(placeOf(name));
    edit->setAccessibleName(accessibleName);
    // Files dropped on the window are handled by the window, not pasted as text.
    edit->setAcceptDrops(false);
    return edit;
}

AnsiTextBox* makeTextBox(const QString& name, const QString& accessibleName,
                         AnsiTextBox::LineMode mode, QWidget* parent)
{
    auto* box = new AnsiTextBox(mode, parent);
    box->setObjectName(name);
    box->setGeometry(placeOf(name));
    box->setAccessibleName(accessibleName);
    // With drops refused here, Qt offers the drag to the nearest parent that accepts drops, which
    // is the window.
    box->setAcceptDrops(false);
    return box;
}

} // namespace

// Both windows are built here; kind only picks the record of differences. The order counts: the
// controls come first, then the tab chain, which looks them up by object name, then controls_,
// which takes pointers to them. The widgets are children of the window and are deleted with it, so
// the local pointers need no delete.
CipherWindow::CipherWindow(CipherWindowKind kind, const WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services)
{
    const CipherWindowDifferences& differences = cipherWindowDifferences(kind);
    setObjectName(differences.objectName);
    applyWindowLook(*this);
    installAccessibleRoles();
    // This runs for each window made, but only the first call installs the filter.
    openContextMenusWithShiftF10();
    setWindowTitle(differences.caption);
    setWindowFrame(*this, true);
    // The controls sit at fixed coordinates with no layout manager to move them, so the window
    // must keep the layout's size.
    setFixedSize(cipherWindowLayout.size());
    setAcceptDrops(true);

    QLabel* title = makeLabel(QStringLiteral("Label1"), differences.title, this);
    title->setFont(titleFont());
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(64, 64, 64));
    title->setPalette(titlePalette);
    title->setAutoFillBackground(differences.titleOpaque);

    makeLine(QStringLiteral("Line1"), QColor(128, 128, 128), this);
    makeLine(QStringLiteral("Line2"), Qt::white, this);
    QLabel* fileLabel = makeLabel(QStringLiteral("Label2"), differences.fileLabel, this);
    fileName_ = makeLineEdit(QStringLiteral("txtFileName"), QStringLiteral("File name"), this);
    // A label's buddy is the box it names, for a screen reader's
    // labelled-by relation.
    fileLabel->setBuddy(fileName_);
    auto* browseFrame =
        new ButtonFrame(cipherWindowLayout, QStringLiteral("Picture2"), QStringLiteral("Command2"),
                        QStringLiteral("&Browse"), this);

    // The label's words are the program's own, "numbrers" included: guides,
    // screenshots and what users have learnt to look for match them exactly.
    QLabel* passwordLabel =
        makeLabel(QStringLiteral("Label3"), QStringLiteral("Password (numbrers only):"), this);
    QLineEdit* password =
        makeLineEdit(QStringLiteral("txtPassword"), QStringLiteral("Password"), this);
    password->setEchoMode(QLineEdit::Password);
    keepPasswordsFromAccessibility();
    password->setAccessibleDescription(QStringLiteral("A number from 0 to 255"));
    passwordLabel->setBuddy(password);
    auto* runFrame = new ButtonFrame(cipherWindowLayout, QStringLiteral("Picture1"),
                                     QStringLiteral("cmdEncrypt"), differences.runCaption, this);
    // There is nothing to run before a file is chosen; load() enables the button through
    // controls_.
    runFrame->button()->setEnabled(false);

    makeLine(QStringLiteral("Line4"), QColor(128, 128, 128), this);
    makeLine(QStringLiteral("Line3"), Qt::white, this);

    AnsiTextBox* before = makeTextBox(QStringLiteral("txtBEfore"), QStringLiteral("Text before"),
                                      AnsiTextBox::LineMode::MultiLine, this);
    // A picture names its box as a label would, so the box has to exist before its picture is
    // made.
    makePicture(QStringLiteral("Image1"), Picture::Before, QStringLiteral("BEFORE"), this)
        ->setBuddy(before);
    AnsiTextBox* after = makeTextBox(QStringLiteral("txtAfter"), QStringLiteral("Text after"),
                                     differences.afterMode, this);
    makePicture(QStringLiteral("Image2"), Picture::After, QStringLiteral("AFTER"), this)
        ->setBuddy(after);

    auto* saveFrame = new ButtonFrame(cipherWindowLayout, QStringLiteral("Picture3"),
                                      QStringLiteral("Command3"), differences.saveCaption, this);
    auto* backFrame = new ButtonFrame(cipherWindowLayout, QStringLiteral("Picture4"),
                                      QStringLiteral("Command1"), QStringLiteral("&Back"), this);

    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setGeometry(placeOf(QStringLiteral("ProgressBar1")));
    progress->setRange(0, 100);
    // A new QProgressBar holds -1, one below its minimum, which stands for not started; 0 gives it
    // a real value to report.
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->setAccessibleName(QStringLiteral("Progress"));

    // The tab chain as listed; controls that can't take focus are passed.
    // The window opens with the focus at the start of the chain.
    QWidget* previous = nullptr;
    // For Encrypt the list begins Label1, Label2, txtFileName: plain labels take no focus, so both
    // are passed and txtFileName becomes the start of the chain.
    for (const QString& name : differences.tabOrder) {
        // The search also goes down into nested children, so a button inside its frame can be
        // found from the window.
        auto* widget = findChild<QWidget*>(name);
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus)
            continue;
        // previous moves on only to controls that take focus, so a passed name leaves no gap in
        // the chain. The window isn't shown yet; Qt remembers the control given the focus here and
        // focuses it once the window is active.
        if (previous != nullptr)
            setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }

    // The members are filled by position. before and after have the same type, so exchanging them
    // would still compile and would swap the two boxes.
    controls_ = std::make_unique<WindowControls>(
        WindowControls::Widgets{this, password, before, after, runFrame->button(), progress});

    connect(browseFrame->button(), &QPushButton::clicked, this, &CipherWindow::browse);
    connect(runFrame->button(), &QPushButton::clicked, this, &CipherWindow::run);
    connect(saveFrame->button(), &QPushButton::clicked, this, &CipherWindow::save);
    connect(backFrame->button(), &QPushButton::clicked, this, &CipherWindow::back);
}

// Defined here because the header only declares WindowControls, and unique_ptr needs the full type
// to delete it. Members go before the QWidget base deletes its children, so controls_ never
// outlives the widgets it points to.
CipherWindow::~CipherWindow() = default;

void CipherWindow::browse()
{
    const auto chosen = services_.fileDialog.choose(FileDialog::Purpose::Open, this, heldFileName_);
    if (!chosen)
        return; // a cancelled dialog changes nothing
    // The name is held before the file is read, so the next dialog offers it however the loading
    // turns out.
    heldFileName_ = *chosen;
    load(*chosen);
}

// Browse and a drop both end here, and both have set heldFileName_ before the call.
void CipherWindow::load(const QString& path)
{
    // As the system writes paths: with backslashes on Windows.
    fileName_->setText(QDir::toNativeSeparators(path));
    // Choosing a file is what enables the button, not what the file turns out to hold: this comes
    // before the reading.
    controls_->setRunEnabled(true);
    loadTextFile(pathFromQString(path), *controls_);
    // The focus stays where it was; what the box now holds is told aside.
    if (!controls_->text(CipherBox::Before).empty())
        tellScreenReader(*this,
                         QStringLiteral("BEFORE now holds %1").arg(QFileInfo(path).fileName()));
}

void CipherWindow::run()
{
    runCipher(*controls_);
}

// Open and Save share heldFileName_, so after a save Browse offers the saved file. The file name
// box is left alone and goes on showing the file that was loaded.
void CipherWindow::save()
{
    const auto chosen = services_.fileDialog.choose(FileDialog::Purpose::Save, this, heldFileName_);
    if (!chosen)
        return;
    // The dialog holds the name the file is saved under, which the next
    // dialog offers.
    const std::filesystem::path file = savedName(pathFromQString(*chosen));
    // Where the path can't be turned back into a QString, the name as the dialog gave it is held
    // instead.
    heldFileName_ = qStringFromPath(file).value_or(*chosen);
    saveTextFile(file, *controls_);
}

void CipherWindow::back()
{
    // The main window comes first: by default Qt quits when the last visible window closes, so
    // closing this one first could end the program.
    showMainWindow(services_);
    close();
}

// Qt sends a drop only to a widget that accepted the drag's entry, so a drag refused here never
// reaches dropEvent.
void CipherWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedLocalFile(event->mimeData()))
        event->acceptProposedAction();
}

// The data is examined again, this time for the path; a drop that doesn't qualify leaves the held
// name and the boxes unchanged.
void CipherWindow::dropEvent(QDropEvent* event)
{
    const auto file = droppedLocalFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    // A drop chooses the file as Browse does, so the next dialog offers it.
    heldFileName_ = *file;
    load(*file);
}

} // namespace quorvel
