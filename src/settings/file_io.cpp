/*
 * Reads and replaces registry files through POSIX calls. replaceFileAtomically creates the folder,
 * removes temporary files left by dead writers, writes the bytes to a fresh temporary file named
 * after this process, copies the old file's mode bits, flushes, renames over the target and
 * flushes the folder. A failure up to and including the rename removes the temporary file and
 * throws RegistryError. readWholeFile returns no value for a missing file rather than throwing.
 */
#include "settings/file_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/cp950.h"
#include "settings/registry_store.h"

namespace zarira::settings {

namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

[[noreturn]] void failWrite(const std::filesystem::path& file, const std::string& reason)
{
    throw RegistryError("Cannot write the registry file " + displayName(file) + ": " + reason);
}

std::string temporaryFilePrefix(const std::filesystem::path& file)
{
    return "." + file.filename().string() + ".";
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote `name` when it is one of the temporary files of the file
// whose temporaries start with `prefix`: prefix, process id, '.', attempt, ".tmp".
std::optional<pid_t> temporaryFileWriter(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    // The size test rejects names where prefix and suffix overlap: with prefix ".a." the name
    // ".a.tmp" has both but is shorter than their sum.
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size())
        return std::nullopt;
    // Example: prefix ".hive.reg." and name ".hive.reg.1234.0.tmp" leave the middle "1234.0",
    // whose part before the dot, 1234, is the writer's process id.
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !allDigits(middle.substr(0, dot)) || !allDigits(middle.substr(dot + 1)))
        return std::nullopt;
    pid_t writer = 0;
    // Digit-only text can still be too large for pid_t; from_chars then fails and the name is left
    // alone.
    if (std::from_chars(middle.data(), middle.data() + dot, writer).ec != std::errc())
        return std::nullopt;
    return writer;
}

// Removes the temporary files of `file` left by writers that died before their rename.
// Best effort: a file that cannot be listed or removed does not stop the write.
void removeStaleTemporaryFiles(const std::filesystem::path& file)
{
    const std::string prefix = temporaryFilePrefix(file);
    std::error_code error;
    std::filesystem::directory_iterator entry(file.parent_path().empty() ? "." : file.parent_path(), error);
    // Any error while listing the folder ends the loop without failing the write.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> writer = temporaryFileWriter(entry->path().filename().native(), prefix);
        // Signal 0 only probes whether the process exists; ESRCH means no process has that id.
        // EPERM, a live process of another user, keeps the file.
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
}

// Creates a temporary file beside `file` that no one else has opened; returns its
// descriptor and sets `name`.
int createTemporaryFile(const std::filesystem::path& file, std::filesystem::path& name)
{
    // The process id in the name keeps live writers off each other's names; the attempt number
    // steps past names left by an earlier, dead process that had the same id.
    const std::string prefix = temporaryFilePrefix(file) + std::to_string(::getpid()) + ".";
    for (int attempt = 0;; ++attempt) {
        name = file.parent_path() / (prefix + std::to_string(attempt) + ".tmp");
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail on an existing name instead of reusing it. Only EEXIST retries,
        // for attempts 0 to 99; any other error, or a clash on attempt 99, returns -1 with errno
        // set for the caller.
        if (fd >= 0 || errno != EEXIST || attempt == 99)
            return fd;
    }
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may store fewer bytes than asked; the loop resumes from where it stopped and
        // repeats a call interrupted by a signal.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new content is complete either way.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string displayName(const std::filesystem::path& file)
{
    return cp950::fromUtf8(file.string());
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        // A missing file is the only open failure that is not an error.
        throw RegistryError("Cannot read the registry file " + displayName(file) + ": " + errorText(errno));
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // errno is saved before close, which may overwrite it.
            const int error = errno;
            ::close(fd);
            throw RegistryError("Cannot read the registry file " + displayName(file) + ": " + errorText(error));
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code folderError;
    // A bare file name has no parent path and is written in the working folder, which needs no
    // creating.
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError)
        failWrite(file, folderError.message());

    removeStaleTemporaryFiles(file);
    std::filesystem::path temporary;
    const int fd = createTemporaryFile(file, temporary);
    if (fd < 0)
        failWrite(file, errorText(errno));

    struct stat old {};
    // When the old file exists, its permission, setuid, setgid and sticky bits go to the temporary
    // file. When it does not, stat's ENOENT counts as success and the new file keeps 0666 less the
    // umask; any other stat failure fails the write.
    bool ok = ::stat(file.c_str(), &old) == 0 ? ::fchmod(fd, old.st_mode & 07777) == 0 : errno == ENOENT;
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is read at once, before close can change it.
    int error = ok ? 0 : errno;
    // A close failure is reported only when nothing failed earlier, so the first error is the one
    // in the message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && testHookBeforeRename)
        testHookBeforeRename();
    // rename replaces the target in one step within one file system, which is why the temporary
    // file sits in the target's folder.
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        failWrite(file, errorText(error));
    }
    // Reached only after a successful rename; failures of the folder flush are ignored.
    syncFolder(file.parent_path());
}

}  // namespace zarira::settings
