#pragma once

#include <optional>
#include <string_view>

#include "settings/hive_file.h"
#include "settings/registry_store.h"

namespace zarira::settings {

class HiveFileStore;

// An open key of a HiveFileStore. It holds only the key's path: every call reads the
// file afresh, and every write rewrites it.
class HiveFileKey : public RegistryKey {
public:
    HiveFileKey(HiveFileStore& store, HivePath key);

    std::optional<RegistryValue> value(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;

private:
    HiveFileStore& store_;
    HivePath key_;
};

}  // namespace zarira::settings
