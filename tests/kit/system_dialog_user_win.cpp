// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_dialog_user_win.h"

#include <chrono>
#include <windows.h>
// The list view messages, which need windows.h first.
#include <commctrl.h>

namespace quorvel::testing {
namespace {

constexpr int kNameBox = 0x480;   // edt1, the file name box
constexpr int kFileTypes = 0x470; // cmb1, "Files of type"

std::wstring textOf(HWND window)
{
    std::wstring text(512, L'\0');
    const LRESULT length =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK collectDialog(HWND window, LPARAM into)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && classOf(window) == L"#32770")
        reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
    return TRUE;
}

// The visible dialog windows of this process.
std::vector<HWND> visibleDialogs()
{
    std::vector<HWND> found;
    EnumWindows(collectDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

struct ClassSearch
{
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK matchClass(HWND child, LPARAM into)
{
    auto* search = reinterpret_cast<ClassSearch*>(into);
    if (classOf(child) == search->className) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

HWND descendant(HWND window, const wchar_t* className)
{
    ClassSearch search{className, nullptr};
    EnumChildWindows(window, matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::wstring> listedItems(HWND dialog)
{
    std::vector<std::wstring> items;
    const HWND list = descendant(dialog, L"SysListView32");
    if (list == nullptr)
        return items;
    const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t name[MAX_PATH] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = name;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
        items.emplace_back(name);
    }
    return items;
}

// What the dialog's folder view lists once it has filled it: the dialog
// fills it after it shows, later on a busy machine, so the list is read
// once it has held the same items for a while (an empty folder's after a
// few seconds).
std::vector<std::wstring> filledItems(HWND dialog)
{
    using Clock = std::chrono::steady_clock;
    const auto emptyAfter = Clock::now() + std::chrono::seconds(3);
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    std::vector<std::wstring> items = listedItems(dialog);
    int steady = 0;
    while (steady < 4 && (!items.empty() || Clock::now() < emptyAfter) && Clock::now() < giveUp) {
        Sleep(100);
        std::vector<std::wstring> now = listedItems(dialog);
        steady = now == items ? steady + 1 : 0;
        items = std::move(now);
    }
    return items;
}

// Posted, as a click is: the dialog may ask a question before it returns.
void press(HWND dialog, int button)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// The dialog a step is for, once it is there and takes input: a file
// dialog for typing or Cancel, a question for Yes or No.
HWND dialogFor(bool question)
{
    for (const HWND dialog : visibleDialogs()) {
        const bool fileDialog = GetDlgItem(dialog, kNameBox) != nullptr;
        if (fileDialog != question && IsWindowEnabled(dialog))
            return dialog;
    }
    return nullptr;
}

} // namespace

SystemDialogUser::SystemDialogUser(std::vector<Step> steps)
    : steps_(std::move(steps)), thread_([this] { play(); })
{}

SystemDialogUser::~SystemDialogUser()
{
    done();
}

std::size_t SystemDialogUser::done()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    return taken_;
}

void SystemDialogUser::play()
{
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    while (taken_ < steps_.size() && Clock::now() < giveUp && !stop_) {
        const Step& step = steps_[taken_];
        const bool question = step.kind == Step::Yes || step.kind == Step::No;
        const HWND dialog = dialogFor(question);
        if (dialog == nullptr) {
            Sleep(50);
            continue;
        }
        Seen seen;
        seen.title = textOf(dialog);
        seen.question = question;
        const HWND name = GetDlgItem(dialog, kNameBox);
        if (!question) {
            seen.name = textOf(name);
            wchar_t first[256] = {};
            SendMessageW(GetDlgItem(dialog, kFileTypes), CB_GETLBTEXT, 0,
                         reinterpret_cast<LPARAM>(first));
            seen.fileTypes = first;
            seen.items = filledItems(dialog);
        } else {
            // A question takes its answer once it has been drawn.
            Sleep(300);
        }
        seen_.push_back(seen);
        switch (step.kind) {
        case Step::TypeAndEnter:
            SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.path.c_str()));
            press(dialog, IDOK);
            break;
        case Step::Cancel:
            press(dialog, IDCANCEL);
            break;
        case Step::Yes:
            press(dialog, IDYES);
            break;
        case Step::No:
            press(dialog, IDNO);
            break;
        }
        ++taken_;
        // Until the dialog has closed, or waits on a question of its own.
        while (IsWindow(dialog) && IsWindowVisible(dialog) && IsWindowEnabled(dialog) &&
               Clock::now() < giveUp)
            Sleep(50);
    }
}

} // namespace quorvel::testing
