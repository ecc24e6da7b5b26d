/*
 * Runs Win32RegistryStore and SettingsKey against the real Windows registry. The store is rooted
 * at a fresh key under the current user, and the whole tree is deleted after each test. plant()
 * writes raw values with the Win32 API, as another program might. The tests then check that the
 * store reports each registry type, finds keys and values regardless of case, and stores
 * SettingsKey text as UTF-16 REG_SZ converted from the program's code page 950 form.
 */
#include "settings/win32_registry_store.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/settings_key.h"

namespace zarira::settings {
namespace {

// "程式產生器" in code page 950, the form the program holds it in.
const std::string chineseCp950 = "\xB5\x7B\xA6\xA1\xB2\xA3\xA5\xCD\xBE\xB9";

// A store rooted at a scratch key of the current user, removed after each test, so
// that the tests never touch HKEY_LOCAL_MACHINE.
class Win32RegistryStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        static int count = 0;
        // The process id and a per-process counter give every test its own key name.
        scratchPath = L"Software\\zarira-tests-" + std::to_wstring(::GetCurrentProcessId()) + L"-"
                      + std::to_wstring(count++);
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, scratchPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, &scratch, nullptr),
                  ERROR_SUCCESS);
        // The store resolves SettingsKey::path beneath this scratch key instead of beneath the
        // machine hive.
        store = std::make_unique<Win32RegistryStore>(scratch);
    }
    void TearDown() override
    {
        // The store goes first, while the handle it was given is still open. Only then is the
        // handle closed and the tree deleted.
        store.reset();
        ::RegCloseKey(scratch);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, scratchPath.c_str());
    }

    // Stores raw data the way another program might have, in the settings key.
    void plant(const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        HKEY key = nullptr;
        // This is the same subkey the store opens for SettingsKey::path, so planted values are
        // what SettingsKey reads.
        ASSERT_EQ(::RegCreateKeyExW(scratch, L"SoftWare\\ZezodOvaroz", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        ::RegCloseKey(key);
    }

    std::wstring scratchPath;
    HKEY scratch = nullptr;
    std::unique_ptr<Win32RegistryStore> store;
};

TEST_F(Win32RegistryStoreTest, OpeningCreatesAMissingKeyWithNoValues)
{
    // openKey with false does not create the key, and raises when the key is missing.
    EXPECT_THROW(store->openKey(SettingsKey::path, false), RegistryError);
    SettingsKey settings(*store);
    ASSERT_TRUE(settings.open());
    EXPECT_EQ(settings.readText("ConnectStr"), "");
    // The key that open() created is found through a different case and a leading backslash.
    EXPECT_NE(store->openKey("\\software\\ZEZODOVAROZ", false), nullptr);
}

TEST_F(Win32RegistryStoreTest, ReadsEachTypeOfValue)
{
    // sizeof counts the array's terminating NUL, so five wide characters are stored: a, b, NUL, c,
    // NUL.
    const wchar_t textWithNul[] = L"ab\0c";
    const wchar_t expandable[] = L"%TEMP%";
    const DWORD number = 42;
    const unsigned long long big = 0x010000000000002aULL;
    const unsigned char binary[] = {0xde, 0xad};
    plant(L"Text", REG_SZ, textWithNul, sizeof textWithNul);
    plant(L"Expandable", REG_EXPAND_SZ, expandable, sizeof expandable);
    plant(L"Dword", REG_DWORD, &number, sizeof number);
    plant(L"Qword", REG_QWORD, &big, sizeof big);
    plant(L"Binary", REG_BINARY, binary, sizeof binary);

    const std::unique_ptr<RegistryKey> key = store->openKey(SettingsKey::path, false);
    EXPECT_EQ(key->value("text")->type, ValueType::Text);
    // The store keeps the inner NUL and drops only the terminator, giving the four bytes "ab\0c".
    EXPECT_EQ(key->value("text")->text, std::string("ab\0c", 4));
    EXPECT_EQ(key->value("Expandable")->type, ValueType::ExpandableText);
    EXPECT_EQ(key->value("Expandable")->text, "%TEMP%");
    EXPECT_EQ(key->value("Dword")->type, ValueType::Number);
    EXPECT_EQ(key->value("Dword")->number, 42u);
    // The planted value has bits set in both 32-bit halves, so all 64 bits must survive.
    EXPECT_EQ(key->value("Qword")->number, big);
    EXPECT_EQ(key->value("Binary")->type, ValueType::Bytes);
    EXPECT_EQ(key->value("Binary")->bytes, (std::vector<unsigned char>{0xde, 0xad}));
    EXPECT_EQ(key->value("Missing"), std::nullopt);

    SettingsKey settings(*store);
    ASSERT_TRUE(settings.open());
    // SettingsKey cuts the same value at its first NUL.
    EXPECT_EQ(settings.readText("Text"), "ab");
    EXPECT_THROW(settings.readText("Dword"), RegistryError);
    EXPECT_THROW(settings.readText("Binary"), RegistryError);
}

TEST_F(Win32RegistryStoreTest, TextIsStoredAsUnicodePlainText)
{
    SettingsKey settings(*store);
    settings.create();
    settings.writeText("WorkPath", "D:\\" + chineseCp950);

    // The 32-character zeroed buffer leaves room for the value and its terminator.
    wchar_t stored[32] = {};
    DWORD size = sizeof stored;
    DWORD type = REG_NONE;
    // RRF_NOEXPAND together with RRF_RT_ANY reports the type as stored, without expanding
    // anything.
    ASSERT_EQ(::RegGetValueW(scratch, L"SoftWare\\ZezodOvaroz", L"WorkPath", RRF_RT_ANY | RRF_NOEXPAND, &type,
                             stored, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(stored), L"D:\\\u7A0B\u5F0F\u7522\u751F\u5668");
    // The lookup by lowercase name converts the stored text back to the code page 950 bytes that
    // were written.
    EXPECT_EQ(settings.readText("workpath"), "D:\\" + chineseCp950);
}

}  // namespace
}  // namespace zarira::settings
