#pragma once

#include "core/messages.h"
#include "settings/hive_file_store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zarira::testing {

// A private folder with a registry hive file and a work path "out" inside it.
class GenerationFolder {
public:
    GenerationFolder();
    ~GenerationFolder();

    // Stores ConnectStr and WorkPath (UTF-8 given, stored as the program holds them).
    void storeSettings(const std::string& connectStringUtf8, const std::string& workPathUtf8);
    void writeHive(const std::string& bytes);

    std::filesystem::path root;
    std::filesystem::path out;
    std::unique_ptr<settings::HiveFileStore> registry;
    RecordedMessages messages;
};

// Where two texts first differ, line by line, shown as UTF-8; empty when equal.
std::string firstDifference(const std::string& expectedCp950, const std::string& actualCp950);

}  // namespace zarira::testing
