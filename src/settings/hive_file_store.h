#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "settings/hive_file.h"
#include "settings/registry_store.h"

namespace zarira::settings {

// HKEY_LOCAL_MACHINE kept in a hive file (see HiveFile), for systems without a
// registry. Every read and write goes to the file afresh; nothing is cached.
//
// Which file: a machine file for everyone, and a per-user copy for a user who may not
// change the machine file, the way Windows virtualises machine keys:
// - when the user file exists, it is the hive: reads and writes go to it, the machine
//   file is not looked at;
// - otherwise the machine file is read (a missing one is an empty hive), and a write
//   replaces it when this user may write it (see machineFileWritable), or else creates
//   the user file from the machine file's content with the change made.
// A file that cannot be parsed is never written: opening a key fails.
class HiveFileStore : public RegistryStore {
public:
    HiveFileStore(std::filesystem::path machineFile, std::filesystem::path userFile);

    // $ZARIRA_REGISTRY when set, else /etc/xdg/ZezodOvaroz/HKLM.reg.
    static std::filesystem::path defaultMachineFile();
    // $XDG_CONFIG_HOME (when set to an absolute path, else ~/.config)/ZezodOvaroz/HKLM.reg.
    static std::filesystem::path defaultUserFile();

    std::unique_ptr<RegistryKey> openKey(std::string_view path, bool create) override;

    // The hive as the files hold it now.
    HiveFile load() const;
    // Writes `hive` to the file that takes writes (see above).
    void save(const HiveFile& hive);

    const std::filesystem::path& machineFile() const { return machineFile_; }
    const std::filesystem::path& userFile() const { return userFile_; }

protected:
    // True when this user may write the machine file (when it exists) and the folder
    // that holds it, or the nearest existing folder above when that one is missing.
    // Virtual so that tests can deny it to a user who is never denied: root.
    virtual bool machineFileWritable() const;

private:
    std::filesystem::path machineFile_;
    std::filesystem::path userFile_;
};

}  // namespace zarira::settings
