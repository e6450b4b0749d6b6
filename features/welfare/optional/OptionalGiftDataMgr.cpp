/*
 * Stores the optional gift packs by bag id and tells the UI when they change. Both kinds of push
 * copy their records, find or create the pack through GetOrAdd and hand it the copy, which the
 * pack keeps whole and also indexes by box id and booty id. Either kind may arrive first, so code
 * that needs both tests HasBothRecords. Lookups return raw pointers still owned here; a later push
 * can replace their targets, so fetch them again after UpdateOptionalGift.
 */
#include "features/welfare/optional/OptionalGiftDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"

namespace KyvGame {

namespace {

// A wire count bounded by its array.
template <class N, class A>
size_t Bounded(N count, const A& array) {
    // The sign is tested before the cast, since -1 as size_t would be huge and would pass as the
    // full array size. A count of 9 on an array of 5 gives 5.
    return count <= 0 ? 0 : std::min(static_cast<size_t>(count), array.size());
}

template <class M>
auto* FindIn(const M& m, uint32_t key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second.get();
}

void RaiseOptionalGiftChange() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateOptionalGift();
}

}  // namespace

void OptionalGiftData::AnalysisCustomBagDataEntry(std::unique_ptr<net::CSCustomBagDataEntry> entry) {
    if (!entry) return;
    CustomBagDataEntry = std::move(entry);
    const net::CSCustomBagDataEntry& def = *CustomBagDataEntry;
    GiftId = def.BagID;
    for (size_t i = 0; i < Bounded(def.ItemBoxCnt, def.ItemBoxList); ++i) {
        const net::CSItemBoxEntry& box = def.ItemBoxList[i];
        // operator[] leaves a null slot for a new id, so the first-seen test has to run before
        // CopyTo fills it. Boxes 10, 11, 12 give the choice slots 11 and 12: the position decides,
        // not the id.
        auto& slot = m_itemBoxDic[box.ItemBoxID];
        // Box 0 is the fixed part; a box id seen before does not make a second slot.
        if (!slot && i >= 1) SelectItemBoxList.push_back(box.ItemBoxID);
        box.CopyTo(slot);
        for (size_t j = 0; j < Bounded(box.BootyCnt, box.BootyData); ++j) {
            const net::CSItemContentEntry& c = box.BootyData[j];
            // Skipped before the map is touched, so no null entry appears; an award stored earlier
            // for this id stays.
            if (c.BootyList.AwardItemCnt <= 0) continue;
            c.BootyList.AwardItem[0].CopyTo(m_itemBoxBootyAwardDic[c.BootyID]);
        }
    }
}

void OptionalGiftData::AnalysisBuyDataEntry(std::unique_ptr<net::CSBuyDataEntry> entry) {
    if (!entry) return;
    BuyDataEntry = std::move(entry);
    const net::CSBuyDataEntry& buy = *BuyDataEntry;
    // A box absent from the new state then reads as not chosen. This also frees what GetOptBoxData
    // returned before.
    m_itemOptBoxDataDic.clear();
    for (size_t i = 0; i < Bounded(buy.OptBoxCnt, buy.OptBoxData); ++i)
        buy.OptBoxData[i].CopyTo(m_itemOptBoxDataDic[buy.OptBoxData[i].ItemBoxID]);
    GiftId = buy.BagID;
}

const net::CSItemBoxEntry* OptionalGiftData::GetItemBoxEntry(uint32_t itemBoxID) const { return FindIn(m_itemBoxDic, itemBoxID); }

const net::CSBootyAwardItem* OptionalGiftData::GetAwardItem(uint32_t bootyID) const { return FindIn(m_itemBoxBootyAwardDic, bootyID); }

const net::CSCustomBagBootyEntry* OptionalGiftData::GetOptBoxData(uint32_t itemBoxID) const { return FindIn(m_itemOptBoxDataDic, itemBoxID); }

void OptionalGiftDataMgr::OnRoleLogout() {
    // Both go together: GetOrAdd lists an id only when its map slot is empty, so packs left in the
    // map would not be listed again.
    m_optionalGiftDatas.clear();
    m_optionalGiftBagIdList.clear();
}

OptionalGiftData& OptionalGiftDataMgr::GetOrAdd(uint32_t bagId) {
    auto& slot = m_optionalGiftDatas[bagId];
    if (!slot) {
        slot = std::make_unique<OptionalGiftData>();
        m_optionalGiftBagIdList.push_back(bagId);
    }
    return *slot;
}

void OptionalGiftDataMgr::UpdateOptionalCfg(const net::CSNotifyCustomBagConfig& cfgs) {
    for (size_t i = 0; i < Bounded(cfgs.BagCnt, cfgs.BagData); ++i) {
        std::unique_ptr<net::CSCustomBagDataEntry> copy;
        cfgs.BagData[i].CopyTo(copy);
        GetOrAdd(cfgs.BagData[i].BagID).AnalysisCustomBagDataEntry(std::move(copy));
    }
    RaiseOptionalGiftChange();
}

void OptionalGiftDataMgr::UpdateOptionalData(const net::CSCustomBagDataRes& datas) {
    for (size_t i = 0; i < Bounded(datas.BuyBagCnt, datas.BuyBagData); ++i) {
        std::unique_ptr<net::CSBuyDataEntry> copy;
        datas.BuyBagData[i].CopyTo(copy);
        GetOrAdd(datas.BuyBagData[i].BagID).AnalysisBuyDataEntry(std::move(copy));
    }
    RaiseOptionalGiftChange();
}

OptionalGiftData* OptionalGiftDataMgr::GetOptionalGiftDataByGiftId(uint32_t giftId) const { return FindIn(m_optionalGiftDatas, giftId); }

bool OptionalGiftDataMgr::GetRedPoint() const {
    for (const auto& [id, pack] : m_optionalGiftDatas) {
        if (!pack->HasBothRecords()) continue;
        if (pack->BuyDataEntry->BuyCnt >= pack->CustomBagDataEntry->LimitBuyCnt) return true;
    }
    return false;
}

}  // namespace KyvGame
