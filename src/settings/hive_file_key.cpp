/*
 * Adapts a HiveFile to the RegistryKey interface: each call loads the hive from the store, and a
 * write also saves the whole hive back. Values read are turned from the file's spelling into a
 * RegistryValue, with quoted text and dwords taken directly and hex forms chosen by their type
 * number. Text hex becomes UTF-16LE decoded text, a dword or qword of the right size becomes a
 * little-endian number, and anything else stays as bytes. Names and texts pass through cp950
 * conversion between the caller and the file's UTF-8.
 */
#include "settings/hive_file_key.h"

#include <utility>

#include "core/cp950.h"
#include "settings/hive_file_store.h"

namespace zarira::settings {

namespace {

// Registry types that hex(n) may name.
constexpr std::uint32_t regSz = 1;
constexpr std::uint32_t regExpandSz = 2;
constexpr std::uint32_t regDword = 4;
constexpr std::uint32_t regQword = 0xb;

// Text stored as UTF-16LE bytes; a dangling odd byte is dropped, and so is the
// terminating NUL.
std::string textOfUtf16Le(const std::vector<unsigned char>& bytes)
{
    // Rounds down, so for 5 bytes the text has 2 units and the fifth byte is dropped.
    std::u16string text(bytes.size() / 2, u'\0');
    // Each pair is low byte first: bytes 0x41, 0x00 give u'A'.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // Only one trailing NUL is removed; NULs inside the text are kept.
    if (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return cp950::fromUtf16(text);
}

std::uint64_t littleEndian(const std::vector<unsigned char>& bytes)
{
    // Reads from the last byte down, so the first byte ends lowest: {0x01, 0x02} gives 0x0201.
    // Callers pass only 4 or 8 bytes, which fit.
    std::uint64_t number = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        number = number << 8 | bytes[i];
    return number;
}

RegistryValue registryValue(const HiveData& data)
{
    switch (data.form) {
    case HiveData::Form::Quoted:
        return {.type = ValueType::Text, .text = cp950::fromUtf8(data.text)};
    case HiveData::Form::Dword:
        return {.type = ValueType::Number, .number = data.dword};
    case HiveData::Form::Hex:
        break;
    }
    if (data.hexType == regSz || data.hexType == regExpandSz)
        return {.type = data.hexType == regSz ? ValueType::Text : ValueType::ExpandableText,
                .text = textOfUtf16Le(data.bytes)};
    // A size that does not match its type falls through to Bytes, e.g. hex(4) with 3 bytes.
    if ((data.hexType == regDword && data.bytes.size() == 4) || (data.hexType == regQword && data.bytes.size() == 8))
        return {.type = ValueType::Number, .number = littleEndian(data.bytes)};
    return {.type = ValueType::Bytes, .bytes = data.bytes};
}

}  // namespace

HiveFileKey::HiveFileKey(HiveFileStore& store, HivePath key) : store_(store), key_(std::move(key)) {}

std::optional<RegistryValue> HiveFileKey::value(std::string_view name) const
{
    // Read afresh on every call; a key or value absent from the file gives nullopt.
    const HiveFile hive = store_.load();
    const HiveData* data = hive.findValue(key_, cp950::toUtf8(name));
    if (!data)
        return std::nullopt;
    return registryValue(*data);
}

void HiveFileKey::setText(std::string_view name, std::string_view text)
{
    // The whole hive is rewritten from this load, so every other line comes from the same
    // snapshot.
    HiveFile hive = store_.load();
    hive.setText(key_, cp950::toUtf8(name), cp950::toUtf8(text));
    store_.save(hive);
}

}  // namespace zarira::settings
