#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>

namespace zarira::settings::test {

// A file system mounted for one test and seen by this process alone: the process first
// moves to a mount namespace of its own, so that nothing stays mounted on the machine
// should the test die. Needs CAP_SYS_ADMIN (root, outside a locked-down container);
// without it error() tells why and nothing is mounted.
class PrivateMount {
public:
    PrivateMount(const char* source, const std::filesystem::path& target, const char* type, unsigned long flags,
                 const char* options)
        : target_(target)
    {
        error_ = enterOwnMountNamespace();
        if (error_.empty() && ::mount(source, target.c_str(), type, flags, options) != 0)
            error_ = "mount " + target.string() + ": " + std::strerror(errno);
    }
    ~PrivateMount()
    {
        if (error_.empty())
            ::umount2(target_.c_str(), MNT_DETACH);
    }
    PrivateMount(const PrivateMount&) = delete;
    PrivateMount& operator=(const PrivateMount&) = delete;

    // Empty when mounted.
    const std::string& error() const { return error_; }

private:
    // Once per process; mounts made afterwards do not propagate to the machine's namespace.
    static std::string enterOwnMountNamespace()
    {
        static const std::string error = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string("making / private: ") + std::strerror(errno);
            return std::string();
        }();
        return error;
    }

    std::filesystem::path target_;
    std::string error_;
};

}  // namespace zarira::settings::test
