#pragma once

#include "core/cp950.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace zarira::db::test {

// Code page 950 bytes of a text written in the test source (UTF-8).
inline std::string big5(std::string_view utf8)
{
    return cp950::fromUtf8(utf8);
}

inline std::string utf16le(std::u16string_view text)
{
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// A data link file as the Windows data link dialog writes it: UTF-16LE with a
// byte order mark, the [oledb] line, the comment line, the init string.
inline std::string windowsDataLinkFile(std::u16string_view initString)
{
    return "\xFF\xFE" + utf16le(u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n") +
           utf16le(initString) + utf16le(u"\r\n");
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    std::filesystem::path path() const { return std::filesystem::path(dir_.path().toStdU16String()); }

private:
    QTemporaryDir dir_;
};

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value)
            qputenv(name, QByteArray::fromStdString(*value));
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// Runs a scope in another current directory.
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& folder) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentDirectory() { std::filesystem::current_path(old_); }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::filesystem::path old_;
};

}  // namespace zarira::db::test
