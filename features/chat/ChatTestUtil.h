#pragma once

// The chat tests' fixture: the shop's (UI framework, sample tables, a role 4242 "Tester", a hand-set
// server clock, recorded tips), the chat stores back to construction, a block list answered from a
// set, and the chat events heard, by name.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "features/chat/ChatHooks.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatVoiceMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "net/game/ProtoUtil.h"
#include "platform/VoiceIm.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/framework/kit/KitTypes.h"

namespace KyvGame::ChatTest {

inline constexpr uint32_t kOpenTime = 1600000000;
inline constexpr uint64_t kSelf = 4242;

// A voice service for the tests: every playback starts and is counted, and ends when the test calls
// `complete`; a recording's start and stop answer `speechAnswers`.
struct TestVoice : WukGame::IVoiceIm {
    bool IsDisableVoiceIm() override { return false; }
    void Init(const std::string&, const std::string&, const std::string&, WukGame::ServerZone, WukGame::SpeechLanguage) override {}
    void Login() override {}
    void Logout() override {}
    void StartPlayAudio(const std::string&, const std::string&) override { ++plays; }
    void StopPlayAudio() override {}
    bool StartAudioSpeech(bool) override { return speechAnswers; }
    bool StopAudioSpeech() override { return speechAnswers; }
    void CancleAudioMessage() override {}
    void SetLoginCallback(std::function<void()>) override {}
    void SetPlayCompleteCallback(std::function<void(bool)> cb) override { complete = std::move(cb); }
    void SetStopAudioSpeechCallback(WukGame::OnStopAudioSpeech) override {}
    int plays = 0;
    bool speechAnswers = true;
    std::function<void(bool)> complete;
};

// One received message.
struct Line {
    uint32_t channel = kChatWorld;
    uint32_t time = kOpenTime + 100;
    uint64_t role = 7;
    std::string text = "hi";
    std::string voiceUrl;
    uint8_t isSender = 0;
    uint8_t isRead = 0;
    std::string name = "Other";
};

inline Line L(uint32_t channel, uint32_t time, uint64_t role, std::string text, std::string name = "Other") {
    Line l;
    l.channel = channel;
    l.time = time;
    l.role = role;
    l.text = std::move(text);
    l.name = std::move(name);
    return l;
}

class ChatFixture : public ShopTest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The rich text of the chat templates.
        WukGame::RegisterKitTypes();
        ChatSys::Instance().ResetForTests();
        ChatVoiceMgr::Instance().ResetForTests();
        // The face list fills the rich text's emoji once: both start empty, as the kit's globals do.
        ChatConfigMgr::Instance().ResetForTests();
        DataCenterSys::Instance().SvrOpenTime = kOpenTime;
        ProfileHooks::isBlack = [this](uint64_t role) { return blocked.contains(role); };
        // Every tip in the order shown, also those the tip window has let go.
        CoreHooks::ShowTipMsg = [this](const std::string& text) {
            shownTips.push_back(text);
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
        };
        auto hear = [this](const char* name) { return EventListener::Callable(this, [this, name] { ++heard[name]; }); };
        GameEvent::AddListener(IChatUI_Event::AddChatDetailMsg(), hear("AddChatDetailMsg"));
        GameEvent::AddListener(IChatUI_Event::SendChatInfo(), hear("SendChatInfo"));
        GameEvent::AddListener(IChatUI_Event::OnPrivateChatUpdate(), hear("OnPrivateChatUpdate"));
        GameEvent::AddListener(IChatUI_Event::OnWorldChatUpdate(), hear("OnWorldChatUpdate"));
        GameEvent::AddListener(IChatUI_Event::OnRemoveUnReadChatData(), hear("OnRemoveUnReadChatData"));
        GameEvent::AddListener(IChatUI_Event::OnSendMsgSuccess(), hear("OnSendMsgSuccess"));
        GameEvent::AddListener(IChatUI_Event::OnChatTranslate(),
                               EventListener::Callable(this, [this](const ChatData& d) { translated.push_back(d); }));
    }
    void TearDown() override {
        ChatSys::Instance().ResetForTests();
        ChatVoiceMgr::Instance().ResetForTests();
        ChatConfigMgr::Instance().ResetForTests();
        ProfileHooks::isBlack = nullptr;
        ChatHooks::setBgmVolume = nullptr;
        ChatHooks::bgmVolume = nullptr;
        ChatHooks::setAudioOpen = nullptr;
        ChatHooks::hasGameAudioMgr = nullptr;
        DataCenterSys::Instance().SvrOpenTime = 0;
        ShopFixture::TearDown();
    }
    static ChatSys& Sys() { return ChatSys::Instance(); }
    static void FillItem(const Line& l, net::CSChatItemData& e) {
        e.ChatType = static_cast<uint8_t>(l.channel);
        e.Time = l.time;
        e.IsSender = l.isSender;
        e.IsRead = l.isRead;
        e.RoleBaseData.RoleID = l.role;
        e.RoleBaseData.RoleName = l.name;
        e.RoleBaseData.Head = 3;
        e.Text = l.text;
        e.VoiceUrl = l.voiceUrl;
    }
    // A 18003 push of these messages, straight to the chat system.
    static void Notify(const std::vector<Line>& lines, int32_t ret = 0) {
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
        net::CSChatNotifySpeak& msg = *pkg->Body->ChatNotifySpeak();
        msg.Result.Ret = ret;
        msg.ChatItmeCnt = static_cast<uint8_t>(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) FillItem(lines[i], msg.ChatItemData[i]);
        Sys().HandleChatNotifySpeak(CSMsgResult::NoError, pkg.get());
    }
    // The send answer 18002 with this result.
    static void SendAnswer(int32_t ret) {
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHAT_SPEAK_RES);
        pkg->Body->ChatSpeakRes()->Result.Ret = ret;
        Sys().HandleChatMsgRes(CSMsgResult::NoError, pkg.get());
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

    std::set<uint64_t> blocked;
    std::map<std::string, int> heard;
    std::vector<ChatData> translated;
    std::vector<std::string> shownTips;
};

}  // namespace KyvGame::ChatTest
