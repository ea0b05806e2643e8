// A member that lets an object hand out callbacks which may outlive it.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// `callback`, but doing nothing once this is destroyed. Call it on the thread that destroys this.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Expires with this, so that code which may destroy the owner can tell afterwards.
    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

}  // namespace engine
