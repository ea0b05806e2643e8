/*
 * Turns a server's JSON message into a damaged one. mutate() counts the values in the message,
 * draws the place of one in countdown_, and rewrite() copies the message while counting down to
 * that value, which spoil() replaces. It may go round again on its own result, and now and then it
 * damages the raw text instead and stops. learn() fills seen_ beforehand with real values, which
 * spoil() can put into other messages under the same key.
 */
#include "tests/stress/Mutator.h"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "engine/base/JsonText.h"

namespace baccarat::test {
namespace {

using engine::quoteJson;
using engine::toJson;
using rapidjson::Value;

constexpr std::size_t kValuesPerKey = 40;
constexpr std::size_t kLongestList = 200'000;  ///< In bytes.

// Kept as JSON text, so that fractions and values beyond 32 bits fit in one list. They go into the
// message without quotes.
constexpr std::array kNumbers{"0",
                              "-1",
                              "1",
                              "2",
                              "6",
                              "7",
                              "9",
                              "10",
                              "14",
                              "99",
                              "313",
                              "414",
                              "1000",
                              "-1000",
                              "65536",
                              "999999999",
                              "2147483647",
                              "-2147483648",
                              "2147483648",
                              "-2147483649",
                              "4294967296",
                              "1e300",
                              "-1e300",
                              "0.5",
                              "9223372036854775807",
                              "-9223372036854775808"};

// Plain text, which spoil() still has to quote, unlike kOtherTypes, whose entries are JSON
// already.
constexpr std::array kStrings{"",
                              " ",
                              "%s%n{}{0}",
                              "../../../etc/passwd",
                              "\xff\xfe\xc3",
                              "\n\n\n\r\t",
                              "🂡🎲",
                              "百家乐バカラ",
                              "error",
                              "thumb999",
                              "none",
                              "s",
                              "r9",
                              "r00099",
                              "text_999",
                              "emoticon_-1",
                              "item_times2"};

constexpr std::array kOtherTypes{"null", "true", "0", "\"\"", "\"1\"", "[]", "{}", "[[]]", "[null]", "[{}]"};

using Visitor = std::function<void(const std::string& key, const Value&)>;

// Visits a value before its children, in the order in which rewrite() counts down; the two must
// stay in step. In {"a":1,"b":[2,3]} the places are 0 for the whole, 1 for a, 2 for b, and 3 and 4
// for the items, whose key is "b[]".
void forEachValue(const std::string& key, const Value& value, const Visitor& visit) {
    visit(key, value);
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            forEachValue(member.name.GetString(), member.value, visit);
        }
    } else if (value.IsArray()) {
        for (const Value& item : value.GetArray()) forEachValue(key + "[]", item, visit);
    }
}

std::string listOf(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

}  // namespace

void Mutator::learn(const std::string& json) {
    rapidjson::Document document;
    if (!engine::parseJson(json, document)) return;
    forEachValue("", document, [this](const std::string& key, const Value& value) {
        if (value.IsObject() || value.IsArray()) return;
        std::vector<std::string>& values = seen_[key];
        const std::string text = toJson(value);
        if (std::ranges::count(values, text)) return;
        // The oldest value makes room, so a key keeps the 40 that were learnt last.
        if (values.size() == kValuesPerKey) values.erase(values.begin());
        values.push_back(text);
    });
}

std::string Mutator::mutate(const std::string& json) {
    std::string text = json;
    do {
        rapidjson::Document document;
        // Text that does not parse has no members to pick from, so it can only be spoiled as text.
        if (dice_.chance(8) || !engine::parseJson(text, document)) return spoilText(text);
        int parts = 0;
        forEachValue("", document, [&](const std::string&, const Value&) { ++parts; });
        // Half of the time among the first parts, or a long list would hide the members before it.
        countdown_ = dice_.between(0, (dice_.chance(50) ? std::min(parts, 16) : parts) - 1);
        text = rewrite("", document);
    } while (dice_.chance(45));
    return text;
}

std::string Mutator::spoilText(std::string text) {
    // The place may be the very end: a replacement then appends a character, and a cut leaves the
    // text whole.
    const auto place = static_cast<std::size_t>(dice_.between(0, static_cast<int>(text.size())));
    switch (dice_.between(0, 5)) {
        case 0: return text.replace(place, 1, 1, static_cast<char>(dice_.between(0, 255)));
        case 1: return text.insert(place, 50'000, '[');
        case 2: return text + text;
        default: return text.substr(0, place);
    }
}

std::string Mutator::rewrite(const std::string& key, const Value& value) {
    // Counts every value, spoiled or not. Past zero the countdown stays negative, so one pass
    // spoils one value. A spoiled object or array is replaced whole and its children are not
    // visited.
    if (countdown_-- == 0) return spoil(key, value);
    std::vector<std::string> parts;
    if (value.IsArray()) {
        for (const Value& item : value.GetArray()) parts.push_back(rewrite(key + "[]", item));
        return listOf(parts);
    }
    if (!value.IsObject()) return toJson(value);
    for (const auto& member : value.GetObject()) {
        // Asked before rewrite() moves the countdown, while zero still means that this member is
        // the chosen one. rewrite() runs even for a dropped member, or the countdown would stay at
        // zero and spoil the next one too.
        const bool dropped = countdown_ == 0 && dice_.chance(5);
        const std::string text = rewrite(member.name.GetString(), member.value);
        if (!dropped) parts.push_back(toJson(member.name) + ':' + text);
    }
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

std::string Mutator::spoil(const std::string& key, const Value& value) {
    if (dice_.chance(10)) return dice_.pick(kOtherTypes);
    if (value.IsArray()) return spoilList(value);
    // The learnt values are JSON texts with their quotes, so they go in as they are.
    if (const auto known = seen_.find(key); known != seen_.end() && dice_.chance(30)) {
        return dice_.pick(known->second);
    }
    if (value.IsString()) return quoteJson(oddString({value.GetString(), value.GetStringLength()}));
    // A number that is no 32-bit integer, such as 0.5, is passed on as 0. Objects, booleans and
    // null get a value from kOtherTypes.
    return value.IsNumber() ? oddNumber(value.IsInt() ? value.GetInt() : 0) : dice_.pick(kOtherTypes);
}

/// Empty, shuffled, or with its items many times over; a copy's user is often a new one.
std::string Mutator::spoilList(const Value& list) {
    // An empty list has no item to draw below.
    if (list.Empty()) return dice_.pick(kOtherTypes);
    std::vector<std::string> items;
    const bool renames = dice_.chance(50);
    std::size_t bytes = 0;
    // The size is checked before each item, so the last one may run past the limit. A count of 0
    // gives "[]".
    for (int count = dice_.pick(std::array{0, 1, 2, 5, 9, 10, 40, 2000}); count > 0 && bytes < kLongestList;
         --count) {
        std::string item = toJson(list[dice_.between(0, static_cast<int>(list.Size()) - 1)]);
        // The count goes in after the first "# of the item, so copies of one item differ: "#12"
        // becomes "#312" at count 3 and "#212" at count 2.
        if (const auto id = item.find("\"#"); renames && id != std::string::npos) {
            item.insert(id + 2, std::to_string(count));
        }
        bytes += item.size();
        items.push_back(std::move(item));
    }
    return listOf(items);
}

std::string Mutator::oddNumber(std::int64_t real) {
    if (dice_.chance(70)) return dice_.pick(kNumbers);
    // In 64 bits, the negative of the lowest 32-bit integer still fits.
    return std::to_string(dice_.chance(30) ? -real : real + dice_.between(-40, 40));
}

std::string Mutator::oddString(std::string real) {
    const bool holdsNumber = !real.empty() && real.find_first_not_of("0123456789") == std::string::npos;
    if (holdsNumber && dice_.chance(60)) return oddNumber(0);
    // From here on the text has at least one character, which the random place and the doubling
    // below rely on: an empty string would never grow.
    if (real.empty() || dice_.chance(40)) return dice_.pick(kStrings);
    if (dice_.chance(60)) {
        const auto place = static_cast<std::size_t>(dice_.between(0, static_cast<int>(real.size()) - 1));
        return real.replace(place, 1, 1, dice_.pick(std::string_view("0123456789abfz-")));
    }
    // One character repeated makes the longest streak on a road, and the widest word in a label.
    if (dice_.chance(50)) real.resize(1);
    // Doubling overshoots: three characters grow to 6, 12, 24 and then 48 for a size of 30. A text
    // that is long enough already stays as it is.
    for (const auto size = dice_.pick(std::array{30U, 300U, 100'000U}); real.size() < size;) real += real;
    return real;
}

}  // namespace baccarat::test
