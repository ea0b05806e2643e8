// A slot in which a screen leaves a callback for an answer that it waits for.
#pragma once

#include <functional>
#include <type_traits>

namespace baccarat {

template <class... Args>
using Listener = std::function<void(Args...)>;

/// Calls the slot if it is filled. The callback is copied, so it may replace or empty its own slot.
template <class... Args>
void notify(const Listener<Args...>& slot, std::type_identity_t<Args>... args) {
    if (const Listener<Args...> listener = slot) listener(args...);
}

}  // namespace baccarat
