#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/app/Singleton.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/Routine.h"

namespace KyvGame {

// The voice and instant-message service's data centre.
enum class ServerZone : int32_t {
    China = 0,
    Singapore = 1,
    America = 2,
    HongKong = 3,
    Korea = 4,
    Australia = 5,
    Deutschland = 6,
    Brazil = 7,
    India = 8,
    Japan = 9,
    Ireland = 10,
    ServerZone_Unknow = 9999,
};

enum class SpeechLanguage : int32_t {
    SPEECHLANG_MANDARIN = 0,
    SPEECHLANG_YUEYU = 1,
    SPEECHLANG_SICHUAN = 2,
    SPEECHLANG_HENAN = 3,
    SPEECHLANG_ENGLISH = 4,
    SPEECHLANG_TRADITIONAL = 5,
};

// The start-up settings of the voice and instant-message service.
struct VoiceImInitCfg {
    std::string voiceImKey;
    std::string voiceImSecret;
    ServerZone serverZone = ServerZone::China;
    SpeechLanguage speechLanguage = SpeechLanguage::SPEECHLANG_MANDARIN;
};

// The build's service keys and the translation address. They are configuration: the build's values
// (CMake cache variables GC_VOICE_IM_* and GC_TRANSLATE_*, empty by default), which the client's
// stored settings may replace. Never written to a log.
struct LocalizationSettings {
    std::string voiceImKeyUS, voiceImSecretUS;
    std::string voiceImKeyTW, voiceImSecretTW;
    std::string voiceImKey, voiceImSecret;  // every other area
    std::string translateKeyUS;
    std::string translateKey;  // every area but US
    // An https address whose path and query begin with "translate?api-version=3.0".
    std::string translateAddress;

    // The values the build was configured with.
    static LocalizationSettings FromBuild();
};

// What localization asks of the platform bridge; app/ installs the bridge's answers. An empty hook
// answers as the bridge does without an implementation: the empty text.
struct LocalizationHooks {
    // The device's locale as a language tag ("en-US").
    static inline std::function<std::string()> GetLocaleLanguage;
    // The store country the platform SDK reports: a country code, or "code|currency".
    static inline std::function<std::string()> GetSdkCountryInfo;
};

// The display language of the build's release area, localised resource paths, the price currency
// and chat translation through the online translation service.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    enum class ResLanguageType : int32_t {
        RES_LANGUAGE_TYPE_CH = 0,  // simplified Chinese
        RES_LANGUAGE_TYPE_TW = 1,  // traditional Chinese
        RES_LANGUAGE_TYPE_EN = 2,
        RES_LANGUAGE_TYPE_KR = 3,
        RES_LANGUAGE_TYPE_JP = 4,
        RES_LANGUAGE_TYPE_VN = 5,
        RES_LANGUAGE_TYPE_MAX = 6,  // no language
    };

    // Takes the language of the release area in BaseConfigInfo and stores it in the preferences.
    LocalizationManager();

    // A translation not answered within this ends like a failed one.
    static constexpr int kTranslateTimeoutSeconds = 15;

    static void SetSettings(LocalizationSettings settings);
    static const LocalizationSettings& GetSettings();
    // The build's values, each replaced by the stored setting of its key when that holds a text (the
    // keys of kStoredSettingKeys). A translation address a key may not travel to is dropped with a
    // warning: translation is then off, as without an address.
    static void ApplyStoredSettings();
    // The stored-settings key of each field, in the field order of LocalizationSettings.
    static constexpr std::string_view kStoredSettingKeys[] = {
        "voiceim_key_us", "voiceim_secret_us", "voiceim_key_tw", "voiceim_secret_tw", "voiceim_key",
        "voiceim_secret", "translate_key_us", "translate_key", "translate_address",
    };

    ResLanguageType CurrentLanguageType() const { return m_currentLanguageType; }
    // A new language is stored under "select_language_type" and the flags follow it.
    void CurrentLanguageType(ResLanguageType type);
    const std::string& CurrentLanguageName() const { return m_currentLanguageName; }
    void CurrentLanguageName(std::string name) { m_currentLanguageName = std::move(name); }
    bool NeedTranslate() const { return m_needTranslate; }
    void NeedTranslate(bool need) { m_needTranslate = need; }

    static ResLanguageType GetLocalAreaDefaultLanguage();
    void UpdateCurrentLanguage();
    // The empty text outside the six languages.
    std::string GetLanguageName(ResLanguageType languageType) const;
    ResLanguageType GetLanguageType(std::string_view languageName) const;
    std::string GetResTransPath(const std::string& path) const;
    static VoiceImInitCfg GetVoiceImInitCfg();
    // Outside area CN the text becomes the dollar price or the local one.
    static void GetMoneyShowText(std::string& showText, const std::string& showPrice1, const std::string& showPrice2);
    // True unless the store country matches the build's area.
    static bool IsDollarPrice();
    static std::string GetTranslateKey();

    // A routine for the caller to run on its own host (RoutineMgr): it sends `text` to the
    // translation service and calls `callback` with the translation. Any failure ends it silently
    // (without an address nothing is sent); stopped with its host, it never calls back.
    Engine::Routine Translate(std::string text, std::function<void(const std::string&)> callback) const;

    // The translation in a service answer, if it holds one.
    static std::optional<std::string> ParseTranslation(std::string_view answer);

    static constexpr std::string_view kLanguagePrefKey = "select_language_type";

private:
    const std::vector<std::string> LanguageName = {"cn", "cht", "en", "kr", "jp", "vn"};
    std::unordered_map<std::string, std::string> m_localeResourceDict;
    bool m_needTranslate = false;
    ResLanguageType m_currentLanguageType = ResLanguageType::RES_LANGUAGE_TYPE_MAX;
    std::string m_currentLanguageName;
    std::vector<ResLanguageType> m_supportLanguageList;
};

}  // namespace KyvGame
