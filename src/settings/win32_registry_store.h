#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <string_view>

#include "settings/registry_store.h"

namespace zarira::settings {

// A root of the Win32 registry (Windows only). Keys are opened for reading and
// writing (KEY_READ | KEY_WRITE).
class Win32RegistryStore : public RegistryStore {
public:
    // `root` is a predefined key such as HKEY_LOCAL_MACHINE, or any key the caller
    // keeps open for as long as the store is used.
    explicit Win32RegistryStore(HKEY root = HKEY_LOCAL_MACHINE);

    std::unique_ptr<RegistryKey> openKey(std::string_view path, bool create) override;

private:
    HKEY root_;
};

}  // namespace zarira::settings
