/*
 * Server chat pushes enter through HandleChatNotifySpeak, which filters the entries, gives each
 * stored one an id and copies it into the unread, last-batch, real-time and channel or
 * conversation lists, then raises the UI events. The channel and conversation lists share
 * m_chatIdSet: an id is taken when a line is filed there and has to be released when that line is
 * dropped. A send parks its callback until the speak answer arrives, and that answer also starts
 * the world cool-down. The two push and answer handlers are registered in OnInit; OnRoleLogout
 * empties what belongs to the role. The look-ups near the end derive summaries and counts from the
 * lists without changing them.
 */
#include "features/chat/ChatSys.h"

#include <algorithm>
#include <array>

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatVoiceMgr.h"
#include "features/chat/ChatWindows.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Text table keys. They are shown when a conversation with a blocked role is refused, when a
// report was accepted, and when a report comes too soon; the last text takes the seconds left as
// its argument.
constexpr int32_t kTipBlocked = 20070016;
constexpr int32_t kTipReported = 21042718;
constexpr int32_t kTipReportWait = 20070032;

// The result may be null, so callers test it and the store is updated the same way with or without
// a listener.
IChatUI* ChatEvents() { return GameEvent::Get<IChatUI>(); }

void TipText(int32_t id) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id)); }

// Half-open range: the MAX value itself is refused. This check keeps pushed types from creating
// new keys in m_chatDataDic.
bool IsChannel(uint32_t type) {
    return type >= kChatSystem && type < static_cast<uint32_t>(CS_CHAT_TYPE::CS_CHAT_TYPE_MAX);
}

// While the hook is not set, nobody counts as blocked.
bool IsBlocked(uint64_t roleId) { return ProfileHooks::isBlack && ProfileHooks::isBlack(roleId); }

// Compares by the signed difference: time 100 against 90 gives 10 and true, swapped gives -10 and
// false. Equal times give false both ways, as a sort predicate must, so stable_sort leaves such
// rows in their former order.
bool NewerFirst(const ChatData& a, const ChatData& b) {
    return static_cast<int32_t>(a.time - b.time) > 0;
}

// Answers whose only effect is the tip of a refusal.
void TipOnRefusal(CSMsgResult result, const net::CSPkg* pkg, const char* type, const net::ProtoResult* (*get)(net::CSPkgBody&)) {
    // get picks the result out of the body and returns null when the body holds no such answer;
    // then no tip is shown. The error check has to stay first, since it ends the test before pkg
    // is dereferenced.
    if (WukUtil::CheckHaveError(result, pkg, type) || pkg->Body == nullptr) return;
    if (const net::ProtoResult* r = get(*pkg->Body)) ShowResultTip(*r);
}

}  // namespace

// May run more than once: the interval and the link creator are simply set again, while the
// handlers are registered the first time only.
bool ChatSys::OnInit() {
    m_totalLocalWorldSendIntervalTime = ChatConfigMgr::Instance().GetChatParam(ChatConfigMgr::kWorldSendInterval);
    WukGame::RichTextCfgHelper::SetCreateLinkParamFunc(std::make_shared<ChatLinkParamCreator>());
    // Neither a logout nor ResetForTests clears this flag, so the handlers stay registered across
    // roles.
    if (!m_registered) {
        m_registered = true;
        GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK, CSMsgDelegate::Method(this, &ChatSys::HandleChatNotifySpeak));
        // The speak answer has this standing handler, which is why SendChatMsgReq passes an empty
        // delegate with its request.
        GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_CHAT_SPEAK_RES, CSMsgDelegate::Method(this, &ChatSys::HandleChatMsgRes));
    }
    return true;
}

// The lists, the id set and the side maps are emptied together. Ids left behind would push the
// next role's ids upwards, and leftover overflow counts would be added to its unread numbers.
void ChatSys::OnRoleLogout() {
    m_chatDataDic.clear();
    m_chatIdSet.clear();
    m_realtimeChatList.clear();
    m_lastInfoList.clear();
    m_privateChatDic.clear();
    m_unReadChatDic.clear();
    m_unReadOverflow.clear();
    m_privateActivity.clear();
    // The arrival counter can restart because m_privateActivity, which holds its earlier values,
    // was emptied just before.
    m_privateArrivals = 0;
    // With the flags down, each limit can be logged once more for the next role.
    m_loggedPrivateBound = false;
    m_loggedChannelBound = false;
    m_curChatChannel = kChatSystem;
    ChatVoiceMgr::Instance().OnRoleLogout();
    StopCoolDown();
    m_showLocalWorldSendResidueIntervalTime = 0;
    // The next role must not inherit the last one's typing, partner, profile or pending callback; the
    // report time is a device record and stays.
    m_unSendTextBuffer.clear();
    curChatRoleId = 0;
    OtherPlayer.reset();
    m_sendChatMsgCallback = nullptr;
}

// Adds to the logout the two values it keeps: the report time and the configured interval. Both
// are read again on demand while they are 0.
void ChatSys::ResetForTests() {
    OnRoleLogout();
    m_lastReportTime = 0;
    m_totalLocalWorldSendIntervalTime = 0;
}

// ---- receiving

void ChatSys::HandleChatNotifySpeak(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChatNotifySpeak") || pkg->Body == nullptr) return;
    // A push that arrives while there is no current player is dropped whole, before any list is
    // touched.
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return;
    const net::CSChatNotifySpeak* msg = pkg->Body->ChatNotifySpeak();
    if (msg == nullptr) return;
    // A refused push ends here, so the previous batch in m_lastInfoList stays readable.
    if (ShowResultTip(msg->Result)) return;
    // The list holds one batch, plus system lines added until the next accepted push.
    m_lastInfoList.clear();
    bool gotPrivate = false;
    bool gotOther = false;
    // The count comes from the message and may differ from the entries present. Taking the smaller
    // keeps the index inside the container: a count of 12 with 10 entries reads 10.
    const size_t count = std::min<size_t>(msg->ChatItmeCnt, msg->ChatItemData.size());
    for (size_t i = 0; i < count; ++i) {
        const net::CSChatItemData& item = msg->ChatItemData[i];
        // A voice message may have no text, so an entry is skipped only when both are empty.
        if (item.Text.empty() && item.VoiceUrl.empty()) continue;
        // Each channel keeps a list of its own: one the protocol does not define is never filed.
        if (!IsChannel(item.ChatType)) {
            LogBoundOnce(m_loggedChannelBound, "a message of a channel the protocol does not define is left out");
            continue;
        }
        // Blocked senders are skipped before an id is looked up, so they leave no trace in the
        // lists, the counts or the events.
        if (IsBlocked(item.RoleBaseData.RoleID)) continue;
        // GetChatId finds a free id but does not take it; AddChatData below does. Each entry must
        // therefore be filed before the next one asks, or two messages of one second would get the
        // same id.
        ChatData data = ChatData::FromItem(item, GetChatId(item.Time));
        const bool isPrivate = data.chatType == kChatPrivate;
        // Key 0 gathers the unread lines of the channels that are not private; a private line goes
        // under its partner's role id.
        AddUnRead(isPrivate ? data.roleID : 0, data);
        m_lastInfoList.push_back(data);
        AddChatData(data);
        (isPrivate ? gotPrivate : gotOther) = true;
    }
    // Raised after the loop, so listeners read the complete batch and hear each event at most once
    // for it.
    if (IChatUI* ui = ChatEvents()) {
        if (gotPrivate) ui->OnPrivateChatUpdate();
        if (gotOther) ui->OnWorldChatUpdate();
        if (!m_lastInfoList.empty()) ui->AddChatDetailMsg();
    }
}

// An id is the message's offset in seconds from the server's opening, moved up to the next free
// number. With 50 and 51 taken, a message at offset 50 gets 52.
uint32_t ChatSys::GetChatId(uint32_t time) {
    uint32_t id = time - DataCenterSys::Instance().SvrOpenTime;
    // One walk along the taken run; the set is bounded with the lists that hold the ids.
    for (auto it = m_chatIdSet.lower_bound(id); it != m_chatIdSet.end() && *it == id; ++it) ++id;
    if (m_chatIdSet.contains(id)) {
        // The run wrapped past the largest id: start again from 0.
        id = 0;
        for (auto it = m_chatIdSet.begin(); it != m_chatIdSet.end() && *it == id; ++it) ++id;
    }
    return id;
}

// Lines already read are left alone. The player's own lines are not counted either, but they raise
// SendChatInfo.
void ChatSys::AddUnRead(uint64_t roleId, const ChatData& data) {
    if (data.isPrivateRead) return;
    if (data.isSelfSend) {
        if (IChatUI* ui = ChatEvents()) ui->SendChatInfo();
        return;
    }
    // operator[] may create the key, and the push_back below always follows. Together with the
    // erasing in RemoveUnRead this keeps every list in the map non-empty, which
    // HasUnReadPrivateChatData(roleId) and UnAllReadCount rely on.
    ChatList& unread = m_unReadChatDic[roleId];
    // Tested before the append, so a list settles at 61 lines. The dropped line moves into the
    // overflow count: after 1000 unread messages 61 are held and 939 counted.
    if (static_cast<int32_t>(unread.size()) > kChatMsgLimitNum) {
        unread.erase(unread.begin());
        ++m_unReadOverflow[roleId];
    }
    unread.push_back(data);
}

// chatId 0 stands for the whole list and takes the overflow count with it; another id removes the
// matching lines.
void ChatSys::RemoveUnRead(uint64_t roleId, uint32_t chatId) {
    if (chatId == 0) {
        m_unReadChatDic.erase(roleId);
        m_unReadOverflow.erase(roleId);
    } else if (auto it = m_unReadChatDic.find(roleId); it != m_unReadChatDic.end()) {
        std::erase_if(it->second, [chatId](const ChatData& d) { return d.chatId == chatId; });
        // An emptied list must lose its key, or the conversation would still be reported as
        // unread. The overflow goes too, since it is counted on top of a list that no longer
        // exists.
        if (it->second.empty()) {
            m_unReadChatDic.erase(it);
            m_unReadOverflow.erase(roleId);
        }
    }
    // Raised even when nothing matched.
    if (IChatUI* ui = ChatEvents()) ui->OnRemoveUnReadChatData();
}

// Makes room for one line; the caller appends it afterwards, so a list grows to 61 and stays
// there. Lists holding mere copies pass null for ids, because the id belongs to the line in the
// channel or conversation list and must stay taken while that line lives.
void ChatSys::PushLimited(ChatList& list, std::set<uint32_t>* ids) {
    if (static_cast<int32_t>(list.size()) > kChatMsgLimitNum) {
        if (ids != nullptr) ids->erase(list.front().chatId);
        list.erase(list.begin());
    }
}

// Has to run before the conversation is erased. Ids left in the set would stay taken until logout,
// lengthening the walk in GetChatId and letting the set outgrow the lines held.
void ChatSys::ForgetIds(const ChatList& list) {
    for (const ChatData& d : list)
        if (d.chatId != 0) m_chatIdSet.erase(d.chatId);
}

// Can be const because it writes through the caller's reference, not to a member of its own. Later
// hits of the same limit stay silent until the flag is lowered at logout.
void ChatSys::LogBoundOnce(bool& logged, const char* what) const {
    if (logged) return;
    logged = true;
    DLogger::Warning("chat: {0}", what);
}

// A linear search for the smallest arrival number, over no more than kMaxPrivateChats
// conversations. keep is passed over, and nothing happens when no other conversation exists.
void ChatSys::DropQuietestPrivateChat(uint64_t keep) {
    auto quietest = m_privateChatDic.end();
    uint64_t oldest = UINT64_MAX;
    for (auto it = m_privateChatDic.begin(); it != m_privateChatDic.end(); ++it) {
        if (it->first == keep) continue;
        auto seen = m_privateActivity.find(it->first);
        // A conversation with no recorded arrival counts as 0 and so goes before those that have
        // one.
        const uint64_t at = seen == m_privateActivity.end() ? 0 : seen->second;
        if (at < oldest) {
            oldest = at;
            quietest = it;
        }
    }
    if (quietest == m_privateChatDic.end()) return;
    LogBoundOnce(m_loggedPrivateBound, "more partners than the conversations kept; the quietest are dropped");
    ForgetIds(quietest->second);
    m_unReadChatDic.erase(quietest->first);
    m_unReadOverflow.erase(quietest->first);
    m_privateActivity.erase(quietest->first);
    // Erased last: the lines above still read the partner's id and the list through this iterator.
    m_privateChatDic.erase(quietest);
}

// Files a line twice: into the real-time list, and into either its partner's conversation or its
// channel's list. The second copy is the one whose id is held in m_chatIdSet.
void ChatSys::AddChatData(const ChatData& data) {
    PushLimited(m_realtimeChatList, nullptr);
    m_realtimeChatList.push_back(data);
    if (data.chatType == kChatPrivate) {
        auto found = m_privateChatDic.find(data.roleID);
        if (found == m_privateChatDic.end()) {
            // Tested with >= before the insert, so the map never exceeds the limit: at 100 one is
            // dropped, then the new partner makes 100 again.
            if (m_privateChatDic.size() >= kMaxPrivateChats) DropQuietestPrivateChat(data.roleID);
            found = m_privateChatDic.emplace(data.roleID, ChatList()).first;
        }
        // Private ids are taken too, so a translation never lands on another row of the same second;
        // an id leaves the set with its line.
        ChatList& conversation = found->second;
        if (static_cast<int32_t>(conversation.size()) > kChatMsgLimitNum) {
            // The opening placeholder holds no id.
            if (conversation.front().chatId != 0) m_chatIdSet.erase(conversation.front().chatId);
            conversation.erase(conversation.begin());
        }
        conversation.push_back(data);
        // Arrival numbers rather than message times, so conversations that took messages in the
        // same second still have an order. The first number is 1, above the 0 used for a missing
        // entry.
        m_privateActivity[data.roleID] = ++m_privateArrivals;
        m_chatIdSet.insert(data.chatId);
        if (IChatUI* ui = ChatEvents()) ui->OnPrivateDataChange();
        return;
    }
    ChatList& list = m_chatDataDic[data.chatType];
    // Trimming comes before the insert below. System lines are given no ids of their own and share
    // one value; in the other order, trimming one would release that value while the rest still
    // hold it.
    PushLimited(list, &m_chatIdSet);
    list.push_back(data);
    m_chatIdSet.insert(data.chatId);
}

// The line skips AddUnRead, so notices never raise an unread count.
void ChatSys::AddSystemChatData(const std::string& text) {
    ChatData line;
    line.chatType = kChatSystem;
    line.chatText = text;
    line.showAsSys = true;
    // A broadcast flood between two notifications keeps only the newest lines.
    PushLimited(m_lastInfoList, nullptr);
    m_lastInfoList.push_back(line);
    AddChatData(line);
    if (IChatUI* ui = ChatEvents()) ui->AddChatDetailMsg();
}

// ---- conversations

void ChatSys::CreatePrivateChatChannal(const ChatBaseData& party, uint32_t channel) {
    // A blocked partner gets the tip and no conversation.
    if (IsBlocked(party.roleId)) {
        TipText(kTipBlocked);
        return;
    }
    // An open conversation is left as it is, so it cannot gain a second placeholder.
    if (m_privateChatDic.contains(party.roleId)) return;
    if (m_privateChatDic.size() >= kMaxPrivateChats) DropQuietestPrivateChat(party.roleId);
    // Opening counts as activity; without this the fresh conversation would be the first one
    // dropped at the limit.
    m_privateActivity[party.roleId] = ++m_privateArrivals;
    // The placeholder makes the list non-empty, so the summaries, which show the last line of each
    // conversation, include a partner with whom nothing has been said yet.
    ChatData placeholder;
    placeholder.chatType = channel;
    placeholder.receiverData = party;
    m_privateChatDic[party.roleId].push_back(std::move(placeholder));
}

// The local data goes at once, without waiting for the server's answer to the delete request.
void ChatSys::RemovePrivateChatChannal(uint64_t roleId) {
    RequestDeleteChat(roleId);
    RemoveUnRead(roleId, 0);
    if (auto it = m_privateChatDic.find(roleId); it != m_privateChatDic.end()) {
        ForgetIds(it->second);
        m_privateChatDic.erase(it);
    }
    m_privateActivity.erase(roleId);
    // The whole real-time list is emptied, world lines included; the channel lists keep their own
    // copies.
    m_realtimeChatList.clear();
    if (IChatUI* ui = ChatEvents()) {
        ui->AddChatDetailMsg();
        if (roleId != 0) ui->OnPrivateChatUpdate();
    }
}

// A refusal only shows its tip; the local conversation is not restored by it.
void ChatSys::RequestDeleteChat(uint64_t roleId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHAT_DEL_REQ);
    if (!pkg) return;
    pkg->Body->ChatDelReq()->RoleID = roleId;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHAT_DEL_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* res) {
        TipOnRefusal(r, res, "CSChatDelRes", [](net::CSPkgBody& b) -> const net::ProtoResult* {
            return b.ChatDelRes() ? &b.ChatDelRes()->Result : nullptr;
        });
    }), true);
}

void ChatSys::RequestSetReadChat(uint64_t roleId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHAT_IS_READ);
    if (!pkg) return;
    pkg->Body->ChatIsRead()->RoleID = roleId;
    // Sent without an answer command, so no result is handled here.
    GameClient::Instance().SendCSMsg(*pkg);
}

void ChatSys::RequestRoleDetail(uint64_t roleId, std::function<void(std::shared_ptr<OtherPlayerData>)> callback) {
    RoleDetailNet::RequestRoleDetail(roleId, [this, callback = std::move(callback)](std::shared_ptr<OtherPlayerData> data) {
        // Stored before the callback runs, so the callback can already read OtherPlayer. The copy
        // must also come first because data is moved away on the next line.
        OtherPlayer = data;
        if (callback) callback(std::move(data));
    });
}

// ---- sending

void ChatSys::SendChatMsgReq(const ChatMsgParam& param, std::function<void()> callback) {
    // Colour tags are removed from a copy, and only when the text came from an input type; other
    // texts go out unchanged.
    std::string text = param.text;
    if (param.inputType != ChatInputType::None) text = UICommonCfg::RemoveColorFormat(text);
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHAT_SPEAK_REQ);
    if (!pkg) return;
    net::CSChatSpeakReq& req = *pkg->Body->ChatSpeakReq();
    req.Text = text;
    req.ChatType = static_cast<uint8_t>(param.chatType);
    req.ToRoleID = param.toRoleId;
    req.VoiceID = param.voiceId;
    req.VoiceUrl = param.url;
    req.VoiceTime = param.time;
    req.ShoutUseJin = param.useMoney ? 1 : 0;
    req.TextType = param.textType;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHAT_SPEAK_RES, CSMsgDelegate(), true);
    // There is one slot: a later send replaces a callback still waiting.
    m_sendChatMsgCallback = std::move(callback);
}

void ChatSys::HandleChatMsgRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChatSpeakRes") || pkg->Body == nullptr) return;
    const net::CSChatSpeakRes* res = pkg->Body->ChatSpeakRes();
    // A refused send shows its tip and stops here, so neither the callback nor the cool-down
    // starts.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // The slot is emptied before the call, so a callback may itself send and park a new one, and a
    // repeated answer finds nothing to run.
    if (auto callback = std::exchange(m_sendChatMsgCallback, nullptr)) callback();
    if (IChatUI* ui = ChatEvents()) ui->OnSendMsgSuccess();
    SetLocalWorldShowIntervalTime();
}

// Ends the ticking only; the seconds left are a separate field that callers set themselves.
void ChatSys::StopCoolDown() {
    GameTimerMgr::Instance().DestroyTimer(m_localWorldSnedTimer);
    m_localWorldSnedTimer = {};
}

// Updates the button only while a created chat window exists and the world channel is selected.
// The count itself does not depend on the window and keeps running.
void ChatSys::ShowSendIntervalInWindow(int32_t seconds) const {
    UIManager* mgr = UISys::Mgr();
    ChatUI* ui = mgr ? mgr->GetWindow<ChatUI>() : nullptr;
    if (ui != nullptr && ui->IsCreated() && m_curChatChannel == kChatWorld) ui->SetInputWidgetSendIntervalTime(seconds);
}

void ChatSys::SetLocalWorldShowIntervalTime() {
    // Read again when the tables were not ready at start.
    if (m_totalLocalWorldSendIntervalTime == 0) m_totalLocalWorldSendIntervalTime = ChatConfigMgr::Instance().GetChatParam(ChatConfigMgr::kWorldSendInterval);
    if (m_totalLocalWorldSendIntervalTime <= 0 || m_curChatChannel != kChatWorld) return;
    m_showLocalWorldSendResidueIntervalTime = m_totalLocalWorldSendIntervalTime;
    // An earlier timer must go first, or two loops would each take a second off the same count.
    StopCoolDown();
    ShowSendIntervalInWindow(m_showLocalWorldSendResidueIntervalTime);
    m_localWorldSnedTimer = GameTimerMgr::Instance().CreateLoopTimer("m_totalLocalWorldSendIntervalTime", 1.0f, [this] { RefreshIntervalTime(); });
}

// From 10, ten ticks bring the count to 0 and show each value; the eleventh finds 0 and stops the
// timer.
void ChatSys::RefreshIntervalTime() {
    if (m_showLocalWorldSendResidueIntervalTime > 0) {
        --m_showLocalWorldSendResidueIntervalTime;
        ShowSendIntervalInWindow(m_showLocalWorldSendResidueIntervalTime);
        return;
    }
    StopCoolDown();
}

// ---- reports

void ChatSys::ChatReportReq(uint64_t roleId, int32_t reasonTextId, const net::CSChatItemData* item) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_PLAYER_REPORT_REQ);
    if (!pkg) return;
    net::CSPlayerReportReq& req = *pkg->Body->PlayerReportReq();
    // From the world view the window knows no partner: the message names the reported role.
    req.RoleID = roleId != 0 || item == nullptr ? roleId : item->RoleBaseData.RoleID;
    req.ReportReason = reasonTextId;
    req.IsChat = item != nullptr ? 1 : 0;
    if (item != nullptr) item->CopyTo(req.ChatItemData);
    // The answer arrives later, when the caller's item may be gone, so the callback captures this
    // flag and not the pointer.
    const bool isChat = item != nullptr;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_PLAYER_REPORT_RES, CSMsgDelegate::Callable(this, [this, isChat](CSMsgResult r, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(r, res, "CSPlayerReportRes") || res->Body == nullptr) return;
        const net::CSPlayerReportRes* body = res->Body->PlayerReportRes();
        if (body == nullptr || ShowResultTip(body->Result)) return;
        TipText(kTipReported);
        // Reports without a message get the tip but do not start the report cool-down.
        if (!isChat) return;
        m_lastReportTime = TimeUtil::GetServerSeconds();
        ChatSaveData& save = ClientSaveData::Instance().GetSaveData<ChatSaveData>();
        save.LastReportTime = m_lastReportTime;
        save.Save();
    }), true);
}

// 0 means not loaded yet: the saved record is read on first use and the member answers afterwards.
int32_t ChatSys::LastReportTime() {
    if (m_lastReportTime == 0) m_lastReportTime = ClientSaveData::Instance().GetSaveData<ChatSaveData>().LastReportTime;
    return m_lastReportTime;
}

// Returns true when a report may be sent, otherwise shows the wait. With a cool-down of 300 and a
// report 120 seconds ago, 120 is below 300 and the tip names 300 - 120 = 180 seconds.
bool ChatSys::CheckReportCD() {
    const int32_t now = TimeUtil::GetServerSeconds();
    const int32_t cd = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ReportChatCoolDownCD);
    const int32_t last = LastReportTime();
    if (now - last >= cd) return true;
    const std::array<FormatArg, 1> args{FormatArg(cd + last - now)};
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTipReportWait, args));
    return false;
}

// ---- look-ups

const ChatSys::ChatList& ChatSys::GetChatData(uint32_t channel) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const ChatList kEmpty;
    auto it = m_chatDataDic.find(channel);
    return it == m_chatDataDic.end() ? kEmpty : it->second;
}

// Null means no conversation. The pointer leads into the store and is valid until that
// conversation is dropped or the role logs out.
const ChatSys::ChatList* ChatSys::GetPrivateChatData(uint64_t roleId) const {
    auto it = m_privateChatDic.find(roleId);
    return it == m_privateChatDic.end() ? nullptr : &it->second;
}

// One row per conversation, its last line, newest first. Rows of equal time stay in role id order,
// the order in which the map is walked.
ChatSys::ChatList ChatSys::GetPrivateChannalListData() const {
    ChatList out;
    for (const auto& [role, list] : m_privateChatDic)
        if (!list.empty()) out.push_back(list.back());
    std::stable_sort(out.begin(), out.end(), NewerFirst);
    return out;
}

ChatSys::ChatList ChatSys::GetChannalListData() const {
    ChatList out;
    const ChatList& world = GetChatData(kChatWorld);
    if (!world.empty()) {
        out.push_back(world.back());
    } else {
        // The world row is present even before anything was said there, as a line with just its
        // channel set.
        ChatData empty;
        empty.chatType = kChatWorld;
        out.push_back(std::move(empty));
    }
    for (const auto& [role, list] : m_privateChatDic)
        if (!list.empty()) out.push_back(list.back());
    std::stable_sort(out.begin(), out.end(), NewerFirst);
    return out;
}

ChatSys::ChatList ChatSys::GetUnReadLastPrivateChatData() const {
    ChatList out;
    for (const auto& [role, list] : m_unReadChatDic)
        if (role != 0 && !list.empty()) out.push_back(list.back());
    // Swapping the arguments gives oldest first. Negating NewerFirst instead would return true for
    // equal times and break the ordering the sort requires.
    std::stable_sort(out.begin(), out.end(), [](const ChatData& a, const ChatData& b) { return NewerFirst(b, a); });
    return out;
}

// The last real-time line is used unless it belongs to the world channel; otherwise the newest
// conversation answers. out is left untouched when the result is false.
bool ChatSys::GetCurrPrivateShowData(ChatData& out) const {
    if (!m_realtimeChatList.empty() && m_realtimeChatList.back().chatType != kChatWorld) {
        out = m_realtimeChatList.back();
        return true;
    }
    ChatList list = GetPrivateChannalListData();
    if (list.empty()) return false;
    out = std::move(list.front());
    return true;
}

bool ChatSys::GetPrivateChatByRloeID(uint64_t roleId, ChatData& out) const {
    const ChatList* list = GetPrivateChatData(roleId);
    if (list == nullptr || list->empty()) return false;
    out = list->back();
    return true;
}

// The id of the oldest unread line still held, or 0 when there is none.
uint32_t ChatSys::GetUnReadChatData(uint64_t roleId) const {
    auto it = m_unReadChatDic.find(roleId);
    return it == m_unReadChatDic.end() || it->second.empty() ? 0 : it->second.front().chatId;
}

bool ChatSys::HasUnReadPrivateChatData() const {
    return std::any_of(m_unReadChatDic.begin(), m_unReadChatDic.end(), [](const auto& e) { return e.first != 0 && !e.second.empty(); });
}

// The key alone is enough, since emptied lists are erased from the map.
bool ChatSys::HasUnReadPrivateChatData(uint64_t roleId) const { return m_unReadChatDic.contains(roleId); }

// Lines held plus lines dropped for room, for example 61 + 939 = 1000.
int32_t ChatSys::UnReadCount(uint64_t roleId) const {
    auto it = m_unReadChatDic.find(roleId);
    if (it == m_unReadChatDic.end()) return 0;
    auto over = m_unReadOverflow.find(roleId);
    return static_cast<int32_t>(it->second.size()) + (over == m_unReadOverflow.end() ? 0 : over->second);
}

// Counts lists, not messages, leaving out the one of roleId. Passing 0 leaves out the shared
// channel list and so gives the number of partners with unread lines.
int32_t ChatSys::UnAllReadCount(uint64_t roleId) const {
    int32_t n = 0;
    for (const auto& [key, list] : m_unReadChatDic)
        if (key != roleId) ++n;
    return n;
}

// Counts messages, unlike UnAllReadCount, and includes those past the list limit.
int32_t ChatSys::UnAllPrivateReadCount() const {
    int32_t n = 0;
    for (const auto& [key, list] : m_unReadChatDic)
        if (key != 0) n += UnReadCount(key);
    return n;
}

size_t ChatSys::HeldLineCount() const {
    size_t n = m_realtimeChatList.size() + m_lastInfoList.size();
    // These two maps have the same type and can share a loop; the channel map has another key
    // type. A message is counted once for every list holding a copy.
    for (const auto* lists : {&m_privateChatDic, &m_unReadChatDic})
        for (const auto& [key, list] : *lists) n += list.size();
    for (const auto& [channel, list] : m_chatDataDic) n += list.size();
    return n;
}

std::string ChatSys::GetUnSendText(ChatInputType type) const {
    auto it = m_unSendTextBuffer.find(static_cast<int32_t>(type));
    return it == m_unSendTextBuffer.end() ? std::string() : it->second;
}

// One draft is kept per input type; a new text replaces the old one.
void ChatSys::AddUnSendText(ChatInputType type, const std::string& text) { m_unSendTextBuffer[static_cast<int32_t>(type)] = text; }

}  // namespace KyvGame
