#pragma once

#include "core/messages.h"

class QWidget;

namespace zarira {

// Shows each text in a plain message box with one OK button, as the program's
// own messages and the standard error display do.
class MessageBoxMessages : public Messages {
public:
    void show(std::string_view text) override;
};

}  // namespace zarira
