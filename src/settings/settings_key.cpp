/*
 * Holds the settings key at SettingsKey::path in key_ between open or create and close; reads and
 * writes go through that handle.
 */
#include "settings/settings_key.h"

#include <exception>

namespace zarira::settings {

SettingsKey::SettingsKey(RegistryStore& store) : store_(store) {}

bool SettingsKey::open()
{
    try {
        // Any std::exception leaves key_ empty, so failure shows only as false.
        key_ = store_.openKey(path, true);
    } catch (const std::exception&) {
        key_.reset();
    }
    return isOpen();
}

bool SettingsKey::isOpen() const
{
    return key_ != nullptr;
}

std::string SettingsKey::readText(std::string_view name) const
{
    if (!key_)
        return {};
    const std::optional<RegistryValue> value = key_->value(name);
    if (!value)
        return {};
    if (value->type != ValueType::Text && value->type != ValueType::ExpandableText)
        throw RegistryError("The value '" + std::string(name) + "' is not text");
    // Cut at the first NUL: "a\0b" gives "a".
    return value->text.substr(0, value->text.find('\0'));
}

void SettingsKey::writeText(std::string_view name, std::string_view text)
{
    if (!key_)
        throw RegistryError("Cannot store the value '" + std::string(name)
                            + "': the settings key is not open");
    key_->setText(name, text);
}

void SettingsKey::create()
{
    // Released first, so if openKey throws the key stays closed.
    key_.reset();
    key_ = store_.openKey(path, true);
}

void SettingsKey::close()
{
    key_.reset();
}

}  // namespace zarira::settings
