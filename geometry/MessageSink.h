// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace shapes {

// Where the kernel sends the one message it can raise, the "エラー" box of AddVertex.
// The kernel links no window toolkit: the editor connects this to the toolkit's modal
// message box, and a test can connect it to a recorder. The sink must return once the
// user has dismissed the message. With no sink connected, the message goes nowhere.
using MessageSink = std::function<void(std::string_view text)>;

// Connects `sink` for as long as this object lives, then restores the one before it.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink previous_;
};

// Shows `text` through the connected sink, if any, and returns when it is dismissed.
void ShowKernelMessage(std::string_view text);

}  // namespace shapes
