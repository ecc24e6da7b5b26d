/*
 * Reads and writes values of one open Win32 registry key, converting between the registry's UTF-16
 * data and the program's code page 950 strings. value() first asks for a value's size, then reads
 * its data and maps its type. The two string types become text, and a DWORD or QWORD of exactly
 * the right width becomes a number. Everything else, including a number of the wrong width, comes
 * back as raw bytes. setText stores text as REG_SZ. Any failure other than a missing value throws
 * RegistryError carrying the system's message.
 */
#include "settings/win32_registry_key.h"

#include <string>
#include <vector>

#include "core/cp950.h"
#include "settings/win32_text.h"

namespace zarira::settings {

namespace {

// REG_SZ and REG_EXPAND_SZ data: UTF-16LE, normally ending in a NUL that is not part
// of the text. A dangling odd byte is dropped.
std::string textOf(const std::vector<BYTE>& data)
{
    std::u16string text(data.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    if (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return cp950::fromUtf16(text);
}

std::uint64_t littleEndian(const std::vector<BYTE>& data)
{
    std::uint64_t number = 0;
    // Walking from the last byte down puts data[0] in the lowest bits, so 07 00 00 00 gives 7.
    for (std::size_t i = data.size(); i-- > 0;)
        number = number << 8 | data[i];
    return number;
}

}  // namespace

Win32RegistryKey::Win32RegistryKey(HKEY key) : key_(key) {}

Win32RegistryKey::~Win32RegistryKey()
{
    ::RegCloseKey(key_);
}

std::optional<RegistryValue> Win32RegistryKey::value(std::string_view name) const
{
    const std::wstring wideName = toWide(name);
    std::vector<BYTE> data;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // With a null buffer this call only reports the size the data needs.
    LONG result = ::RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between the call that gives its size and the one that reads it.
    while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
        // A successful read into a buffer that was large enough ends the loop, and data is cut to
        // the bytes actually written. ERROR_MORE_DATA updates size, so the next pass reads again
        // with a larger buffer.
        if (result == ERROR_SUCCESS && size <= data.size()) {
            data.resize(size);
            break;
        }
        data.resize(size);
        result = ::RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, data.data(), &size);
    }
    // A missing value is not an error here: the caller receives nullopt.
    if (result == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    if (result != ERROR_SUCCESS)
        throw RegistryError("Cannot read the registry value '" + std::string(name) + "': " + win32ErrorText(result));

    switch (type) {
    case REG_SZ:
        return RegistryValue{.type = ValueType::Text, .text = textOf(data)};
    case REG_EXPAND_SZ:
        return RegistryValue{.type = ValueType::ExpandableText, .text = textOf(data)};
    case REG_DWORD:
    case REG_QWORD:
        if (data.size() == (type == REG_DWORD ? 4u : 8u))
            return RegistryValue{.type = ValueType::Number, .number = littleEndian(data)};
        break;
    default:
        break;
    }
    return RegistryValue{.type = ValueType::Bytes, .bytes = std::vector<unsigned char>(data.begin(), data.end())};
}

void Win32RegistryKey::setText(std::string_view name, std::string_view text)
{
    const std::wstring wideName = toWide(name);
    const std::wstring wideText = toWide(text);
    // For "ab" this is (2 + 1) * 2 = 6 bytes, with the 2-byte wchar_t of Windows.
    const std::size_t size = (wideText.size() + 1) * sizeof(wchar_t);  // with the terminating NUL
    LONG result = ERROR_INVALID_DATA;
    // A size that does not fit in a DWORD is reported as ERROR_INVALID_DATA without calling the
    // API.
    if (size <= MAXDWORD)
        result = ::RegSetValueExW(key_, wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wideText.c_str()),
                                  static_cast<DWORD>(size));
    if (result != ERROR_SUCCESS)
        throw RegistryError("Cannot store the registry value '" + std::string(name) + "': " + win32ErrorText(result));
}

}  // namespace zarira::settings
