// A slot in which a screen leaves a callback for an answer that it waits for.
#pragma once

#include <functional>
#include <type_traits>

namespace baccarat {

template <class... Args>
using Listener = std::function<void(Args...)>;

/// What a screen shows before the server has answered a request, and how to take it back when the server
/// refuses the request or no answer comes. The server's balances are asked for after it.
struct Provisional {
    Listener<> takeBack;
    const char* refusalToast = nullptr;  ///< The text key of a refusal that gives no reason, if any.
};

/// Calls the slot if it is filled. The callback is copied, so it may replace or empty its own slot.
template <class... Args>
void notify(const Listener<Args...>& slot, std::type_identity_t<Args>... args) {
    if (const Listener<Args...> listener = slot) listener(args...);
}

}  // namespace baccarat
