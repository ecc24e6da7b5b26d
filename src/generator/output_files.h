#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zarira::generator {

// A failed create, write or close of an output file; the text names the file and
// the platform's reason ("Permission denied", "No space left on device").
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One output file open for writing, bytes as they are.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual void write(std::string_view bytes) = 0;  // throws OutputError
    virtual void close() = 0;                        // throws OutputError
};

// The file operations of generation; names are code page 950 bytes. Tests put a
// failing implementation in its place.
class OutputFiles {
public:
    virtual ~OutputFiles() = default;
    virtual bool exists(const std::string& name) = 0;
    virtual void remove(const std::string& name) = 0;  // result not checked
    virtual std::unique_ptr<OutputFile> create(const std::string& name) = 0;  // new, empty; throws OutputError
    // The separator put between the work path and a file name.
    virtual char separator() const = 0;
};

// The real file system.
std::unique_ptr<OutputFiles> diskFiles();

}  // namespace zarira::generator
