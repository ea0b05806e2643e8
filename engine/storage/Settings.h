// The key-value store. Every change is on disk before its setter returns, so there is nothing to flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A key with its type and what it reads as when it is absent or holds another type.
template <class T>
struct Setting {
    std::string_view key;
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback{};
};

/// Holds flags, `int`, `std::int64_t`, `float` and `std::string`.
class Settings {
public:
    /// With an empty path nothing is stored. A damaged file is set aside under another name.
    explicit Settings(std::filesystem::path file);

    template <class T>
    T get(const Setting<T>& setting) const {
        const auto found = values_.find(setting.key);
        const auto* value = found == values_.end() ? nullptr : std::get_if<Stored<T>>(&found->second);
        return value ? narrow<T>(*value) : T(setting.fallback);
    }

    template <class T>
    void set(const Setting<T>& setting, const std::type_identity_t<T>& value) {
        store(setting.key, Stored<T>(value));
    }

private:
    using Value = std::variant<bool, std::int64_t, float, std::string>;

    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, int>, std::int64_t, T>;

    template <class T>
    static T narrow(const Stored<T>& value) {
        if constexpr (std::is_same_v<T, int>) {
            return value < INT32_MIN ? INT32_MIN : static_cast<int>(value > INT32_MAX ? INT32_MAX : value);
        } else {
            return value;
        }
    }

    bool load();
    void setAside();
    void store(std::string_view key, Value value);
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
