#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <optional>
#include <string_view>

#include "settings/registry_store.h"

namespace zarira::settings {

// An open key of the Win32 registry; it owns the handle and closes it when destroyed.
class Win32RegistryKey : public RegistryKey {
public:
    explicit Win32RegistryKey(HKEY key);
    ~Win32RegistryKey() override;
    Win32RegistryKey(const Win32RegistryKey&) = delete;
    Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

    std::optional<RegistryValue> value(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;

private:
    HKEY key_;
};

}  // namespace zarira::settings
