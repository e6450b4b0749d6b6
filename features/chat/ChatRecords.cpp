#include "features/chat/ChatRecords.h"

#include <algorithm>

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
    d.IsCustom = role.Head == 0;
    d.IconUrl = role.HeadURL;
    d.HaveBuyYueKa = role.IsBuyYueKa == 1;
    d.ChatFrameId = role.ChatFrame;
    return d;
}

ChatBaseData LocalParty() {
    ChatBaseData d;
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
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
    d.HaveBuyYueKa = ChatHooks::haveBuyYueKa && ChatHooks::haveBuyYueKa();
    return d;
}

bool StartsWithAt(const std::string& text, size_t pos, std::string_view what) {
    return text.compare(pos, what.size(), what) == 0;
}

}  // namespace

ChatData::ChatData(const ChatData& other)
    : chatType(other.chatType), time(other.time), chatText(other.chatText), chatTextType(other.chatTextType),
      voiceId(other.voiceId), voiceUrl(other.voiceUrl), voiceTime(other.voiceTime), isSelfSend(other.isSelfSend),
      isSender(other.isSender), showAsSys(other.showAsSys), chatId(other.chatId), senderData(other.senderData),
      receiverData(other.receiverData), isPrivateRead(other.isPrivateRead), roleID(other.roleID),
      translateText(other.translateText), IsTranslated(other.IsTranslated) {
    if (other.ChatItemData) ProtoUtil::Copy(*other.ChatItemData, ChatItemData);
}

ChatData& ChatData::operator=(const ChatData& other) {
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
    d.isSender = item.IsSender == 1 || (player != nullptr && item.RoleBaseData.RoleID == player->roleid);
    d.isSelfSend = d.isSender;
    ChatBaseData other = PartyOf(item.RoleBaseData);
    ChatBaseData self = LocalParty();
    d.senderData = d.isSender ? self : other;
    d.receiverData = d.isSender ? other : self;
    return d;
}

void ChatData::RequestTranslate() const {
    ChatData copy = *this;
    Engine::Routine routine = LocalizationManager::Instance().Translate(
        chatText, [copy = std::move(copy)](const std::string& translated) { OnTranslate(copy, translated); });
    RoutineMgr::Instance().StartGlobalRoutine("translate chat", std::move(routine));
}

void ChatData::OnTranslate(ChatData copy, const std::string& translated) {
    if (translated.empty()) return;
    copy.translateText = translated;
    copy.IsTranslated = true;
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
    m_init = true;
    LoadChatFaceConfig();
    m_chatChannelCfgDic.Init([](const ResDef::ChatChannelConfig& r) { return r.ChannelId; });
    m_paramConfigs.Init([](const ResDef::ChatParamConfig& r) { return r.FuncID; });
}

void ChatConfigMgr::LoadChatFaceConfig() {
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
        auto it = std::find_if(m_chatExpressionCfgDic.begin(), m_chatExpressionCfgDic.end(),
                               [&](const auto& e) { return e.first == code; });
        if (it == m_chatExpressionCfgDic.end()) {
            m_chatExpressionCfgDic.emplace_back(code, std::vector<std::shared_ptr<const ResDef::ChatExpressionConfig>>{});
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
    return {};
}

int32_t ChatConfigMgr::GetChatParam(int32_t id) {
    const ResDef::ChatParamConfig* row = nullptr;
    if (!m_paramConfigs.TryGetValue(id, row, true) || row == nullptr) return 0;
    return TruncToInt<int32_t>(row->FuncVal);
}

void ChatConfigMgr::ResetForTests() {
    m_listFacesAll.clear();
    m_chatFacesList.clear();
    m_chatExpressionCfgDic.clear();
    m_chatChannelCfgDic.Clear();
    m_paramConfigs.Clear();
    m_init = false;
}

// ---- text of other players

std::string StripPlayerMarkup(const std::string& text) {
    static constexpr std::string_view kOpenTags[] = {"<color", "<size"};
    static constexpr std::string_view kCloseTags[] = {"</color>", "</size>"};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool skipped = false;
        for (std::string_view close : kCloseTags) {
            if (StartsWithAt(text, i, close)) {
                i += close.size();
                skipped = true;
                break;
            }
        }
        if (skipped) continue;
        for (std::string_view open : kOpenTags) {
            if (!StartsWithAt(text, i, open)) continue;
            const size_t end = text.find('>', i);
            if (end == std::string::npos) break;
            const char next = text[i + open.size()];
            if (next != '=' && next != '>' && next != ' ') break;
            i = end + 1;
            skipped = true;
            break;
        }
        if (skipped) continue;
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace KyvGame
