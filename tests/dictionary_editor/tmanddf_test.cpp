/*
 * Tests TMANDDF, the data dictionary editor window, through its grids, buttons and caption box.
 * The fixtures install the dictionary, create user tables and give some of them dictionary rows
 * with describeTable, then build and show a fresh editor that sends every message to a
 * RecordedMessages. Tests pick rows in the table list and the column list by setting the grids'
 * current index and click buttons. They then compare what the grids show, the editing flag, the
 * recorded messages and the DBFCOL rows read straight from the database. Editing runs Edit, then
 * Apply or Cancel, and the other buttons are refused while it lasts; EditorStartupTest writes its
 * own registry hive and data link files to check each start-up failure.
 */
#include "dictionary/tmanddf.h"

#include "core/cp950.h"
#include "core/messages.h"
#include "db/query.h"
#include "dictionary/dictionary_commands.h"
#include "editor_folder.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zarira {
namespace {

using dictionary::TMANDDF;

// An installed dictionary and an editor on it, with what it shows read back.
class EditorTest : public testing::EditorFolderTest {
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        install();
    }

    // Uses its own query so the editor's queries are untouched; the table name is converted from
    // UTF-8 to code page 950 before the call.
    void describe(std::string_view tableUtf8)
    {
        db::Query WORKQ(database);
        dictionary::describeTable(WORKQ, database.backend(), cp950::fromUtf8(tableUtf8));
    }

    // Each call replaces the previous editor, which the assignment destroys, so every call starts
    // from the database as it stands; showing it makes geometry and isVisible checks meaningful.
    TMANDDF& openEditor()
    {
        editor = std::make_unique<TMANDDF>(*store, messages);
        editor->show();
        return *editor;
    }

    // Setting the grid's current index stands in for a user pick; the column list follows the
    // table picked, as the tests below check.
    void pickTable(int row) { editor->DBGrid1->setCurrentIndex(editor->WORKMAINSRC.index(row, 0)); }
    // Column 1 is used because column 0 of the column list is hidden.
    void pickColumn(int row) { editor->DBGrid2->setCurrentIndex(editor->WORKDDQSRC.index(row, 1)); }

    // A column of the column list, as the grid shows it.
    QStringList listed(int column) const
    {
        QStringList values;
        // Reads through the model rather than the query, so the values are the display strings the
        // grid shows.
        for (int row = 0; row < editor->WORKDDQSRC.rowCount(); ++row)
            values << editor->WORKDDQSRC.data(editor->WORKDDQSRC.index(row, column)).toString();
        return values;
    }
    QStringList fieldNames() const { return listed(1); }
    QStringList captions() const { return listed(2); }
    // Puts the editor in editing on the table and column row, with text typed.
    void startEditing(int tableRow, int columnRow, const QString& typed)
    {
        pickTable(tableRow);
        pickColumn(columnRow);
        editor->Button4->click();
        // A fatal assertion here only returns from this helper, so the calling test carries on
        // after a failure.
        ASSERT_TRUE(editor->editing);
        editor->Edit1->setText(typed);
    }
    // The query's row is unsigned; the cast lets tests compare it with plain int rows.
    int currentColumnRow() const { return static_cast<int>(editor->WORKDDQ.currentRow()); }

    QString captionBox() const { return editor->Edit1->text(); }
    QString fieldLabel() const { return editor->Label2->text(); }

    // Members are destroyed in reverse order, so this outlives the editor built with it.
    RecordedMessages messages;
    std::unique_ptr<TMANDDF> editor;
};

// Two tables: CUST described (ID, NAME, ADDR), ORDERS not.
class CustomerEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Created in this order but listed by name, so CUST is row 0 and ORDERS row 1; only CUST
        // gets dictionary rows.
        run({"CREATE TABLE ORDERS (ONO INT PRIMARY KEY, CUSTID INT)",
             "CREATE TABLE CUST (ID INT PRIMARY KEY, NAME VARCHAR(20), ADDR NVARCHAR(40))"});
        describe("CUST");
    }
};

TEST_F(CustomerEditorTest, OpensOnTheFirstTableWithEveryPartWhereDesigned)
{
    TMANDDF& window = openEditor();
    EXPECT_FALSE(window.startupFailed());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Data Dictionary"));
    EXPECT_EQ(window.size(), QSize(831, 609));
    // With no close button the window closes only through Button3, which is refused while editing.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.ADOConnection1.isOpen());

    struct Part {
        QWidget* widget;
        QString text;
        QRect geometry;
    };
    // Label2 and Edit1 start on ID, the first column row of CUST, because opening makes the first
    // row of both lists current.
    const Part parts[] = {
        {window.DBGrid1, QString(), QRect(0, 0, 233, 609)},
        {window.Button1, QStringLiteral("Add DD"), QRect(241, 8, 75, 25)},
        {window.Button2, QStringLiteral("Clear DD"), QRect(321, 8, 75, 25)},
        {window.Button3, QStringLiteral("Close"), QRect(748, 8, 75, 25)},
        {window.DBGrid2, QString(), QRect(233, 41, 598, 392)},
        {window.Button4, QStringLiteral("Edit"), QRect(241, 441, 75, 25)},
        {window.Button5, QStringLiteral("Apply"), QRect(321, 441, 75, 25)},
        {window.Button6, QStringLiteral("Cancel"), QRect(401, 441, 75, 25)},
        {window.Label2, QStringLiteral("Field Name:ID"), QRect(241, 482, 582, 16)},
        {window.Edit1, QStringLiteral("ID"), QRect(295, 522, 528, 21)},
    };
    // Text is read by widget kind; the grids match no branch and keep an empty string.
    for (const auto& part : parts) {
        SCOPED_TRACE(part.widget->metaObject()->className() + std::string(" ") + part.text.toStdString());
        EXPECT_EQ(part.widget->geometry(), part.geometry);
        QString text;
        if (auto* button = qobject_cast<QPushButton*>(part.widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(part.widget))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(part.widget))
            text = edit->text();
        EXPECT_EQ(text, part.text);
    }
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Caption"));
    EXPECT_EQ(window.Label1->pos(), QPoint(241, 526));
    EXPECT_FALSE(window.Edit1->isEnabled());
    EXPECT_FALSE(window.editing);

    // The table list: user tables in name order, the dictionary's own left out.
    ASSERT_EQ(window.WORKMAINSRC.rowCount(), 2);
    EXPECT_EQ(window.WORKMAINSRC.data(window.WORKMAINSRC.index(0, 0)).toString(), QStringLiteral("CUST"));
    EXPECT_EQ(window.WORKMAINSRC.data(window.WORKMAINSRC.index(1, 0)).toString(), QStringLiteral("ORDERS"));
    EXPECT_EQ(window.WORKMAINSRC.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Table Name"));
    EXPECT_EQ(window.DBGrid1->columnWidth(0), 225);
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 0);

    // The column list of the first table, first row current.
    EXPECT_EQ(fieldNames(), (QStringList{"ID", "NAME", "ADDR"}));
    EXPECT_EQ(window.DBGrid2->currentIndex().row(), 0);
    struct GridColumn {
        QString title;
        int width;
    };
    // One entry per shown column of the column list; column 0 is the hidden TB_NAME, hence the
    // index column - 1 below.
    const GridColumn shownColumns[] = {{"Field Name", 150}, {"CAPTION", 150}, {"FLD_TYPE", 100}, {"Len", 30},
                                       {"DecLen", 55},     {"Dec", 30},      {"Key", 29}};
    EXPECT_TRUE(window.DBGrid2->isColumnHidden(0));  // TB_NAME
    ASSERT_EQ(window.WORKDDQSRC.columnCount(), 8);
    for (int column = 1; column < 8; ++column) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(window.DBGrid2->isColumnHidden(column));
        EXPECT_EQ(window.WORKDDQSRC.headerData(column, Qt::Horizontal).toString(), shownColumns[column - 1].title);
        EXPECT_EQ(window.DBGrid2->columnWidth(column), shownColumns[column - 1].width);
    }
    // ID: int, 4 bytes, precision 10, scale 0, key.
    QStringList first;
    // Columns 1 to 7 only, leaving out the hidden TB_NAME.
    for (int column = 1; column < 8; ++column)
        first << window.WORKDDQSRC.data(window.WORKDDQSRC.index(0, column)).toString();
    EXPECT_EQ(first, (QStringList{"ID", "ID", "int", "4", "10", "0", "Y"}));
    EXPECT_FALSE(window.DBGrid1->verticalHeader()->isVisible());
    EXPECT_FALSE(window.DBGrid2->verticalHeader()->isVisible());
}

TEST_F(CustomerEditorTest, RendersToAPicture)
{
    TMANDDF& window = openEditor();
    pickColumn(1);
    // ZARIRA_SCREENSHOT_DIR may not exist yet; the picture is only saved, and the check is that
    // the save succeeded.
    std::filesystem::create_directories(ZARIRA_SCREENSHOT_DIR);
    EXPECT_TRUE(window.grab().save(QStringLiteral(ZARIRA_SCREENSHOT_DIR "/TMANDDF.png")));
}

// Every click that the current state does not allow: one message, and nothing
// changes, neither the state nor the lists nor the dictionary.
TEST_F(CustomerEditorTest, RefusedClicksShowTheirMessageAndChangeNothing)
{
    struct Case {
        const char* name;
        bool editing;
        int tableRow;  // 0 CUST (described), 1 ORDERS (no rows)
        // A pointer to member picks the button, so one loop drives every case, each on a fresh
        // editor.
        QPushButton* TMANDDF::*button;
        const char* message;
    };
    // While editing only Apply and Cancel are allowed, and while browsing those two are refused;
    // Add DD is refused on a table that already has dictionary rows, and Clear DD on one that has
    // none.
    const Case cases[] = {
        {"Add DD while editing", true, 0, &TMANDDF::Button1, "Data Editing"},
        {"Add DD while editing, table without rows", true, 1, &TMANDDF::Button1, "Data Editing"},
        {"Clear DD while editing", true, 0, &TMANDDF::Button2, "Data Editing"},
        {"Clear DD while editing, table without rows", true, 1, &TMANDDF::Button2, "Data Editing"},
        {"Close while editing", true, 0, &TMANDDF::Button3, "Data Editing"},
        {"Edit while editing", true, 0, &TMANDDF::Button4, "Data Editing"},
        {"Apply while browsing", false, 0, &TMANDDF::Button5, "Not Editing"},
        {"Cancel while browsing", false, 0, &TMANDDF::Button6, "Not Editing"},
        {"Add DD on a described table", false, 0, &TMANDDF::Button1, "Please Delete Detail"},
        {"Clear DD on a table without rows", false, 1, &TMANDDF::Button2, "Not Found Delete Detail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor per case keeps one case's editing state and current rows from carrying
        // into the next.
        openEditor();
        pickTable(c.tableRow);
        // Moving to row 1 where there is one makes a click that reloads the list and lands on row
        // 0 show up in the row check.
        if (editor->WORKDDQSRC.rowCount() > 1)
            pickColumn(1);
        if (c.editing) {
            editor->Button4->click();
            editor->Edit1->setText(QStringLiteral("typed"));
        }
        // Everything a refused click could change is captured after the setup clicks, and messages
        // are cleared so only the click's own message is counted.
        const auto storedBefore = dbfcol();
        const QStringList listedBefore = fieldNames();
        const int rowBefore = currentColumnRow();
        const QString boxBefore = captionBox();
        messages.texts.clear();

        (editor.get()->*c.button)->click();

        // Exactly one message, the one for this refusal.
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
        EXPECT_EQ(editor->editing, c.editing);
        EXPECT_EQ(editor->Edit1->isEnabled(), c.editing);
        EXPECT_EQ(captionBox(), boxBefore);
        EXPECT_EQ(fieldNames(), listedBefore);
        EXPECT_EQ(currentColumnRow(), rowBefore);
        EXPECT_EQ(dbfcol(), storedBefore);
        EXPECT_TRUE(editor->isVisible());
    }
}

TEST_F(CustomerEditorTest, EditEntersEditingAndCancelLeavesItWritingNothing)
{
    openEditor();
    pickColumn(1);
    editor->Button4->click();
    EXPECT_TRUE(editor->editing);
    EXPECT_TRUE(editor->Edit1->isEnabled());
    // Edit fills the box from the current row's caption, here NAME.
    EXPECT_EQ(captionBox(), QStringLiteral("NAME"));

    editor->Edit1->setText(QStringLiteral("draft"));
    editor->Button6->click();
    EXPECT_FALSE(editor->editing);
    EXPECT_FALSE(editor->Edit1->isEnabled());
    EXPECT_EQ(captionBox(), QStringLiteral("draft")) << "the typed text stays until another row is current";
    // Cancel sends nothing, so the stored caption is still the default, the field name.
    EXPECT_EQ(storedCaption("CUST", "NAME"), "NAME");

    // Picking another row refills both the box and the label from that row.
    pickColumn(2);
    EXPECT_EQ(captionBox(), QStringLiteral("ADDR"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:ADDR"));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, ApplyStoresTheCaptionAndReturnsToTheEditedRow)
{
    openEditor();
    startEditing(0, 1, QStringLiteral("客戶名稱"));
    editor->Button5->click();

    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(editor->editing);
    EXPECT_FALSE(editor->Edit1->isEnabled());
    // Only the edited field's caption changes; its neighbours keep their names as captions.
    EXPECT_EQ(storedCaption("CUST", "NAME"), "客戶名稱");
    EXPECT_EQ(storedCaption("CUST", "ID"), "ID");
    EXPECT_EQ(storedCaption("CUST", "ADDR"), "ADDR");
    EXPECT_EQ(captions(), (QStringList{"ID", QStringLiteral("客戶名稱"), "ADDR"}));
    // The middle row, not the last one the walk would reach without a match.
    EXPECT_EQ(currentColumnRow(), 1);
    EXPECT_EQ(editor->DBGrid2->currentIndex().row(), 1);
    EXPECT_EQ(captionBox(), QStringLiteral("客戶名稱"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:NAME"));
}

TEST_F(CustomerEditorTest, CaptionsAreStoredAndShownExactlyAsTyped)
{
    struct Case {
        const char* name;
        const char* captionUtf8;
    };
    const Case cases[] = {
        {"apostrophes", "O'Brien's \"name\""},
        {"Chinese", "客戶地址（含郵遞區號）"},
        {"empty text", ""},
        {"blanks around", "  two blanks  "},
        {"statement text", "x'); DELETE FROM DBFCOL; --"},
        {"eighty characters", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                              "abcdefghijabcdefghijabcdefghijabcdefghij"},
    };
    // One editor for all cases, so each case edits ADDR again starting from the caption the
    // previous case stored.
    openEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString caption = QString::fromUtf8(c.captionUtf8);
        startEditing(0, 2, caption);
        editor->Button5->click();
        // The first message, if any, is printed with the failure.
        EXPECT_TRUE(messages.texts.empty()) << (messages.texts.empty() ? "" : messages.texts.front());
        // The stored caption, read back as UTF-8, must equal the typed text exactly, so quotes,
        // blanks, an empty text and statement text all pass through unchanged.
        EXPECT_EQ(storedCaption("CUST", "ADDR"), std::optional<std::string>(c.captionUtf8));
        EXPECT_EQ(captionBox(), caption);
        EXPECT_EQ(captions().value(2), caption);
        EXPECT_EQ(fieldNames(), (QStringList{"ID", "NAME", "ADDR"}));
        messages.texts.clear();
    }
    EXPECT_EQ(storedCaption("CUST", "ID"), "ID");
}

TEST_F(CustomerEditorTest, ApplyWithTheTextUnchangedStillSendsTheUpdate)
{
    // The trigger copies every update of DBFCOL into UPDATES, so the log shows whether Apply sent
    // one even with nothing changed.
    run({"CREATE TABLE UPDATES (FLD_NAME VARCHAR(128), CAPTION NVARCHAR(80))",
         "CREATE TRIGGER LOG_UPDATES AFTER UPDATE ON DBFCOL BEGIN INSERT INTO UPDATES VALUES (NEW.FLD_NAME, NEW.CAPTION); END"});
    openEditor();
    pickTable(0);
    pickColumn(1);
    // Edit then Apply straight away, with the box still holding NAME.
    editor->Button4->click();
    editor->Button5->click();
    EXPECT_EQ(rows("SELECT FLD_NAME, CAPTION FROM UPDATES"), (std::vector<std::vector<std::string>>{{"NAME", "NAME"}}));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, ApplyEndsOnTheLastRowWhenTheEditedRowIsGone)
{
    // Another program removes the row as it is updated.
    run({"CREATE TRIGGER TAKE_AWAY AFTER UPDATE ON DBFCOL BEGIN DELETE FROM DBFCOL WHERE FLD_NAME = NEW.FLD_NAME; END"});
    openEditor();
    // ID, row 0, is edited; the trigger deletes it, so the reloaded list holds only NAME and ADDR.
    startEditing(0, 0, QStringLiteral("gone"));
    editor->Button5->click();
    EXPECT_EQ(fieldNames(), (QStringList{"NAME", "ADDR"}));
    // With the edited field gone no row matches it, and the editor ends on the last row, 1.
    EXPECT_EQ(currentColumnRow(), 1);
    EXPECT_EQ(captionBox(), QStringLiteral("ADDR"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:ADDR"));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, MovingInTheColumnListWhileEditingReplacesTheTypedText)
{
    openEditor();
    // Editing starts on ID with text typed; moving to ADDR then throws that text away while
    // editing goes on.
    startEditing(0, 0, QStringLiteral("typed"));
    pickColumn(2);
    EXPECT_TRUE(editor->editing);
    EXPECT_TRUE(editor->Edit1->isEnabled());
    EXPECT_EQ(captionBox(), QStringLiteral("ADDR"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:ADDR"));

    editor->Edit1->setText(QStringLiteral("地址"));
    editor->Button5->click();
    // ID was never written; only the row current at Apply got the caption.
    EXPECT_EQ(storedCaption("CUST", "ID"), "ID");
    EXPECT_EQ(storedCaption("CUST", "ADDR"), "地址");
    EXPECT_EQ(currentColumnRow(), 2);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, ApplyAfterMovingToAnotherTableWritesToTheRowCurrentThen)
{
    // ORDERS gets dictionary rows too, so moving to it gives a column list to land on.
    describe("ORDERS");
    openEditor();
    startEditing(0, 2, QStringLiteral("typed for CUST"));

    pickTable(1);
    EXPECT_TRUE(editor->editing) << "moving in the table list keeps editing";
    EXPECT_TRUE(editor->Edit1->isEnabled());
    EXPECT_EQ(fieldNames(), (QStringList{"ONO", "CUSTID"}));
    EXPECT_EQ(captionBox(), QStringLiteral("ONO"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:ONO"));

    editor->Edit1->setText(QStringLiteral("訂單編號"));
    // The caption goes to ONO, current when Apply is clicked, not to ADDR where editing began.
    editor->Button5->click();
    EXPECT_EQ(storedCaption("ORDERS", "ONO"), "訂單編號");
    EXPECT_EQ(storedCaption("ORDERS", "CUSTID"), "CUSTID");
    EXPECT_EQ(storedCaption("CUST", "ADDR"), "ADDR");
    EXPECT_FALSE(editor->editing);
    EXPECT_EQ(currentColumnRow(), 0);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, AddAndClearDescribeAndForgetATableAgainAndAgain)
{
    openEditor();
    // ORDERS has no dictionary rows yet, so the list is empty and the label shows only its prefix.
    pickTable(1);
    EXPECT_TRUE(fieldNames().isEmpty());
    EXPECT_EQ(captionBox(), QString());
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:"));

    editor->Button1->click();  // Add DD
    EXPECT_EQ(fieldNames(), (QStringList{"ONO", "CUSTID"}));
    EXPECT_EQ(captions(), (QStringList{"ONO", "CUSTID"}));
    // SEC numbers the rows in column order, four digits wide from 0001.
    EXPECT_EQ(rows("SELECT SEC FROM DBFCOL WHERE TB_NAME='ORDERS' ORDER BY SEC"),
              (std::vector<std::vector<std::string>>{{"0001"}, {"0002"}}));
    EXPECT_EQ(currentColumnRow(), 0);
    EXPECT_EQ(captionBox(), QStringLiteral("ONO"));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:ONO"));

    // A second Add DD is refused once the table has rows.
    editor->Button1->click();  // Add DD again
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Please Delete Detail"});
    messages.texts.clear();

    startEditing(1, 1, QStringLiteral("客戶"));
    editor->Button5->click();
    EXPECT_EQ(storedCaption("ORDERS", "CUSTID"), "客戶");

    // The CUST rows are kept to check that Clear DD touches only the current table.
    const auto customerRows = rows("SELECT * FROM DBFCOL WHERE TB_NAME='CUST' ORDER BY SEC");
    editor->Button2->click();  // Clear DD
    EXPECT_TRUE(fieldNames().isEmpty());
    EXPECT_EQ(captionBox(), QString());
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:"));
    EXPECT_TRUE(rows("SELECT * FROM DBFCOL WHERE TB_NAME='ORDERS'").empty());
    EXPECT_EQ(rows("SELECT * FROM DBFCOL WHERE TB_NAME='CUST' ORDER BY SEC"), customerRows);

    // A second Clear DD is refused when the table has no rows left.
    editor->Button2->click();  // Clear DD again
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Not Found Delete Detail"});
    messages.texts.clear();

    editor->Button1->click();  // described afresh: the captions are the names again
    EXPECT_EQ(captions(), (QStringList{"ONO", "CUSTID"}));
    // The caption typed earlier did not survive Clear DD.
    EXPECT_EQ(storedCaption("ORDERS", "CUSTID"), "CUSTID");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(CustomerEditorTest, CloseWhileBrowsingClosesTheWindowAndEscapeNever)
{
    openEditor();
    // sendEvent delivers the key at once, so the check below sees its effect.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor.get(), &escape);
    EXPECT_TRUE(editor->isVisible());

    // While browsing, Close hides the window without a message.
    editor->Button3->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(messages.texts.empty());
}

// The database refuses a change: its text is shown, the editor stays as it was.
TEST_F(CustomerEditorTest, ARefusedApplyLeavesTheEditorBrowsingWithNothingStored)
{
    // The trigger aborts every update of DBFCOL with its own text, which the editor must pass on
    // as its only message.
    run({"CREATE TRIGGER REFUSE_CAPTION BEFORE UPDATE ON DBFCOL BEGIN SELECT RAISE(ABORT, 'caption refused'); END"});
    openEditor();
    startEditing(0, 1, QStringLiteral("new caption"));
    editor->Button5->click();

    EXPECT_EQ(messages.texts, std::vector<std::string>{"caption refused"});
    EXPECT_FALSE(editor->editing);
    EXPECT_FALSE(editor->Edit1->isEnabled());
    // The typed text stays in the box and editing ends even though nothing was stored.
    EXPECT_EQ(captionBox(), QStringLiteral("new caption"));
    EXPECT_EQ(storedCaption("CUST", "NAME"), "NAME");
    // The current row stays on the edited one.
    EXPECT_EQ(currentColumnRow(), 1);
}

TEST_F(CustomerEditorTest, ARefusedAddOrClearLeavesTheColumnListAsItWas)
{
    struct Case {
        const char* name;
        const char* trigger;
        int tableRow;
        QPushButton* TMANDDF::*button;
        QStringList listed;
    };
    // Add DD on ORDERS meets the insert trigger, and Clear DD on CUST meets the delete trigger;
    // listed is the column list expected after the refusal.
    const Case cases[] = {
        {"Add DD", "CREATE TRIGGER REFUSE BEFORE INSERT ON DBFCOL BEGIN SELECT RAISE(ABORT, 'refused'); END", 1,
         &TMANDDF::Button1, {}},
        {"Clear DD", "CREATE TRIGGER REFUSE BEFORE DELETE ON DBFCOL BEGIN SELECT RAISE(ABORT, 'refused'); END", 0,
         &TMANDDF::Button2, {"ID", "NAME", "ADDR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case creates its trigger before the editor opens; the drop at the end lets the next
        // case create one with the same name.
        run({c.trigger});
        openEditor();
        pickTable(c.tableRow);
        const auto storedBefore = dbfcol();
        const QString boxBefore = captionBox();
        messages.texts.clear();

        (editor.get()->*c.button)->click();

        EXPECT_EQ(messages.texts, std::vector<std::string>{"refused"});
        EXPECT_EQ(fieldNames(), c.listed);
        EXPECT_EQ(captionBox(), boxBefore);
        EXPECT_EQ(dbfcol(), storedBefore);
        EXPECT_FALSE(editor->editing);
        run({"DROP TRIGGER REFUSE"});
    }
}

// This fixture adds no user tables, so both lists start empty and the label has only its prefix.
TEST_F(EditorTest, ADatabaseWithoutOtherTablesGivesEmptyListsAndRefusesOnlyClear)
{
    openEditor();
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(editor->WORKMAINSRC.rowCount(), 0);
    EXPECT_EQ(editor->WORKDDQSRC.rowCount(), 0);
    EXPECT_EQ(captionBox(), QString());
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:"));

    editor->Button1->click();  // describes the empty name: nothing
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(editor->WORKDDQSRC.rowCount(), 0);

    // With no rows, Clear DD is refused.
    editor->Button2->click();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Not Found Delete Detail"});
    messages.texts.clear();

    // Edit and Apply are allowed even on an empty list; the update matches no row and no message
    // follows.
    editor->Button4->click();
    editor->Button5->click();  // the update changes no row
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(editor->editing);
    EXPECT_FALSE(editor->Edit1->isEnabled());
    EXPECT_TRUE(dbfcol().empty());
}

TEST_F(EditorTest, OddTableAndColumnNamesAreListedDescribedAndEdited)
{
    // The table name has blanks, both kinds of quote and brackets; one column name is Chinese and
    // the other a keyword.
    run({"CREATE TABLE \"客戶 'x' [y]\" (\"編號\" INT PRIMARY KEY, \"SELECT\" VARCHAR(5))"});
    openEditor();
    ASSERT_EQ(editor->WORKMAINSRC.rowCount(), 1);
    // The name is listed as it is, without quoting.
    EXPECT_EQ(editor->WORKMAINSRC.data(editor->WORKMAINSRC.index(0, 0)).toString(), QStringLiteral("客戶 'x' [y]"));

    // Add DD on the only table describes it.
    editor->Button1->click();
    EXPECT_EQ(fieldNames(), (QStringList{QStringLiteral("編號"), "SELECT"}));
    EXPECT_EQ(fieldLabel(), QStringLiteral("Field Name:編號"));

    startEditing(0, 1, QStringLiteral("選擇"));
    editor->Button5->click();
    EXPECT_EQ(storedCaption("客戶 'x' [y]", "SELECT"), "選擇");
    EXPECT_EQ(currentColumnRow(), 1);

    // Clear DD on it leaves DBFCOL empty.
    editor->Button2->click();
    EXPECT_TRUE(dbfcol().empty());
    EXPECT_TRUE(messages.texts.empty());
}

// Start-up: each failure shows exactly one message and asks for the program's end.
class EditorStartupTest : public testing::EditorFolderTest {
protected:
    // Unlike EditorTest, this fixture calls no install(), and its tests build editors themselves
    // without showing them.
    RecordedMessages messages;
};

TEST_F(EditorStartupTest, EachFailureShowsExactlyOneMessage)
{
    struct Case {
        const char* name;
        std::string hive;  // empty: no hive file
        std::string dataLink;  // empty: no data link file
        const char* message;
    };
    // A well-formed hive header; the first two cases give an unreadable file and a ConnectStr of
    // the wrong type.
    const std::string header =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";
    const std::string sqliteLink = "[oledb]\r\n; x\r\nProvider=SQLite;Data Source=demo.db\r\n";
    const Case cases[] = {
        {"registry cannot be read", "this is not a registry file\r\n", sqliteLink,
         "Connect String Not Found Register Key Error"},
        {"ConnectStr stored as a number", header + "\"ConnectStr\"=dword:0000002a\r\n", sqliteLink,
         "Connect String Not Found ConnectStr Error"},
        {"no data link file", "", "", "Connect Error"},
        {"data link names a missing SQLite file", "", "[oledb]\r\n; x\r\nProvider=SQLite;Data Source=missing.db\r\n",
         "Connect Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, so each case starts from only the files it writes; an
        // empty field leaves that file absent.
        std::filesystem::remove(folder / "HKLM.reg");
        std::filesystem::remove(folder / "ADOCONN.UDL");
        if (!c.hive.empty())
            writeFile("HKLM.reg", c.hive);
        if (!c.dataLink.empty())
            writeFile("ADOCONN.UDL", c.dataLink);

        messages.texts.clear();
        // Built on the stack and destroyed at the end of each iteration.
        TMANDDF editor(*store, messages);
        EXPECT_TRUE(editor.startupFailed());
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
        // After a failure no connection stays open and the table list stays empty.
        EXPECT_FALSE(editor.ADOConnection1.isOpen());
        EXPECT_EQ(editor.WORKMAINSRC.rowCount(), 0);
    }
    // The failed connection to missing.db did not create the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.db"));
}

TEST_F(EditorStartupTest, ADatabaseWithoutTheDictionaryShowsItsErrorAndTheEditorStillOpens)
{
    // The connection succeeds but the dictionary is absent, so the single message must name
    // GET_ALLTABLE while the window still opens, browsing.
    run({"CREATE TABLE CUST (ID INT PRIMARY KEY)"});
    TMANDDF editor(*store, messages);
    EXPECT_FALSE(editor.startupFailed());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("GET_ALLTABLE"), std::string::npos) << messages.texts[0];
    EXPECT_TRUE(editor.ADOConnection1.isOpen());
    EXPECT_EQ(editor.WORKMAINSRC.rowCount(), 0);
    EXPECT_FALSE(editor.editing);
}

}  // namespace
}  // namespace zarira
