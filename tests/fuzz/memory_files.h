/*
 * Keeps the generator's output in a map from name to bytes: create replaces a name's bytes with an
 * empty string and returns a File that appends each write to that entry, and close does nothing.
 */
#pragma once

#include "generator/output_files.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zarira::fuzz {

// Output files kept in memory by name, so that the generator fuzzer writes no file.
class MemoryFiles : public generator::OutputFiles {
public:
    bool exists(const std::string& name) override { return contents.contains(name); }
    void remove(const std::string& name) override { contents.erase(name); }
    std::unique_ptr<generator::OutputFile> create(const std::string& name) override
    {
        // The File refers to the map's own element, and std::map elements stay in place when other
        // names are added, so later creates leave it valid.
        return std::make_unique<File>(contents[name] = std::string());
    }
    char separator() const override { return '/'; }

    std::map<std::string, std::string> contents;

private:
    class File : public generator::OutputFile {
    public:
        explicit File(std::string& content) : content_(content) {}
        void write(std::string_view bytes) override { content_ += bytes; }
        void close() override {}

    private:
        std::string& content_;
    };
};

}  // namespace zarira::fuzz
