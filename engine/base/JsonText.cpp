/*
 * Parsing streams the text through a handler that builds the document and can stop the reader by
 * returning false. Writing goes through `toJson`, which `textOf` and `quoteJson` also use, so
 * escaping is done in one place.
 */
#include "engine/base/JsonText.h"

#include <charconv>
#include <cstdint>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

using rapidjson::SizeType;

// The number must take up the whole text: "1.5" is no integer, because the conversion stops at the
// point. Out of range counts as failure too.
template <class Number>
bool convert(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// Stands between the reader and the document. It counts the depth, since the reader recurses, and converts
/// the numbers, since the reader's own conversion overflows on extreme exponents.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    // The last argument makes the document copy the text, which lies in a buffer that the reader
    // reuses.
    bool String(const char* text, SizeType length, bool) { return document_.String(text, length, true); }
    // The 32nd level still passes and the 33rd ends the parse.
    bool StartObject() { return ++depth_ <= kMaxDepth && document_.StartObject(); }
    bool StartArray() { return ++depth_ <= kMaxDepth && document_.StartArray(); }
    // The depth before the decrement is at least 1 here, as each end follows its start, so this
    // only counts down.
    bool EndObject(SizeType count) { return depth_-- && document_.EndObject(count); }
    bool EndArray(SizeType count) { return depth_-- && document_.EndArray(count); }

    bool RawNumber(const char* text, SizeType length, bool) {
        // Integers stay exact where 64 bits hold them. 9223372036854775808 is one too large and
        // becomes a double, while 1e400 fits neither and fails the parse.
        if (std::int64_t whole = 0; convert({text, length}, whole)) return document_.Int64(whole);
        double real = 0;
        return convert({text, length}, real) && document_.Double(real);
    }

private:
    static constexpr int kMaxDepth = 32;

    rapidjson::Document& document_;
    int depth_ = 0;
};

}  // namespace

bool parseJson(std::string_view text, rapidjson::Document& document) {
    bool parsed = false;
    auto fill = [&](rapidjson::Document& target) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        Builder builder(target);
        // The reader takes a zero byte for the end of the text.
        parsed = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder) &&
                 stream.Tell() == text.size();
        return parsed;
    };
    // Populate returns the document and not the outcome, so `parsed` carries that out of the
    // callback.
    document.Populate(fill);
    return parsed;
}

bool parseJsonObject(std::string_view text, rapidjson::Document& document) {
    return parseJson(text, document) && document.IsObject();
}

const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    // FindMember may only be called on an object. The pointer returned below leads into `object`
    // and lasts no longer than its member.
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::string textOf(const rapidjson::Value& value) {
    // Built with its length, so that a zero byte inside the string does not cut it short.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : toJson(value);
}

std::string toJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    value.Accept(writer);
    return {text.GetString(), text.GetSize()};
}

std::string quoteJson(std::string_view text) {
    // An empty view may hold a null pointer, so a literal takes its place. The value only refers
    // to the text, which outlasts this call.
    return toJson(rapidjson::Value(text.empty() ? "" : text.data(), static_cast<SizeType>(text.size())));
}

}  // namespace engine
