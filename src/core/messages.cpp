/*
 * Runs a command and turns any std::exception it throws into one shown message, returning whether
 * the command finished.
 */
#include "core/messages.h"

namespace zarira {

bool runShowingErrors(Messages& messages, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        messages.show(error.what());
        return false;
    }
}

}  // namespace zarira
