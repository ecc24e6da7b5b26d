#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A registry: keys in a tree under one root, each holding named, typed values.
// Every text (key paths, value names, text data, error texts) is code page 950.
namespace zarira::settings {

// REG_SZ, REG_EXPAND_SZ, REG_DWORD and REG_QWORD, REG_BINARY and every other type.
enum class ValueType { Text, ExpandableText, Number, Bytes };

struct RegistryValue {
    ValueType type;
    // Text and ExpandableText: the whole stored text without its terminating NUL;
    // NULs inside it are kept.
    std::string text{};
    std::uint64_t number = 0;
    std::vector<unsigned char> bytes{};
};

class RegistryError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An open key; destroying it closes it.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // The value called `name` (compared without regard to case; "" is the default
    // value), or nothing when the key has no such value.
    virtual std::optional<RegistryValue> value(std::string_view name) const = 0;
    // Stores `text` as plain text (REG_SZ); throws RegistryError when it cannot be stored.
    virtual void setText(std::string_view name, std::string_view text) = 0;
};

// One root of a registry, such as HKEY_LOCAL_MACHINE. Keys it opens must not outlive it.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // `path` is like "\\SoftWare\\ZezodOvaroz": names separated by backslashes, from the
    // root (a leading backslash is allowed), compared without regard to case.
    // With `create`, a missing key is created. Throws RegistryError when the key can
    // be neither opened nor created.
    virtual std::unique_ptr<RegistryKey> openKey(std::string_view path, bool create) = 0;
};

// HKEY_LOCAL_MACHINE of this machine: the Win32 registry on Windows, a hive file
// (HiveFileStore with its default files) elsewhere.
std::unique_ptr<RegistryStore> machineStore();

}  // namespace zarira::settings
