#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and crash-safe replacement of the registry files (POSIX).
// Failures throw RegistryError with the system's error text; file names in messages
// are code page 950.
namespace zarira::settings {

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Replaces `file` with `bytes` so that a reader sees the old content or the new, never
// a mix: the bytes go to a new temporary file in the same folder, are flushed to disk,
// and the temporary file is renamed over `file`, keeping its permission bits. Creates
// the folder when missing. On failure the old file is untouched and the temporary file
// is removed.
//
// The temporary file is named .«file name».«process id».«n».tmp. A writer that dies
// before its rename leaves it behind; every write first removes those of `file` whose
// process no longer runs (one that still runs may be writing its own).
void replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// When set, called once the temporary file is complete and flushed, just before it is
// renamed over the file: tests set it to kill their process at that point. The program
// never sets it.
inline void (*testHookBeforeRename)() = nullptr;

// `file` for messages, in code page 950.
std::string displayName(const std::filesystem::path& file);

}  // namespace zarira::settings
