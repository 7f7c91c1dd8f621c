/*
 * Queues messages and keeps the front one mounted until it is dismissed, then mounts the next.
 */
#include "services/alerts/NativeAlert.h"

namespace forecourt {

bool NativeAlert::Show(Wording title, Wording message, Callback onClosed) {
    NativeAlert* alerts = Instance();
    if (!alerts) return false;
    alerts->waiting.push_back({std::move(title), std::move(message), std::move(onClosed)});
    if (alerts->waiting.size() == 1) alerts->ShowNext();
    return true;
}

void NativeAlert::ShowNext() {
    Mount(GetNode(), look(waiting.front().title, waiting.front().message, [this] { Dismiss(); }));
}

void NativeAlert::Dismiss() {
    // Moved out because popping destroys the alert. It is called last, so a Show made from inside
    // it meets a queue already in order.
    const Callback onClosed = std::move(waiting.front().onClosed);
    waiting.pop_front();
    GetNode().DestroyChildren();
    if (!waiting.empty()) ShowNext();
    if (onClosed) onClosed();
}

}  // namespace forecourt
