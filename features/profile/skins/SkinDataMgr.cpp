/*
 * Looks up skin table rows, keeps the role's owned and worn skins, and sends the wear and unwear
 * requests. A skin notice arrives in SkinNetMgr, is copied into the maps of SkinDataMgr, and is
 * then announced to the hero roster and the UI. The answers to the requests do not touch those
 * maps; the worn skin changes when a notice says so. Queries join the maps with the table, so
 * several of them see just the skins that have a row.
 */
#include "features/profile/skins/SkinDataMgr.h"

#include <algorithm>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

using net::netMacros;
using ResDef::SkinBaseConfig;

// The same rows are indexed by hero, by hero and skin packed into 64 bits, and by skin alone. The
// key functions must be set here, before the first lookup.
SkinConfigMgr::SkinConfigMgr() {
    m_skinBaseConfigDicList.Init([](const SkinBaseConfig& r) { return r.HeroID; });
    m_skinBaseConfigDic.Init([](const SkinBaseConfig& r) { return ResBinUtil::Make64Key(r.HeroID, r.SkinID); });
    m_skinKeyConfigDic.Init([](const SkinBaseConfig& r) { return r.SkinID; });
}

const SkinBaseConfig* SkinConfigMgr::GetSkinBaseConfig(uint32_t heroId, uint32_t skinId) {
    return ConfigMgrUtil::Get(m_skinBaseConfigDic, ResBinUtil::Make64Key(heroId, skinId));
}

const SkinBaseConfig* SkinConfigMgr::GetSkinBaseConfig(uint32_t skinId) { return ConfigMgrUtil::Get(m_skinKeyConfigDic, skinId); }

const ResRowList<SkinBaseConfig>* SkinConfigMgr::GetSkinBaseConfigList(uint32_t heroId) {
    return ConfigMgrUtil::FindList(m_skinBaseConfigDicList, heroId);
}

// Entries with a DataType of 0 or less are unused slots and are skipped. The pointers lead into
// the given config, so the result must not outlive it.
std::vector<const ResDef::ResAttrImpactData*> SkinConfigMgr::GetAttrInfoList(const SkinBaseConfig& config) {
    std::vector<const ResDef::ResAttrImpactData*> out;
    for (const auto& a : config.AttrDataList)
        if (a.DataType > 0) out.push_back(&a);
    return out;
}

namespace {

const ResRowList<SkinBaseConfig>* HeroRows(uint32_t heroId) { return SkinConfigMgr::Instance().GetSkinBaseConfigList(heroId); }

}  // namespace

// A total notice starts from empty maps. Any other is merged: heroes it does not list keep their
// skins and worn skin, and a listed hero keeps skins the notice leaves out.
void SkinDataMgr::UpdateSkinData(const net::CSSkinDataNotify& notice) {
    // What is kept is copied entry by entry, so nothing points into the received package.
    if (notice.IsTotal != 0) OnRoleLogout();
    // The count comes from the server, so it is held to the array's bounds: -1 gives no turns, and
    // a count above the array's size stops at its end.
    const int32_t heroCount = std::clamp<int32_t>(notice.HeroSkinCnt, 0, static_cast<int32_t>(notice.HeroSkinList.size()));
    for (int32_t h = 0; h < heroCount; ++h) {
        const net::CSHeroSkinEntry& hero = notice.HeroSkinList[static_cast<size_t>(h)];
        const int32_t skinCount = std::clamp<int32_t>(hero.SkinCnt, 0, static_cast<int32_t>(hero.SkinList.size()));
        for (int32_t s = 0; s < skinCount; ++s) {
            const net::CSSkinEntry& skin = hero.SkinList[static_cast<size_t>(s)];
            // A skin listed again replaces its entry; only a new one joins its profession.
            auto [at, added] = m_skinEntryDic.try_emplace(ResBinUtil::Make64Key(hero.HeroID, skin.SkinID));
            skin.CopyTo(at->second);
            if (!added) continue;
            // A skin of a hero without a base row still counts as owned, but it joins no
            // profession list because its profession is unknown.
            const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(hero.HeroID);
            if (base == nullptr) continue;
            m_professionSkinEntryListDic[base->ProfessionID].push_back(&at->second);
        }
        // Zero means the default look, and the hero is then removed rather than stored with 0. An
        // entry in this map therefore always names a real skin ID.
        if (hero.CurSkinID != 0) m_heroIdToSkinIdDic[hero.HeroID] = hero.CurSkinID;
        else m_heroIdToSkinIdDic.erase(hero.HeroID);
    }
    // Runs after all heroes are stored, so the roster recalculates from the finished maps. Without
    // a current player this step is skipped and the data is still kept.
    if (DataCenterSys::Instance().CurPlayerData() != nullptr) {
        if (HeroDataMgr* roster = HeroRoleData::MainRoster()) {
            roster->UpdateAllHeroCurAttr();
            roster->UpdateSkinInfo();
        }
    }
    // Sent last, so listeners that query the skins or the roster see the new state.
    if (auto* e = GameEvent::Get<IHeroUI>()) e->OnHeroSkinDataChange();
}

// Null when the profession has no owned skin. The list and its entries are emptied by a logout or
// a total notice, so the result should be fetched again rather than stored.
const std::vector<const net::CSSkinEntry*>* SkinDataMgr::GetXiSkinEntryList(uint32_t professionId) const {
    auto it = m_professionSkinEntryListDic.find(professionId);
    return it == m_professionSkinEntryListDic.end() ? nullptr : &it->second;
}

bool SkinDataMgr::IsWearing(uint32_t heroId, uint32_t skinId) const {
    auto it = m_heroIdToSkinIdDic.find(heroId);
    return it != m_heroIdToSkinIdDic.end() && it->second == skinId;
}

bool SkinDataMgr::GetHaveOwner(uint32_t heroId, uint32_t skinId) const { return m_skinEntryDic.contains(ResBinUtil::Make64Key(heroId, skinId)); }

bool SkinDataMgr::IsHaveWearingSkin(uint32_t heroId) const { return GetWearingSkinBaseConfig(heroId) != nullptr; }

// Goes through the hero's table rows, so a worn skin ID that has no row among them gives null, as
// wearing nothing does.
const SkinBaseConfig* SkinDataMgr::GetWearingSkinBaseConfig(uint32_t heroId) const {
    const auto* rows = HeroRows(heroId);
    if (rows == nullptr) return nullptr;
    for (const auto& row : *rows)
        if (IsWearing(heroId, row->SkinID)) return row.get();
    return nullptr;
}

uint32_t SkinDataMgr::GetWearingSkinId(uint32_t heroId) const {
    const SkinBaseConfig* row = GetWearingSkinBaseConfig(heroId);
    return row ? row->SkinID : 0;
}

int32_t SkinDataMgr::GetHaveOwnerCount(uint32_t heroId) const { return static_cast<int32_t>(GetHaveOwnerSkinConfigList(heroId).size()); }

// Follows the table's order, not the order of the notice. Owned skins without a row are left out,
// and so out of GetHaveOwnerCount too.
std::vector<const SkinBaseConfig*> SkinDataMgr::GetHaveOwnerSkinConfigList(uint32_t heroId) const {
    std::vector<const SkinBaseConfig*> out;
    if (const auto* rows = HeroRows(heroId))
        for (const auto& row : *rows)
            if (GetHaveOwner(heroId, row->SkinID)) out.push_back(row.get());
    return out;
}

// With SkinIDs 0, 100101 and 100102 and the last one worn, the result is 2; with nothing worn, the
// row with SkinID 0 gives 0. That row cannot match as worn, because 0 is never stored as a worn
// ID, so it needs its own check.
int32_t SkinDataMgr::GetWearingIndex(const std::vector<const SkinBaseConfig*>& list) const {
    int32_t result = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nullptr) continue;
        if (IsWearing(list[i]->HeroID, list[i]->SkinID)) return static_cast<int32_t>(i);
        if (list[i]->SkinID == 0) result = static_cast<int32_t>(i);
    }
    return result;
}

// Returns 0 both when no skin is worn and when the worn one has no row, so callers must treat 0 as
// no skin model.
uint32_t SkinDataMgr::GetSkinModelId(const ResDef::HeroBaseConfig& hero) const {
    auto it = m_heroIdToSkinIdDic.find(hero.HeroID);
    if (it == m_heroIdToSkinIdDic.end()) return 0;
    const SkinBaseConfig* row = SkinConfigMgr::Instance().GetSkinBaseConfig(hero.HeroID, it->second);
    return row ? row->SkinModelID : 0;
}

namespace {
std::string_view TopHex(int32_t quality) {
    switch (static_cast<SkinQuality>(quality)) {
        case SkinQuality::Blue: return "56B9F7";
        case SkinQuality::purple: return "CD77FF";
        case SkinQuality::Yellow: return "FEA240";
        default: return "CF79F4";
    }
}
}  // namespace

Engine::Color SkinDataMgr::GetTopColor(int32_t quality) { return UICommonCfg::ParseColor(TopHex(quality)); }

// The three plain qualities use one colour at both ends, while the rest get a second one. Quality
// 3 gives 56B9F7 for top and down; quality 6 gives CF79F4 on top and 6BD6EC below.
Engine::Color SkinDataMgr::GetDownColor(int32_t quality) {
    const auto q = static_cast<SkinQuality>(quality);
    if (q == SkinQuality::Blue || q == SkinQuality::purple || q == SkinQuality::Yellow) return GetTopColor(quality);
    return UICommonCfg::ParseColor("6BD6EC");
}

// The maps must be cleared together, since the profession lists point into m_skinEntryDic and
// would dangle if they outlived it. UpdateSkinData also calls this for a total notice.
void SkinDataMgr::OnRoleLogout() {
    m_skinEntryDic.clear();
    m_heroIdToSkinIdDic.clear();
    m_professionSkinEntryListDic.clear();
}

bool SkinDataMgr::HoldsRoleData() const {
    return !m_skinEntryDic.empty() || !m_heroIdToSkinIdDic.empty() || !m_professionSkinEntryListDic.empty();
}

namespace {

// Serves both requests: cmd decides which body is built, and the skin ID goes into whichever
// request the body returns as non-null. If no package or body can be built, nothing is sent and
// the handler is not called.
void SendSkin(int32_t cmd, int32_t resCmd, uint32_t skinId, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    auto pkg = ProtoUtil::BuildCSMsg(cmd);
    if (!pkg || !pkg->Body) return;
    if (auto* w = pkg->Body->WearSkinReq()) w->SkinID = skinId;
    if (auto* u = pkg->Body->UnWearSkinReq()) u->SkinID = skinId;
    GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

}  // namespace

void SkinNetMgr::Init() {
    // Keeps a repeated Init from registering the notice handler a second time.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_SKIN_DATA_NOTIFY, CSMsgDelegate::Method(this, &SkinNetMgr::OnSkinDataNotify));
}

void SkinNetMgr::WearSkinReq(uint32_t skinId) {
    SendSkin(netMacros::CS_WEAR_SKIN_REQ, netMacros::CS_WEAR_SKIN_RES, skinId, &SkinNetMgr::OnWearSkinRes);
}

void SkinNetMgr::UnWearSkinReq(uint32_t skinId) {
    SendSkin(netMacros::CS_UNWEAR_SKIN_REQ, netMacros::CS_UNWEAR_SKIN_RES, skinId, &SkinNetMgr::OnUnWearSkinRes);
}

// Each answer reports its own message type when it fails; a refusal shows the server's text.
void SkinNetMgr::OnWearSkinRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check must stay first, as pkg is dereferenced right after it.
    if (WukUtil::CheckHaveError(result, pkg, "CSWearSkinRes") || !pkg->Body) return;
    if (const auto* r = pkg->Body->WearSkinRes()) ShowResultTip(r->Result);
}

void SkinNetMgr::OnUnWearSkinRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSUnWearSkinRes") || !pkg->Body) return;
    if (const auto* r = pkg->Body->UnWearSkinRes()) ShowResultTip(r->Result);
}

// The one route by which the network changes the stored skins. The notice is lent for the call,
// and UpdateSkinData copies what it keeps.
void SkinNetMgr::OnSkinDataNotify(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSSkinDataNotify") || !pkg->Body) return;
    if (const auto* n = pkg->Body->SkinDataNotify()) SkinDataMgr::Instance().UpdateSkinData(*n);
}

}  // namespace KyvGame
