#pragma once

#include "core/messages.h"

#include <QAbstractButton>

#include <functional>

namespace zarira {

// Runs the handler when the button is clicked, inside the standard error display:
// an error is shown with its own text and never crosses Qt's event loop.
inline void onClick(QAbstractButton* button, Messages& messages, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&messages, handler = std::move(handler)] { runShowingErrors(messages, handler); });
}

}  // namespace zarira
