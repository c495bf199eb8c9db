// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_message.h"
#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quorvel {

struct OutputFile::State
{
    int fd = -1;
    int folder = -1;         // the folder of a replacement
    bool folderSyncs = true; // opened for reading, so that it can be synced
    bool inPlace = false;
    bool replacesAFile = false; // a replacement for a file that exists
    bool unnamed = false;       // made with O_TMPFILE: no name until linked
    std::string name;           // the file's name in folder
    std::string temporaryName;  // the replacement's name in folder while it has one
    std::uint64_t written = 0;

    ~State()
    {
        if (fd >= 0)
            ::close(fd);
        if (!temporaryName.empty())
            ::unlinkat(folder, temporaryName.c_str(), 0);
        if (folder >= 0)
            ::close(folder);
    }
};

namespace {

using State = OutputFile::State;

// The system's wording, except where plain words say it better.
std::string reasonFor(int error)
{
    if (error == ENOSPC)
        return "the disk is full";
    return errnoReason(error);
}

SaveFailure failed(int error, FileLeft left = FileLeft::AsItWas)
{
    SaveFailure failure;
    failure.reason = reasonFor(error);
    failure.left = left;
    return failure;
}

// The file that file names once every symbolic link on the way is followed,
// so that a save through a link writes the file it points to and the link
// stays a link. A name that is no link, or names nothing yet, is its own.
std::optional<std::filesystem::path> throughLinks(const std::filesystem::path& file, int& error)
{
    std::filesystem::path target = file;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info
        {
        };
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(link);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = ELOOP;
    return std::nullopt;
}

bool writeAt(int fd, const char* data, std::size_t size, std::uint64_t& offset, int& error)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

// ---- The old file's attributes, carried over to its replacement ----------

// The names of the extended attributes of file, or of fd when file is
// empty; the ACLs are among them (system.posix_acl_access). Nothing on a
// failure; none where the file system keeps no attributes.
std::optional<std::vector<std::string>> attributeNames(const std::filesystem::path& file, int fd)
{
    std::vector<char> list;
    for (;;) {
        const ssize_t size =
            file.empty() ? ::flistxattr(fd, nullptr, 0) : ::listxattr(file.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string>{}) : std::nullopt;
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = file.empty() ? ::flistxattr(fd, list.data(), list.size())
                                         : ::listxattr(file.c_str(), list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) // it grew meanwhile
            return std::nullopt;
    }
    std::vector<std::string> names;
    for (auto at = list.begin(); at != list.end();) {
        const auto end = std::find(at, list.end(), '\0');
        names.emplace_back(at, end);
        at = end == list.end() ? end : end + 1;
    }
    return names;
}

// The value of the attribute name of file, or of fd when file is empty.
std::optional<std::string> attributeValue(const std::filesystem::path& file, int fd,
                                          const std::string& name)
{
    std::string value;
    for (;;) {
        const ssize_t size = file.empty() ? ::fgetxattr(fd, name.c_str(), nullptr, 0)
                                          : ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got =
            file.empty() ? ::fgetxattr(fd, name.c_str(), value.data(), value.size())
                         : ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Gives fd exactly the extended attributes of file: those it has set to
// file's values, those file lacks (such as an ACL inherited from the
// folder) removed. False when one can't be read or set.
bool copyAttributes(const std::filesystem::path& file, int fd)
{
    const auto wanted = attributeNames(file, -1);
    const auto present = attributeNames({}, fd);
    if (!wanted || !present)
        return false;
    for (const std::string& name : *present)
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() &&
            ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : *wanted) {
        const auto value = attributeValue(file, -1, name);
        if (!value)
            return false;
        if (attributeValue({}, fd, name) == value)
            continue; // as the folder gave it, perhaps not settable by this user
        if (::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

// Gives the new file fd the owner, group, permissions and attributes of
// old, the file it is to replace; false when one can't be carried over.
bool takeOnIdentity(int fd, const std::filesystem::path& file, const struct stat& old)
{
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0)
        return false;
    // Before the mode: a change of owner clears the set-user-ID bit.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // Before the attributes: an ACL holds the group bits of the mode too.
    if (::fchmod(fd, old.st_mode & 07777) != 0 || !copyAttributes(file, fd))
        return false;
    // The system drops bits it won't let this user set, such as set-group-ID.
    return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// ---- Making the replacement ----------------------------------------------

std::string temporaryName()
{
    static std::mt19937_64 random(std::random_device{}());
    constexpr char kDigits[] = "0123456789abcdef";
    std::string name = ".quorvel-";
    for (int i = 0; i < 12; ++i)
        name.push_back(kDigits[random() % 16]);
    return name + ".tmp";
}

// Makes the new file in state.folder: nameless where the system can
// (nothing is left behind if the program is killed before the save ends),
// else under a temporary name of its own. mode as for open.
int makeFileInFolder(State& state, mode_t mode)
{
    // Linking the nameless file takes its name in /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::openat(state.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            state.unnamed = true;
            return fd;
        }
        // Only a file system that has no nameless files falls through.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName();
        const int fd = ::openat(state.folder, name.c_str(),
                                O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            state.temporaryName = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

void OutputFile::Discard::operator()(State* state) const
{
    delete state;
}

OutputFile::Opened OutputFile::replacement(const std::filesystem::path& file)
{
    int error = 0;
    const auto target = throughLinks(file, error);
    if (!target)
        return Opened::notOpened(reasonFor(error));
    std::unique_ptr<State, Discard> state(new State);
    struct stat old
    {
    };
    if (::stat(target->c_str(), &old) == 0) {
        state->replacesAFile = true;
        // A replacement would leave the other names with the old text.
        if (old.st_nlink > 1)
            return Opened::inPlaceInstead(reasonFor(EMLINK));
    } else if (errno != ENOENT) {
        return Opened::notOpened(reasonFor(errno));
    }

    const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
    state->name = target->filename().native();
    state->folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (state->folder < 0 && errno == EACCES) {
        // A folder this user may write but not read can't be synced.
        state->folderSyncs = false;
        state->folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (state->folder < 0)
        return Opened::notOpened(reasonFor(errno));

    // A new file gets the permissions that any program's new file gets;
    // one replacing a file gets the old file's, and is kept private until then.
    state->fd = makeFileInFolder(*state, state->replacesAFile ? 0600 : 0666);
    if (state->fd < 0) {
        error = errno;
        if (state->replacesAFile && (error == EACCES || error == EPERM))
            return Opened::inPlaceInstead(reasonFor(error)); // the folder takes no new file
        return Opened::notOpened(reasonFor(error));
    }
    if (state->replacesAFile && !takeOnIdentity(state->fd, *target, old))
        return Opened::inPlaceInstead(reasonFor(EPERM));
    return {OutputFile(std::move(state)), {}};
}

OutputFile::Opened OutputFile::inPlace(const std::filesystem::path& file, std::uint64_t size)
{
    int error = 0;
    const auto target = throughLinks(file, error);
    if (!target)
        return Opened::notOpened(reasonFor(error));
    std::unique_ptr<State, Discard> state(new State);
    state->inPlace = true;
    state->fd = ::open(target->c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (state->fd < 0)
        return Opened::notOpened(reasonFor(errno));
    // Room for the whole text before a byte of the old one is written over,
    // so that a full disk refuses the save while the file is still whole.
    // The file keeps its size until the text is written.
    if (size > 0) {
        int result = 0;
        do
            result = ::fallocate(state->fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
        while (result != 0 && errno == EINTR);
        if (result != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
            return Opened::notOpened(reasonFor(errno));
    }
    return {OutputFile(std::move(state)), {}};
}

std::optional<SaveFailure> OutputFile::write(std::string_view bytes)
{
    State& state = *state_;
    const std::uint64_t before = state.written;
    int error = 0;
    if (writeAt(state.fd, bytes.data(), bytes.size(), state.written, error))
        return std::nullopt;
    // Written in place, the old bytes up to here are gone.
    const bool changed = state.inPlace && (before > 0 || state.written > 0);
    return failed(error, changed ? FileLeft::PartOfTheNewText : FileLeft::AsItWas);
}

std::optional<SaveFailure> OutputFile::commit()
{
    State& state = *state_;
    if (state.inPlace) {
        // The new text on the disk before the old one's end is cut away.
        if (::fdatasync(state.fd) != 0)
            return failed(errno, FileLeft::PartOfTheNewText);
        struct stat info
        {
        };
        const bool longer = ::fstat(state.fd, &info) == 0 &&
                            static_cast<std::uint64_t>(info.st_size) > state.written;
        if (::ftruncate(state.fd, static_cast<off_t>(state.written)) != 0)
            return failed(errno,
                          longer ? FileLeft::NewTextThenOldEnd : FileLeft::NewTextMaybeNotKept);
        if (::fdatasync(state.fd) != 0)
            return failed(errno, FileLeft::NewTextMaybeNotKept);
        const int fd = std::exchange(state.fd, -1);
        if (::close(fd) != 0)
            return failed(errno, FileLeft::NewTextMaybeNotKept);
        return std::nullopt;
    }

    // Every byte and attribute on the disk before the file takes the old
    // one's place, so that the name never leads to a file half there.
    if (::fsync(state.fd) != 0)
        return failed(errno);
    if (state.unnamed) {
        // A new file takes its name at once; a replacement first one of its own.
        if (!state.replacesAFile)
            state.temporaryName = state.name;
        else
            state.temporaryName = temporaryName();
        const std::string self = "/proc/self/fd/" + std::to_string(state.fd);
        if (::linkat(AT_FDCWD, self.c_str(), state.folder, state.temporaryName.c_str(),
                     AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            state.temporaryName.clear();
            return failed(error);
        }
    }
    // Some file systems say only at the close that the data did not reach them.
    if (::close(std::exchange(state.fd, -1)) != 0)
        return failed(errno);
    if (state.temporaryName != state.name && ::renameat(state.folder, state.temporaryName.c_str(),
                                                        state.folder, state.name.c_str()) != 0)
        return failed(errno);
    state.temporaryName.clear();
    // The folder's new entry on the disk too.
    if (state.folderSyncs && ::fsync(state.folder) != 0)
        return failed(errno, FileLeft::NewTextMaybeNotKept);
    return std::nullopt;
}

} // namespace quorvel
