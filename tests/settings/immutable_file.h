#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zarira::settings::test {

// Gives a file the immutable attribute (chattr +i) for one test: no one, root included,
// may then change, replace or remove it. Needs CAP_LINUX_IMMUTABLE and a file system
// that keeps the attribute; without them error() tells why and the file is unchanged.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::filesystem::path& file) : file_(file)
    {
        if (!setImmutable(true))
            error_ = "setting the immutable attribute of " + file.string() + ": " + std::strerror(errno);
    }
    ~ImmutableFile()
    {
        if (error_.empty())
            setImmutable(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    // Empty when the file is immutable.
    const std::string& error() const { return error_; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        const int error = errno;
        ::close(fd);
        errno = error;
        return ok;
    }

    std::filesystem::path file_;
    std::string error_;
};

}  // namespace zarira::settings::test
