/*
 * Maps registry paths to hive paths under HKEY_LOCAL_MACHINE and decides which of two files is
 * read and which takes writes. openKey converts the path, loads the hive, and adds and saves a
 * missing key only when asked to create. The keys it returns call back into load and save on every
 * access, so the store must outlive them. The default file locations come from environment
 * variables and, failing HOME, the password database.
 */
#include "settings/hive_file_store.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "core/cp950.h"
#include "settings/file_io.h"
#include "settings/hive_file_key.h"

namespace zarira::settings {

namespace {

constexpr std::string_view rootName = "HKEY_LOCAL_MACHINE";

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The path is split after converting it to UTF-8: in code page 950 the second byte
// of a Chinese character may be a backslash.
HivePath hivePath(std::string_view path)
{
    std::string utf8 = cp950::toUtf8(path);
    // One leading backslash is optional: "\\SoftWare\\ZezodOvaroz" gives {"HKEY_LOCAL_MACHINE",
    // "SoftWare", "ZezodOvaroz"}.
    if (!utf8.empty() && utf8.front() == '\\')
        utf8.erase(0, 1);
    HivePath key{std::string(rootName)};
    // An empty path or a lone backslash names the root itself.
    if (utf8.empty())
        return key;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = utf8.find('\\', start);
        std::string name = utf8.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A doubled or trailing backslash yields an empty name and is rejected, as are CR, LF and
        // NUL; the view is built with length 3 so that the NUL is searched for.
        if (name.empty() || name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw RegistryError("Not a registry key path: " + std::string(path));
        key.push_back(std::move(name));
        if (slash == std::string::npos)
            return key;
        start = slash + 1;
    }
}

}  // namespace

HiveFileStore::HiveFileStore(std::filesystem::path machineFile, std::filesystem::path userFile)
    : machineFile_(std::move(machineFile)), userFile_(std::move(userFile))
{
}

std::filesystem::path HiveFileStore::defaultMachineFile()
{
    // An unset variable and one set to an empty string both give the default.
    std::filesystem::path file = environmentPath("ZARIRA_REGISTRY");
    return file.empty() ? "/etc/xdg/ZezodOvaroz/HKLM.reg" : file;
}

std::filesystem::path HiveFileStore::defaultUserFile()
{
    std::filesystem::path config = environmentPath("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME is ignored.
    if (!config.is_absolute()) {
        std::filesystem::path home = environmentPath("HOME");
        // If the password entry fails too, home stays empty and the file lies under a relative
        // ".config".
        if (home.empty()) {
            if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
                home = user->pw_dir;
        }
        config = home / ".config";
    }
    return config / "ZezodOvaroz" / "HKLM.reg";
}

std::unique_ptr<RegistryKey> HiveFileStore::openKey(std::string_view path, bool create)
{
    HivePath key = hivePath(path);
    HiveFile hive = load();
    // An existing key, or one implied by a subkey's section, is not rewritten; a parse error
    // thrown by load stops here before any save.
    if (!hive.hasKey(key)) {
        if (!create)
            throw RegistryError("The registry key " + std::string(path) + " does not exist");
        hive.addKey(key);
        save(hive);
    }
    return std::make_unique<HiveFileKey>(*this, std::move(key));
}

HiveFile HiveFileStore::load() const
{
    // The user file comes first; once it yields bytes the machine file is never read.
    for (const std::filesystem::path& file : {userFile_, machineFile_}) {
        if (const std::optional<std::string> bytes = readWholeFile(file))
            return HiveFile::parse(*bytes, displayName(file));
    }
    // Neither file yielded bytes: an empty hive.
    return HiveFile();
}

void HiveFileStore::save(const HiveFile& hive)
{
    std::error_code error;
    // The error_code form returns false on failure, so an unreadable check counts as no user file.
    const bool userFileExists = std::filesystem::exists(userFile_, error);
    const bool toMachineFile = !userFileExists && machineFileWritable();
    replaceFileAtomically(toMachineFile ? machineFile_ : userFile_, hive.serialize());
}

bool HiveFileStore::machineFileWritable() const
{
    // A missing machine file (ENOENT) is allowed; any other refusal denies writing it.
    if (::access(machineFile_.c_str(), W_OK) != 0 && errno != ENOENT)
        return false;
    std::error_code error;
    std::filesystem::path folder = machineFile_.parent_path();
    // Walks up to the nearest existing folder: with /etc/xdg/ZezodOvaroz missing, /etc/xdg is
    // checked; "/" is its own parent, which stops the loop.
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    // Write and search rights on the folder are needed to create or replace an entry in it; an
    // empty folder means a bare file name, checked in ".".
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace zarira::settings
