/*
 * Checks that runShowingErrors runs a command once, and that when the command throws it returns
 * false and records the exception's text exactly once.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarira {
namespace {

TEST(StandardErrorDisplayTest, ShowsTheErrorTextOnceAndSkipsTheRest)
{
    RecordedMessages messages;
    bool restRan = false;
    bool ok = runShowingErrors(messages, [&] {
        throw std::runtime_error("Invalid object name 'DBFCOL'.");
        // Never reached; restRan staying false shows the rest of a throwing command is skipped.
        restRan = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(restRan);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Invalid object name 'DBFCOL'."});
}

TEST(StandardErrorDisplayTest, ShowsNothingWhenTheCommandSucceeds)
{
    RecordedMessages messages;
    EXPECT_TRUE(runShowingErrors(messages, [] {}));
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace zarira
