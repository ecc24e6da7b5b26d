/*
 * Checks the web form generator end to end. generate builds MasterDT from synthetic columns,
 * stores a connection string and a work path through GenerationFolder, runs GenerateWebForm to
 * disk and reads both files back. The tests then check line counts against the number of
 * descriptors and selected columns, CR LF endings, button alignment, label widths, the SQL
 * parameter type text, the string escapes and file naming. FailingFiles replaces the disk with a
 * map whose Nth create, write or close throws, which fixes what a failed run leaves behind and how
 * settings problems become messages.
 */
#include "descriptor_fixture.h"
#include "generator_test_support.h"

#include "core/cp950.h"
#include "generator/generate_web_form.h"
#include "generator/generated_text.h"
#include "generator/output_files.h"
#include "generator/sql_db_type.h"
#include "model/field_descriptor_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace zarira {
namespace {

namespace fs = std::filesystem;
using testing::DescriptorSpec;

// Counts LF bytes, so a last line without a line break is not counted.
std::size_t countLines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Generates into a fresh folder and returns both files' bytes.
struct Generated {
    std::string page;
    std::string codeBehind;
};

// The table is always Cust; form names the two files read back, form.aspx and form.aspx.cs, in the
// out folder.
Generated generate(const std::vector<DescriptorSpec>& rows, const std::string& form = "Cust")
{
    testing::GenerationFolder work;
    work.storeSettings("Data Source=.;Initial Catalog=TESTDB", work.out.string());
    FieldDescriptorSet MasterDT;
    testing::fillMasterDT(MasterDT, "Cust", rows);
    auto files = generator::diskFiles();
    generator::GenerateWebForm(MasterDT, "Cust", form, *work.registry, work.messages, *files);
    return {testing::readFile((work.out / (form + ".aspx")).string()),
            testing::readFile((work.out / (form + ".aspx.cs")).string())};
}

// Types cycle through int, varchar and decimal, with varchar 30 long and the others 4. Only C1 is
// a key, and the first selected rows are the selected ones, so C1 is selected whenever selected >
// 0.
std::vector<DescriptorSpec> columns(int count, int selected)
{
    std::vector<DescriptorSpec> rows;
    for (int i = 0; i < count; ++i) {
        DescriptorSpec row;
        row.name = "C" + std::to_string(i + 1);
        row.type = i % 3 == 0 ? "int" : i % 3 == 1 ? "varchar" : "decimal";
        row.length = i % 3 == 1 ? "30" : "4";
        row.selected = i < selected ? "Y" : "N";
        row.isKey = i == 0 ? "Y" : "N";
        rows.push_back(row);
    }
    return rows;
}

TEST(GeneratorTest, LineCountsFollowTheNumberOfDescriptors)
{
    struct Case {
        int descriptors;
        int selected;
    };
    // The formula below comes to 468 + 20S code-behind lines, plus one when S = 0 and there are
    // descriptors: 469 for three unselected columns and 568 for twelve with five selected. The
    // page of forty descriptors has 190 lines.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{3, 3}, Case{12, 5}, Case{40, 40}}) {
        SCOPED_TRACE(std::to_string(c.descriptors) + " descriptors, " + std::to_string(c.selected) + " selected");
        auto files = generate(columns(c.descriptors, c.selected));
        const std::size_t n = static_cast<std::size_t>(c.descriptors);
        const std::size_t s = static_cast<std::size_t>(c.selected);
        EXPECT_EQ(countLines(files.page), 30 + 4 * n);
        // Declarations 62 + 4S, routines 81 + (20 + 3S) + (16 + S), page load and the
        // first seven handlers 16 + 4 * 13 + 16 + 17 + 41, save 16 + (2 + 7S) + (69 +
        // 3S), cancel 17, query 13 + 2S, print 13, quit 16, closing brace 1. The key
        // column (C1) is selected whenever S > 0; with S = 0 its parameter-name field
        // is declared all the same, one line more.
        std::size_t expected = (62 + 4 * s) + (81 + 20 + 3 * s + 16 + s) + (16 + 52 + 16 + 17 + 41) +
                               (16 + 2 + 7 * s + 69 + 3 * s) + 17 + (13 + 2 * s) + 13 + 16 + 1;
        if (s == 0 && n > 0)
            expected += 1;
        EXPECT_EQ(countLines(files.codeBehind), expected);
    }
}

TEST(GeneratorTest, EveryLineEndsWithCrLfAndNothingElseIsAdded)
{
    auto rows = columns(5, 3);
    rows[1].caption = "客戶名稱";
    auto files = generate(rows);
    // Besides the CR LF rule, neither file may hold a tab or start with the UTF-8 byte order mark.
    for (const std::string* text : {&files.page, &files.codeBehind}) {
        ASSERT_GE(text->size(), 2u);
        EXPECT_EQ(text->substr(text->size() - 2), "\r\n");
        EXPECT_EQ(text->find('\t'), std::string::npos);
        EXPECT_NE(text->substr(0, 3), "\xEF\xBB\xBF");
        // Every LF follows a CR and every CR precedes an LF.
        for (std::size_t i = 0; i < text->size(); ++i) {
            if ((*text)[i] == '\n') {
                ASSERT_TRUE(i > 0 && (*text)[i - 1] == '\r') << "bare LF at byte " << i;
            }
            if ((*text)[i] == '\r') {
                ASSERT_TRUE(i + 1 < text->size() && (*text)[i + 1] == '\n') << "bare CR at byte " << i;
            }
        }
    }
    // The caption set on C2 reaches the page in code page 950, inside its Text attribute.
    EXPECT_NE(files.page.find(cp950::fromUtf8("Text=\"客戶名稱\"")), std::string::npos);
    EXPECT_NE(files.codeBehind.find(cp950::fromUtf8("//  程式產生後可立即掛載，無任何第三方控件及公用程式\r\n")),
              std::string::npos);
}

TEST(GeneratorTest, ButtonBarLinesAreAlignedInColumns)
{
    // With no descriptors the page still holds its twelve buttons.
    auto files = generate({});
    std::size_t start = 0;
    int buttons = 0;
    while ((start = files.page.find("<asp:Button ID=\"Button", start)) != std::string::npos) {
        // When no LF comes before the button, rfind gives npos, and adding one wraps to zero, the
        // start of the page.
        auto lineStart = files.page.rfind('\n', start) + 1;
        auto lineEnd = files.page.find('\r', start);
        std::string line = files.page.substr(lineStart, lineEnd - lineStart);
        ++buttons;
        SCOPED_TRACE(line);
        // The first nine lines are 92 bytes and the last three are 93, while runat, Text= and
        // OnClick stay at offsets 38, 53 and 67 on every line.
        EXPECT_EQ(line.size(), buttons <= 9 ? 92u : 93u);
        EXPECT_EQ(line.find("runat"), 38u);
        EXPECT_EQ(line.find("Text="), 53u);
        EXPECT_EQ(line.find("OnClick"), 67u);
        start = lineEnd;
    }
    EXPECT_EQ(buttons, 12);
}

TEST(GeneratorTest, LabelWidthComesFromTheLongestSelectedCaptionInBytes)
{
    struct Case {
        const char* name;
        std::vector<DescriptorSpec> rows;
        const char* width;
    };
    // The cases give eight pixels per byte of the longest selected caption. Ten bytes give 80px,
    // and four Chinese characters, two bytes each in code page 950, give 64px. An unselected
    // caption counts for nothing even when it is longer, and only a capital Y selects.
    const Case cases[] = {
        {"4, 6 and 10 bytes", {{"A", "int", "4", "Y", "Y", "abcd"}, {"B", "int", "4", "Y", "N", "abcdef"},
                               {"C", "int", "4", "Y", "N", "abcdefghij"}, {"D", "int", "4", "N", "N", "not selected, longer"}},
         "Width=\"80px\""},
        {"four Chinese characters", {{"A", "int", "4", "Y", "Y", "客戶名稱"}}, "Width=\"64px\""},
        {"nothing selected", {{"A", "int", "4", "N", "Y", "abcd"}}, "Width=\"0px\""},
        {"small y is not selected", {{"A", "int", "4", "y", "Y", "abcd"}}, "Width=\"0px\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto files = generate(c.rows);
        std::size_t labels = 0, at = 0;
        while ((at = files.page.find("<asp:Label", at)) != std::string::npos) {
            auto end = files.page.find('\r', at);
            EXPECT_NE(files.page.substr(at, end - at).find(c.width), std::string::npos) << files.page.substr(at, end - at);
            ++labels;
            at = end;
        }
        // One label is expected per descriptor, selected or not, and each carries the same width.
        EXPECT_EQ(labels, c.rows.size());
    }
}

TEST(GeneratorTest, ParameterTypeTextByType)
{
    struct Case {
        const char* type;
        const char* length;
        const char* expected;
    };
    // Type names match in any case. VarChar keeps the length as written, -1 included, Decimal and
    // Int take no length, and any other type gives an empty text.
    const Case cases[] = {
        {"varchar", "20", "VarChar,20"}, {"VarChar", "-1", "VarChar,-1"}, {"decimal", "9", "Decimal"},
        {"INT", "4", "Int"},             {"nvarchar", "40", ""},          {"bigint", "8", ""},
        {"smallint", "2", ""},           {"numeric", "9", ""},            {"datetime", "8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FieldDescriptorSet set;
        testing::fillMasterDT(set, "T", {{"OTHER", "int"}, {"COL", c.type, c.length}, {"LAST", "int"}});
        EXPECT_EQ(generator::GetSqlDbTypeText(set, "COL"), c.expected);
    }
    FieldDescriptorSet set;
    testing::fillMasterDT(set, "T", {{"COL", "varchar", "10"}});
    // The column name, unlike the type, must match exactly: col does not find COL.
    EXPECT_EQ(generator::GetSqlDbTypeText(set, "col"), "");
    EXPECT_EQ(generator::GetSqlDbTypeText(set, "MISSING"), "");
}

TEST(GeneratorTest, ParameterTypeTextTakesTheFirstDecidingRowAndMovesTheCursor)
{
    FieldDescriptorSet set;
    // A name twice: the datetime row does not decide, the varchar row after it does.
    testing::fillMasterDT(set, "T", {{"A", "int"}, {"COL", "datetime", "8"}, {"COL", "varchar", "12"},
                                     {"COL", "int"}, {"Z", "int"}});
    set.first();
    EXPECT_EQ(generator::GetSqlDbTypeText(set, "COL"), "VarChar,12");
    // The cursor is left one row past the row that decided, here the third COL, whose type is int.
    EXPECT_EQ(set.text(Column::FLD_NAME), "COL");  // the row after the match
    EXPECT_EQ(set.text(Column::FLD_TYPE), "int");
    EXPECT_EQ(generator::GetSqlDbTypeText(set, "NOPE"), "");
    // A name that matches nothing runs the cursor to the end of the set.
    EXPECT_TRUE(set.atEnd());
}

TEST(GeneratorTest, EscapesWorkOnCharactersNotBytes)
{
    // 許 is B3 5C: its second byte is a backslash and must stay as it is.
    const std::string xu = cp950::fromUtf8("許");
    // Backslashes and double quotes get a backslash in front only where they stand as characters,
    // not where they are a second byte.
    EXPECT_EQ(generator::csharpString(cp950::fromUtf8("Data Source=.\\SQLEXPRESS;App=\"許\"")),
              cp950::fromUtf8("Data Source=.\\\\SQLEXPRESS;App=\\\"許\\\""));
    EXPECT_EQ(generator::csharpString(xu), xu);
    // Quotes, ampersands and angle brackets become entities, and the Chinese character passes
    // through.
    EXPECT_EQ(generator::htmlAttribute(cp950::fromUtf8("功 \"A\" & <B>")),
              cp950::fromUtf8("功 &quot;A&quot; &amp; &lt;B&gt;"));
}

TEST(GeneratorTest, FileNamesPutOneSeparatorAfterTheWorkPath)
{
    testing::GenerationFolder work;
    FieldDescriptorSet MasterDT;
    testing::fillMasterDT(MasterDT, "Cust", columns(2, 2));
    auto files = generator::diskFiles();

    // A work path ending in the separator gives it twice, which the file system accepts.
    work.storeSettings("x", work.out.string() + "/");
    generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, *files);
    EXPECT_TRUE(fs::exists(work.out / "Cust.aspx"));
    EXPECT_TRUE(fs::exists(work.out / "Cust.aspx.cs"));

    // Files of the same names are replaced without a question.
    testing::fillMasterDT(MasterDT, "Cust", columns(1, 1));
    generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, *files);
    // A second run with one descriptor replaces the page: 30 + 4 × 1 = 34 lines, and no message
    // asks about the old files.
    EXPECT_EQ(countLines(testing::readFile((work.out / "Cust.aspx").string())), 34u);
    EXPECT_TRUE(work.messages.texts.empty());
}

// Output files that fail the Nth operation, keeping what was written in memory.
class FailingFiles : public generator::OutputFiles {
public:
    explicit FailingFiles(int failAt) : failAt_(failAt) {}  // 0: never fails

    bool exists(const std::string& name) override { return contents.contains(name); }
    void remove(const std::string& name) override { contents.erase(name); }
    std::unique_ptr<generator::OutputFile> create(const std::string& name) override
    {
        // step runs before clear, so a create that fails leaves the old bytes of that name in
        // place.
        step("create");
        contents[name].clear();
        return std::make_unique<File>(*this, name);
    }
    char separator() const override { return '/'; }

    // count_ starts at 0 and is raised before the comparison, so failAt 0 is never reached and
    // failAt 1 fails the first operation.
    void step(const char* what)
    {
        if (++count_ == failAt_)
            throw generator::OutputError(std::string(what) + ": No space left on device");
    }

    std::map<std::string, std::string> contents;

private:
    class File : public generator::OutputFile {
    public:
        File(FailingFiles& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        void write(std::string_view bytes) override
        {
            owner_.step("write");
            owner_.contents[name_] += bytes;
        }
        void close() override { owner_.step("close"); }

    private:
        FailingFiles& owner_;
        std::string name_;
    };

    int failAt_;
    int count_ = 0;
};

TEST(GeneratorTest, AFailedFileOperationStopsGenerationAndLeavesWhatWasWritten)
{
    testing::GenerationFolder work;
    work.storeSettings("x", "/w");
    FieldDescriptorSet MasterDT;
    testing::fillMasterDT(MasterDT, "Cust", columns(2, 2));

    // Operations: create page (1), create code-behind (2), 34 page lines, close page,
    // then the code-behind's lines.
    struct Case {
        const char* name;
        int failAt;
        bool pageExists;
        std::size_t pageLines;
        bool codeBehindExists;
    };
    // Two descriptors give a page of 30 + 4 × 2 = 38 lines, written as operations 3 through 40, so
    // 41 is its close. Failing at 7 leaves the four lines written at operations 3 to 6.
    const Case cases[] = {
        {"page cannot be created", 1, true, 0, false},
        {"code-behind cannot be created", 2, true, 0, true},
        {"fifth page line", 7, true, 4, true},
        {"page close", 3 + 38, true, 38, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingFiles files(c.failAt);
        files.contents["/w/Cust.aspx"] = "old page";
        files.contents["/w/Cust.aspx.cs"] = "old code";
        try {
            generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, files);
            FAIL() << "no error";
        } catch (const generator::OutputError& error) {
            EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos);
        }
        // The old files are gone in every case.
        EXPECT_NE(files.contents["/w/Cust.aspx"], "old page");
        // A failed first create changes no bytes, so here both old files can only be gone through
        // remove, before anything was created.
        if (c.failAt == 1) {
            EXPECT_FALSE(files.contents.contains("/w/Cust.aspx.cs"));
        } else {
            EXPECT_EQ(countLines(files.contents["/w/Cust.aspx"]), c.pageLines);
            // Past the first operation the code-behind has been created, which empties it, and
            // nothing has been written to it yet.
            EXPECT_TRUE(files.contents["/w/Cust.aspx.cs"].empty());
        }
    }
}

TEST(GeneratorTest, DiskFailuresCarryThePlatformsText)
{
    testing::GenerationFolder work;
    FieldDescriptorSet MasterDT;
    testing::fillMasterDT(MasterDT, "Cust", columns(1, 1));
    auto files = generator::diskFiles();

    // A work path that names a missing folder makes the page's creation fail with the platform's
    // text for that.
    work.storeSettings("x", (work.root / "no such folder").string());
    try {
        generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, *files);
        FAIL() << "no error";
    } catch (const generator::OutputError& error) {
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
    }

    // The code-behind's name is taken by a folder: the page is created and stays empty.
    work.storeSettings("x", work.out.string());
    fs::create_directories(work.out / "Cust.aspx.cs" / "inside");
    try {
        generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, *files);
        FAIL() << "no error";
    } catch (const generator::OutputError& error) {
        EXPECT_NE(std::string(error.what()).find("Is a directory"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::exists(work.out / "Cust.aspx"));
    // The page was created, and so emptied, before the code-behind's create failed, and nothing
    // was written to it.
    EXPECT_EQ(fs::file_size(work.out / "Cust.aspx"), 0u);
}

TEST(GeneratorTest, SettingsProblemsAreShownAndGenerationGoesOn)
{
    const std::string header = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";
    struct Case {
        const char* name;
        std::string hive;
        std::vector<std::string> messages;
        bool connectStringWritten;
    };
    // A WorkPath that is a number gives the same message text as a ConnectStr that is one, and in
    // that case the connection string still reaches the code-behind.
    const Case cases[] = {
        {"no values", header, {}, false},
        {"ConnectStr is a number", header + "\"ConnectStr\"=dword:00000001\r\n\"WorkPath\"=\"W\"\r\n",
         {"Connect String Not Found ConnectStr Error"}, false},
        {"WorkPath is a number", header + "\"ConnectStr\"=\"Server=x\"\r\n\"WorkPath\"=dword:00000001\r\n",
         {"Connect String Not Found ConnectStr Error"}, true},
        {"the registry cannot be read", "garbage\r\n", {"Connect String Not Found Register Key Error"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::GenerationFolder work;
        work.writeHive(c.hive);
        FieldDescriptorSet MasterDT;
        testing::fillMasterDT(MasterDT, "Cust", columns(1, 1));
        FailingFiles files(0);  // never fails; records the names used
        generator::GenerateWebForm(MasterDT, "Cust", "Cust", *work.registry, work.messages, files);
        EXPECT_EQ(work.messages.texts, c.messages);
        // In every case the work path is empty text, so the files go to the root.
        ASSERT_EQ(files.contents.size(), 2u);
        ASSERT_TRUE(files.contents.contains("/Cust.aspx.cs"));
        EXPECT_TRUE(files.contents.contains("/Cust.aspx"));
        // Only the case with ConnectStr stored as text expects its value in the code-behind's
        // ctstr assignment.
        EXPECT_EQ(files.contents["/Cust.aspx.cs"].find("ctstr=\"Server=x\"") != std::string::npos,
                  c.connectStringWritten);
    }
}

}  // namespace
}  // namespace zarira
