/*
 * Runs the manager against a scripted web transport, in-memory hooks and a recording log sink. The
 * fixture gives every service setting its own value and points the hooks at members, so a test
 * picks its case by setting the area, locale or store country and then calling the manager.
 * Translations are run on a scene object by a helper that steps frames and returns what the
 * callback received. Area, settings and hooks are static and outlive a test, so the teardown puts
 * them back. Parsing of answers is also tested alone, without the fixture.
 */
#include "core/text/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/LogTestSinks.h"
#include "core/app/RoutineMgr.h"
#include "core/services/DEngineUtil.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Lang = LocalizationManager::ResLanguageType;
using WukGame::BaseConfigInfo;
using WukGame::LocalAreaType;

// Ends inside its query, so the expected request URL is this text followed by "&to=" and the
// language.
constexpr const char* kAddress = "https://translate.test/translate?api-version=3.0";

using Answer = Engine::Testing::ScriptedWebTransport::Answer;

// By default the answer has no delay and no network error; a test gives only the parts its case is
// about.
Answer Reply(long status, std::string body, int delayFrames = 0, std::string networkError = {}) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.delayFrames = delayFrames;
    a.networkError = std::move(networkError);
    return a;
}

// The hyphenated form of a random (version 4) identifier.
bool IsGuid(const std::string& s) {
    // 32 hex digits and four hyphens. Checking the length first also keeps the reads at 14 and 19
    // within the text.
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = s[i];
        // The four hyphen positions accept only a hyphen, and the others only a digit or a
        // lowercase a to f; uppercase digits fail.
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    // Position 14 opens the third group and holds the version. Position 19 opens the fourth, whose
    // top two bits are fixed to 10, which leaves the digits 8, 9, a and b.
    return s[14] == '4' && std::string_view("89ab").find(s[19]) != std::string_view::npos;
}

// Shared ground for the tests that need frames, preferences, the web transport or the log.
class LocalizationTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_sink = testing::InstallDLogSink();
        DLogger::SetLevel(31);
        DLogger::SetEditorMode(false);
        // Drops whatever was logged while setting up, because several tests require the log to be
        // empty or to hold exactly one event.
        m_sink->events.clear();
        // The area is a static that the tests overwrite, so its old value is kept for TearDown.
        m_savedArea = BaseConfigInfo::LocalAreaType;
        LocalizationSettings settings;
        // Each field gets a text of its own, so a mix-up between areas or between key and secret
        // shows in a comparison.
        settings.voiceImKeyUS = "key-us";
        settings.voiceImSecretUS = "secret-us";
        settings.voiceImKeyTW = "key-tw";
        settings.voiceImSecretTW = "secret-tw";
        settings.voiceImKey = "key";
        settings.voiceImSecret = "secret";
        settings.translateKeyUS = "translate-us";
        settings.translateKey = "translate";
        settings.translateAddress = kAddress;
        LocalizationManager::SetSettings(settings);
        // The hooks read the members when called, not when installed, so a test may change
        // m_locale or m_country between two calls.
        LocalizationHooks::GetLocaleLanguage = [this] { return m_locale; };
        LocalizationHooks::GetSdkCountryInfo = [this] { return m_country; };
    }
    void TearDown() override {
        BaseConfigInfo::LocalAreaType = m_savedArea;
        LocalizationManager::SetSettings(LocalizationSettings::FromBuild());
        // Both hooks capture this fixture, so they must be cleared before it is destroyed.
        LocalizationHooks::GetLocaleLanguage = nullptr;
        LocalizationHooks::GetSdkCountryInfo = nullptr;
        EngineFixture::TearDown();
    }

    // Runs a translation on an object of its own and returns what the callback got, if it was called.
    std::optional<std::string> RunTranslation(const std::string& text, const LocalizationManager& loc) {
        // The callback writes to this local by reference, so the routine must be finished or
        // stopped before the function returns.
        std::optional<std::string> got;
        Engine::SceneObject* owner = Engine::SceneObject::Create("ChatWindow");
        auto routine = RoutineMgr::Instance().StartRoutine(
            "translate", loc.Translate(text, [&](const std::string& t) { got = t; }), owner);
        // Holds even when translation is off, since Translate then returns a routine that simply
        // ends.
        EXPECT_TRUE(routine.has_value());
        // A few frames are enough for an undelayed answer to arrive and be parsed.
        RunFrames(5);
        // Destroying the owner stops a routine still waiting, and the extra frame lets the
        // destruction take effect while got still exists.
        Engine::Destroy(owner);
        RunFrames(1);
        return got;
    }

    testing::RecordingDLogSink* m_sink = nullptr;
    LocalAreaType m_savedArea = LocalAreaType::CN;
    std::string m_locale = "en-US";
    std::string m_country;
};

TEST_F(LocalizationTest, TheAreaChoosesTheLanguage) {
    struct Case {
        LocalAreaType area;
        Lang language;
        const char* code;
        bool needTranslate;
    };
    // The last row uses a number outside the enumeration and must fall back to Chinese, which is
    // also the one language needing no translation.
    const Case cases[] = {
        {LocalAreaType::CN, Lang::RES_LANGUAGE_TYPE_CH, "cn", false},
        {LocalAreaType::TW, Lang::RES_LANGUAGE_TYPE_TW, "cht", true},
        {LocalAreaType::US, Lang::RES_LANGUAGE_TYPE_EN, "en", true},
        {LocalAreaType::INDO, Lang::RES_LANGUAGE_TYPE_EN, "en", true},
        {LocalAreaType::KR, Lang::RES_LANGUAGE_TYPE_KR, "kr", true},
        // Japanese is not among the supported languages, yet a JP build still gets it.
        {LocalAreaType::JP, Lang::RES_LANGUAGE_TYPE_JP, "jp", true},
        {LocalAreaType::VN, Lang::RES_LANGUAGE_TYPE_VN, "vn", true},
        {static_cast<LocalAreaType>(42), Lang::RES_LANGUAGE_TYPE_CH, "cn", false},
    };
    for (const Case& c : cases) {
        BaseConfigInfo::LocalAreaType = c.area;
        // The area is read in the constructor, so each case needs a new manager.
        LocalizationManager loc;
        EXPECT_EQ(loc.CurrentLanguageType(), c.language) << static_cast<int>(c.area);
        EXPECT_EQ(loc.CurrentLanguageName(), c.code);
        EXPECT_EQ(loc.NeedTranslate(), c.needTranslate);
        // The fallback of -1 tells a missing preference from simplified Chinese, whose stored
        // number is 0.
        EXPECT_EQ(Engine::Prefs::GetInt(LocalizationManager::kLanguagePrefKey, -1), static_cast<int>(c.language));
    }
}

TEST_F(LocalizationTest, LanguageCodesAndPaths) {
    LocalizationManager loc;
    EXPECT_EQ(loc.GetLanguageType("vn"), Lang::RES_LANGUAGE_TYPE_VN);
    EXPECT_EQ(loc.GetLanguageType("fr"), Lang::RES_LANGUAGE_TYPE_MAX);
    EXPECT_EQ(loc.GetLanguageName(Lang::RES_LANGUAGE_TYPE_TW), "cht");
    EXPECT_EQ(loc.GetLanguageName(Lang::RES_LANGUAGE_TYPE_MAX), "");
    // Nothing has been put into the resource dictionary, so the path comes back as it went in.
    EXPECT_EQ(loc.GetResTransPath("UI/LoginWindow"), "UI/LoginWindow");
    // Setting the language it already has changes nothing, not even the preference.
    Engine::Prefs::SetInt(LocalizationManager::kLanguagePrefKey, 99);
    loc.CurrentLanguageType(loc.CurrentLanguageType());
    EXPECT_EQ(Engine::Prefs::GetInt(LocalizationManager::kLanguagePrefKey), 99);
    loc.CurrentLanguageType(Lang::RES_LANGUAGE_TYPE_KR);
    EXPECT_EQ(loc.CurrentLanguageName(), "kr");
    // 3 is the number of RES_LANGUAGE_TYPE_KR, so the marker 99 has been replaced by a real
    // change.
    EXPECT_EQ(Engine::Prefs::GetInt(LocalizationManager::kLanguagePrefKey), 3);
}

TEST_F(LocalizationTest, DollarPricesUnlessTheStoreCountryIsTheArea) {
    struct Case {
        LocalAreaType area;
        const char* country;
        bool dollar;
    };
    // Outside TW the text must be "code|currency" with exactly one bar and the area's own code.
    // For TW the bare code matches and the form with a currency does not.
    const Case cases[] = {
        {LocalAreaType::US, "US|USD", false}, {LocalAreaType::US, "VN|VND", true}, {LocalAreaType::US, "US", true},
        {LocalAreaType::US, "", true},        {LocalAreaType::US, "US|USD|x", true}, {LocalAreaType::VN, "VN|VND", false},
        {LocalAreaType::INDO, "INDO|IDR", false}, {LocalAreaType::TW, "TW", false}, {LocalAreaType::TW, "TW|TWD", true},
    };
    for (const Case& c : cases) {
        BaseConfigInfo::LocalAreaType = c.area;
        m_country = c.country;
        EXPECT_EQ(LocalizationManager::IsDollarPrice(), c.dollar) << c.country;
    }
    BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
    // The same variable runs through the three calls below, so each check also depends on what the
    // previous call left in it.
    std::string shown = "unchanged";
    LocalizationManager::GetMoneyShowText(shown, "$1", "1 local");
    EXPECT_EQ(shown, "unchanged");
    BaseConfigInfo::LocalAreaType = LocalAreaType::US;
    // Store country and area agree, so the second price, the local one, is taken.
    m_country = "US|USD";
    LocalizationManager::GetMoneyShowText(shown, "$1", "1 local");
    EXPECT_EQ(shown, "1 local");
    LocalizationHooks::GetSdkCountryInfo = nullptr;  // no platform: dollars
    LocalizationManager::GetMoneyShowText(shown, "$1", "1 local");
    EXPECT_EQ(shown, "$1");
}

TEST_F(LocalizationTest, VoiceServiceSettingsByArea) {
    BaseConfigInfo::LocalAreaType = LocalAreaType::US;
    VoiceImInitCfg us = LocalizationManager::GetVoiceImInitCfg();
    EXPECT_EQ(us.voiceImKey, "key-us");
    EXPECT_EQ(us.voiceImSecret, "secret-us");
    EXPECT_EQ(us.serverZone, ServerZone::America);
    EXPECT_EQ(us.speechLanguage, SpeechLanguage::SPEECHLANG_ENGLISH);
    EXPECT_EQ(LocalizationManager::GetTranslateKey(), "translate-us");
    BaseConfigInfo::LocalAreaType = LocalAreaType::TW;
    VoiceImInitCfg tw = LocalizationManager::GetVoiceImInitCfg();
    EXPECT_EQ(tw.voiceImKey, "key-tw");
    EXPECT_EQ(tw.serverZone, ServerZone::HongKong);
    EXPECT_EQ(tw.speechLanguage, SpeechLanguage::SPEECHLANG_TRADITIONAL);
    // TW has a voice key of its own but shares the general translation key; only US has a separate
    // one.
    EXPECT_EQ(LocalizationManager::GetTranslateKey(), "translate");
    // KR stands for the areas without a case of their own, which get the general key, the China
    // zone and Mandarin.
    BaseConfigInfo::LocalAreaType = LocalAreaType::KR;
    VoiceImInitCfg kr = LocalizationManager::GetVoiceImInitCfg();
    EXPECT_EQ(kr.voiceImSecret, "secret");
    EXPECT_EQ(kr.serverZone, ServerZone::China);
    EXPECT_EQ(kr.speechLanguage, SpeechLanguage::SPEECHLANG_MANDARIN);
}

TEST_F(LocalizationTest, TranslateSendsOneRequestAndCallsBackWithTheFirstTranslation) {
    BaseConfigInfo::LocalAreaType = LocalAreaType::US;
    LocalizationManager loc;
    // The fixture's locale "en-US" is cut at the dash, which gives "en".
    const std::string url = std::string(kAddress) + "&to=en";
    // The answer holds two translations, of which only the first, "hello", may reach the callback.
    // The extra members around them must be ignored.
    web()->Script(url, Reply(200, R"([{"detectedLanguage":{"language":"zh"},"translations":[{"text":"hello","to":"en"},{"text":"hi"}]}])"));
    EXPECT_EQ(RunTranslation("你好", loc), "hello");

    ASSERT_EQ(web()->requests().size(), 1u);
    const auto& sent = web()->requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, url);
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), R"([{"Text":"你好"}])");
    // Copied into a map for lookup by name. A header that was not sent reads as an empty text and
    // fails its comparison.
    std::map<std::string, std::string> headers(sent.headers.begin(), sent.headers.end());
    EXPECT_EQ(headers["Content-Type"], "application/json");
    EXPECT_EQ(headers["Ocp-Apim-Subscription-Key"], "translate-us");
    EXPECT_TRUE(IsGuid(headers["X-ClientTraceId"])) << headers["X-ClientTraceId"];
    // Two calls in a row must differ, as the trace id is meant to tell requests apart.
    EXPECT_NE(WukGame::DEngineUtil::GetGuidString(), WukGame::DEngineUtil::GetGuidString());
    // The key never reaches the log.
    for (const auto& e : m_sink->events) EXPECT_EQ(e.Message.find("translate-us"), std::string::npos);
}

TEST_F(LocalizationTest, FailedRequestsAndEmptyAnswersCallNothing) {
    LocalizationManager loc;
    const std::string url = std::string(kAddress) + "&to=en";
    struct Case {
        const char* what;
        Answer answer;
    };
    // The cases stop ParseTranslation at different depths: text that is not JSON, a root that is
    // no array, an empty array, an empty translation list and a text that is a number.
    const Case cases[] = {
        {"empty array", Reply(200, "[]")},
        {"no translations", Reply(200, R"([{"translations":[]}])")},
        {"not json", Reply(200, "<html>busy</html>")},
        {"text not a string", Reply(200, R"([{"translations":[{"text":5}]}])")},
        {"server error", Reply(500, R"({"error":{"code":401000}})")},
        {"network error", Reply(0, "", 0, "connection refused")},
    };
    for (const Case& c : cases) {
        web()->Script(url, c.answer);
        EXPECT_EQ(RunTranslation("x", loc), std::nullopt) << c.what;
    }
    EXPECT_TRUE(m_sink->events.empty());  // failures are silent
}

TEST_F(LocalizationTest, TheLocaleRegionIsDroppedAndTheLanguageEscaped) {
    LocalizationManager loc;
    m_locale = "zh-Hant-TW";
    // The star lets one script answer whatever language is asked for; the exact URLs are checked
    // afterwards. The empty array will do, since only the requests matter here.
    web()->Script(std::string(kAddress) + "*", Reply(200, "[]"));
    RunTranslation("x", loc);
    // Without a dash nothing is cut, so the whole text is escaped: "&" becomes %26 and "=" becomes
    // %3D.
    m_locale = "a&b=c";
    RunTranslation("x", loc);
    ASSERT_EQ(web()->requests().size(), 2u);
    EXPECT_EQ(web()->requests()[0].url, std::string(kAddress) + "&to=zh");
    EXPECT_EQ(web()->requests()[1].url, std::string(kAddress) + "&to=a%26b%3Dc");
}

TEST_F(LocalizationTest, AnOwnerGoneBeforeTheAnswerIsNeverCalledBack) {
    LocalizationManager loc;
    // The answer is due after 10 frames, but the owner is destroyed after 2.
    web()->Script(std::string(kAddress) + "*", Reply(200, R"([{"translations":[{"text":"late"}]}])", 10));
    bool called = false;
    Engine::SceneObject* owner = Engine::SceneObject::Create("ChatWindow");
    RoutineMgr::Instance().StartRoutine("translate", loc.Translate("x", [&](const std::string&) { called = true; }),
                                        owner);
    RunFrames(2);
    Engine::Destroy(owner);
    // 2 and 15 frames go past the moment the answer was due, so a callback that was still alive
    // would have run by now.
    RunFrames(15);
    EXPECT_FALSE(called);
    EXPECT_EQ(web()->pendingCount(), 0u);
}

TEST_F(LocalizationTest, ASilentServiceEndsTheRoutineWithoutACall) {
    LocalizationManager loc;
    Answer never = Reply(200, "");
    never.never = true;
    web()->Script(std::string(kAddress) + "*", never);
    bool called = false;
    // A global routine has no owner whose end could stop it, which leaves the timeout as the way
    // out.
    RoutineMgr::Instance().StartGlobalRoutine("translate", loc.Translate("x", [&](const std::string&) { called = true; }));
    // At 60 frames per second 15 seconds are 900 frames. This stops at 895, where the request must
    // still be waiting, and the next 10 frames pass the limit.
    RunFrames(LocalizationManager::kTranslateTimeoutSeconds * 60 - 5);
    EXPECT_EQ(web()->pendingCount(), 1u);
    RunFrames(10);
    EXPECT_EQ(web()->pendingCount(), 0u);  // the request was given up
    EXPECT_FALSE(called);
}

TEST_F(LocalizationTest, ThePlainHttpAddressOfAnotherHostIsRefused) {
    LocalizationSettings settings;
    settings.translateAddress = "http://translate.test/translate?api-version=3.0";
    settings.translateKey = "secret-key";
    // Set directly, without the address check in ApplyStoredSettings, so the refusal seen here
    // comes from Translate itself.
    LocalizationManager::SetSettings(settings);
    LocalizationManager loc;
    EXPECT_EQ(RunTranslation("x", loc), std::nullopt);
    EXPECT_TRUE(web()->requests().empty());
    EXPECT_TRUE(m_sink->events.empty()) << "translation failures are silent";

    // A user part naming this machine does not make another host safe.
    settings.translateAddress = "http://127.0.0.1:80@translate.test/translate?api-version=3.0";
    LocalizationManager::SetSettings(settings);
    EXPECT_EQ(RunTranslation("x", loc), std::nullopt);
    EXPECT_TRUE(web()->requests().empty());

    // Plain http to this machine is allowed, so the request goes out and the callback runs.
    settings.translateAddress = "http://127.0.0.1:8080/translate?api-version=3.0";
    LocalizationManager::SetSettings(settings);
    web()->Script(settings.translateAddress + "*", Reply(200, R"([{"translations":[{"text":"ok"}]}])"));
    EXPECT_EQ(RunTranslation("x", loc), "ok");
}

TEST_F(LocalizationTest, WithoutAnAddressNothingIsSentAndNothingLogged) {
    // Empty braces leave every key and the address empty.
    LocalizationManager::SetSettings({});
    LocalizationManager loc;
    // Repeated to show that later calls stay as quiet as the first.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RunTranslation("x", loc), std::nullopt);
    EXPECT_TRUE(web()->requests().empty());
    EXPECT_TRUE(m_sink->events.empty());
}

TEST_F(LocalizationTest, TheStoredSettingsReplaceTheBuildsValues) {
    // Nothing stored: the build's values, empty unless the build was configured with them.
    LocalizationManager::ApplyStoredSettings();
    const LocalizationSettings build = LocalizationSettings::FromBuild();
    EXPECT_EQ(LocalizationManager::GetSettings().voiceImKey, build.voiceImKey);
    EXPECT_EQ(LocalizationManager::GetSettings().translateAddress, build.translateAddress);

    // Every value but the address is a marker of its own, so a key stored into the wrong field
    // shows up in the cases below.
    const std::map<std::string_view, std::string> stored = {
        {"voiceim_key_us", "VK-US-0001"}, {"voiceim_secret_us", "VS-US-0002"}, {"voiceim_key_tw", "VK-TW-0003"},
        {"voiceim_secret_tw", "VS-TW-0004"}, {"voiceim_key", "VK-0005"}, {"voiceim_secret", "VS-0006"},
        {"translate_key_us", "TK-US-0007"}, {"translate_key", "TK-0008"}, {"translate_address", kAddress},
    };
    for (const auto& [key, value] : stored) Engine::Prefs::SetString(key, value);
    LocalizationManager::ApplyStoredSettings();
    // VN stands for the areas that use the general keys, and TW for the mix of its own voice keys
    // with the general translation key.
    const struct {
        LocalAreaType area;
        const char *key, *secret, *translateKey;
    } cases[] = {
        {LocalAreaType::US, "VK-US-0001", "VS-US-0002", "TK-US-0007"},
        {LocalAreaType::TW, "VK-TW-0003", "VS-TW-0004", "TK-0008"},
        {LocalAreaType::VN, "VK-0005", "VS-0006", "TK-0008"},
    };
    for (const auto& c : cases) {
        BaseConfigInfo::LocalAreaType = c.area;
        VoiceImInitCfg cfg = LocalizationManager::GetVoiceImInitCfg();
        EXPECT_EQ(cfg.voiceImKey, c.key);
        EXPECT_EQ(cfg.voiceImSecret, c.secret);
        EXPECT_EQ(LocalizationManager::GetTranslateKey(), c.translateKey);
    }
    EXPECT_EQ(LocalizationManager::GetSettings().translateAddress, kAddress);

    // An address the key may not go to turns translation off, with a warning that names no setting's value.
    Engine::Prefs::SetString("translate_address", "http://translate.test/translate?api-version=3.0");
    LocalizationManager::ApplyStoredSettings();
    EXPECT_TRUE(LocalizationManager::GetSettings().translateAddress.empty());
    // Exactly one event also means that the two earlier calls of ApplyStoredSettings logged
    // nothing.
    ASSERT_EQ(m_sink->events.size(), 1u);
    EXPECT_EQ(m_sink->events[0].Level, DLogLevel::WARNING);
    EXPECT_NE(m_sink->events[0].Message.find("translation address is not https, translation is off"), std::string::npos);
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(m_sink->events[0].Message.find(value), std::string::npos) << key;
        // Removes the stored settings again, including the address that was overwritten above.
        Engine::Prefs::DeleteKey(key);
    }
    // The loop compares with the first address, not the one stored later, so the host of the
    // refused address is looked for separately.
    EXPECT_EQ(m_sink->events[0].Message.find("translate.test"), std::string::npos);
}

// Needs no fixture, because ParseTranslation is static and uses neither settings nor hooks.
TEST(TranslationAnswer, OnlyTheFirstTranslationOfTheFirstItemCounts) {
    EXPECT_EQ(LocalizationManager::ParseTranslation(R"([{"translations":[{"text":"a"}]},{"translations":[{"text":"b"}]}])"),
              "a");
    // The same content without the outer array is not accepted, and neither is a translations
    // member that is an object instead of an array.
    EXPECT_EQ(LocalizationManager::ParseTranslation(R"({"translations":[{"text":"a"}]})"), std::nullopt);
    EXPECT_EQ(LocalizationManager::ParseTranslation(R"([5])"), std::nullopt);
    EXPECT_EQ(LocalizationManager::ParseTranslation(R"([{"translations":{"text":"a"}}])"), std::nullopt);
    EXPECT_EQ(LocalizationManager::ParseTranslation(""), std::nullopt);
}

}  // namespace
}  // namespace KyvGame
