/*
 * Keeps the badge records of the current session in separate maps: worn badges by hero type, bag
 * badges by item GID, another player's worn badges, recast offers, and recast counts by quality.
 * Message data passes through CopyDataToBadgeParam into these maps, either replacing them or
 * changing single entries. A change to a worn badge also recomputes that hero's attributes, and
 * the red notes and badge screens follow once the maps are current. Getters of stored records hand
 * out shared pointers, so a later update that refills a record in place is visible to whoever
 * holds it.
 */
#include "features/badges/BadgeDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Item.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {

constexpr int32_t kGoodsTypeBadge = static_cast<int32_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_BADGE);

// GID 0 means there is no badge, even if a detail is attached. Callers skip an entry when this
// gives null.
const net::CSHuiZhangDetail* DetailOf(const net::CSItemData& item) {
    if (item.ItemGID == 0) return nullptr;
    return item.Detail.HuiZhangDetail.get();
}

void FillRecast(BadgeRecastData& data, const net::CSHuiZhangRecastEntry& entry) {
    data.ItemGid = entry.ItemGID;
    const int32_t n = std::clamp<int32_t>(entry.HuiZhangDetailCnt, 0, static_cast<int32_t>(data.BadgeParams.size()));
    for (int32_t i = 0; i < n; ++i) {
        BadgeParamPtr& scheme = data.BadgeParams[static_cast<size_t>(i)];
        // An existing scheme record is refilled, not replaced, so a screen that already holds it
        // sees the new offer.
        if (!scheme) scheme = std::make_shared<BadgeParam>();
        // An offer is not an item of its own, so it gets GID 0 and no hero; the badge it belongs
        // to is named by data.ItemGid.
        BadgeDataMgr::CopyDataToBadgeParam(0, *scheme, entry.HuiZhangDetailList[static_cast<size_t>(i)]);
        scheme->wearHeroType = 0;
    }
}

// With no hook installed the function counts as open.
bool BadgeFuncOpen() { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(BadgeDataMgr::kFuncBadge, false); }

// A badge without a config row counts as quality 0, so in UpdateRedState any bag badge of a
// positive quality beats it.
int32_t BadgeQuality(int32_t badgeId) {
    const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(badgeId);
    return row ? row->Quality : 0;
}

}  // namespace

// Does not touch wearHeroType, because the message detail does not supply it here; callers that
// need it set it after the copy.
void BadgeDataMgr::CopyDataToBadgeParam(uint32_t itemGID, BadgeParam& param, const net::CSHuiZhangDetail& detail) {
    param.ItemGID = itemGID;
    param.BadgeID = detail.HuiZhangID;
    const size_t attrs = static_cast<size_t>(std::clamp<int32_t>(detail.BaseAttrCnt, 0, static_cast<int32_t>(BadgeParam::kAttrSlots)));
    // Slots past the count are written as 0, not skipped, because the record may be a reused one.
    // With a count of 1, slot 0 gets its id and the others lose whatever an earlier badge left
    // there.
    for (size_t i = 0; i < BadgeParam::kAttrSlots; ++i) param.BaseAttrIDList[i] = i < attrs ? detail.BaseAttrIDList[i] : 0;
    const size_t skills = static_cast<size_t>(std::clamp<int32_t>(detail.SkillIDCnt, 0, static_cast<int32_t>(BadgeParam::kSkillSlots)));
    for (size_t i = 0; i < BadgeParam::kSkillSlots; ++i) param.SkillIDList[i] = i < skills ? detail.SkillIDList[i] : 0;
    param.IsLock = detail.IsLock != 0;
    param.FightValue = detail.FightVal;
}

void BadgeDataMgr::Init() {
    // A second run would add a second listener, and each function change would then refresh the
    // notes twice.
    if (m_inited) return;
    m_inited = true;
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(),
                           EventListener::Callable(nullptr, [this](const std::shared_ptr<FuncOpenTypeList>& list) {
                               // UpdateRedState does nothing while the badge function is closed,
                               // so the notes have to be worked out when it opens.
                               if (list && list->ContainsKey(kFuncBadge)) UpdateRedState();
                           }));
}

// Clears the data but leaves m_inited set: the listener outlives the logout, and the next Init
// must not add another.
void BadgeDataMgr::OnRoleLogout() {
    m_badgeNotifyData.clear();
    m_badgeInBagData.clear();
    m_badgeOtherPlayerNotifyData.clear();
    m_badgeRecastDict.clear();
    m_badgeQualityRecastCntDic.clear();
}

bool BadgeDataMgr::HoldsRoleData() const {
    return !m_badgeNotifyData.empty() || !m_badgeInBagData.empty() || !m_badgeOtherPlayerNotifyData.empty() ||
           !m_badgeRecastDict.empty() || !m_badgeQualityRecastCntDic.empty();
}

// Hero types start at 1. The check also keeps a negative type from turning into a huge number in
// the cast below. A type without a hero in the roster is skipped.
void BadgeDataMgr::RecomputeHero(int32_t heroType) const {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr || heroType < 1) return;
    if (HeroDataEntryPtr hero = roster->GetFightHeroDataByProfession(static_cast<uint32_t>(heroType))) hero->UpdateAttr();
}

// IsTotal of 1 replaces the stored worn, recast and count data; any other value changes just the
// entries the message names. Bag records are not touched in either case.
void BadgeDataMgr::UpdateBadgeData(const net::CSHuiZhangDataNotify& notify) {
    // Counts from the message are clamped before they bound a loop: -1 becomes 0, and a count
    // beyond the array becomes its length.
    const size_t uses = static_cast<size_t>(std::clamp<int32_t>(notify.HuiZhangUseCnt, 0, static_cast<int32_t>(notify.HuiZhangUseList.size())));
    const size_t recasts =
        static_cast<size_t>(std::clamp<int32_t>(notify.HuiZhangRecastCnt, 0, static_cast<int32_t>(notify.HuiZhangRecastList.size())));
    const size_t qualities =
        static_cast<size_t>(std::clamp<int32_t>(notify.HuiZhangQualityCnt, 0, static_cast<int32_t>(notify.HuiZhangQualityList.size())));
    if (notify.IsTotal == 1) {
        // Every hero type is recomputed: one that lost its badge must drop its attributes too.
        m_badgeNotifyData.clear();
        for (size_t i = 0; i < uses; ++i) {
            const net::CSHuiZhangEntry& e = notify.HuiZhangUseList[i];
            const net::CSHuiZhangDetail* detail = DetailOf(e.ItemData);
            if (detail == nullptr) continue;
            auto param = std::make_shared<BadgeParam>();
            CopyDataToBadgeParam(e.ItemData.ItemGID, *param, *detail);
            param->wearHeroType = e.HeroType;
            m_badgeNotifyData[e.HeroType] = std::move(param);
        }
        // Runs after the loop above, so that no hero is recomputed from a half-filled map.
        for (int32_t type = 1; type <= kMaxHeroType; ++type) RecomputeHero(type);
        m_badgeRecastDict.clear();
        for (size_t i = 0; i < recasts; ++i) {
            auto data = std::make_shared<BadgeRecastData>();
            FillRecast(*data, notify.HuiZhangRecastList[i]);
            // std::move is just a cast here, so data can still be read for the key; the pointer is
            // given up in the assignment itself.
            m_badgeRecastDict[data->ItemGid] = std::move(data);
        }
        m_badgeQualityRecastCntDic.clear();
        for (size_t i = 0; i < qualities; ++i)
            m_badgeQualityRecastCntDic[notify.HuiZhangQualityList[i].Quality] = notify.HuiZhangQualityList[i].RecastCnt;
    } else {
        for (size_t i = 0; i < uses; ++i) {
            const net::CSHuiZhangEntry& e = notify.HuiZhangUseList[i];
            // In a partial update, GID 0 says that this hero type now wears nothing. erase returns
            // how many entries it removed, so a type that wore nothing is not recomputed.
            if (e.ItemData.ItemGID == 0) {
                // A removed badge takes its attributes off the hero as well.
                if (m_badgeNotifyData.erase(e.HeroType) != 0) RecomputeHero(e.HeroType);
                continue;
            }
            const net::CSHuiZhangDetail* detail = DetailOf(e.ItemData);
            if (detail == nullptr) continue;
            // The detail check has to come first: operator[] creates a null entry, and leaving it
            // unfilled would break GetBadgeParamByItemGID and CheckBadgeIsWear, which dereference
            // stored records without a test.
            BadgeParamPtr& param = m_badgeNotifyData[e.HeroType];
            if (!param) param = std::make_shared<BadgeParam>();
            CopyDataToBadgeParam(e.ItemData.ItemGID, *param, *detail);
            param->wearHeroType = e.HeroType;
            RecomputeHero(param->wearHeroType);
        }
        for (size_t i = 0; i < recasts; ++i) {
            const net::CSHuiZhangRecastEntry& entry = notify.HuiZhangRecastList[i];
            BadgeRecastDataPtr& data = m_badgeRecastDict[entry.ItemGID];
            if (!data) data = std::make_shared<BadgeRecastData>();
            FillRecast(*data, entry);
        }
        // The received count replaces the stored one and is not added to it: 4 stored and 5
        // received gives 5.
        for (size_t i = 0; i < qualities; ++i)
            m_badgeQualityRecastCntDic[notify.HuiZhangQualityList[i].Quality] = notify.HuiZhangQualityList[i].RecastCnt;
    }
    // Comes after the maps are filled, since it compares the bag with the worn badges. The screens
    // are told last, so they read finished data.
    UpdateRedState();
    if (auto* e = GameEvent::Get<IBadgeUI>()) e->OnNotifyBadgeData();
}

// Returns before touching the map when the item has no badge detail, so no null record is left
// behind. wearHeroType 0 marks the record as not worn.
bool BadgeDataMgr::StoreBagRecord(const GoodsInfo& item) {
    const net::CSHuiZhangDetail* detail = item.ItemCSData().Detail.HuiZhangDetail.get();
    if (detail == nullptr) return false;
    BadgeParamPtr& param = m_badgeInBagData[item.ItemGID()];
    if (!param) param = std::make_shared<BadgeParam>();
    CopyDataToBadgeParam(item.ItemGID(), *param, *detail);
    param->wearHeroType = 0;
    return true;
}

void BadgeDataMgr::UpdateBagBadgeData(uint32_t itemGID) { UpdateBagBadgeData(std::vector<uint32_t>{itemGID}); }

void BadgeDataMgr::UpdateBagBadgeData(const std::vector<uint32_t>& itemGIDs) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    bool stored = false;
    for (uint32_t gid : itemGIDs) {
        GoodsInfoPtr item = player->GetItemDataByGID(gid);
        if (!item || GoodsInfo::IsNull(item.get())) {
            // The badge left the bag: its record goes with it.
            m_badgeInBagData.erase(gid);
            continue;
        }
        // The |= operator does not short-circuit, so each item is stored even after one has
        // succeeded. Writing stored || StoreBagRecord(...) would skip the rest of the batch.
        stored |= StoreBagRecord(*item);
    }
    if (stored) UpdateRedState();
}

// Replaces the previous player's records as a whole. The player's own heroes and red notes do not
// depend on them, so neither is recomputed.
void BadgeDataMgr::UpdateOtherPlayerBadgeData(const net::CSPublicHuiZhangData& data) {
    m_badgeOtherPlayerNotifyData.clear();
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(data.HuiZhangUseCnt, 0, static_cast<int32_t>(data.HuiZhangUseList.size())));
    for (size_t i = 0; i < n; ++i) {
        const net::CSHuiZhangEntry& e = data.HuiZhangUseList[i];
        const net::CSHuiZhangDetail* detail = DetailOf(e.ItemData);
        if (detail == nullptr) continue;
        auto param = std::make_shared<BadgeParam>();
        CopyDataToBadgeParam(e.ItemData.ItemGID, *param, *detail);
        param->wearHeroType = e.HeroType;
        m_badgeOtherPlayerNotifyData[e.HeroType] = std::move(param);
    }
}

BadgeParamPtr BadgeDataMgr::GetBadgeByHeroType(int32_t heroType) const {
    auto it = m_badgeNotifyData.find(heroType);
    return it == m_badgeNotifyData.end() ? nullptr : it->second;
}

BadgeParamPtr BadgeDataMgr::GetOtherPlayerBadgeByHeroType(int32_t heroType) const {
    auto it = m_badgeOtherPlayerNotifyData.find(heroType);
    return it == m_badgeOtherPlayerNotifyData.end() ? nullptr : it->second;
}

std::vector<BadgeParamPtr> BadgeDataMgr::GetAllWearBadge() const {
    std::vector<BadgeParamPtr> list;
    for (const auto& [type, param] : m_badgeNotifyData) list.push_back(param);
    return list;
}

// Worn records are searched first because a badge may also have a bag record, and that one says
// wearHeroType 0. The last resort stores a new bag record, which is why this getter is not const.
BadgeParamPtr BadgeDataMgr::GetBadgeParamByItemGID(uint32_t itemGID) {
    for (const auto& [type, param] : m_badgeNotifyData)
        if (param->ItemGID == itemGID) return param;
    if (auto it = m_badgeInBagData.find(itemGID); it != m_badgeInBagData.end()) return it->second;
    // A complete bag update makes no records: the bag item itself gives one.
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    GoodsInfoPtr item = player && itemGID != 0 ? player->GetItemDataByGID(itemGID) : nullptr;
    if (!item || GoodsInfo::IsNull(item.get()) || !StoreBagRecord(*item)) return nullptr;
    return m_badgeInBagData[itemGID];
}

// Builds a new record on each call and does not store it. Besides the badge id, its fields keep
// their defaults, so it describes a kind of badge and not an owned one.
BadgeParamPtr BadgeDataMgr::GetBadgeParamByItemID(int32_t itemID) const {
    const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(itemID);
    if (row == nullptr) return nullptr;
    auto param = std::make_shared<BadgeParam>();
    param->BadgeID = row->HuiZhangID;
    return param;
}

BadgeRecastDataPtr BadgeDataMgr::GetBadgeRecastData(uint32_t itemGid) const {
    auto it = m_badgeRecastDict.find(itemGid);
    return it == m_badgeRecastDict.end() ? nullptr : it->second;
}

// The event is sent even when there was no entry to erase.
void BadgeDataMgr::DeleteRecastData(uint32_t itemGid) {
    m_badgeRecastDict.erase(itemGid);
    if (auto* e = GameEvent::Get<IBadgeUI>()) e->OnNotifyBadgeData();
}

// Leaves out worn badges by GID, so the red note check below compares spare badges alone.
std::vector<GoodsInfoPtr> BadgeDataMgr::GetAllBagBadge() const {
    std::vector<GoodsInfoPtr> list;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return list;
    for (GoodsInfoPtr& item : player->GetItemListByGoodsType(kGoodsTypeBadge))
        if (!CheckBadgeIsWear(item->ItemGID())) list.push_back(std::move(item));
    return list;
}

// The map is keyed by hero type, so finding a GID takes a walk over the worn badges.
bool BadgeDataMgr::CheckBadgeIsWear(uint32_t itemGID) const {
    return std::any_of(m_badgeNotifyData.begin(), m_badgeNotifyData.end(), [itemGID](const auto& e) { return e.second->ItemGID == itemGID; });
}

// A quality with no entry has a count of 0, and asking for it adds none to the map.
int32_t BadgeDataMgr::GetBadgeRecastCnt(int32_t quality) const {
    auto it = m_badgeQualityRecastCntDic.find(quality);
    return it == m_badgeQualityRecastCntDic.end() ? 0 : it->second;
}

void BadgeDataMgr::UpdateRedState() {
    // While the function is closed the notes stay as they are; they are not switched off.
    if (!BadgeFuncOpen()) return;
    const std::vector<GoodsInfoPtr> bag = GetAllBagBadge();
    std::shared_ptr<RedNoteBaseItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedEquip);
    if (!root) return;
    for (int32_t type = 1; type <= kMaxHeroType; ++type) {
        // The path runs from RedEquip to the hero type to the badge node, so each type has a note
        // of its own.
        std::shared_ptr<RedNoteDynamicItem> node =
            root->GetDynamicChild(static_cast<uint64_t>(type), "RedNoteDynamicItem")->GetDynamicChild(kRedBadge, "RedNoteDynamicItem");
        bool on = false;
        if (BadgeParamPtr worn = GetBadgeByHeroType(type)) {
            const int32_t wornQuality = BadgeQuality(worn->BadgeID);
            // Lit only for a strictly better badge. With quality 3 worn, a bag holding 3 and 4
            // lights the note, while one holding 2 and 3 does not.
            on = std::any_of(bag.begin(), bag.end(), [wornQuality](const GoodsInfoPtr& item) {
                // The item's id serves directly as the badge id in the config table, as it does in
                // GetBadgeParamByItemID.
                const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(static_cast<int32_t>(item->ItemID()));
                return row != nullptr && row->Quality > wornQuality;
            });
        } else {
            // With nothing worn, any spare badge is reason enough, whatever its quality.
            on = !bag.empty();
        }
        // Own note only: widgets bound to the node keep their subscription.
        node->SelfNote(on);
    }
}

}  // namespace KyvGame
