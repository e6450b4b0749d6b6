#pragma once

// The chat system: the system and world channels, the private conversations, the unread lists, the
// world send cool-down and the report cool-down. It stores the server's chat pushes (18003), sends the
// player's messages (18001), deletes and marks conversations (18011, 18010), reports players (18013)
// and raises the IChatUI events the chat screens listen to.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "features/chat/ChatRecords.h"

namespace net {
class CSPkg;
}

class OtherPlayerData;

namespace KyvGame {

class ChatSys : public BaseLogicSys<ChatSys>, public EventOwner {
public:
    using ChatList = std::vector<ChatData>;
    static constexpr int32_t kChatMsgLimitNum = 60;
    // The server may push any number of partners: past this many conversations the one quiet longest
    // is dropped, with its unread messages. Each conversation and unread list keeps the channel lists'
    // length (older unread lines are still counted), so what a flood can make the client hold stays
    // bounded.
    static constexpr size_t kMaxPrivateChats = 100;

    bool OnInit() override;
    void OnRoleLogout() override;

    void HandleChatNotifySpeak(CSMsgResult result, const net::CSPkg* pkg);
    void HandleChatMsgRes(CSMsgResult result, const net::CSPkg* pkg);
    void SendChatMsgReq(const ChatMsgParam& param, std::function<void()> callback);
    void AddSystemChatData(const std::string& text);
    void CreatePrivateChatChannal(const ChatBaseData& party, uint32_t channel);
    void RemovePrivateChatChannal(uint64_t roleId);
    void RequestDeleteChat(uint64_t roleId);
    void RequestSetReadChat(uint64_t roleId);
    void RequestRoleDetail(uint64_t roleId, std::function<void(std::shared_ptr<OtherPlayerData>)> callback);
    void ChatReportReq(uint64_t roleId, int32_t reasonTextId, const net::CSChatItemData* item);
    bool CheckReportCD();
    int32_t LastReportTime();

    uint32_t GetChatId(uint32_t time);
    void AddUnRead(uint64_t roleId, const ChatData& data);
    void RemoveUnRead(uint64_t roleId, uint32_t chatId);
    void AddChatData(const ChatData& data);

    // The channel's list; an empty one when the channel has none.
    const ChatList& GetChatData(uint32_t channel) const;
    const ChatList* GetPrivateChatData(uint64_t roleId) const;
    const ChatList& GetHomePageChatData() const { return m_realtimeChatList; }
    ChatList GetChannalListData() const;
    ChatList GetPrivateChannalListData() const;
    ChatList GetUnReadLastPrivateChatData() const;
    bool GetCurrPrivateShowData(ChatData& out) const;
    bool GetPrivateChatByRloeID(uint64_t roleId, ChatData& out) const;
    uint32_t GetUnReadChatData(uint64_t roleId) const;
    bool HasUnReadPrivateChatData() const;
    bool HasUnReadPrivateChatData(uint64_t roleId) const;
    int32_t UnReadCount(uint64_t roleId) const;
    int32_t UnAllReadCount(uint64_t roleId) const;
    int32_t UnAllPrivateReadCount() const;
    static bool ChatChannelIsPrivate(uint32_t channel) { return channel != kChatWorld; }
    bool CurChatChannelIsPrivate() const { return m_curChatChannel != kChatSystem && m_curChatChannel != kChatWorld; }
    const std::vector<uint32_t>& GetChatTypeList() const { return chatTypeList; }
    std::string GetUnSendText(ChatInputType type) const;
    void AddUnSendText(ChatInputType type, const std::string& text);

    void SetLocalWorldShowIntervalTime();
    void RefreshIntervalTime();

    uint32_t curChatChannel() const { return m_curChatChannel; }
    void curChatChannel(uint32_t channel) { m_curChatChannel = channel; }
    uint64_t curChatRoleId = 0;
    int32_t ShowLocalWorldSendResidueIntervalTime() const { return m_showLocalWorldSendResidueIntervalTime; }
    int32_t TotalLocalWorldSendIntervalTime() const { return m_totalLocalWorldSendIntervalTime; }
    const std::vector<ChatData>& LastInfoList() const { return m_lastInfoList; }
    std::shared_ptr<OtherPlayerData> OtherPlayer;

    // Chat ids taken now (tests: the set shrinks with the lines that hold them).
    size_t ChatIdCount() const { return m_chatIdSet.size(); }
    // Every line the system holds, in all its lists (tests: what a flood can make it keep).
    size_t HeldLineCount() const;
    // Back to construction (tests).
    void ResetForTests();

private:
    static void PushLimited(ChatList& list, std::set<uint32_t>* ids);
    // Makes room for a conversation with a new partner.
    void DropQuietestPrivateChat(uint64_t keep);
    void ForgetIds(const ChatList& list);
    void LogBoundOnce(bool& logged, const char* what) const;
    void StopCoolDown();
    // The open chat window's send button shows the seconds left on the world channel.
    void ShowSendIntervalInWindow(int32_t seconds) const;

    std::map<uint32_t, ChatList> m_chatDataDic;
    ChatList m_realtimeChatList;
    std::set<uint32_t> m_chatIdSet;
    std::map<uint64_t, ChatList> m_privateChatDic;
    std::map<uint64_t, ChatList> m_unReadChatDic;
    // Unread lines a key's list no longer holds: counted, not kept.
    std::map<uint64_t, int32_t> m_unReadOverflow;
    // When each conversation last took a message, in arrival order.
    std::map<uint64_t, uint64_t> m_privateActivity;
    uint64_t m_privateArrivals = 0;
    bool m_loggedPrivateBound = false;
    bool m_loggedChannelBound = false;
    ChatList m_lastInfoList;
    std::map<int32_t, std::string> m_unSendTextBuffer;
    std::function<void()> m_sendChatMsgCallback;
    uint32_t m_curChatChannel = kChatSystem;
    GameTimerHandle m_localWorldSnedTimer;
    int32_t m_showLocalWorldSendResidueIntervalTime = 0;
    int32_t m_totalLocalWorldSendIntervalTime = 0;
    int32_t m_lastReportTime = 0;
    std::vector<uint32_t> chatTypeList = {kChatSystem, kChatWorld, kChatPrivate};
    bool m_registered = false;
};

}  // namespace KyvGame
