// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <shobjidl.h>
#include <windows.h>

namespace quorvel {
namespace {

// A COM interface pointer, released when it goes.
template <typename Interface> class ComPointer
{
  public:
    ComPointer() = default;
    ComPointer(ComPointer&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
    ComPointer& operator=(ComPointer&&) = delete;
    ~ComPointer()
    {
        if (pointer_ != nullptr)
            pointer_->Release();
    }

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    void** out() { return reinterpret_cast<void**>(&pointer_); }
    Interface** typedOut() { return &pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

// COM for this thread while the dialog is shown; Qt's Windows platform has
// it already (for drag and drop), which this then leaves as it was.
class ComApartment
{
  public:
    ComApartment()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }

  private:
    HRESULT result_;
};

// The dialogs' state (the last folder, their size) is kept under this
// program's own key, which is cleared again after each dialog.
constexpr GUID kDialogClient = {
    0x6f1b2c59, 0x8f0e, 0x4c3a, {0x9d, 0x51, 0x3e, 0x2a, 0x77, 0x40, 0xc1, 0x0b}};

std::wstring wide(const QString& text)
{
    return QDir::toNativeSeparators(text).toStdWString();
}

ComPointer<IShellItem> folderItem(const QString& folder)
{
    ComPointer<IShellItem> item;
    SHCreateItemFromParsingName(wide(folder).c_str(), nullptr, IID_IShellItem, item.out());
    return item;
}

// The window the dialog belongs to: a real one only on Windows' own
// platform (the tests' offscreen windows have none).
HWND ownerOf(QWidget* parent)
{
    if (parent == nullptr || QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(parent->window()->winId());
}

// The Common Item Dialog, Windows' own Open and Save As dialogs.
class SystemFileDialog : public FileDialog
{
  public:
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;
};

std::optional<QString> SystemFileDialog::choose(Purpose purpose, QWidget* parent,
                                                const QString& heldName)
{
    const ComApartment apartment;
    const bool opening = purpose == Purpose::Open;
    ComPointer<IFileDialog> dialog;
    if (FAILED(CoCreateInstance(opening ? CLSID_FileOpenDialog : CLSID_FileSaveDialog, nullptr,
                                CLSCTX_INPROC_SERVER, IID_IFileDialog, dialog.out())))
        return std::nullopt;

    dialog->SetClientGuid(kDialogClient);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Files only, none added to the recent items, the working folder left
    // as it is; the dialog itself asks before an existing file is replaced.
    options |= FOS_FORCEFILESYSTEM | FOS_DONTADDTORECENT | FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST;
    options |= opening ? FOS_FILEMUSTEXIST : FOS_OVERWRITEPROMPT;
    dialog->SetOptions(options);

    // The label as the window gives it, with its blank, and the pattern.
    const COMDLG_FILTERSPEC textFiles{L"Text files (*.txt) ", L"*.txt"};
    dialog->SetFileTypes(1, &textFiles);
    dialog->SetFileTypeIndex(1);

    const QFileInfo held(heldName);
    const ComPointer<IShellItem> folder =
        folderItem(heldName.isEmpty() ? dialogStartFolder() : held.absolutePath());
    if (folder)
        dialog->SetFolder(folder.get());
    if (!heldName.isEmpty())
        dialog->SetFileName(wide(held.fileName()).c_str());

    const HRESULT shown = dialog->Show(ownerOf(parent));
    std::optional<QString> chosen;
    ComPointer<IShellItem> result;
    if (SUCCEEDED(shown) && SUCCEEDED(dialog->GetResult(result.typedOut()))) {
        wchar_t* path = nullptr;
        if (SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &path)) && path != nullptr) {
            chosen = QString::fromWCharArray(path);
            CoTaskMemFree(path);
        }
    }
    dialog->ClearClientData();
    if (chosen && chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace

std::unique_ptr<FileDialog> programFileDialog()
{
    return std::make_unique<SystemFileDialog>();
}

} // namespace quorvel
