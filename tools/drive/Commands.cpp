/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. runCommand
 * splits off the command's name, finds it in a table and has the rest checked against the
 * parameters listed there, so a handler runs only with arguments that fit. The handler shares one
 * Request with runCommand: it adds members to the answer or fills in the error. Whether the error
 * is empty at the end decides "ok".
 */
#include "tools/drive/Commands.h"

#include <map>
#include <sstream>

#include <rapidjson/writer.h>

#include "engine/base/Utf8.h"

namespace baccarat {
namespace {

/// Keeps a mistyped number from hanging the driver or overflowing its arithmetic.
constexpr float kLargestNumber = 1e7f;

/// The members that follow "ok".
class Answer {
public:
    // Opens the object that finish() closes. The writer cuts surplus decimals off rather than
    // rounding them, which is why value() rounds first.
    Answer() {
        json_.SetMaxDecimalPlaces(2);
        json_.StartObject();
    }

    void value(std::string_view text) {
        // Whatever bytes a server has put into a label, the answer stays valid JSON.
        std::string valid;
        while (!text.empty()) engine::utf8::append(valid, engine::utf8::takeFirst(text));
        // With its length given, a zero byte within the text is escaped and does not end it.
        json_.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }

    void value(double number) {
        // JSON has no NaN or infinity, so these become 0. Otherwise 12.346 gives 12.35, and 2.999
        // gives 3, written as an integer. The limit of 1e15 keeps the conversion to 64 bits in
        // range.
        const double rounded = std::isfinite(number) ? std::round(number * 100) / 100 : 0;
        const bool whole = rounded == std::trunc(rounded) && std::abs(rounded) < 1e15;
        whole ? json_.Int64(static_cast<std::int64_t>(rounded)) : json_.Double(rounded);
    }

    void value(const sdk::Call& call) {
        std::string text = call.name + "(";
        for (const std::string& argument : call.arguments) {
            // Comparing addresses finds the first argument, which alone has no comma before it,
            // even if a later one has the same text.
            text += (&argument == call.arguments.data() ? "" : ", ") + argument;
        }
        value(text + ")");
    }

    void value(const ShownNode& node) {
        json_.StartObject();
        member("class", node.className);
        member("depth", node.depth);
        member("x", node.centre.x);
        member("y", node.centre.y);
        member("width", node.size.width);
        member("height", node.size.height);
        memberIfAny("name", node.name);
        memberIfAny("image", node.content.image);
        memberIfAny("text", node.content.text);
        memberIfAny("animation", node.content.animation);
        json_.EndObject();
    }

    template <class T>
    void value(const std::vector<T>& items) {
        json_.StartArray();
        for (const T& item : items) value(item);
        json_.EndArray();
    }

    template <class T>
    void member(const char* name, const T& content) {
        json_.Key(name);
        value(content);
    }

    // Puts "ok" first although it is known last, by replacing the opening brace. {"nodes":3}
    // becomes {"ok":true,"nodes":3}, and the empty {} becomes {"ok":true} without a comma.
    std::string finish(bool ok) {
        json_.EndObject();
        const std::string members = buffer_.GetString() + 1;
        return std::string(R"({"ok":)") + (ok ? "true" : "false") + (members == "}" ? "" : ",") + members;
    }

private:
    void memberIfAny(const char* name, const std::string& text) {
        if (!text.empty()) member(name, text);
    }

    // Must be declared before the writer, which is constructed with it.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

struct Request {
    Driver& driver;
    std::string text;  ///< All that follows the command's name.
    std::vector<float> numbers;
    Answer answer;
    std::string error;
};

struct Command {
    /// Each is a number, save "TEXT" and "FILE", which take the rest of the line.
    std::vector<std::string_view> parameters;
    void (*run)(Request&);
};

void tree(Request& r) {
    r.answer.member("scene", r.driver.sceneName());
    r.answer.member("nodes", r.driver.tree());
}

// Taking the effects clears them, so each is reported once. A sound and its volume have the same
// index in their two lists.
void effects(Request& r) {
    const Effects effects = r.driver.takeEffects();
    r.answer.member("sounds", effects.sounds);
    r.answer.member("volumes", effects.volumes);
    r.answer.member("urls", effects.urls);
    r.answer.member("sdk", effects.sdk);
}

void stats(Request& r) {
    const Stats stats = r.driver.stats();
    r.answer.member("nodes", stats.nodes);
    r.answer.member("drawCalls", stats.drawCalls);
    r.answer.member("textureBytes", static_cast<double>(stats.textureBytes));
    r.answer.member("missing", stats.missing);
}

void type(Request& r) {
    if (!r.driver.type(r.text)) r.error = "no edit box is open";
}

void drag(Request& r) {
    const auto& n = r.numbers;
    r.driver.drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table{
        {"step", {{"SECONDS"}, [](Request& r) { r.driver.step(r.numbers[0]); }}},
        {"wait", {{"SECONDS"}, [](Request& r) { r.driver.wait(r.numbers[0]); }}},
        {"tap",
         {{"X", "Y"},
          [](Request& r) {
              r.driver.tap({r.numbers[0], r.numbers[1]});
          }}},
        {"drag", {{"X1", "Y1", "X2", "Y2", "SECONDS"}, drag}},
        {"back", {{}, [](Request& r) { r.driver.back(); }}},
        {"type", {{"TEXT"}, type}},
        {"away", {{"SECONDS"}, [](Request& r) { r.driver.away(r.numbers[0]); }}},
        {"shot", {{"FILE"}, [](Request& r) { r.driver.shot(r.text, r.error); }}},
        {"tree", {{}, tree}},
        {"effects", {{}, effects}},
        {"stats", {{}, stats}},
    };
    return table;
}

// Fills `numbers` in the order of the parameters, so handlers may index them unchecked. For "tap",
// "10 20" and "-1 5" pass, while "10" and "10 20 30" do not; only seconds must not be negative.
bool readArguments(const Command& command, Request& request) {
    std::istringstream words(request.text);
    for (const std::string_view parameter : command.parameters) {
        if (parameter == "TEXT") return true;
        if (parameter == "FILE") return !request.text.empty();
        float& number = request.numbers.emplace_back();
        if (!(words >> number) || std::abs(number) > kLargestNumber) return false;
        if (parameter == "SECONDS" && number < 0) return false;
    }
    // Nothing but blanks may be left. Only the end of the stream is tested, because skipping
    // blanks after the last number has already reached it can mark the stream as failed.
    return (words >> std::ws).eof();
}

std::string usage(const std::string& name, const Command& command) {
    std::string text = "usage: " + name;
    for (const std::string_view parameter : command.parameters) text.append(" ").append(parameter);
    return text;
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // Drops a carriage return and what follows it, so lines with Windows endings work too.
    std::istringstream words(line.substr(0, line.find('\r')));
    std::string name;
    Request request{driver};
    words >> name;
    // Skips just the one separator, so further spaces belong to the text: "type", two spaces and
    // "hi" enter " hi". After a bare name nothing is left to read, and the text stays empty.
    words.ignore();
    std::getline(words, request.text);

    const auto command = commands().find(name);
    if (command == commands().end()) {
        request.error = "unknown command: " + name;
    } else if (!readArguments(command->second, request)) {
        request.error = usage(name, command->second);
    } else {
        command->second.run(request);
    }
    if (!request.error.empty()) request.answer.member("error", request.error);
    return request.answer.finish(request.error.empty());
}

}  // namespace baccarat
