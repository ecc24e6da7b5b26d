#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "settings/registry_store.h"

namespace zarira::settings {

// The key that holds the program's settings, and the operations every part of the
// program uses on it. Each use opens the key afresh and closes it again.
class SettingsKey {
public:
    static constexpr std::string_view path = "\\SoftWare\\ZezodOvaroz";

    explicit SettingsKey(RegistryStore& store);

    // Opens the key for reading and writing, creating it when missing.
    // Never throws: false when it can be neither opened nor created.
    bool open();
    bool isOpen() const;

    // "" for a missing value and for every value while the key is not open.
    // A text value gives its text up to the first NUL; a value of any other type
    // throws RegistryError.
    std::string readText(std::string_view name) const;

    // Stores `text` as plain text. Throws RegistryError when the key is not open or
    // the value cannot be stored.
    void writeText(std::string_view name, std::string_view text);

    // Creates the key, or opens it when it exists; throws RegistryError when neither
    // is possible. The key stays open.
    void create();

    void close();

private:
    RegistryStore& store_;
    std::unique_ptr<RegistryKey> key_;
};

}  // namespace zarira::settings
