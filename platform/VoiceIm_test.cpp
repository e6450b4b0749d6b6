/*
 * Tests the voice service through its facade, from setup and login to recording, download and
 * playback. The first fixture uses an SDK whose answers and events the test sets by hand, which
 * pins down the order of steps. The second uses a phone SDK that answers by itself as frames run,
 * so its tests count frames. A last fixture leaves out the SDK's Java class to show that
 * everything is then switched off.
 */
#include "platform/VoiceIm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Files.h"
#include "platform/PlatformTestFixture.h"
#include "platform/WukLib.h"
#include "platform/standin/StandinPlugins.h"

namespace WukGame {
namespace {

// The service owns the SDK object; sdk is a plain pointer for looking inside, valid as long as
// that service lives.
class VoiceImTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The class has to be there before Init, which otherwise returns early and leaves the SDK
        // without a listener.
        phone().AddClass(std::string(WukLib::kVoiceImSdkClass));
        auto made = std::make_unique<StandinVoiceImSdk>();
        // Taken before the move, since made is empty afterwards.
        sdk = made.get();
        DVoiceIm::RegistImp(std::make_unique<VoiceImImp>(std::move(made)));
        VoiceImInitCfg cfg{"voice-key", "voice-secret", ServerZone::Singapore, SpeechLanguage::SPEECHLANG_ENGLISH};
        DVoiceIm::Init("10086", cfg);
        DVoiceIm::SetPlayCompleteCallback([this](bool ok) { completed.push_back(ok); });
    }
    // The cast relies on SetUp having registered a VoiceImImp.
    VoiceImImp& imp() { return *static_cast<VoiceImImp*>(DVoiceIm::GetImp()); }
    StandinVoiceImSdk* sdk = nullptr;
    std::vector<bool> completed;
};

TEST_F(VoiceImTest, InitSetsTheSdkUpWithTheVoiceFolder) {
    EXPECT_EQ(sdk->key, "voice-key");
    EXPECT_EQ(sdk->zone, ServerZone::Singapore);
    EXPECT_EQ(sdk->language, SpeechLanguage::SPEECHLANG_ENGLISH);
    EXPECT_EQ(sdk->volume, 1.0f);
    EXPECT_NE(sdk->listener, nullptr);
    // The SDK starts without a cache path of its own here, so the service chooses the folder and
    // hands it back to the SDK.
    std::string folder = Engine::Application::persistentDataPath() + "/Voice";
    EXPECT_EQ(imp().AudioPath(), folder);
    EXPECT_EQ(sdk->cachePath, folder);
    EXPECT_TRUE(Engine::Files::FolderExists(folder));
    EXPECT_EQ(sdk->cacheClears, 1);
    EXPECT_FALSE(DVoiceIm::IsDisableVoiceIm());
}

TEST_F(VoiceImTest, LoginUsesTheRoleIdAsUserAndPassword) {
    DVoiceIm::Login();
    EXPECT_EQ(sdk->loginUser, "10086");
    EXPECT_EQ(sdk->loginPassword, "10086");
    // Login alone doesn't set the flag with this SDK answer; the event fired next does.
    EXPECT_FALSE(imp().IsLogined()) << "the login event has not come yet";
    sdk->listener->OnLogin(0, "10086");
    EXPECT_TRUE(imp().IsLogined());
    DVoiceIm::Logout();
    // The logout reaches the SDK because the flag was set by the login event, and the flag then
    // falls with OnLogout.
    EXPECT_EQ(sdk->logoutCount, 1);
    sdk->listener->OnLogout();
    EXPECT_FALSE(imp().IsLogined());
}

// Both requests arrive while logged out and share one callback slot, so v2 replaces v1. The login
// event then starts a single download.
TEST_F(VoiceImTest, PlayingWhileLoggedOutPlaysTheLatestRequestAfterTheLogin) {
    DVoiceIm::StartPlayAudio("v1", "https://voice.test/v1");
    DVoiceIm::StartPlayAudio("v2", "https://voice.test/v2");
    EXPECT_TRUE(sdk->downloads.empty());
    sdk->listener->OnLogin(0, "10086");
    ASSERT_EQ(sdk->downloads.size(), 1u) << "only the second request waits";
    EXPECT_EQ(sdk->downloads[0].first, "https://voice.test/v2");
    EXPECT_EQ(sdk->downloads[0].second, imp().AudioPath() + "/v2.amr");
    sdk->FinishDownload("https://voice.test/v2");
    EXPECT_EQ(sdk->played, (std::vector<std::string>{imp().AudioPath() + "/v2.amr"}));
    sdk->listener->OnPlayCompleted(0, "");
    // Code 0 reaches the callback as true and 5 as false, which gives the pair checked below.
    sdk->listener->OnPlayCompleted(5, "");
    EXPECT_EQ(completed, (std::vector<bool>{true, false}));
}

TEST_F(VoiceImTest, OnlyTheLatestDownloadPlays) {
    // With this answer the login completes inside the first StartPlayAudio, so downloads start
    // without an event.
    sdk->loginAnswer = static_cast<int32_t>(EVoiceImErrorCode::AlreadyLoggedIn);
    DVoiceIm::StartPlayAudio("a", "https://voice.test/a");
    DVoiceIm::StartPlayAudio("b", "https://voice.test/b");
    // By now the current address is that of b, so the end of a doesn't match. The download of b
    // matches but ends with error 3, so neither is played.
    sdk->FinishDownload("https://voice.test/a");
    sdk->FinishDownload("https://voice.test/b", 3);
    EXPECT_TRUE(sdk->played.empty()) << "A is stale and B failed";
    DVoiceIm::StartPlayAudio("c", "https://voice.test/c");
    sdk->FinishDownload("https://voice.test/c");
    EXPECT_EQ(sdk->played, (std::vector<std::string>{imp().AudioPath() + "/c.amr"}));
}

// A failed download is not played and a refused playback is not played either; neither reports an end
// of playback of its own: only the service's playback events do.
TEST_F(VoiceImTest, AFailedDownloadOrARefusedPlaybackReportsNoEnd) {
    sdk->loginAnswer = static_cast<int32_t>(EVoiceImErrorCode::AlreadyLoggedIn);
    DVoiceIm::StartPlayAudio("a", "https://voice.test/a");
    DVoiceIm::StartPlayAudio("b", "https://voice.test/b");
    // Here a is both outdated and failed, while b is the current request and fails on its own.
    sdk->FinishDownload("https://voice.test/a", 3);
    sdk->FinishDownload("https://voice.test/b", 3);
    EXPECT_TRUE(sdk->played.empty());
    // The SDK will refuse the playback with 5. The path still shows up in played, because the
    // service did ask for it, and the refusal itself triggers no callback.
    sdk->playAnswer = 5;
    DVoiceIm::StartPlayAudio("c", "https://voice.test/c");
    sdk->FinishDownload("https://voice.test/c");
    EXPECT_EQ(sdk->played, (std::vector<std::string>{imp().AudioPath() + "/c.amr"}));
    EXPECT_TRUE(completed.empty());
    // The callback runs once an actual playback event arrives, with false for the nonzero code.
    sdk->listener->OnPlayCompleted(7, "");
    EXPECT_EQ(completed, (std::vector<bool>{false}));
}

TEST_F(VoiceImTest, RecordingNeedsAnImmediateLogin) {
    // The login is still pending after this call, so nothing is recorded and the request isn't
    // kept.
    EXPECT_FALSE(DVoiceIm::StartAudioSpeech(true));
    EXPECT_TRUE(sdk->recordings.empty());
    sdk->loginAnswer = static_cast<int32_t>(EVoiceImErrorCode::AlreadyLoggedIn);
    EXPECT_TRUE(DVoiceIm::StartAudioSpeech(true));
    EXPECT_EQ(sdk->recordings, (std::vector<bool>{true}));
    // Any nonzero answer makes StopAudioSpeech false, here 4.
    sdk->stopRecordAnswer = 4;
    EXPECT_FALSE(DVoiceIm::StopAudioSpeech());
    DVoiceIm::CancleAudioMessage();
    EXPECT_EQ(sdk->cancelCount, 1);

    std::vector<std::string> uploaded;
    // The lambda holds a reference to the local list, so the event must be fired before this test
    // returns.
    DVoiceIm::SetStopAudioSpeechCallback([&](int32_t code, uint64_t, const std::string& url, int32_t duration, int32_t,
                                             const std::string&, const std::string& text) {
        uploaded.push_back(std::to_string(code) + " " + url + " " + std::to_string(duration) + " " + text);
    });
    sdk->listener->OnStopRecord(0, 9, "https://voice.test/up", 3, 100, "/tmp/x", "hello");
    // The text is built from code, address, duration and recognised text; the request id 9, the
    // size 100 and the local path are left out.
    EXPECT_EQ(uploaded, (std::vector<std::string>{"0 https://voice.test/up 3 hello"}));
}

TEST_F(VoiceImTest, MessagesFromOtherPlayersAreCheckedBeforeAnythingIsFetched) {
    // Logged in at once, so an accepted message would be downloaded immediately. An empty download
    // list then proves a refusal and not a wait for the login.
    sdk->loginAnswer = static_cast<int32_t>(EVoiceImErrorCode::AlreadyLoggedIn);
    struct Case {
        const char* id;
        const char* url;
    } cases[] = {
        {"../../prefs", "https://voice.test/a"}, {"a/b", "https://voice.test/a"}, {"a\\b", "https://voice.test/a"},
        {"..", "https://voice.test/a"},          {"", "https://voice.test/a"},    {"ok", "file:///etc/passwd"},
        {"ok", "ftp://voice.test/a"},
    };
    // The first five cases pair a bad id with a good address, the last two a good id with a scheme
    // other than http or https.
    for (const Case& c : cases) DVoiceIm::StartPlayAudio(c.id, c.url);
    EXPECT_TRUE(sdk->downloads.empty());
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "voice message refused"));
}

// The headless phone's voice service, as the client's wiring installs it: it answers by itself.
class PhoneVoiceImTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        phone().AddClass(std::string(WukLib::kVoiceImSdkClass));
        auto made = std::make_unique<StandinPhoneVoiceImSdk>();
        sdk = made.get();
        DVoiceIm::RegistImp(std::make_unique<VoiceImImp>(std::move(made)));
        // The user id matters here, as it becomes part of the addresses the phone gives its
        // uploads.
        DVoiceIm::Init("10086", {});
        DVoiceIm::SetPlayCompleteCallback([this](bool ok) { completed.push_back(ok); });
        DVoiceIm::SetStopAudioSpeechCallback([this](int32_t code, uint64_t id, const std::string& url, int32_t duration, int32_t,
                                                    const std::string&, const std::string& text) {
            // The brackets make an empty recognised text visible, as in "2 []".
            uploads.push_back(std::to_string(code) + " " + std::to_string(id) + " " + url + " " + std::to_string(duration) + " [" + text + "]");
        });
    }
    StandinPhoneVoiceImSdk* sdk = nullptr;
    std::vector<bool> completed;
    std::vector<std::string> uploads;
};

TEST_F(PhoneVoiceImTest, ARecordingIsUploadedThenDownloadedAndPlayedToItsEnd) {
    DVoiceIm::Login();
    ASSERT_TRUE(static_cast<VoiceImImp*>(DVoiceIm::GetImp())->IsLogined()) << "the login is granted at once";
    ASSERT_TRUE(DVoiceIm::StartAudioSpeech(true));
    // The 120 frames become a message of 2 seconds, so 60 frames count as one second.
    RunFrames(120);
    ASSERT_TRUE(DVoiceIm::StopAudioSpeech());
    EXPECT_TRUE(uploads.empty()) << "the upload takes a moment";
    RunFrames(30);
    // Reads as code 0, request 1, the address, 2 seconds and no recognised text.
    ASSERT_EQ(uploads, (std::vector<std::string>{"0 1 https://voice.invalid/10086/1.amr 2 []"}));

    DVoiceIm::StartPlayAudio("1", "https://voice.invalid/10086/1.amr");
    RunFrames(30);
    ASSERT_EQ(sdk->played.size(), 1u) << "downloaded, then played";
    // At most 90 frames have passed since the request, fewer than the 120 the message lasts, so no
    // end can have come yet.
    RunFrames(60);
    EXPECT_TRUE(completed.empty()) << "a two-second message plays for two seconds";
    // This makes 180 frames since the request. Playback began within the first 30 and lasts 120,
    // so it is over by frame 150.
    RunFrames(90);
    EXPECT_EQ(completed, (std::vector<bool>{true}));
    EXPECT_EQ(sdk->PendingEvents(), 0u);
}

TEST_F(PhoneVoiceImTest, AStoppedPlaybackReportsNoEndAndACancelledRecordingNoUpload) {
    DVoiceIm::Login();
    ASSERT_TRUE(DVoiceIm::StartAudioSpeech(false));
    RunFrames(60);
    ASSERT_TRUE(DVoiceIm::StopAudioSpeech());
    RunFrames(30);
    ASSERT_EQ(uploads.size(), 1u);
    // Emptied so that the last check sees just what the cancelled recording might add.
    uploads.clear();
    DVoiceIm::StartPlayAudio("1", "https://voice.invalid/10086/1.amr");
    RunFrames(30);
    ASSERT_EQ(sdk->played.size(), 1u);
    DVoiceIm::StopPlayAudio();
    ASSERT_TRUE(DVoiceIm::StartAudioSpeech(false));
    DVoiceIm::CancleAudioMessage();
    // Stopping after the cancel must not bring an upload back; its answer isn't checked.
    DVoiceIm::StopAudioSpeech();
    EXPECT_EQ(sdk->PendingEvents(), 0u) << "nothing is recording any more";
    // Three seconds are well beyond the one-second message, so a late end of playback or upload
    // would show up by then.
    RunFrames(180);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(uploads.empty());
}

// The phone has only its own recordings: another's address fails its download, a file it does not
// hold does not play, and a recording of no length is reported as an error, with nothing uploaded.
TEST_F(PhoneVoiceImTest, WhatThePhoneNeverHadFails) {
    DVoiceIm::Login();
    DVoiceIm::StartPlayAudio("9", "https://voice.invalid/9.amr");
    RunFrames(30);
    EXPECT_EQ(sdk->downloads.size(), 1u);
    EXPECT_TRUE(sdk->played.empty()) << "nothing was fetched";
    EXPECT_TRUE(completed.empty()) << "a failed download reports no end of playback";
    // Asks the SDK directly, past the service, because the service never plays a file whose
    // download failed.
    EXPECT_NE(sdk->StartPlayAudio(static_cast<VoiceImImp*>(DVoiceIm::GetImp())->AudioPath() + "/9.amr"), 0);
    EXPECT_EQ(sdk->PendingEvents(), 0u) << "a refused playback reports no end";

    ASSERT_TRUE(DVoiceIm::StartAudioSpeech(true));
    // No frames run between start and stop, so the recording has no length.
    ASSERT_TRUE(DVoiceIm::StopAudioSpeech());
    RunFrames(30);
    // The address is empty, which leaves two spaces between the request id 1 and the duration 0.
    EXPECT_EQ(uploads, (std::vector<std::string>{std::to_string(static_cast<int32_t>(EVoiceImErrorCode::Fail)) + " 1  0 []"}));
    DVoiceIm::StartPlayAudio("1", "https://voice.invalid/10086/1.amr");
    RunFrames(30);
    EXPECT_TRUE(completed.empty()) << "an empty recording has no address to fetch, and no end is reported";
}

// Adds no Java class to the phone, which is the one difference that matters here.
class VoiceImWithoutSdkTest : public Testing::PlatformFixture {};

TEST_F(VoiceImWithoutSdkTest, WithoutTheSdkEverythingIsOff) {
    // An SDK object is still handed over, to show that the object alone doesn't enable the
    // service.
    auto made = std::make_unique<StandinVoiceImSdk>();
    StandinVoiceImSdk* sdk = made.get();
    DVoiceIm::RegistImp(std::make_unique<VoiceImImp>(std::move(made)));
    DVoiceIm::Init("1", {});
    DVoiceIm::Login();
    DVoiceIm::StartPlayAudio("a", "https://voice.test/a");
    EXPECT_TRUE(DVoiceIm::IsDisableVoiceIm());
    EXPECT_FALSE(DVoiceIm::StartAudioSpeech(false));
    EXPECT_FALSE(DVoiceIm::StopAudioSpeech());
    // Neither count can be negative, so a sum of 0 means that neither Init nor Login reached the
    // SDK.
    EXPECT_EQ(sdk->initCount + sdk->loginCount, 0);
    EXPECT_TRUE(sdk->downloads.empty());

    // From here the answers are the facade's own defaults, with no service behind them.
    DVoiceIm::Unregist();
    EXPECT_TRUE(DVoiceIm::IsDisableVoiceIm());
    EXPECT_FALSE(DVoiceIm::StartAudioSpeech(true));
}

}  // namespace
}  // namespace WukGame
