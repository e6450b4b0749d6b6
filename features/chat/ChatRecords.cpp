/*
 * Turns received chat records into stored messages, looks up the chat tables and removes markup
 * from players' text. FromItem works out who sent a message and fills both parties, one from the
 * record and one from the local player's data. A translation travels on a copy of the message from
 * RequestTranslate to OnTranslate, which hands it to the UI. The config object loads on the first
 * Instance() call, and the emoji readers try again while their list is empty. StripPlayerMarkup
 * stands apart and uses no shared state.
 */
#include "features/chat/ChatRecords.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "config/ResBinUtil.h"
#include "core/app/DLogger.h"
#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "features/chat/ChatHooks.h"
#include "net/game/ProtoUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "engine/ui/Text.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextWorldChannel = 20070009;
constexpr int32_t kTextSystemChannel = 20070008;

ChatBaseData PartyOf(const net::CSRoleBaseShowData& role) {
    ChatBaseData d;
    d.roleId = role.RoleID;
    d.roleName = role.RoleName;
    d.guanZhiID = role.GuanZhiID;
    d.bodyType = role.Sex;
    d.level = role.Level;
    d.HeadID = ResBinUtil::Make64Key(role.Head, role.HeadSex);
    d.HeadFrameiD = role.HeadFrame;
    // A head number of 0 means that the player uses a custom picture, found through IconUrl.
    d.IsCustom = role.Head == 0;
    d.IconUrl = role.HeadURL;
    d.HaveBuyYueKa = role.IsBuyYueKa == 1;
    d.ChatFrameId = role.ChatFrame;
    return d;
}

ChatBaseData LocalParty() {
    ChatBaseData d;
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    // Without a current player the record keeps its default values; callers get no other sign of
    // it.
    if (p == nullptr) return d;
    d.roleId = p->roleid;
    d.roleName = p->roleName;
    d.guanZhiID = p->GuanZhiID();
    d.bodyType = p->BodyType;
    d.level = p->Level();
    d.HeadID = p->HeadInfo().HeadID;
    d.HeadFrameiD = p->HeadInfo().HeadFrameiD;
    d.IsCustom = p->HeadInfo().IsCustom;
    d.IconUrl = p->HeadInfo().IconUrl;
    d.ChatFrameId = p->HeadInfo().ChatFrameID;
    // The hook may be unset, and is tested before the call; the answer is then false.
    d.HaveBuyYueKa = ChatHooks::haveBuyYueKa && ChatHooks::haveBuyYueKa();
    return d;
}

}  // namespace

// Written by hand because the received record is held by a unique_ptr and has to be copied in
// depth. A field added to the class must be added to this list too, or copies will silently keep
// its default value.
ChatData::ChatData(const ChatData& other)
    : chatType(other.chatType), time(other.time), chatText(other.chatText), chatTextType(other.chatTextType),
      voiceId(other.voiceId), voiceUrl(other.voiceUrl), voiceTime(other.voiceTime), isSelfSend(other.isSelfSend),
      isSender(other.isSender), showAsSys(other.showAsSys), chatId(other.chatId), senderData(other.senderData),
      receiverData(other.receiverData), isPrivateRead(other.isPrivateRead), roleID(other.roleID),
      translateText(other.translateText), IsTranslated(other.IsTranslated) {
    if (other.ChatItemData) ProtoUtil::Copy(*other.ChatItemData, ChatItemData);
}

ChatData& ChatData::operator=(const ChatData& other) {
    // The temporary makes this pick the move assignment, so it does not call itself. If copying
    // throws, the target has not been changed yet.
    if (this != &other) *this = ChatData(other);
    return *this;
}

ChatData ChatData::FromItem(const net::CSChatItemData& item, uint32_t chatId) {
    ChatData d;
    d.chatType = item.ChatType;
    d.time = item.Time;
    d.chatText = item.Text;
    d.chatTextType = item.TextType;
    d.voiceId = item.VoiceID;
    d.voiceUrl = item.VoiceUrl;
    d.voiceTime = item.VoiceTime;
    d.chatId = chatId;
    d.isPrivateRead = item.IsRead == 1;
    d.roleID = item.RoleBaseData.RoleID;
    ProtoUtil::Copy(item, d.ChatItemData);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Either sign is enough: the record's own flag, or a role id equal to the current player's.
    // With no player loaded only the flag counts.
    d.isSender = item.IsSender == 1 || (player != nullptr && item.RoleBaseData.RoleID == player->roleid);
    d.isSelfSend = d.isSender;
    ChatBaseData other = PartyOf(item.RoleBaseData);
    ChatBaseData self = LocalParty();
    // The record describes a single party, and the local player fills the other side. With
    // IsSender 1 and role 8 in the record, the sender is the local player and the receiver role 8;
    // with a foreign role 8 and IsSender 0 it is the reverse. roleID stays 8 in both cases.
    d.senderData = d.isSender ? self : other;
    d.receiverData = d.isSender ? other : self;
    return d;
}

void ChatData::RequestTranslate() const {
    // The callback owns this copy, so the answer can arrive after the message has been dropped.
    // The text to translate is read from this object, as the copy is moved away in the same call.
    ChatData copy = *this;
    Engine::Routine routine = LocalizationManager::Instance().Translate(
        chatText, [copy = std::move(copy)](const std::string& translated) { OnTranslate(copy, translated); });
    RoutineMgr::Instance().StartGlobalRoutine("translate chat", std::move(routine));
}

void ChatData::OnTranslate(ChatData copy, const std::string& translated) {
    if (translated.empty()) return;
    copy.translateText = translated;
    copy.IsTranslated = true;
    // Only the copy is marked as translated; whoever handles the event has to update the stored
    // message. Without a registered UI the answer is dropped.
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->OnChatTranslate(copy);
}

// ---- config

ChatConfigMgr& ChatConfigMgr::Instance() {
    static ChatConfigMgr instance;
    instance.EnsureLoaded();
    return instance;
}

void ChatConfigMgr::EnsureLoaded() {
    if (m_init) return;
    // Set before the loading starts, so a call to Instance() from within it returns at once
    // instead of loading again.
    m_init = true;
    LoadChatFaceConfig();
    m_chatChannelCfgDic.Init([](const ResDef::ChatChannelConfig& r) { return r.ChannelId; });
    m_paramConfigs.Init([](const ResDef::ChatParamConfig& r) { return r.FuncID; });
}

void ChatConfigMgr::LoadChatFaceConfig() {
    // A filled list counts as loaded. Without this check a second run would append every row to
    // its expression list again.
    if (!m_listFacesAll.empty()) return;
    std::optional<ResRowList<ResDef::ChatExpressionConfig>> rows = ResBinUtil::ReadResBin<ResDef::ChatExpressionConfig>();
    if (!rows) return;
    auto has = [](const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    for (const auto& row : *rows) {
        const std::string code = row->FormatStr;
        if (!has(m_listFacesAll, code)) m_listFacesAll.push_back(code);
        if (row->IsChat == 1 && !has(m_chatFacesList, code)) m_chatFacesList.push_back(code);
        // Rows with the same code are frames of one entry: three such rows give one code in the
        // face list, three configs under it and three calls to AddExpressData. The linear search
        // keeps the codes in table order.
        auto it = std::find_if(m_chatExpressionCfgDic.begin(), m_chatExpressionCfgDic.end(),
                               [&](const auto& e) { return e.first == code; });
        if (it == m_chatExpressionCfgDic.end()) {
            m_chatExpressionCfgDic.emplace_back(code, std::vector<std::shared_ptr<const ResDef::ChatExpressionConfig>>{});
            // emplace_back may move the vector's storage, so the iterator is taken anew.
            it = std::prev(m_chatExpressionCfgDic.end());
        }
        it->second.push_back(row);
        WukGame::RichTextCfgHelper::AddExpressData(code, row->AtlasName, row->IconName, row->FrameNo);
    }
}

// A first load before the tables were ready is tried again by the readers.
const std::vector<std::string>& ChatConfigMgr::GetFaceFormats() {
    LoadChatFaceConfig();
    return m_listFacesAll;
}

const std::vector<std::string>& ChatConfigMgr::GetChatFaceFormats() {
    LoadChatFaceConfig();
    return m_chatFacesList;
}

std::vector<std::shared_ptr<const ResDef::ChatExpressionConfig>> ChatConfigMgr::GetChatExpressionConfigs(const std::string& code) {
    LoadChatFaceConfig();
    for (const auto& [key, list] : m_chatExpressionCfgDic)
        if (key == code) return list;
    return {};
}

const ResDef::ChatChannelConfig* ChatConfigMgr::GetChannelCfg(int32_t channel) {
    const ResDef::ChatChannelConfig* row = nullptr;
    if (!m_chatChannelCfgDic.TryGetValue(channel, row, true)) {
        DLogger::Error("GetChannelCfg get cfg fail,type:{0}", channel);
        return nullptr;
    }
    return row;
}

std::string ChatConfigMgr::GetChannelName(uint32_t channel) {
    if (channel == kChatWorld) return TextConfigMgr::Instance().GetText(kTextWorldChannel);
    if (channel == kChatSystem) return TextConfigMgr::Instance().GetText(kTextSystemChannel);
    // Other channels, the private one included, have no name here.
    return {};
}

int32_t ChatConfigMgr::GetChatParam(int32_t id) {
    const ResDef::ChatParamConfig* row = nullptr;
    // A missing row and a stored 0 look the same to the caller, and nothing is logged, unlike in
    // GetChannelCfg.
    if (!m_paramConfigs.TryGetValue(id, row, true) || row == nullptr) return 0;
    return TruncToInt<int32_t>(row->FuncVal);
}

void ChatConfigMgr::ResetForTests() {
    m_listFacesAll.clear();
    m_chatFacesList.clear();
    m_chatExpressionCfgDic.clear();
    m_chatChannelCfgDic.Clear();
    m_paramConfigs.Clear();
    // Makes the next Instance() call load everything again. Expressions already given to the rich
    // text are not taken back.
    m_init = false;
}

// ---- text of other players

namespace {

// Only the text is lowered, so the prefix must be given in lower case. The cast matters because
// tolower is undefined for negative values, which bytes of UTF-8 text can have.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A tag that the labels draw, or that the rich text reads as a colour or size (it takes any value).
bool IsPlayerMarkup(std::string_view body) {
    return Engine::Text::IsMarkupTag(body) || StartsWithNoCase(body, "color=") || StartsWithNoCase(body, "size=");
}

}  // namespace

std::string StripPlayerMarkup(const std::string& text) {
    // A tag can close only at a '>', and only from the last '<' after the last '>' or line break kept:
    // each '>' checks that one candidate, and a tag found is cut from the end of what is kept. What is
    // kept therefore never holds a tag, also where cutting one joins the pieces of another
    // ("<co<b>lor=red>"), and each character is looked at a bounded number of times.
    std::string out;
    out.reserve(text.size());
    // Positions in out of each '<' that may still open a tag. In "<co<b>lor=red>" they are 0 and
    // 3: the first '>' cuts back to "<co", then "lor=red" follows, and the second '>' finds
    // "color=red" at 0 and cuts that as well.
    std::vector<size_t> opens;
    for (char c : text) {
        if (c == '<') {
            opens.push_back(out.size());
        } else if (c == '\n') {
            opens.clear();
        } else if (c == '>' && !opens.empty()) {
            const size_t open = opens.back();
            if (IsPlayerMarkup(std::string_view(out).substr(open + 1))) {
                out.resize(open);
                opens.pop_back();
                // Skips the push below, so the closing '>' disappears along with its tag.
                continue;
            }
            opens.clear();
        }
        out.push_back(c);
    }
    // What is left of a colour or size opener has no '>' of its own before another '<' or a line break,
    // but the rich text would still read it up to the next '>': its '<' goes.
    std::string kept;
    kept.reserve(out.size());
    // Works on openers that never closed: "hi <size=40" becomes "hi size=40", losing the bracket
    // but not the letters. For a '<' at the very end, substr gives an empty view, which matches
    // nothing.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '<' && (StartsWithNoCase(std::string_view(out).substr(i + 1), "color=") ||
                              StartsWithNoCase(std::string_view(out).substr(i + 1), "size=")))
            continue;
        kept.push_back(out[i]);
    }
    return kept;
}

}  // namespace KyvGame
