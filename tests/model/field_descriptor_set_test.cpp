/*
 * Tests FieldDescriptorSet as a cursor-based table: walking with first/next/atEnd, inserting in
 * front of the current row, deleting, copying between sets, and editing in place. It also tests
 * how FieldDescriptor checks values: integer columns accept only digits, text columns are cut to
 * their byte size, and required columns are enforced according to the set's SecRule. The helpers
 * build fully valid rows, so each test breaks exactly the one column it means to break.
 */
#include "model/field_descriptor_set.h"

#include "core/cp950.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zarira {
namespace {

// Fills every column, including all required ones, so posting such a row succeeds unless a test
// empties a column. Integer columns get digit strings.
FieldDescriptor descriptor(const std::string& name, const std::string& sec)
{
    FieldDescriptor row;
    row.set(Column::TB_NAME, "CUST");
    row.set(Column::FLD_NAME, name);
    row.set(Column::SEC, sec);
    row.set(Column::CAPTION, name);
    row.set(Column::XTYPE, "56");
    row.set(Column::FLDLEN, "4");
    row.set(Column::FLD_LEN, "10");
    row.set(Column::FLD_DEC, "0");
    row.set(Column::FLD_TYPE, "int");
    row.set(Column::SELECTED, "N");
    row.set(Column::ISKEY, "N");
    row.set(Column::NETNAME, "Int32");
    row.set(Column::SQLTYPE, "Int");
    return row;
}

// Moves the set's current row and leaves it at the end.
std::vector<std::string> names(FieldDescriptorSet& set)
{
    std::vector<std::string> out;
    for (set.first(); !set.atEnd(); set.next())
        out.push_back(set.text(Column::FLD_NAME));
    return out;
}

// Each insert goes in front of the current row and becomes current, so inserting c, b, a gives a,
// b, c. SEC follows insertion order: c is 0001, b is 0002, a is 0003.
void fill(FieldDescriptorSet& set, const std::vector<std::string>& fieldNames)
{
    int sec = 1;
    for (const auto& name : fieldNames) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d", sec++);
        set.insertAndPost(descriptor(name, buffer));
    }
}

// CopyDescriptor inserts into the target the same way, so each copied row lands in front of the
// previous one.
void copyAll(FieldDescriptorSet& from, FieldDescriptorSet& to)
{
    for (from.first(); !from.atEnd(); from.next())
        CopyDescriptor(from, to);
}

TEST(FieldDescriptorSetTest, CopyingReversesOrderAndCopyingBackRestoresIt)
{
    FieldDescriptorSet source, wt1, master;
    source.define();
    wt1.define();
    master.define();
    // The source gets r1, r2, r3 by appending at the end of a walk order.
    source.insertAndPost(descriptor("r3", "0003"));
    source.insertAndPost(descriptor("r2", "0002"));
    source.insertAndPost(descriptor("r1", "0001"));
    ASSERT_EQ(names(source), (std::vector<std::string>{"r1", "r2", "r3"}));

    // Trace: source r1, r2, r3 gives wt1 r3, r2, r1. Copying wt1 again gives r1, r2, r3, so two
    // copies restore the order.
    copyAll(source, wt1);
    EXPECT_EQ(names(wt1), (std::vector<std::string>{"r3", "r2", "r1"}));
    copyAll(wt1, master);
    EXPECT_EQ(names(master), (std::vector<std::string>{"r1", "r2", "r3"}));
    // The copy neither moves nor changes its source.
    EXPECT_EQ(names(source), (std::vector<std::string>{"r1", "r2", "r3"}));
}

TEST(FieldDescriptorSetTest, InsertGoesInFrontOfTheCurrentRowAndBecomesCurrent)
{
    FieldDescriptorSet set;
    set.define();
    fill(set, {"c", "b", "a"});  // a, b, c
    set.first();
    set.next();  // on b
    set.insertAndPost(descriptor("x", "0009"));
    EXPECT_EQ(set.text(Column::FLD_NAME), "x");
    // x takes index 1, where b was, and b moves to 2.
    EXPECT_EQ(set.currentIndex(), 1u);
    EXPECT_EQ(names(set), (std::vector<std::string>{"a", "x", "b", "c"}));
}

TEST(FieldDescriptorSetTest, DeleteKeepsACurrentRowWhereOneIsLeft)
{
    FieldDescriptorSet set;
    set.define();
    fill(set, {"c", "b", "a"});  // a, b, c
    set.setCurrentIndex(2);      // c, the last row
    // Removing the last row makes the row before it current. Removing the first row below makes
    // the row after it current.
    set.remove();
    EXPECT_EQ(set.text(Column::FLD_NAME), "b");
    EXPECT_FALSE(set.atEnd());

    set.first();
    set.remove();  // a goes, b follows and becomes current
    EXPECT_EQ(set.text(Column::FLD_NAME), "b");

    set.remove();  // the only row
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(set.atEnd());
    // With no current row, text returns an empty string instead of failing.
    EXPECT_EQ(set.text(Column::FLD_NAME), "");
    set.remove();  // nothing to remove: no effect, no crash
    EXPECT_TRUE(set.isEmpty());
}

TEST(FieldDescriptorSetTest, WalkingAnEmptySetIsAtEndAtOnce)
{
    FieldDescriptorSet set;
    set.define();
    set.first();
    EXPECT_TRUE(set.atEnd());
    fill(set, {"a"});
    set.first();
    EXPECT_FALSE(set.atEnd());
    set.next();
    EXPECT_TRUE(set.atEnd());
}

TEST(FieldDescriptorSetTest, EmptyIntegerColumnsSurviveCopies)
{
    FieldDescriptorSet a, b;
    a.define();
    b.define();
    FieldDescriptor row = descriptor("ID", "0001");
    for (Column column : {Column::XTYPE, Column::FLDLEN, Column::FLD_LEN, Column::FLD_DEC})
        row.set(column, "");
    row.set(Column::CAPTION, "");
    a.insertAndPost(row);
    // Copies the row to b, clears a, and copies it back. Each integer column must stay empty in
    // both directions rather than becoming 0.
    CopyDescriptor(a, b);
    a.empty();
    CopyDescriptor(b, a);
    for (Column column : {Column::XTYPE, Column::FLDLEN, Column::FLD_LEN, Column::FLD_DEC, Column::CAPTION}) {
        SCOPED_TRACE(std::string(definitionOf(column).name));
        EXPECT_TRUE(a.rowAt(0).isEmpty(column));
        EXPECT_EQ(a.text(column), "");
    }
}

TEST(FieldDescriptorSetTest, IntegerColumnsReadAsDigitsAndRefuseOtherText)
{
    FieldDescriptor row;
    row.set(Column::FLDLEN, "-1");
    EXPECT_EQ(row.text(Column::FLDLEN), "-1");
    row.set(Column::FLDLEN, "0042");
    // Integer text is normalized: leading zeros go. A minus sign is accepted.
    EXPECT_EQ(row.text(Column::FLDLEN), "42");
    for (const char* bad : {"abc", "1.5", "99999999999", " "}) {
        SCOPED_TRACE(bad);
        try {
            row.set(Column::FLD_DEC, bad);
            FAIL() << "accepted";
        } catch (const std::invalid_argument& error) {
            // The error names the column it refused, here FLD_DEC.
            EXPECT_NE(std::string(error.what()).find("FLD_DEC"), std::string::npos) << error.what();
        }
    }
}

TEST(FieldDescriptorSetTest, TextColumnsAreCutToTheirByteSize)
{
    FieldDescriptor row;
    std::string ascii(100, 'x');
    row.set(Column::CAPTION, ascii);
    // CAPTION holds 80 bytes, so 100 are cut to 80.
    EXPECT_EQ(row.text(Column::CAPTION), std::string(80, 'x'));

    // 79 ASCII bytes then a two-byte character: byte 80 would be its first half.
    std::string split = std::string(79, 'a') + cp950::fromUtf8("許");
    row.set(Column::CAPTION, split);
    // 79 bytes plus a two-byte character makes 81. The whole character is dropped rather than
    // keeping its first byte, leaving 79.
    EXPECT_EQ(row.text(Column::CAPTION), std::string(79, 'a'));

    // Forty-one Chinese characters, 82 bytes: forty fit.
    std::string chinese;
    for (int i = 0; i < 41; ++i)
        chinese += cp950::fromUtf8("功");
    row.set(Column::CAPTION, chinese);
    // 41 characters make 82 bytes; 40 of them make exactly 80.
    EXPECT_EQ(row.text(Column::CAPTION), chinese.substr(0, 80));

    row.set(Column::SELECTED, "YES");
    // SELECTED holds one byte.
    EXPECT_EQ(row.text(Column::SELECTED), "Y");
}

TEST(FieldDescriptorSetTest, RequiredColumnsAreRefusedByNameAndSecOnlyWhereRequired)
{
    struct Case {
        const char* name;
        Column emptyColumn;
        FieldDescriptorSet::SecRule rule;
        const char* error;  // nullptr: posted
    };
    // TB_NAME and FLD_NAME are required under either rule, SEC only under SecRule::Required, and
    // CAPTION under neither. The message must match exactly.
    const Case cases[] = {
        {"TB_NAME anywhere", Column::TB_NAME, FieldDescriptorSet::SecRule::Optional, "Field 'TB_NAME' must have a value"},
        {"FLD_NAME anywhere", Column::FLD_NAME, FieldDescriptorSet::SecRule::Required, "Field 'FLD_NAME' must have a value"},
        {"SEC in WT1 and MasterDT", Column::SEC, FieldDescriptorSet::SecRule::Required, "Field 'SEC' must have a value"},
        {"SEC in WT2", Column::SEC, FieldDescriptorSet::SecRule::Optional, nullptr},
        {"CAPTION is optional", Column::CAPTION, FieldDescriptorSet::SecRule::Required, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldDescriptorSet set;
        set.define(c.rule);
        FieldDescriptor row = descriptor("ID", "0001");
        row.set(c.emptyColumn, "");
        if (c.error) {
            try {
                set.insertAndPost(row);
                FAIL() << "posted";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), c.error);
            }
            // A refused row is not added.
            EXPECT_TRUE(set.isEmpty());
        } else {
            set.insertAndPost(row);
            EXPECT_EQ(set.rowCount(), 1u);
        }
    }
}

TEST(FieldDescriptorSetTest, EditChangesTheCurrentRowInPlace)
{
    FieldDescriptorSet set;
    set.define();
    fill(set, {"c", "b", "a"});
    set.first();
    set.next();
    set.editAndPost(Column::SELECTED, "Y");
    EXPECT_EQ(names(set), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(set.rowAt(1).text(Column::SELECTED), "Y");
    EXPECT_EQ(set.rowAt(0).text(Column::SELECTED), "N");
    set.first();
    // fill inserted a third, so its SEC is 0003. The refused edit leaves that value unchanged.
    EXPECT_THROW(set.editAndPost(Column::SEC, ""), std::invalid_argument);
    EXPECT_EQ(set.text(Column::SEC), "0003");
}

TEST(FieldDescriptorSetTest, DuplicateRowsMayStandTogether)
{
    FieldDescriptorSet set;
    set.define();
    set.insertAndPost(descriptor("ID", "0001"));
    // Posting checks no uniqueness of name or SEC.
    set.insertAndPost(descriptor("ID", "0001"));
    EXPECT_EQ(set.rowCount(), 2u);
}

TEST(FieldDescriptorSetTest, ReadsColumnsByName)
{
    FieldDescriptorSet set;
    set.define();
    set.insertAndPost(descriptor("ID", "0001"));
    EXPECT_EQ(set.columnText("FLD_TYPE"), "int");
    // An unknown column name throws instead of returning empty text.
    EXPECT_THROW(set.columnText("NOPE"), std::invalid_argument);
}

}  // namespace
}  // namespace zarira
