/*
 * Opens or creates keys below one Win32 registry root and gives each handle to a Win32RegistryKey,
 * which closes it. With create set, RegCreateKeyExW opens an existing key or makes a new one;
 * otherwise the key must already exist. A failure throws RegistryError naming the path.
 */
#include "settings/win32_registry_store.h"

#include <string>

#include "settings/win32_registry_key.h"
#include "settings/win32_text.h"

namespace zarira::settings {

Win32RegistryStore::Win32RegistryStore(HKEY root) : root_(root) {}

std::unique_ptr<RegistryKey> Win32RegistryStore::openKey(std::string_view path, bool create)
{
    std::wstring subKey = toWide(path);
    // Paths are taken relative to root_, so "\\SoftWare\\X" becomes "SoftWare\\X".
    if (!subKey.empty() && subKey.front() == L'\\')
        subKey.erase(0, 1);
    const REGSAM access = KEY_READ | KEY_WRITE;
    HKEY key = nullptr;
    const LONG result = create ? ::RegCreateKeyExW(root_, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                   access, nullptr, &key, nullptr)
                               : ::RegOpenKeyExW(root_, subKey.c_str(), 0, access, &key);
    if (result != ERROR_SUCCESS)
        throw RegistryError("Cannot open the registry key " + std::string(path) + ": " + win32ErrorText(result));
    return std::make_unique<Win32RegistryKey>(key);
}

}  // namespace zarira::settings
