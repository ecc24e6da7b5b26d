/*
 * Gives the generator real files on disk behind the OutputFiles interface. Names arrive as CP950
 * text and are converted to the platform's path encoding. DiskFiles checks, removes and creates
 * files, and each DiskFile writes raw bytes to a C stream opened in binary mode. A failed open,
 * write or close throws OutputError with the name and the system's error text; only an explicit
 * close reports a close failure, because the destructor closes silently.
 */
#include "generator/output_files.h"

#include "core/cp950.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <cwchar>
#endif

namespace zarira::generator {
namespace {

std::filesystem::path nativePath(const std::string& name)
{
#ifdef _WIN32
    // Windows paths are wide, so the name goes through UTF-16; on other platforms it goes through
    // UTF-8.
    auto wide = cp950::toUtf16(name);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
    return std::filesystem::path(cp950::toUtf8(name));
#endif
}

[[noreturn]] void fail(const std::string& name, int error)
{
    throw OutputError(name + ": " + std::strerror(error));
}

class DiskFile : public OutputFile {
public:
    DiskFile(std::string name, std::FILE* file) : name_(std::move(name)), file_(file) {}
    ~DiskFile() override
    {
        if (file_)
            std::fclose(file_);
    }

    void write(std::string_view bytes) override
    {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            fail(name_, errno);
    }

    void close() override
    {
        std::FILE* file = file_;
        // Cleared before fclose so the destructor never closes the stream a second time, even when
        // fclose fails and fail throws.
        file_ = nullptr;
        if (std::fclose(file) != 0)
            fail(name_, errno);
    }

private:
    std::string name_;
    std::FILE* file_;
};

class DiskFiles : public OutputFiles {
public:
    bool exists(const std::string& name) override
    {
        std::error_code ignored;
        return std::filesystem::exists(nativePath(name), ignored);
    }

    void remove(const std::string& name) override
    {
        std::error_code ignored;
        // A failed removal is ignored; create then opens the name with "wb", which truncates an
        // existing file.
        std::filesystem::remove(nativePath(name), ignored);
    }

    std::unique_ptr<OutputFile> create(const std::string& name) override
    {
#ifdef _WIN32
        std::FILE* file = _wfopen(nativePath(name).c_str(), L"wb");
#else
        std::FILE* file = std::fopen(nativePath(name).c_str(), "wb");
#endif
        if (!file)
            fail(name, errno);
        return std::make_unique<DiskFile>(name, file);
    }

    char separator() const override
    {
#ifdef _WIN32
        return '\\';
#else
        return '/';
#endif
    }
};

}  // namespace

std::unique_ptr<OutputFiles> diskFiles()
{
    return std::make_unique<DiskFiles>();
}

}  // namespace zarira::generator
