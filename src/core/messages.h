#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarira {

// Shows one of the program's texts (code page 950) with an OK button and returns
// when it has been acknowledged. Windows show a message box; tests record.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(std::string_view text) = 0;
};

// Keeps every text shown, in order; for tests and headless runs.
class RecordedMessages : public Messages {
public:
    void show(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// The standard error display: runs a command; an exception that escapes it is shown
// with its own text and the rest of the command is skipped. Returns false then.
bool runShowingErrors(Messages& messages, const std::function<void()>& command);

}  // namespace zarira
