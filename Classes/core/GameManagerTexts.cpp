// The texts and images of the player's language, and the music.
#include <algorithm>

#include <rapidjson/document.h>

#include "core/AndroidHelper.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "model/Chat.h"

namespace baccarat {
namespace {

constexpr std::array kTipKeys{"desc_tip_2x",          "desc_tip_75",      "desc_tip_item",
                              "desc_tip_box",         "desc_tip_ranking", "desc_tip_mission_point",
                              "desc_tip_score_cards", "desc_tip_people"};

std::string deviceLanguage() {
    const std::string code = AndroidHelper::getLanguageCodeAndroid();
    return std::ranges::count(kLanguageCodes, code) > 0 ? code : std::string(kEnglish);
}

std::string withLanguage(std::string_view path, std::string_view code) {
    const std::size_t extension = std::min(path.rfind('.'), path.size());
    return fmt::format("{}_{}{}", path.substr(0, extension), code, path.substr(extension));
}

const char* musicPath(BgmType type) {
    switch (type) {
        case BgmType::Lobby: return "sound/bgm_lobby.mp3";
        case BgmType::Ambience: return "sound/bgm_ambience.mp3";
        case BgmType::End: return "sound/bgm_end.mp3";
    }
    engine::log::assertFailed("Bad bgm type!!!");
    return nullptr;
}

}  // namespace

void GameManager::setupLanguageDescriptions() {
    if (languageCode().empty()) settings().set(setting::kLanguageCode, deviceLanguage());
    parseDescriptions();
    setupGameTips();
}

void GameManager::parseDescriptions() {
    descriptions_.clear();
    const auto text = engine::Engine::get().files().read("language/description_" + languageCode() + ".json");
    rapidjson::Document table;
    if (!engine::parseJsonObject(text.value_or(""), table)) {
        engine::log::debug("Json has errors!!!");
        return;
    }
    for (const auto& [key, value] : table.GetObject()) {
        if (value.IsString()) descriptions_.emplace(engine::textOf(key), engine::textOf(value));
    }
    setupEmoChatText();
}

void GameManager::setupGameTips() {
    gameTips_.clear();
    for (const char* key : kTipKeys) gameTips_.push_back(getDesc(key));
}

void GameManager::setupEmoChatText() {
    emoChatTexts_.clear();
    for (const TextChat& chat : kTextChats) emoChatTexts_.emplace(chat.id, getDesc(chat.textKey));
}

std::string GameManager::getDesc(std::string_view key) const {
    const auto entry = descriptions_.find(key);
    const bool known = !key.empty() && entry != descriptions_.end() && !entry->second.empty();
    return known ? entry->second : std::string(key);
}

std::string GameManager::getDesc(std::string_view key, std::string_view placeholder,
                                 std::string_view value) const {
    std::string text = getDesc(key);
    const std::size_t place = text.find(placeholder);
    if (place != std::string::npos) text.replace(place, placeholder.size(), value);
    return text;
}

std::string GameManager::getGameTipRandom() const {
    return gameTips_.empty() ? "" : gameTips_[engine::random::next() % gameTips_.size()];
}

std::string GameManager::getEmoChatText(const std::string& chatId) const {
    const auto entry = emoChatTexts_.find(chatId);
    if (entry != emoChatTexts_.end()) return entry->second;
    engine::log::debug("텍스트 채팅 value 없음");
    return chatId;
}

std::string GameManager::changePathByLanguage(std::string_view path) {
    const std::string localised = withLanguage(path, languageCode());
    return engine::Engine::get().files().exists(localised) ? localised : withLanguage(path, kEnglish);
}

void GameManager::playAudioBg(BgmType type) {
    const char* path = musicPath(type);
    stopAudioBg();
    if (!path) return;
    musicId_ = engine::Engine::get().audio().playMusic(path, settings().get(setting::kAudioVolumeBg));
    engine::log::debug(" 배경음 play, id: {}", musicId_);
}

void GameManager::resumeAudioBg() const {
    engine::Engine::get().audio().setVolume(musicId_, kMusicVolume);
}

void GameManager::pauseAudioBg() const {
    engine::Engine::get().audio().setVolume(musicId_, 0);
}

void GameManager::stopAudioBg() const {
    engine::Engine::get().audio().stop(musicId_);
}

}  // namespace baccarat
