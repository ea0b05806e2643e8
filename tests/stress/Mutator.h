// Spoils a server's message: mostly member by member and in keeping with the member's type, so that the
// result gets past the game's readers and into its screens.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "server/rules/Dice.h"

namespace baccarat::test {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : dice_(seed) {}

    /// Remembers the values in a real message, to put them where they do not belong.
    void learn(const std::string& json);

    std::string mutate(const std::string& json);

private:
    std::string spoilText(std::string text);

    /// The text of `value`, in which the part that `countdown_` runs out on is spoiled.
    std::string rewrite(const std::string& key, const rapidjson::Value& value);
    std::string spoil(const std::string& key, const rapidjson::Value& value);
    std::string spoilList(const rapidjson::Value& list);
    std::string oddNumber(std::int64_t real);
    std::string oddString(std::string real);

    server::Dice dice_;
    std::map<std::string, std::vector<std::string>> seen_;  ///< JSON texts, by their member's name.
    int countdown_ = 0;
};

}  // namespace baccarat::test
