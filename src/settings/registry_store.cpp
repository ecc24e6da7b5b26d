/*
 * Chooses the HKEY_LOCAL_MACHINE store at compile time: the Win32 registry on Windows, elsewhere a
 * hive-file store over the default machine and user files.
 */
#include "settings/registry_store.h"

#ifdef _WIN32
#include "settings/win32_registry_store.h"
#else
#include "settings/hive_file_store.h"
#endif

namespace zarira::settings {

std::unique_ptr<RegistryStore> machineStore()
{
#ifdef _WIN32
    return std::make_unique<Win32RegistryStore>();
#else
    return std::make_unique<HiveFileStore>(HiveFileStore::defaultMachineFile(),
                                           HiveFileStore::defaultUserFile());
#endif
}

}  // namespace zarira::settings
