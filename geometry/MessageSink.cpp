// SPDX-License-Identifier: MIT
#include "geometry/MessageSink.h"

#include <utility>

namespace shapes {

namespace {
// One process-wide sink, built empty on first use, which scopes swap in and out.
MessageSink& CurrentSink() {
    static MessageSink sink;
    return sink;
}
}  // namespace

ScopedMessageSink::ScopedMessageSink(MessageSink sink)
    : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

// Scopes must end in reverse order, or a stale sink comes back.
ScopedMessageSink::~ScopedMessageSink() { CurrentSink() = std::move(previous_); }

void ShowKernelMessage(std::string_view text) {
    if (const MessageSink& sink = CurrentSink()) {
        sink(text);
    }
}

}  // namespace shapes
