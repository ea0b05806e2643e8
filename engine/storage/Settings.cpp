/*
 * Keeps named values in a map and mirrors that map to one JSON object on disk. The constructor
 * fills `values_` through `load`; from then on `store` rewrites the whole file whenever a value
 * differs from the one held. An empty `file_` switches saving off while the map goes on working.
 */
#include "engine/storage/Settings.h"

#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void write(Writer& json, bool value) {
    json.Bool(value);
}

void write(Writer& json, std::int64_t value) {
    json.Int64(value);
}

void write(Writer& json, float value) {
    // JSON has no word for infinity or NaN; null reads back as the setting's fallback.
    std::isfinite(value) ? json.Double(value) : json.Null();
}

void write(Writer& json, const std::string& value) {
    json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    // Having no file yet is not damage, so only one that is there and fails to load is set aside.
    if (std::filesystem::exists(file_, ignored) && !load()) setAside();
}

bool Settings::load() {
    rapidjson::Document json;
    if (!parseJsonObject(readFile(file_).value_or(""), json)) return false;
    for (const auto& [name, value] : json.GetObject()) {
        const std::string key = name.GetString();
        // Any other JSON value, such as null or an array, matches no test and leaves the key
        // absent. A whole float is written as 2.0, not 2, so it comes back as a float and not as
        // an integer.
        if (value.IsBool()) values_[key] = value.GetBool();
        if (value.IsInt64()) values_[key] = value.GetInt64();
        if (value.IsFloat()) values_[key] = value.GetFloat();
        if (value.IsString()) values_[key] = textOf(value);
    }
    return true;
}

void Settings::setAside() {
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    // A rename could replace an earlier copy, so a free name is sought first: `.damaged`, then
    // `.damaged2`, then `.damaged3`.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = fmt::format("{}.damaged{}", file_.string(), n);
    }
    std::filesystem::rename(file_, aside, error);
    if (error) {
        log::error("{} is damaged and cannot be moved; settings will not be saved", file_.string());
        file_.clear();
    } else {
        log::warning("The settings were damaged and are kept as {}", aside);
    }
}

void Settings::store(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // The variant compares type as well as value, so an integer 1 stored over `true` is a change
    // and is saved.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    if (!file_.empty()) save();
}

void Settings::save() const {
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.StartObject();
    for (const auto& [key, value] : values_) {
        write(json, key);
        std::visit([&](const auto& held) { write(json, held); }, value);
    }
    json.EndObject();
    writePrivateFile(file_, {buffer.GetString(), buffer.GetSize()});
}

}  // namespace engine
