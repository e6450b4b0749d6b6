/*
 * Stores the share configurations, share texts and share counts pushed by the server, answers from
 * them whether a share may be used, and builds the share card and the share request. Pushes enter
 * through the net manager's handlers, which check the package and hand its body to WXShareDataMgr,
 * where it replaces what was held before. Share cards draw a text from that store, while the open
 * check also consults hooks and the item and battle tables. Logout drops the configurations and
 * texts but keeps the counts, so a share without a configuration is refused even when its count is
 * still held.
 */
#include "session/wechat/WXShare.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/LoginHooks.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

namespace {

// Returns 0 for an empty range, so a caller must make sure it has an element before indexing. That
// early return also keeps n - 1 from wrapping. A hook's answer is cut to the last index: 5 for n =
// 3 becomes 2.
size_t RandomIndex(size_t n) {
    if (n == 0) return 0;
    if (WXShareHooks::RandomIndex) return std::min(WXShareHooks::RandomIndex(n), n - 1);
    return static_cast<size_t>(WukGame::DEngineUtil::RandomRangeInt(0, static_cast<int>(n)));
}

// Empty parts are kept so that parallel lists stay aligned: "a||b" gives "a", "" and "b". Empty
// text gives one empty part, so the result has at least one element.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

}  // namespace

WXShareDataMgr::WXShareDataMgr() = default;
WXShareDataMgr::~WXShareDataMgr() = default;

// A push replaces the whole table, so pointers handed out by the getters before it no longer point
// to live entries. When an ID comes twice, the later entry wins.
void WXShareDataMgr::NotifyWeChatShareConfig(const net::CSNotifyWeChatShareConfig& record) {
    m_weChatShareConfigEntryDic.clear();
    // The negative count is raised to 0 before the cast; -1 cast directly would become a huge
    // size_t and the minimum would then take the full list.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(record.Count, 0)), record.List.size());
    for (size_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<net::CSWeChatShareConfigEntry>();
        record.List[i].CopyTo(*entry);
        // Reading entry->ID here is fine because std::move is just a cast; the pointer changes
        // hands inside the assignment, after the key has been read.
        m_weChatShareConfigEntryDic[entry->ID] = std::move(entry);
    }
}

// Entries are grouped by Type in the order received. Several entries of one type are expected, as
// GetRandomWeChatShareCfg picks among them; a repeated entry is kept and so is drawn more often.
void WXShareDataMgr::NotifyWeChatShareShowConfig(const net::CSNotifyWeChatShareShowConfig& record) {
    m_weChatShareShowConfigDic.clear();
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(record.Count, 0)), record.List.size());
    for (size_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<net::CSWeChatShareShowConfigEntry>();
        record.List[i].CopyTo(*entry);
        m_weChatShareShowConfigDic[entry->Type].push_back(std::move(entry));
    }
}

void WXShareDataMgr::NotifyWeChatShareData(const net::CSNotifyWeChatShareData& record) {
    m_weChatShareEntryList.clear();
    const size_t count = std::min<size_t>(record.Cnt, record.List.size());
    for (size_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<net::CSWeChatShareEntry>();
        record.List[i].CopyTo(*entry);
        m_weChatShareEntryList.push_back(std::move(entry));
    }
}

// The share counts are left out on purpose of the test: they survive ClearData, so counting them
// would report held data right after a logout.
bool WXShareDataMgr::HoldsConfig() const {
    return !m_weChatShareConfigEntryDic.empty() || !m_weChatShareShowConfigDic.empty();
}

void WXShareDataMgr::ClearData() {
    m_weChatShareConfigEntryDic.clear();
    m_weChatShareShowConfigDic.clear();
}

// The entry stays owned by the table, so use the pointer at once and don't keep it across a push
// or ClearData. Null means the type has no text.
const net::CSWeChatShareShowConfigEntry* WXShareDataMgr::GetRandomWeChatShareCfg(uint32_t type) const {
    auto it = m_weChatShareShowConfigDic.find(type);
    if (it == m_weChatShareShowConfigDic.end() || it->second.empty()) return nullptr;
    return it->second[RandomIndex(it->second.size())].get();
}

const net::CSWeChatShareConfigEntry* WXShareDataMgr::GetCSWeChatShareConfigEntry(uint32_t id) const {
    auto it = m_weChatShareConfigEntryDic.find(id);
    return it == m_weChatShareConfigEntryDic.end() ? nullptr : it->second.get();
}

// The map is walked in ascending ID, so the lowest ID wins when several configurations share one
// BattleParamID.
const net::CSWeChatShareConfigEntry* WXShareDataMgr::GetCSWeChatShareConfigEntryByFuncId(int32_t funcId) const {
    for (const auto& [id, entry] : m_weChatShareConfigEntryDic) {
        if (entry->BattleParamID == funcId) return entry.get();
    }
    return nullptr;
}

const net::CSWeChatShareEntry* WXShareDataMgr::GetCSWeChatShareEntry(uint32_t id) const {
    for (const auto& entry : m_weChatShareEntryList) {
        if (entry->ID == id) return entry.get();
    }
    return nullptr;
}

// Both limits must have room: with a daily limit of 3, a count of 2 passes and 3 fails, whatever
// the battle count is. No record for the ID means no shares are counted yet, so it passes without
// a comparison.
bool WXShareDataMgr::CheckCouldUse(uint32_t id) const {
    const net::CSWeChatShareConfigEntry* cfg = GetCSWeChatShareConfigEntry(id);
    if (cfg == nullptr) return false;
    const net::CSWeChatShareEntry* used = GetCSWeChatShareEntry(id);
    if (used == nullptr) return true;
    return used->DailyShareCnt < cfg->DailyShareCnt && used->BattleShareCnt < cfg->BattleShareCnt;
}

// Each step can only close the share, and an unset hook closes it too. A loaded battle is required
// even for a configuration that names no battle parameter.
bool WXShareDataMgr::CheckActivtyOpen(uint32_t id) const {
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame()) return false;
    if (!ConfigHooks::CheckFuncOpen || !ConfigHooks::CheckFuncOpen(kFuncTypeWeChatShare, false)) return false;
    if (!WXShareHooks::IsActivityOpen || !WXShareHooks::IsActivityOpen(kActivityTypeWeChatShare)) return false;
    const net::CSWeChatShareConfigEntry* cfg = GetCSWeChatShareConfigEntry(id);
    if (cfg == nullptr) return false;
    if (!WXShareHooks::IsBattleLoaded || !WXShareHooks::IsBattleLoaded()) return false;
    // Without a battle parameter there is no item to limit, so the share counts alone decide.
    if (cfg->BattleParamID == 0) return CheckCouldUse(id);
    const ResDef::BattleParamConfig* param = ParamConfigMgr::Instance().GetBattleParam(cfg->BattleParamID);
    if (param == nullptr) return false;
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(param->CostItemID));
    if (goods == nullptr || !CheckCouldUse(id)) return false;
    // Slot 1 of the item's function parameters is the key that OnBattleWXUseProp later passes on,
    // so the limit is checked for the same key that gets used.
    return WXShareHooks::BattleItemBelowLimit && WXShareHooks::BattleItemBelowLimit(goods->Func.ArrFuncParam[1]);
}

// The needed numbers are read from the item now and captured by value, so the timer doesn't depend
// on the config pointer. The hook is looked up when the timer fires; if it is unset by then, the
// tip still shows and no item is used.
void WXShareDataMgr::OnBattleWXUseProp(uint32_t itemId) const {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
    if (goods == nullptr) return;
    const auto skillId = static_cast<uint32_t>(goods->Func.ArrFuncParam[0]);
    const auto itemKey = static_cast<uint32_t>(goods->Func.ArrFuncParam[1]);
    const float delay = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::WXShareDelayTime);
    GameTimerMgr::Instance().CreateOnceTimer("OnBattleWXUseProp", delay, [skillId, itemKey, itemId] {
        CoreHooks::ShowTip(G::R(20641011));
        if (WXShareHooks::UseBattleProp) WXShareHooks::UseBattleProp(skillId, itemKey, itemId);
    });
}

void WXShareMgr::OnRoleLogout() { WXShareDataMgr::Instance().ClearData(); }

// Pairs are appended in call order with a trailing "&", as in "inviter_type=1&invite_time=...&".
// The values are plain numbers, so no escaping is needed. Without a player, the role id and the
// role's world are sent as 0.
std::string WXShareMgr::BuildQuery(uint32_t type) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    std::string query;
    auto add = [&](const char* key, const std::string& value) { query += std::string(key) + "=" + value + "&"; };
    add("inviter_type", std::to_string(type));
    add("invite_time", std::to_string(TimeUtil::GetServerSeconds()));
    add("inviter_svrid", std::to_string(WorldDirMgr::Instance().SelectWorldId()));
    add("inviter_roleid", std::to_string(player ? player->roleid : 0));
    // The key comes twice: the selected world, then the role's; the opening side reads both.
    add("inviter_svrid", std::to_string(player ? player->WorldID : 0));
    return query;
}

// Each empty text falls back to its default independently of the others, which lets ShareByType
// pass three empty strings for a plain default card.
void WXShareMgr::Share(uint32_t type, const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       bool toCurrentGroup) {
    WebGLMiniGame::MiniGameLib::ShareToWXList(title.empty() ? std::string("分享") : title,
                                              imageUrl.empty() ? DefaultImageUrl : imageUrl,
                                              imageUrlId.empty() ? DefaultImageUrlId : imageUrlId, BuildQuery(type),
                                              toCurrentGroup);
}

void WXShareMgr::ShareByType(uint32_t type) {
    const net::CSWeChatShareShowConfigEntry* entry = WXShareDataMgr::Instance().GetRandomWeChatShareCfg(type);
    using WukGame::BaseConfigInfo;
    // The configured lists are used only when all three are filled; otherwise an activity share
    // goes on with the pushed entry like other types.
    if (type == static_cast<uint32_t>(WXShareType::TYPE_ACTIVITY_SHARE) && !BaseConfigInfo::ShareUrls.empty() &&
        !BaseConfigInfo::ShareUrlIds.empty() && !BaseConfigInfo::ShareDescs.empty()) {
        const std::vector<std::string> urls = SplitBar(BaseConfigInfo::ShareUrls);
        const std::vector<std::string> ids = SplitBar(BaseConfigInfo::ShareUrlIds);
        const std::vector<std::string> descs = SplitBar(BaseConfigInfo::ShareDescs);
        // One index serves the three lists, so url, id and text belong together. The shortest list
        // bounds it: 3 urls, 2 ids and 4 texts give index 0 or 1. SplitBar returns at least one
        // part, so the bound is at least 1.
        const size_t index = RandomIndex(std::min({urls.size(), ids.size(), descs.size()}));
        Share(type, descs[index], urls[index], ids[index], false);
        return;
    }
    // With no pushed text the card goes out as an activity share, so its query carries
    // inviter_type=1 and not the requested type.
    if (entry == nullptr) {
        Share(static_cast<uint32_t>(WXShareType::TYPE_ACTIVITY_SHARE), "", "", "", false);
        return;
    }
    Share(type, entry->Desc, entry->Url, entry->UrlID, false);
}

bool WXShareNetMgr::HoldsRoleData() const { return WXShareDataMgr::Instance().HoldsConfig(); }

// These pushes come without a request, so they need standing handlers; the answer to
// WeChatShareReq gets its delegate with the send instead.
void WXShareNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_CONFIG,
                        CSMsgDelegate::Method(this, &WXShareNetMgr::NotifyWeChatShareConfig));
    client.RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_SHOW_CONFIG,
                        CSMsgDelegate::Method(this, &WXShareNetMgr::NotifyWeChatShareShowConfig));
    client.RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_DATA,
                        CSMsgDelegate::Method(this, &WXShareNetMgr::NotifyWeChatShareData));
}

// The package is touched only after CheckHaveError lets it through. A package without this body
// leaves the stored configurations as they were; the two handlers below work the same way.
void WXShareNetMgr::NotifyWeChatShareConfig(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWeChatShareConfig")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyWeChatShareConfig() : nullptr) {
        WXShareDataMgr::Instance().NotifyWeChatShareConfig(*body);
    }
}

void WXShareNetMgr::NotifyWeChatShareShowConfig(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWeChatShareShowConfig")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyWeChatShareShowConfig() : nullptr) {
        WXShareDataMgr::Instance().NotifyWeChatShareShowConfig(*body);
    }
}

void WXShareNetMgr::NotifyWeChatShareData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWeChatShareData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyWeChatShareData() : nullptr) {
        WXShareDataMgr::Instance().NotifyWeChatShareData(*body);
    }
}

// A set LoginHooks::SendMsg takes over the send entirely, and WeChatShareRes is then not attached
// here. If the message can't be built, nothing is sent.
void WXShareNetMgr::WeChatShareReq(uint32_t id) {
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_WECHAT_SHARE_REQ);
    if (!pkg) return;
    pkg->Body->WeChatShareReq()->ID = id;
    if (LoginHooks::SendMsg) {
        LoginHooks::SendMsg(*pkg, net::netMacros::CS_CMD_WECHAT_SHARE_RES);
        return;
    }
    GameClient::Instance().SendCSMsg(*pkg, net::netMacros::CS_CMD_WECHAT_SHARE_RES,
                                     CSMsgDelegate::Method(this, &WXShareNetMgr::WeChatShareRes), true);
}

// Doesn't touch the stored counts; those change with the next share data push. A result that
// ShowResultTip reports ends here, otherwise the UI is told the ID from the answer.
void WXShareNetMgr::WeChatShareRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSWeChatShareRes")) return;
    const net::CSWeChatShareRes* res = pkg->Body ? pkg->Body->WeChatShareRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->WeChatShare(res->ID);
}

}  // namespace KyvGame
