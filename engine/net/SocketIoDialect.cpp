/*
 * Reads the answer to a handshake, picks the protocol by its form, and translates between frames
 * and packets for that protocol. Each protocol is a class without state, with one constant
 * instance to which handshakes point. Both decoders reduce an event to a JSON name and a first
 * argument and build the packet through the same helper. Lengths and intervals from the server are
 * parsed leniently and then bounded.
 */
#include "engine/net/SocketIoDialect.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/UrlText.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

using Kind = SocketIoPacket::Kind;
using rapidjson::Value;

constexpr std::string_view kSocketPath = "/socket.io/1/websocket/";
constexpr std::string_view kSocketQuery = "?EIO=2&transport=websocket&sid=";

// Null goes in and comes out, so lookups can be chained without a test between them.
const Value* elementOf(const Value* array, rapidjson::SizeType index) {
    return array && array->IsArray() && index < array->Size() ? &(*array)[index] : nullptr;
}

std::string_view takeField(std::string_view& text) {
    return takeUntil(text, ':');
}

SocketIoPacket eventPacket(const Value* name, const Value* argument) {
    // A missing argument is allowed and gives an empty text, but an event without a string for its
    // name cannot be dispatched.
    if (!name || !name->IsString()) return {Kind::Error, "Unreadable event"};
    return {.kind = Kind::Event, .text = argument ? textOf(*argument) : "", .eventName = textOf(*name)};
}

/// Frames read "type:id:endpoint:data".
class Version09 final : public SocketIoDialect {
public:
    // The session "abc" gives "/socket.io/1/websocket/abc?EIO=2&transport=websocket&sid=abc".
    std::string socketTarget(const std::string& sessionId) const override {
        // This server looks for the session in the path.
        return fmt::format("{0}{2}{1}{2}", kSocketPath, kSocketQuery, percentEncode(sessionId));
    }

    std::optional<std::string> greeting() const override { return std::nullopt; }
    std::string heartbeat() const override { return "2::"; }
    std::string goodbye() const override { return "0::"; }

    std::string encodeEvent(std::string_view name, std::string_view argument) const override {
        // Doubled braces are fmt's way to write one. "chat" with "hi" becomes
        // `5:::{"name":"chat","args":["hi"]}`.
        return fmt::format(R"(5:::{{"name":{},"args":[{}]}})", quoteJson(name), quoteJson(argument));
    }

    SocketIoPacket decode(std::string_view frame) const override {
        // Just three fields are taken, so the colons inside the JSON data survive. In "2::" the
        // type is "2" and the others are empty.
        const auto type = takeField(frame);
        takeField(frame);
        // The client uses only the default endpoint; frames for a named one are ignored.
        if (const auto endpoint = takeField(frame); !endpoint.empty()) return {};
        if (type == "0") return {Kind::Disconnect};
        if (type == "1") return {Kind::Connect};
        if (type == "2") return {Kind::Reply, heartbeat()};
        if (type == "7") return {Kind::Error, std::string(frame)};
        if (type != "5") return {};

        rapidjson::Document event;
        parseJson(frame, event);
        return eventPacket(memberOf(event, "name"), elementOf(memberOf(event, "args"), 0));
    }
};

/// A frame's first digit is its Engine.IO type; in a message ("4") the second is its Socket.IO type.
class Version1 final : public SocketIoDialect {
public:
    std::string socketTarget(const std::string& sessionId) const override {
        return fmt::format("{}{}{}", kSocketPath, kSocketQuery, percentEncode(sessionId));
    }

    // Asks whether the WebSocket works. The server's "3probe" confirms it, and `decode` then has
    // "5" sent to complete the upgrade.
    std::optional<std::string> greeting() const override { return "2probe"; }
    std::string heartbeat() const override { return "2"; }
    std::string goodbye() const override { return "41"; }

    std::string encodeEvent(std::string_view name, std::string_view argument) const override {
        return fmt::format("42[{},{}]", quoteJson(name), quoteJson(argument));
    }

    SocketIoPacket decode(std::string_view frame) const override {
        if (frame == "3probe") return {Kind::Upgrade, "5"};
        // The answer to a ping repeats its payload: "2abc" is answered with "3abc". The server's
        // "3" to our own heartbeat matches no case and is ignored.
        if (frame.starts_with('2')) return {Kind::Reply, fmt::format("3{}", frame.substr(1))};
        if (frame == "1" || frame == "41") return {Kind::Disconnect};
        if (frame == "40") return {Kind::Connect};
        if (frame.starts_with("44")) return {Kind::Error, std::string(frame.substr(2))};
        // "42/" begins an event for another namespace. In `4217["chat","hi"]` the scan below skips
        // "42" together with the number 17 and leaves the array.
        if (!frame.starts_with("42") || frame.starts_with("42/")) return {};

        // More digits are the number under which the server would like the event acknowledged.
        frame.remove_prefix(std::min(frame.find_first_not_of("0123456789"), frame.size()));
        rapidjson::Document event;
        parseJson(frame, event);
        return eventPacket(elementOf(&event, 0), elementOf(&event, 1));
    }
};

// Handshakes and clients keep pointers to these, so they must live as long as the program.
const Version09 kVersion09;
const Version1 kVersion1;

/// The interval that a server asks for, within reason.
float heartbeatInterval(double seconds) {
    constexpr double kShortest = 0.1;
    constexpr double kUsual = 25;
    // Zero, or a value that could not be read, means the usual 25 seconds. A request for 60 is cut
    // to 25, and one for 0.01 is raised to 0.1.
    return static_cast<float>(seconds > 0 ? std::clamp(seconds, kShortest, kUsual) : kUsual);
}

std::optional<std::size_t> countIn(std::string_view text) {
    std::size_t count = 0;
    // Leading digits are enough, so "60x" gives 60. An empty text, or a number too large, gives
    // nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc()) return std::nullopt;
    return count;
}

/// Takes the next packet off a polling payload, "length:packet", where the length counts the characters as
/// JavaScript does. Nothing when the payload does not hold one whole.
std::optional<std::string_view> takePacket(std::string_view& payload) {
    // Works on a copy, so the payload is unchanged when no whole packet is found.
    std::string_view rest = payload;
    const auto length = countIn(takeField(rest));
    if (!length) return std::nullopt;
    std::string_view packet = rest;
    for (std::size_t units = 0; units < *length;) {
        if (rest.empty()) return std::nullopt;
        // JavaScript counts UTF-16 units, so a character above 0xFFFF counts as two, whatever its
        // length in bytes.
        units += utf8::takeFirst(rest) > 0xFFFF ? 2 : 1;
    }
    packet.remove_suffix(rest.size());
    payload = rest;
    return packet;
}

/// `97:0{"sid":"abc","pingInterval":25000}`, an open packet, perhaps with more packets after it.
std::optional<SocketIoHandshake> parseVersion1(std::string_view answer) {
    const auto first = takePacket(answer);
    rapidjson::Document open;
    // The first packet must be of type 0 with an object as its data; dropping the digit leaves
    // plain JSON. `answer` now starts at the second packet, where the loop below goes on.
    if (!first || !first->starts_with("0{") || !parseJson(first->substr(1), open)) return {};

    const Value* id = memberOf(open, "sid");
    if (!id || !id->IsString()) return {};
    const Value* interval = memberOf(open, "pingInterval");
    const double milliseconds = interval && interval->IsNumber() ? interval->GetDouble() : 0;
    // The interval comes in milliseconds: 25000 gives 25 seconds. Without one, 0 selects the usual
    // interval.
    SocketIoHandshake handshake{&kVersion1, textOf(*id), heartbeatInterval(milliseconds / 1000), {}};
    while (const auto packet = takePacket(answer)) handshake.packets.emplace_back(*packet);
    return handshake;
}

/// "abc:60:60:websocket,xhr-polling": the session, two time-outs and the transports.
std::optional<SocketIoHandshake> parseVersion09(std::string_view answer) {
    const auto id = takeField(answer);
    // Each call takes the next field, so the order of these lines matters. An empty heartbeat
    // field is accepted and leads to the usual interval.
    const auto heartbeatTimeout = countIn(takeField(answer)).value_or(0);
    const auto closeTimeout = countIn(takeField(answer));
    // The closing time-out is not used further, but it must be a number, which tells a handshake
    // from some other text.
    if (id.empty() || !closeTimeout) return {};
    // Beating at half the time-out leaves room for delay: 20 seconds gives a beat every 10.
    return SocketIoHandshake{&kVersion09, std::string(id),
                             heartbeatInterval(static_cast<double>(heartbeatTimeout) / 2)};
}

}  // namespace

std::optional<SocketIoHandshake> SocketIoHandshake::parse(std::string_view answer) {
    // A 1.x answer holds a JSON object, while the fields of 0.9 contain no brace.
    return answer.find('{') == std::string_view::npos ? parseVersion09(answer) : parseVersion1(answer);
}

}  // namespace engine
