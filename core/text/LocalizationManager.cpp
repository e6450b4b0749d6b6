/*
 * Derives the display language, voice service settings, price text and translation key from the
 * release area in BaseConfigInfo. The service settings are one static object shared by all
 * callers, while the language state belongs to the manager instance. A translation goes from
 * Translate, which checks the address and builds the request, to a coroutine that posts it, and
 * then through ParseTranslation to the callback. Settings are read at the moment of each call, so
 * ApplyStoredSettings has to run before the calls that need stored values.
 */
#include "core/text/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iterator>
#include <memory>
#include <utility>

#include "core/app/DLogger.h"
#include "core/services/DEngineUtil.h"
#include "core/util/StringFormat.h"
#include "engine/JsonParse.h"
#include "engine/Prefs.h"
#include "engine/WebAddress.h"
#include "engine/WebRequest.h"

namespace KyvGame {

namespace {

using Lang = LocalizationManager::ResLanguageType;
using WukGame::BaseConfigInfo;
using WukGame::LocalAreaType;

// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised. GetSettings hands out a reference to this same object, so a later
// SetSettings changes what an earlier caller sees.
LocalizationSettings& Settings() {
    static LocalizationSettings settings = LocalizationSettings::FromBuild();
    return settings;
}

// A new setting needs a struct member, a key, an entry in Fields and a higher count here. The
// static_assert in ApplyStoredSettings compares this count with the key list.
constexpr size_t kSettingCount = 9;

// The fields in the order of LocalizationManager::kStoredSettingKeys.
std::array<std::string*, kSettingCount> Fields(LocalizationSettings& s) {
    // All entries have the same type, so the compiler cannot notice a wrong order: a swap would
    // put one service's key into another's field. The pointers are valid only as long as the
    // object passed in.
    return {&s.voiceImKeyUS,   &s.voiceImSecretUS, &s.voiceImKeyTW, &s.voiceImSecretTW,  &s.voiceImKey,
            &s.voiceImSecret, &s.translateKeyUS,  &s.translateKey, &s.translateAddress};
}

std::string AreaName(LocalAreaType area) {
    switch (area) {
        case LocalAreaType::CN: return "CN";
        case LocalAreaType::TW: return "TW";
        case LocalAreaType::US: return "US";
        case LocalAreaType::INDO: return "INDO";
        case LocalAreaType::KR: return "KR";
        case LocalAreaType::JP: return "JP";
        case LocalAreaType::VN: return "VN";
    }
    // Reached by values outside the enumeration: 42 becomes "42".
    return std::to_string(static_cast<int32_t>(area));
}

// Calling an empty std::function throws, so an unset hook is answered with the empty text here.
std::string HookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle once it is suspended.
Engine::Routine SendTranslation(std::string url, std::string body, std::string key, std::string traceId,
                                std::function<void(const std::string&)> callback) {
    auto request = Engine::WebRequest::Post(std::move(url), Engine::Bytes(body.begin(), body.end()), "application/json");
    request->SetRequestHeader("Ocp-Apim-Subscription-Key", std::move(key));
    request->SetRequestHeader("X-ClientTraceId", std::move(traceId));
    // A silent service ends the routine the way a failed request does: without a call.
    request->SetTimeout(LocalizationManager::kTranslateTimeoutSeconds);
    request->SendWebRequest();
    co_await *request;
    // The status is not looked at: a failed request leaves a body that holds no translation.
    std::optional<std::string> translated = LocalizationManager::ParseTranslation(request->text());
    if (translated && callback) callback(*translated);
}

// Lets Translate return a routine that ends at once, so callers start it the same way whether
// translation is on or off.
Engine::Routine Nothing() { co_return; }

}  // namespace

LocalizationSettings LocalizationSettings::FromBuild() {
    // The included file supplies the initialiser that completes this return statement, hence the
    // semicolon on a line of its own.
    return LocalizationSettings
#include "core/text/LocalizationBuildSettings.inc"
        ;
}

void LocalizationManager::SetSettings(LocalizationSettings settings) { Settings() = std::move(settings); }

const LocalizationSettings& LocalizationManager::GetSettings() { return Settings(); }

void LocalizationManager::ApplyStoredSettings() {
    static_assert(std::size(kStoredSettingKeys) == kSettingCount);
    // Starts from the build's values, not the current ones, so a repeated call also undoes
    // settings whose stored text has since been removed.
    LocalizationSettings settings = LocalizationSettings::FromBuild();
    std::array<std::string*, kSettingCount> fields = Fields(settings);
    for (size_t i = 0; i < fields.size(); ++i) {
        std::string stored = Engine::Prefs::GetString(kStoredSettingKeys[i]);
        // An empty stored text counts as not set, so storing one cannot blank a build value.
        if (!stored.empty()) *fields[i] = std::move(stored);
    }
    // The subscription key travels in a header: only over https, or plain http to this machine.
    if (!settings.translateAddress.empty() && !Engine::IsSecretSafeUrl(settings.translateAddress)) {
        DLogger::Warning("translation address is not https, translation is off");
        settings.translateAddress.clear();
    }
    // Published only after the address check, so no reader of the shared settings sees a refused
    // address.
    SetSettings(std::move(settings));
}

LocalizationManager::LocalizationManager() {
    // The list has to be filled before the language is set, because UpdateCurrentLanguage returns
    // early while it is empty and the name and flag would stay unset.
    if (m_supportLanguageList.empty()) {
        m_supportLanguageList = {Lang::RES_LANGUAGE_TYPE_CH, Lang::RES_LANGUAGE_TYPE_TW, Lang::RES_LANGUAGE_TYPE_EN,
                                 Lang::RES_LANGUAGE_TYPE_KR, Lang::RES_LANGUAGE_TYPE_VN};
    }
    // The current language starts as RES_LANGUAGE_TYPE_MAX, which no area yields, so the setter
    // does not take its early return and the preference is written.
    CurrentLanguageType(GetLocalAreaDefaultLanguage());
}

void LocalizationManager::CurrentLanguageType(ResLanguageType type) {
    if (type == m_currentLanguageType) return;
    m_currentLanguageType = type;
    Engine::Prefs::SetInt(kLanguagePrefKey, static_cast<int32_t>(type));
    Engine::Prefs::Save();
    // Must follow the assignment above, as it derives name and flag from the new type. Values
    // given earlier through the name and flag setters are overwritten.
    UpdateCurrentLanguage();
}

LocalizationManager::ResLanguageType LocalizationManager::GetLocalAreaDefaultLanguage() {
    switch (BaseConfigInfo::LocalAreaType) {
        case LocalAreaType::TW: return Lang::RES_LANGUAGE_TYPE_TW;
        case LocalAreaType::US:
        case LocalAreaType::INDO: return Lang::RES_LANGUAGE_TYPE_EN;
        case LocalAreaType::KR: return Lang::RES_LANGUAGE_TYPE_KR;
        case LocalAreaType::JP: return Lang::RES_LANGUAGE_TYPE_JP;
        case LocalAreaType::VN: return Lang::RES_LANGUAGE_TYPE_VN;
        // Covers CN as well as area values outside the enumeration.
        default: return Lang::RES_LANGUAGE_TYPE_CH;
    }
}

void LocalizationManager::UpdateCurrentLanguage() {
    if (m_supportLanguageList.empty()) return;
    // The list is tested only for being empty; whether it contains the current language plays no
    // part.
    m_needTranslate = m_currentLanguageType != Lang::RES_LANGUAGE_TYPE_CH;
    m_currentLanguageName = GetLanguageName(m_currentLanguageType);
}

std::string LocalizationManager::GetLanguageName(ResLanguageType languageType) const {
    auto index = static_cast<int32_t>(languageType);
    // The enumerator's number is the index into LanguageName: KR is 3 and gives "kr", while MAX is
    // 6, equal to the size, and gives the empty text. Negative values are caught before the cast
    // to an unsigned index.
    if (index < 0 || index >= static_cast<int32_t>(LanguageName.size())) return {};
    return LanguageName[static_cast<size_t>(index)];
}

LocalizationManager::ResLanguageType LocalizationManager::GetLanguageType(std::string_view languageName) const {
    // The reverse of GetLanguageName: the match is exact, "en" is found at index 2, and an unknown
    // code gives MAX.
    for (size_t i = 0; i < LanguageName.size(); ++i) {
        if (LanguageName[i] == languageName) return static_cast<ResLanguageType>(i);
    }
    return Lang::RES_LANGUAGE_TYPE_MAX;
}

std::string LocalizationManager::GetResTransPath(const std::string& path) const {
    auto it = m_localeResourceDict.find(path);
    // A path without a localised entry is returned unchanged, so callers can pass any path.
    return it == m_localeResourceDict.end() ? path : it->second;
}

VoiceImInitCfg LocalizationManager::GetVoiceImInitCfg() {
    const LocalizationSettings& s = Settings();
    VoiceImInitCfg cfg;
    switch (BaseConfigInfo::LocalAreaType) {
        case LocalAreaType::US:
            // The values follow the member order of VoiceImInitCfg. Key and secret are both
            // strings, so swapping them would still compile.
            cfg = {s.voiceImKeyUS, s.voiceImSecretUS, ServerZone::America, SpeechLanguage::SPEECHLANG_ENGLISH};
            break;
        case LocalAreaType::TW:
            cfg = {s.voiceImKeyTW, s.voiceImSecretTW, ServerZone::HongKong, SpeechLanguage::SPEECHLANG_TRADITIONAL};
            break;
        default:
            cfg = {s.voiceImKey, s.voiceImSecret, ServerZone::China, SpeechLanguage::SPEECHLANG_MANDARIN};
            break;
    }
    return cfg;
}

void LocalizationManager::GetMoneyShowText(std::string& showText, const std::string& showPrice1,
                                           const std::string& showPrice2) {
    // Leaves the caller's text untouched, so it must already hold the right price for this area.
    if (BaseConfigInfo::LocalAreaType == LocalAreaType::CN) return;
    showText = IsDollarPrice() ? showPrice1 : showPrice2;
}

bool LocalizationManager::IsDollarPrice() {
    const std::string info = HookText(LocalizationHooks::GetSdkCountryInfo);
    if (info.empty()) return true;
    const LocalAreaType area = BaseConfigInfo::LocalAreaType;
    // Here the whole text is compared, so "TW" gives the local price while "TW|TWD" gives dollars.
    if (area == LocalAreaType::TW) return info != "TW";
    const size_t bar = info.find('|');
    // Exactly one bar is accepted. In area US, "US|USD" is cut at index 2 to "US" and gives the
    // local price, while "US" and "US|USD|x" both give dollars.
    if (bar == std::string::npos || info.find('|', bar + 1) != std::string::npos) return true;
    return info.substr(0, bar) != AreaName(area);
}

std::string LocalizationManager::GetTranslateKey() {
    const LocalizationSettings& s = Settings();
    return BaseConfigInfo::LocalAreaType == LocalAreaType::US ? s.translateKeyUS : s.translateKey;
}

// Not a coroutine itself: settings, locale and key are read during the call and moved into the
// routine, which therefore does not need this object later.
Engine::Routine LocalizationManager::Translate(std::string text, std::function<void(const std::string&)> callback) const {
    const std::string& address = Settings().translateAddress;
    // Without an address, or one the key may not travel to, translation is off; like every
    // translation failure, that is silent.
    if (address.empty() || !Engine::IsSecretSafeUrl(address)) return Nothing();
    std::string language = HookText(LocalizationHooks::GetLocaleLanguage);
    // Keeps only the part before the first dash: "zh-Hant-TW" becomes "zh".
    if (size_t dash = language.find('-'); dash != std::string::npos) language.resize(dash);
    // The address already carries a query, so the language is added with "&". Escaping keeps a "&"
    // or "=" in the locale from forming another parameter.
    std::string url = StringFormat::Format("{0}&to={1}", address, Engine::EscapeURL(language));
    nlohmann::json item = nlohmann::json::object();
    item["Text"] = std::move(text);
    // A chat text with broken UTF-8 is sent with replacement characters rather than not at all.
    std::string body = "[";
    // Compact output with non-ASCII characters left as UTF-8. With the brackets around it the body
    // is an array of one item, such as [{"Text":"x"}].
    body += item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    body += ']';
    return SendTranslation(std::move(url), std::move(body), GetTranslateKey(), WukGame::DEngineUtil::GetGuidString(),
                           std::move(callback));
}

// Walks down [{"translations":[{"text":"hello"}]}] and checks the type at each level before
// stepping in, because front() on an empty array is undefined. An error answer with an object as
// its root stops at the first check.
std::optional<std::string> LocalizationManager::ParseTranslation(std::string_view answer) {
    std::string error;
    std::optional<nlohmann::json> parsed = Engine::ParseJson(answer, error);
    // The parser's error text is dropped, in keeping with failures being silent.
    if (!parsed) return std::nullopt;
    const nlohmann::json& root = *parsed;
    if (!root.is_array() || root.empty()) return std::nullopt;
    const nlohmann::json& first = root.front();
    if (!first.is_object()) return std::nullopt;
    auto translations = first.find("translations");
    if (translations == first.end() || !translations->is_array() || translations->empty()) return std::nullopt;
    const nlohmann::json& best = translations->front();
    if (!best.is_object()) return std::nullopt;
    auto text = best.find("text");
    if (text == best.end() || !text->is_string()) return std::nullopt;
    // Copied out, since the parsed document is destroyed on return.
    return text->get<std::string>();
}

}  // namespace KyvGame
