#pragma once

#include "settings/registry_store.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarira::fuzz {

// The settings key in memory, so that the generator fuzzer touches no file. Value
// names compare exactly: the generator asks for its own fixed names.
class MemoryRegistry : public settings::RegistryStore {
public:
    std::unique_ptr<settings::RegistryKey> openKey(std::string_view, bool) override
    {
        if (refuseOpen)
            throw settings::RegistryError("The key cannot be opened.");
        return std::make_unique<Key>(values);
    }

    bool refuseOpen = false;  // as a key that can be neither opened nor created
    std::map<std::string, settings::RegistryValue, std::less<>> values;

private:
    class Key : public settings::RegistryKey {
    public:
        explicit Key(std::map<std::string, settings::RegistryValue, std::less<>>& values) : values_(values) {}
        std::optional<settings::RegistryValue> value(std::string_view name) const override
        {
            const auto found = values_.find(name);
            if (found == values_.end())
                return std::nullopt;
            return found->second;
        }
        void setText(std::string_view name, std::string_view text) override
        {
            values_.insert_or_assign(std::string(name), settings::RegistryValue{settings::ValueType::Text, std::string(text)});
        }

    private:
        std::map<std::string, settings::RegistryValue, std::less<>>& values_;
    };
};

}  // namespace zarira::fuzz
