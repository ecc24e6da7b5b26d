/*
 * Gives each test its own folder under the system temporary folder and removes it, with everything
 * inside, when the object goes. The destructor first gives the owner back full rights throughout
 * the tree, so folders a test locked can still be deleted. The static helpers write and read files
 * as raw bytes, and list a folder's names in sorted order.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zarira::settings::test {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<unsigned> count{0};
        // The random number keeps different processes apart. The counter keeps folders made by one
        // process apart.
        const std::string name = "zarira-settings-" + std::to_string(std::random_device{}()) + "-"
                                 + std::to_string(count++);
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // remove_all cannot delete the contents of a folder whose owner lacks write or search
        // rights, so those rights are restored first.
        makeRemovable(path_);
        // Errors are ignored so the destructor never throws.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    static void write(const std::filesystem::path& file, std::string_view bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        // Parent folders are created first, so nested paths such as etc/HKLM.reg can be written
        // directly. Binary mode keeps CRLF as given.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // A missing file opens nothing and reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in `folder`, sorted, to see what a write left behind.
    static std::vector<std::string> entries(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // Gives back the rights a test took away from a folder, so that it can be removed.
    static void makeRemovable(const std::filesystem::path& folder)
    {
        std::error_code ignored;
        // The owner's rights are added to the folder's existing rights, not put in their place.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        // On error the iterator is empty, so an unreadable folder is skipped. Symlinked folders
        // are not followed, so nothing outside the tree is changed.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                makeRemovable(entry.path());
    }

    std::filesystem::path path_;
};

}  // namespace zarira::settings::test
