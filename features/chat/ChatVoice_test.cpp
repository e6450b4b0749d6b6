// Voice messages against a recording voice service: press, drag and release, the end of recording,
// and playbacks with the music volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/GameTime.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/Time.h"
#include "features/chat/ChatTestUtil.h"
#include "features/chat/ChatVoiceMgr.h"
#include "platform/VoiceIm.h"

namespace KyvGame::ChatTest {
namespace {

// Stands in for the platform voice service and logs each action as a string, in call order. The
// flags set what the service answers. The three callback setters drop what they are given, so
// nothing arrives on its own: a test plays the service's part by calling HandlePlayComplete or
// HandleStopAudioSpeech on the manager.
struct FakeVoice : WukGame::IVoiceIm {
    std::vector<std::string> calls;
    bool disabled = false;
    bool startOk = true;
    bool stopOk = true;
    bool lastNeedTranslate = false;
    bool IsDisableVoiceIm() override { return disabled; }
    void Init(const std::string& user, const std::string&, const std::string&, WukGame::ServerZone, WukGame::SpeechLanguage) override {
        calls.push_back("init " + user);
    }
    void Login() override { calls.push_back("login"); }
    void Logout() override { calls.push_back("logout"); }
    void StartPlayAudio(const std::string& id, const std::string&) override { calls.push_back("play " + id); }
    void StopPlayAudio() override { calls.push_back("stop play"); }
    bool StartAudioSpeech(bool needTranslate) override {
        lastNeedTranslate = needTranslate;
        calls.push_back("record");
        return startOk;
    }
    bool StopAudioSpeech() override {
        calls.push_back("stop record");
        return stopOk;
    }
    void CancleAudioMessage() override { calls.push_back("cancel"); }
    void SetLoginCallback(std::function<void()>) override {}
    void SetPlayCompleteCallback(std::function<void(bool)>) override {}
    void SetStopAudioSpeechCallback(WukGame::OnStopAudioSpeech) override {}
    // Matches the whole string, arguments included, and ignores position and repeats. A test that
    // presses twice has to clear calls in between, or the first press satisfies the check.
    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
};

class ChatVoiceTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // The raw pointer is taken before the move, because ownership then passes to DVoiceIm.
        // Tests use it only until TearDown unregisters the service.
        auto owned = std::make_unique<FakeVoice>();
        voice = owned.get();
        WukGame::DVoiceIm::RegistImp(std::move(owned));
        // The clock is moved by hand, so the length of a hold is exactly what a test adds between
        // Press and Release.
        GameTime::time = 100;
        // Both hooks work on the volume member, so a test can see the music being lowered and
        // brought back to 0.8.
        ChatHooks::bgmVolume = [this] { return volume; };
        ChatHooks::setBgmVolume = [this](float v) { volume = v; };
        GameEvent::AddListener(IChatUI_Event::ShowChatVoiceUI(), EventListener::Callable(this, [this] { ++overlays; }));
        GameEvent::AddListener(IChatUI_Event::CancelVoice(), EventListener::Callable(this, [this] { ++cancels; }));
    }
    void TearDown() override {
        WukGame::DVoiceIm::Unregist();
        // The area is global state and one test leaves it at INDO, so it is put back for whichever
        // test runs next.
        WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
        GameTime::time = 0;
        ChatFixture::TearDown();
    }
    static ChatVoiceMgr& Voice() { return ChatVoiceMgr::Instance(); }
    void Press(VoiceRecordPlace place = VoiceRecordPlace::DetialChat, uint64_t role = 0) { Voice().PressVoice(true, place, role); }
    void Release() { Voice().PressVoice(false, VoiceRecordPlace::DetialChat, 0); }
    static ChatData VoiceMsg(const std::string& id, const std::string& url) {
        ChatData d;
        d.voiceId = id;
        d.voiceUrl = url;
        d.voiceTime = 3;
        return d;
    }

    FakeVoice* voice = nullptr;
    float volume = 0.8f;
    int overlays = 0;
    int cancels = 0;
};

TEST_F(ChatVoiceTest, ARecordingShorterThanASecondIsCancelled) {
    Press();
    EXPECT_EQ(Voice().curState(), ChatVoiceState::Record);
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(voice->Called("init 4242"));
    // The hold lasts from 100 to 100.5, which is under the limit, so the release takes the cancel
    // path and the service is not asked to stop and deliver.
    GameTime::time += 0.5f;
    Release();
    EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);
    EXPECT_TRUE(voice->Called("cancel"));
    EXPECT_FALSE(voice->Called("stop record"));
    EXPECT_EQ(Tips().back(), Text(20070001));
}

TEST_F(ChatVoiceTest, ReleaseAfterASecondStopsOrFailsToClose) {
    struct Case {
        bool stopOk;
        ChatVoiceState after;
    };
    for (const Case& c : {Case{true, ChatVoiceState::Transform}, Case{false, ChatVoiceState::Close}}) {
        // The first case ends in Transform, so the manager is closed by hand before the second
        // press.
        Voice().SetCloseState();
        voice->stopOk = c.stopOk;
        Press();
        GameTime::time += 3;
        Release();
        EXPECT_EQ(Voice().curState(), c.after) << c.stopOk;
    }
}

// The overlay and the silencing follow the voice state only while the game has its audio manager.
TEST_F(ChatVoiceTest, WithoutTheGameAudioManagerTheVoiceStateShowsAndSilencesNothing) {
    std::vector<bool> audio;
    ChatHooks::setAudioOpen = [&](bool open) { audio.push_back(open); };
    struct Case {
        bool hasManager;
        int overlays;
        std::vector<bool> audio;
    };
    // With the manager, one overlay is expected and two audio switches: off when recording starts,
    // on again when it closes. Without it both lists stay empty, although the state runs through
    // the same steps.
    for (const Case& c : {Case{false, 0, {}}, Case{true, 1, {false, true}}}) {
        SCOPED_TRACE(c.hasManager);
        overlays = 0;
        audio.clear();
        // The flag is copied into the hook, since the hook is still installed after this loop
        // variable is gone.
        ChatHooks::hasGameAudioMgr = [has = c.hasManager] { return has; };
        Press();
        EXPECT_EQ(Voice().curState(), ChatVoiceState::Record) << "the state itself still changes";
        EXPECT_EQ(overlays, c.overlays);
        GameTime::time += 0.5f;
        Release();
        EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);
        EXPECT_EQ(audio, c.audio);
    }
    // The hook refers to the local audio vector and would dangle if a later test called it.
    ChatHooks::setAudioOpen = nullptr;
}

TEST_F(ChatVoiceTest, DraggingAwayCancelsForGoodAndAPrivateRecordingNeedsAPartner) {
    Press();
    // A distance of 121 is enough to cancel. The second drag goes back to the start, and NeedSend
    // must still be false.
    Voice().DragVoiceTo({121, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(cancels, 1);
    Voice().DragVoiceTo({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(Voice().NeedSend());
    // Three seconds is long enough to send, as the release test shows, so the cancel that follows
    // can only come from the drag.
    GameTime::time += 3;
    Release();
    EXPECT_TRUE(voice->Called("cancel"));
    EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);

    // Without this, the "record" entry of the first press would fail the check below.
    voice->calls.clear();
    // A private recording with role 0 has nobody to go to, so it must not reach the service.
    Press(VoiceRecordPlace::PrivateChat, 0);
    EXPECT_FALSE(voice->Called("record"));
    EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);
}

TEST_F(ChatVoiceTest, TheEndOfARecordingSendsUnlessTheServiceFailed) {
    struct Case {
        WukGame::LocalAreaType area;
        int32_t error;
        bool sent;
        bool translate;
    };
    // The area decides whether a translation is requested: CN asks for one, INDO does not. The
    // error code decides whether anything is sent, and only 0 sends.
    for (const Case& c : {Case{WukGame::LocalAreaType::CN, 0, true, true}, Case{WukGame::LocalAreaType::CN, 5, false, true},
                          Case{WukGame::LocalAreaType::INDO, 0, true, false}}) {
        WukGame::BaseConfigInfo::LocalAreaType = c.area;
        // The log keeps growing over the cases, so each case compares with the count taken before
        // it started.
        const int sends = LogCount("voice_____________________send_______________:)");
        Press();
        EXPECT_EQ(voice->lastNeedTranslate, c.translate);
        GameTime::time += 2;
        Release();
        // A late answer, after the overlay gave up, still sends.
        Voice().SetCloseState();
        Voice().HandleStopAudioSpeech(c.error, 99, "https://voice.example/99.amr", 2, 10, "", "");
        EXPECT_EQ(LogCount("voice_____________________send_______________:)") - sends, c.sent ? 1 : 0) << static_cast<int>(c.area);
        EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);
    }
    // The failure tip comes from the second case and a third one follows it, so the whole list is
    // searched instead of its last entry.
    const auto tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), Text(20070002)), tips.end());
}

// Changed on purpose: a playback stopped by the next one is finished at once, so every row stops
// animating and the music comes back to where it was.
TEST_F(ChatVoiceTest, BackToBackPlaybacksFinishInOrderAndRestoreTheMusic) {
    std::vector<std::string> done;
    Voice().PlayChatVoice(VoiceMsg("1", "https://voice.example/1.amr"), true, [&](bool ok) { done.push_back(ok ? "1 ok" : "1 fail"); });
    EXPECT_FLOAT_EQ(volume, 0.08f);
    // Starting the second playback finishes the first with ok. The music stays at 0.08: had the
    // lowered volume been taken as the new normal, it would drop to 0.008 here and return to 0.08
    // at the end.
    Voice().PlayChatVoice(VoiceMsg("2", "https://voice.example/2.amr"), true, [&](bool ok) { done.push_back(ok ? "2 ok" : "2 fail"); });
    EXPECT_EQ(done, (std::vector<std::string>{"1 ok"}));
    EXPECT_FLOAT_EQ(volume, 0.08f);
    Voice().HandlePlayComplete(true);
    EXPECT_EQ(done, (std::vector<std::string>{"1 ok", "2 ok"}));
    EXPECT_FLOAT_EQ(volume, 0.8f);
    EXPECT_EQ(Voice().QueuedPlaybacks(), 0u);
}

TEST_F(ChatVoiceTest, ABadVoiceAddressFailsAtOnceWithoutTouchingTheMusic) {
    struct Case {
        const char* id;
        const char* url;
        bool disabled;
    };
    // The cases are an id with path characters, two addresses with a scheme other than https, and
    // a good address while the service is disabled.
    for (const Case& c : {Case{"../x", "https://voice.example/1.amr", false}, Case{"1", "file:///etc/passwd", false},
                          Case{"1", "javascript:alert(1)", false}, Case{"1", "https://voice.example/1.amr", true}}) {
        voice->disabled = c.disabled;
        // Starts at the opposite of the expected value, so only a callback that really ran with
        // false can pass. The counter shows that it ran exactly once.
        bool result = true;
        int calls = 0;
        Voice().PlayChatVoice(VoiceMsg(c.id, c.url), true, [&](bool ok) {
            result = ok;
            ++calls;
        });
        EXPECT_EQ(calls, 1) << c.id << " " << c.url;
        EXPECT_FALSE(result) << c.id << " " << c.url;
        EXPECT_FLOAT_EQ(volume, 0.8f);
        EXPECT_FALSE(voice->Called(std::string("play ") + c.id));
    }
}

TEST_F(ChatVoiceTest, LogoutEndsTheVoiceStateOfTheRole) {
    // No completion callback is given, so logout also has to end a playback that nobody waits for.
    // The press then adds a recording, which logout must end as well.
    Voice().PlayChatVoice(VoiceMsg("1", "https://voice.example/1.amr"), true, nullptr);
    Press();
    ASSERT_EQ(Voice().curState(), ChatVoiceState::Record);
    Sys().OnRoleLogout();
    EXPECT_TRUE(voice->Called("logout"));
    EXPECT_EQ(Voice().curState(), ChatVoiceState::Close);
    EXPECT_EQ(Voice().QueuedPlaybacks(), 0u);
    EXPECT_FLOAT_EQ(volume, 0.8f);
    // Clears the first "init 4242", so the last check needs a new one.
    voice->calls.clear();
    Press();
    EXPECT_TRUE(voice->Called("init 4242"));  // the service starts again for the next role
}

TEST_F(ChatVoiceTest, APlaybackThatNeverEndsIsGivenUp) {
    bool result = true;
    Frame();  // the game clock follows the engine's again
    Voice().PlayChatVoice(VoiceMsg("1", "https://voice.example/1.amr"), true, [&](bool ok) { result = ok; });
    const float step = Engine::Time::maximumDeltaTime();
    // The cast drops the fraction of the division, so five extra frames carry the clock past the
    // guard time.
    Frames(static_cast<int>(ChatVoiceMgr::kPlayGuardSeconds / step) + 5, step);
    EXPECT_FALSE(result);
    EXPECT_FLOAT_EQ(volume, 0.8f);
}

}  // namespace
}  // namespace KyvGame::ChatTest
