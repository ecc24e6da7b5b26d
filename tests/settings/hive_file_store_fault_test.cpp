#include "settings/hive_file_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "settings/file_io.h"
#include "settings/immutable_file.h"
#include "settings/private_mount.h"
#include "settings/temp_folder.h"

// Writes of the settings file that fail halfway, each through a real failure of the
// system (or, for a kill, at the exact step through the test hook): the previous file
// stays whole and readable, and nothing is left that disturbs later reads and writes.
namespace zarira::settings {
namespace {

using test::ImmutableFile;
using test::PrivateMount;
using test::TempFolder;

constexpr std::string_view settingsPath = "\\SoftWare\\ZezodOvaroz";
constexpr std::string_view header = "Windows Registry Editor Version 5.00\r\n"
                                    "\r\n"
                                    "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n"
                                    "\"ConnectStr\"=\"Provider=SQLOLEDB\"\r\n";

// The file written is the user's copy, in a folder of its own: once it exists, it
// alone is read and written, whatever the rights on the machine file.
class HiveFileStoreFaultTest : public testing::Test {
protected:
    TempFolder folder;
    const std::filesystem::path userFolder = folder / "home";
    const std::filesystem::path userFile = userFolder / "HKLM.reg";
    HiveFileStore store{folder / "etc/HKLM.reg", userFile};
    const std::string previousFile = std::string(header) + "\r\n";

    void SetUp() override { std::filesystem::create_directories(userFolder); }

    // Sets WorkPath; returns the error text, or nothing when the write went through.
    std::optional<std::string> writeWorkPath(std::string_view text)
    {
        try {
            store.openKey(settingsPath, false)->setText("WorkPath", text);
            return std::nullopt;
        } catch (const RegistryError& error) {
            return error.what();
        }
    }

    std::optional<std::string> writeError(std::string_view reason) const
    {
        return "Cannot write the registry file " + userFile.string() + ": " + std::string(reason);
    }

    std::optional<std::string> storedWorkPath()
    {
        const std::optional<RegistryValue> value = store.openKey(settingsPath, false)->value("WorkPath");
        return value ? std::optional(value->text) : std::nullopt;
    }

    // The previous file byte for byte, and its values read through the store.
    void expectPreviousFileIntact()
    {
        EXPECT_EQ(TempFolder::read(userFile), previousFile);
        const std::optional<RegistryValue> connectStr = store.openKey(settingsPath, false)->value("ConnectStr");
        ASSERT_TRUE(connectStr.has_value());
        EXPECT_EQ(connectStr->text, "Provider=SQLOLEDB");
        EXPECT_EQ(storedWorkPath(), std::nullopt);
    }

    // Once the fault is gone, writing works again.
    void expectAWriteGoesThrough()
    {
        EXPECT_EQ(writeWorkPath("D:\\web"), std::nullopt);
        EXPECT_EQ(storedWorkPath(), "D:\\web");
        EXPECT_EQ(TempFolder::entries(userFolder), std::vector<std::string>{"HKLM.reg"});
    }
};

// The disk fills up while the temporary file is written: write(2) fails with ENOSPC.
TEST_F(HiveFileStoreFaultTest, AFullDiskLeavesThePreviousFileIntact)
{
    const PrivateMount smallDisk("tmpfs", userFolder, "tmpfs", 0, "size=64k");
    if (!smallDisk.error().empty())
        GTEST_SKIP() << "cannot mount a small file system to fill here (" << smallDisk.error()
                     << "); AFailedWriteLeavesThePreviousFileIntactAndNoTemporaryFile fails write(2) another way";
    TempFolder::write(userFile, previousFile);

    EXPECT_EQ(writeWorkPath(std::string(128 * 1024, 'x')), writeError("No space left on device"));
    expectPreviousFileIntact();
    EXPECT_EQ(TempFolder::entries(userFolder), std::vector<std::string>{"HKLM.reg"});
    // Removing the temporary file gave its space back, so a write that fits goes through.
    expectAWriteGoesThrough();
}

// The temporary file is complete when the rename is refused; it must go again.
TEST_F(HiveFileStoreFaultTest, ARenameRefusedOverAnImmutableFileLeavesThePreviousFileIntact)
{
    TempFolder::write(userFile, previousFile);
    {
        const ImmutableFile immutable(userFile);
        if (!immutable.error().empty())
            GTEST_SKIP() << "cannot make a file immutable here (" << immutable.error() << ")";
        EXPECT_EQ(writeWorkPath("D:\\web"), writeError("Operation not permitted"));
        expectPreviousFileIntact();
        EXPECT_EQ(TempFolder::entries(userFolder), std::vector<std::string>{"HKLM.reg"});
    }
    expectAWriteGoesThrough();
}

// A settings file bind-mounted into a container is a mount point, and nothing may be
// renamed over a mount point.
TEST_F(HiveFileStoreFaultTest, ARenameRefusedOverAMountPointLeavesThePreviousFileIntact)
{
    TempFolder::write(userFile, previousFile);
    {
        const PrivateMount mountPoint(userFile.c_str(), userFile, nullptr, MS_BIND, nullptr);
        if (!mountPoint.error().empty())
            GTEST_SKIP() << "cannot bind-mount a file here (" << mountPoint.error() << ")";
        EXPECT_EQ(writeWorkPath("D:\\web"), writeError("Device or resource busy"));
        expectPreviousFileIntact();
        EXPECT_EQ(TempFolder::entries(userFolder), std::vector<std::string>{"HKLM.reg"});
    }
    expectAWriteGoesThrough();
}

// The writer, a child process, is killed by the test hook at the one step where a kill
// leaves something behind: its temporary file complete, not yet renamed.
TEST_F(HiveFileStoreFaultTest, AWriterKilledBeforeItsRenameLeavesThePreviousFileAndALeftoverTheNextWriteRemoves)
{
    TempFolder::write(userFile, previousFile);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        testHookBeforeRename = [] { ::kill(::getpid(), SIGKILL); };
        writeWorkPath("D:\\web");
        ::_exit(1);  // the write ended without coming to its rename
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended with status " << status;

    // It was killed with the new file complete beside the old one.
    const std::string leftover = ".HKLM.reg." + std::to_string(writer) + ".0.tmp";
    EXPECT_EQ(TempFolder::entries(userFolder), (std::vector<std::string>{leftover, "HKLM.reg"}));
    EXPECT_EQ(TempFolder::read(userFolder / leftover), std::string(header) + "\"WorkPath\"=\"D:\\\\web\"\r\n\r\n");

    expectPreviousFileIntact();
    expectAWriteGoesThrough();
}

// A process that has ended, for the name of a temporary file no one is writing.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(HiveFileStoreFaultTest, AWriteRemovesOnlyTheTemporaryFilesOfItsFileWhoseWriterHasEnded)
{
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    enum class Kind { File, Folder, LinkToAFileElsewhere };
    struct Entry {
        const char* what;
        std::string name;
        Kind kind;
        bool removed;
    };
    const Entry entries[] = {
        {"left by a writer that has ended", ".HKLM.reg." + ended + ".0.tmp", Kind::File, true},
        {"a later attempt of that writer", ".HKLM.reg." + ended + ".12.tmp", Kind::File, true},
        {"a link: it goes, not the file it points to", ".HKLM.reg." + ended + ".1.tmp", Kind::LinkToAFileElsewhere,
         true},
        {"a folder", ".HKLM.reg." + ended + ".2.tmp", Kind::Folder, false},
        {"of a writer still running", ".HKLM.reg." + running + ".0.tmp", Kind::File, false},
        {"of another file", ".Other.reg." + ended + ".0.tmp", Kind::File, false},
        {"not hidden", "HKLM.reg." + ended + ".0.tmp", Kind::File, false},
        {"without an attempt number", ".HKLM.reg." + ended + ".tmp", Kind::File, false},
        {"with a letter in the attempt", ".HKLM.reg." + ended + ".0a.tmp", Kind::File, false},
        {"with another ending", ".HKLM.reg." + ended + ".0.tmp.orig", Kind::File, false},
        {"with a process id no process can have", ".HKLM.reg.99999999999999999999.0.tmp", Kind::File, false},
    };
    const std::filesystem::path elsewhere = folder / "elsewhere";
    TempFolder::write(elsewhere, "keep");
    TempFolder::write(userFile, previousFile);
    for (const Entry& entry : entries) {
        switch (entry.kind) {
        case Kind::File:
            TempFolder::write(userFolder / entry.name, "x");
            break;
        case Kind::Folder:
            std::filesystem::create_directory(userFolder / entry.name);
            break;
        case Kind::LinkToAFileElsewhere:
            std::filesystem::create_symlink(elsewhere, userFolder / entry.name);
            break;
        }
    }

    EXPECT_EQ(writeWorkPath("D:\\web"), std::nullopt);

    EXPECT_EQ(storedWorkPath(), "D:\\web");
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(userFolder / entry.name)), !entry.removed);
    }
    EXPECT_EQ(TempFolder::read(elsewhere), "keep");
}

}  // namespace
}  // namespace zarira::settings
