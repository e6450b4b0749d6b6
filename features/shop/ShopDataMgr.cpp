/*
 * Holds the shop state the server sends and answers the shop's questions about it. Login and
 * function-open changes send requests; the Update and Hand methods take the server's messages,
 * copy them into tables keyed by goods, shop, currency or item, and several then raise a shop
 * event. The queries read those tables and return null or a default when nothing is held. Many of
 * them hand out pointers into the tables, which a later update or a logout can end, so callers
 * should look the data up again after an event. Logout empties the role's data.
 */
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"

#include <algorithm>

#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Param.h"
#include "config/schema/Shop.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// The GoodType values that UpdateGoodsInfo sorts into display tables or passes on. An entry with
// another value is kept in m_svrGoodsInfo alone.
constexpr uint8_t kGoodDiamond = 1;
constexpr uint8_t kGoodTargetGift = 5;
constexpr uint8_t kGoodGiftBag = 6;
constexpr uint8_t kGoodPrivilegeCard = 8;

// Makes a separate record that the caller owns, so the table entry does not depend on how long the
// received message lives.
template <class T>
std::unique_ptr<T> CopyOf(const T& record) {
    auto copy = std::make_unique<T>();
    record.CopyTo(*copy);
    return copy;
}

}  // namespace

// ---- display records

void GiftBagData::Copy(const net::CSGoodsInfoEntry& entry) {
    GoodsID = entry.GoodsID;
    SortVal = entry.SortID;
    Name = entry.Name;
    Desc = entry.Desc;
    Price = entry.Price;
    // GreatValue and DiscountRate are both taken from the one server field, so they are equal
    // after this copy.
    GreatValue = entry.DiscountRate;
    // Fills the list the object already owns instead of swapping it, so BootyList must exist and
    // its address stays the same.
    entry.BootyList.CopyTo(*BootyList);
    DailyLimitNum = entry.DailyLimitNum;
    HisLimitNum = entry.HisLimitNum;
    UnlockChapter = entry.ChapterLimit;
    BGIconName = entry.BG;
    ShowPrice1 = entry.ShowPrice1;
    ShowPrice2 = entry.ShowPrice2;
    DiscountRate = entry.DiscountRate;
    // Param2 depends on the goods type: here it is a sorting id, while DiamondGoodsData reads it
    // as the extra diamonds of the first purchase.
    SortingID = entry.Param2;
}

void GiftBagData::Copy(const GiftBagData& other) {
    // Without this, BootyList would be copied onto itself.
    if (&other == this) return;
    GoodsID = other.GoodsID;
    SortVal = other.SortVal;
    Name = other.Name;
    Desc = other.Desc;
    Price = other.Price;
    GreatValue = other.GreatValue;
    other.BootyList->CopyTo(*BootyList);
    DailyLimitNum = other.DailyLimitNum;
    HisLimitNum = other.HisLimitNum;
    UnlockChapter = other.UnlockChapter;
    BGIconName = other.BGIconName;
    ShowPrice1 = other.ShowPrice1;
    ShowPrice2 = other.ShowPrice2;
    DiscountRate = other.DiscountRate;
    SortingID = other.SortingID;
}

void DiamondGoodsData::Copy(const net::CSGoodsInfoEntry& entry) {
    GoodsID = entry.GoodsID;
    SortVal = entry.SortID;
    Name = entry.Name;
    Price = entry.Price;
    FirstTimeDesc = entry.FirstTimeDesc;
    IconName = entry.Icon;
    DiamondNum = entry.Param1;
    FirstTimeExtraDiamond = entry.Param2;
    ShowPrice1 = entry.ShowPrice1;
    ShowPrice2 = entry.ShowPrice2;
}

// Leaves m_buyedCnt alone, so the offer's terms and the purchase counts can arrive in either
// order.
void QuickBuyItemData::UpdateItemData(const net::CSQuickBuyConfigEntry& entry) {
    m_itemID = entry.ItemID;
    m_limitCnt = entry.limitCnt;
    m_requiredLevel = entry.RequiredLevel;
    m_requiredDifficult = entry.RequiredDifficult;
    m_requiredChapter = entry.RequiredChapter;
    m_currencyType = entry.CurrencyType;
    m_currencyNum = entry.CurrencyNum;
}

// Cuts a wanted amount to what the limit still allows: with a limit of 5 and 3 bought, asking for
// 4 gives 2. A limit of 0 means unlimited.
uint32_t QuickBuyItemData::GetCanBuyCnt(uint32_t buyCnt) const {
    if (m_limitCnt == 0) return buyCnt;
    // The comparison has to come before the subtraction. The counts are unsigned, and a bought
    // count above the limit would otherwise wrap to a huge allowance.
    if (m_buyedCnt < m_limitCnt) return std::min(buyCnt, m_limitCnt - m_buyedCnt);
    return 0;
}

// ---- module

ShopDataMgr::ShopDataMgr() : m_srvChargeData(std::make_unique<net::CSChargeDataRes>()) {}

void ShopDataMgr::Init() {
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &ShopDataMgr::OnFuncOpenDataChange);
}

// The list of changed functions is not looked at; the items of the open shops are simply requested
// again, which picks up a shop that has just opened.
void ShopDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>&) { GetShopItemReq(); }

void ShopDataMgr::OnLoginData() {
    ReqUpdateGoodsInfoFromSrv();
    GetShopItemReq();
}

void ShopDataMgr::ReqUpdateGoodsInfoFromSrv() { ShopNetMgr::Instance().QueryGoodsInfoReq(); }

// Two gates apply: the main shop function must be open, and then the function of the single shop
// type. A closed type is skipped without stopping the loop, and the next function-open change
// tries it again.
void ShopDataMgr::GetShopItemReq() {
    if (!ShopFuncOpen(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_MAIN_SHOP))) return;
    ShopConfigMgr& cfg = ShopConfigMgr::Instance();
    for (const ResDef::ShopTypeConfig* row : cfg.GetShopAllType()) {
        const ResDef::ShopTypeConfig* found = row ? cfg.GetShopTypeConfig(row->ShopType) : nullptr;
        if (found != nullptr && ShopFuncOpen(found->FuncID)) ShopNetMgr::Instance().GetShopItemReq(row->ShopType);
    }
}

// Drops the role's data without raising an event. Quick-buy offers stay with their bought counts
// set to 0, and the target-gift records and NextRefreshShopChipTime also stay; ResetForTests
// clears those as well.
void ShopDataMgr::OnRoleLogout() {
    m_svrGoodsInfo.clear();
    m_goodsOrder.clear();
    // A fresh empty record, not null, because GetChargeDataEntry reads through this pointer
    // without a check.
    m_srvChargeData = std::make_unique<net::CSChargeDataRes>();
    m_srvShopItemDatas.clear();
    m_disGiftBagDatas.clear();
    m_disDiamondGoodsDatas.clear();
    m_diamondOrder.clear();
    m_refreshNumDataDic.clear();
    m_dicLadderPriceCfg.clear();
    m_dicMaxNum.clear();
    m_dictSvrBootyCfg.clear();
    m_chargeReturn = false;
    // Role data the next role must not see.
    ClearQuickBuyData();
    m_shopCurrencyDic.clear();
}

void ShopDataMgr::ResetForTests() {
    OnRoleLogout();
    m_listTargetGiftGoodsDatas.clear();
    m_quickBuyItemDataDic.clear();
    NextRefreshShopChipTime = 0;
}

// Tells whether role data is still held; after OnRoleLogout it is false.
bool ShopDataMgr::HoldsRoleData() const {
    if (!m_svrGoodsInfo.empty() || m_srvChargeData->DataNum != 0 || !m_srvShopItemDatas.empty() ||
        !m_refreshNumDataDic.empty() || !m_dicLadderPriceCfg.empty() || !m_dictSvrBootyCfg.empty() || m_chargeReturn ||
        !m_shopCurrencyDic.empty())
        return true;
    // Offers outlive a logout, so their presence proves nothing; a bought count other than 0 does.
    return std::any_of(m_quickBuyItemDataDic.begin(), m_quickBuyItemDataDic.end(),
                       [](const auto& kv) { return kv.second.m_buyedCnt != 0; });
}

// Takes either the full goods list or a partial one. With IsAll at 1 the old tables are emptied
// first, which ends the pointers handed out earlier. Otherwise entries are merged by GoodsID, and
// goods the message does not name stay as they were.
void ShopDataMgr::UpdateGoodsInfo(const net::CSQueryGoodsInfoRes& res) {
    if (res.IsAll == 1) {
        m_disGiftBagDatas.clear();
        m_disDiamondGoodsDatas.clear();
        m_diamondOrder.clear();
        m_svrGoodsInfo.clear();
        m_goodsOrder.clear();
        m_listTargetGiftGoodsDatas.clear();
    }
    // The sent count is capped by the list's real size, so a count that is too large cannot read
    // past the end.
    const size_t count = std::min<size_t>(res.GoodsCount, res.GoodsList.size());
    for (size_t i = 0; i < count; ++i) {
        const net::CSGoodsInfoEntry& entry = res.GoodsList[i];
        // The lookup creates an empty slot for a new id, and that is how a new entry is told from
        // a known one. An id enters m_goodsOrder once, when first seen, so an update does not move
        // it.
        std::unique_ptr<net::CSGoodsInfoEntry>& held = m_svrGoodsInfo[entry.GoodsID];
        if (!held) {
            held = std::make_unique<net::CSGoodsInfoEntry>();
            m_goodsOrder.push_back(entry.GoodsID);
        }
        entry.CopyTo(*held);
        switch (entry.GoodType) {
            case kGoodDiamond: {
                std::unique_ptr<DiamondGoodsData>& pack = m_disDiamondGoodsDatas[entry.GoodsID];
                if (pack) {
                    // Updating in place keeps pointers from GetCurDiamondGoodsDatas valid across a
                    // partial update.
                    pack->Copy(entry);
                } else {
                    pack = std::make_unique<DiamondGoodsData>(entry);
                    m_diamondOrder.push_back(entry.GoodsID);
                }
                break;
            }
            // Target gifts get a new object on each update, so a pointer from
            // GetTargetGiftBagDatas does not survive even a partial one.
            case kGoodTargetGift: m_listTargetGiftGoodsDatas[entry.GoodsID] = std::make_unique<GiftBagData>(entry); break;
            case kGoodGiftBag: {
                std::unique_ptr<GiftBagData>& bag = m_disGiftBagDatas[entry.GoodsID];
                if (bag) {
                    bag->Copy(entry);
                } else {
                    bag = std::make_unique<GiftBagData>(entry);
                }
                break;
            }
            case kGoodPrivilegeCard:
                if (ShopHooks::HandPrivilegeCardShopData) ShopHooks::HandPrivilegeCardShopData(entry);
                break;
            default: break;
        }
    }
    // Raised once after the loop, so listeners find the whole message applied.
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnShopDataChange();
}

// Keeps one answer per ShopType. The held object is replaced, not edited, so code that still has
// the older shared pointer goes on reading a consistent old answer.
void ShopDataMgr::UpdateShopItemData(const net::CSGetShopItemRes& res) {
    auto copy = std::make_shared<net::CSGetShopItemRes>();
    res.CopyTo(*copy);
    auto it = std::find_if(m_srvShopItemDatas.begin(), m_srvShopItemDatas.end(),
                           [&](const auto& held) { return held->ShopType == res.ShopType; });
    if (it != m_srvShopItemDatas.end()) {
        *it = copy;
    } else {
        m_srvShopItemDatas.push_back(copy);
    }
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnShopItemChange(copy);
}

void ShopDataMgr::UpdateChargeData(const net::CSChargeDataRes& res) {
    // The whole record is replaced, so entry pointers from GetChargeDataEntry end here.
    m_srvChargeData = CopyOf(res);
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnChargeDataChange();
}

void ShopDataMgr::ShopRefreshItemNumNotify(const net::CSShopRefreshItemNumNotify& notify) {
    // The latest notice for a shop type replaces the one before. No event is raised, so readers
    // have to ask.
    m_refreshNumDataDic[notify.ShopType] = CopyOf(notify);
}

void ShopDataMgr::HandShopGoldDatas(const net::CSNotifyGoldShopData& data) {
    NextRefreshShopChipTime = static_cast<int32_t>(data.NextRefreshTime);
    // The count is signed. Raising a negative one to 0 before the cast matters, since -1 as size_t
    // would pass for a huge count and the whole list would be read.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(data.ShopItemCount, 0)), data.ShopItemList.size());
    for (size_t i = 0; i < count; ++i) {
        const net::CsGoldShopItemData& item = data.ShopItemList[i];
        // The message does not name the currency; it comes from the config row of the item, so an
        // item without a row cannot be filed and is skipped.
        const ResDef::ShopGoldConfig* cfg = ShopConfigMgr::Instance().GetShopConfig(static_cast<int32_t>(item.GoldID));
        if (cfg == nullptr) continue;
        std::vector<std::unique_ptr<net::CsGoldShopItemData>>& list = m_shopCurrencyDic[cfg->ShopCurrencyType];
        // Items are matched by GoldID and updated in place. Those the message leaves out are not
        // removed.
        auto held = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h->GoldID == item.GoldID; });
        if (held != list.end()) {
            item.CopyTo(**held);
        } else {
            list.push_back(CopyOf(item));
        }
    }
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnNotifyShopCurrency();
}

void ShopDataMgr::UpdateQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify) {
    const size_t count = std::min<size_t>(notify.CfgNum, notify.ConfigList.size());
    // Creates the offer on first sight and otherwise renews its terms, keeping the bought count.
    for (size_t i = 0; i < count; ++i) m_quickBuyItemDataDic[notify.ConfigList[i].ItemID].UpdateItemData(notify.ConfigList[i]);
}

void ShopDataMgr::ClearQuickBuyData() {
    for (auto& [id, offer] : m_quickBuyItemDataDic) offer.UpdateBuyedCnt(0);
}

// The message is the full set of purchases, so the counts go to 0 first; an item it no longer
// lists would otherwise keep its old count.
void ShopDataMgr::UpdateQuickBuyData(const net::CSQuickBuyData& data) {
    ClearQuickBuyData();
    const size_t count = std::min<size_t>(data.Num, data.BuyedItemList.size());
    for (size_t i = 0; i < count; ++i) {
        // May create an offer whose terms have not come yet; UpdateQuickBuyCfg fills them in later
        // without touching the count.
        QuickBuyItemData& offer = m_quickBuyItemDataDic[data.BuyedItemList[i].ItemID];
        offer.UpdateBuyedCnt(data.BuyedItemList[i].BuyedCnt);
    }
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnQuickShopBuyItemChange();
}

// Replaces the whole ladder table and notes the highest Num of each PriceID, which
// GetLadderPriceCfg needs for its cap. Null leaves the old table in place.
void ShopDataMgr::UpdateLadderPriceConfig(const net::CSNotifyLadderPriceConfig* msg) {
    if (msg == nullptr) return;
    std::unique_ptr<net::CSNotifyLadderPriceConfig> copy = CopyOf(*msg);
    m_dicLadderPriceCfg.clear();
    m_dicMaxNum.clear();
    const size_t count = std::min<size_t>(copy->Cnt, copy->List.size());
    for (size_t i = 0; i < count; ++i) {
        const net::CSLadderPriceCfgEntry& entry = copy->List[i];
        // The first entry sets the maximum and later ones can only raise it, so the order in the
        // message does not matter: 1, 5, 3 ends at 5.
        auto [it, added] = m_dicMaxNum.try_emplace(entry.PriceID, entry.Num);
        if (!added) it->second = std::max(it->second, entry.Num);
        m_dicLadderPriceCfg[MakeLadderPriceConfigKey(entry.PriceID, entry.Num)] = CopyOf(entry);
    }
}

// Files the answer under the BootyID of its first entry, so that is the id to look it up by. The
// message is shared, not copied, and must not be changed afterwards. The count check comes first
// because an empty answer has no usable first entry.
void ShopDataMgr::UpdateSvrBootyCfgEntry(const std::shared_ptr<net::CSGetBootyCfgRes>& res) {
    if (!res || res->BootyCfgCnt == 0) return;
    m_dictSvrBootyCfg[static_cast<uint32_t>(res->BootyConfigList[0].BootyID)] = res;
}

// ---- queries

const net::CSGoodsInfoEntry* ShopDataMgr::GetGoodInfo(uint32_t goodsId) const {
    auto it = m_svrGoodsInfo.find(goodsId);
    return it == m_svrGoodsInfo.end() ? nullptr : it->second.get();
}

std::shared_ptr<net::CSGetShopItemRes> ShopDataMgr::GetShopItemDataByShoptype(int32_t shopType) const {
    // Shop types are held as one byte, so the argument has to lie between 0 and 255 to match what
    // it names.
    const uint8_t type = static_cast<uint8_t>(shopType);
    for (const auto& held : m_srvShopItemDatas)
        if (held->ShopType == type) return held;
    return nullptr;
}

const net::CSShopRefreshItemNumNotify* ShopDataMgr::GetRefreshItemNum(int32_t shopType) const {
    auto it = m_refreshNumDataDic.find(static_cast<uint8_t>(shopType));
    return it == m_refreshNumDataDic.end() ? nullptr : it->second.get();
}

// Starts from first-seen order and sorts by SortVal. As the sort is stable, packs with the same
// SortVal keep that order and do not change places between calls.
std::vector<DiamondGoodsData*> ShopDataMgr::GetCurDiamondGoodsDatas() const {
    std::vector<DiamondGoodsData*> list;
    for (uint32_t id : m_diamondOrder)
        if (auto it = m_disDiamondGoodsDatas.find(id); it != m_disDiamondGoodsDatas.end()) list.push_back(it->second.get());
    std::stable_sort(list.begin(), list.end(), [](const DiamondGoodsData* a, const DiamondGoodsData* b) { return a->SortVal < b->SortVal; });
    return list;
}

const GiftBagData* ShopDataMgr::GetTargetGiftBagDatas(uint32_t goodsId) const {
    auto it = m_listTargetGiftGoodsDatas.find(goodsId);
    return it == m_listTargetGiftGoodsDatas.end() ? nullptr : it->second.get();
}

const GiftBagData* ShopDataMgr::GetGiftBagData(uint32_t goodsId) const {
    auto it = m_disGiftBagDatas.find(goodsId);
    return it == m_disGiftBagDatas.end() ? nullptr : it->second.get();
}

// Picks the dearest pack, preferring packs never bought before. The first new pack takes over
// whatever was chosen, and bought packs are ignored from then on. With prices 6 bought, 30 new, 68
// bought, 30 new, the index goes 0, 1, stays 1, then 3. An empty list gives -1.
int32_t ShopDataMgr::GetRecommendIndex(const std::vector<DiamondGoodsData*>& list) const {
    int32_t index = -1;
    int32_t price = 0;
    bool newSeen = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const DiamondGoodsData* pack = list[i];
        const bool isNew = IsFirstBuy(static_cast<int32_t>(pack->GoodsID));
        if (isNew && !newSeen) {
            newSeen = true;
            index = static_cast<int32_t>(i);
            price = pack->Price;
            continue;
        }
        if (newSeen && !isNew) continue;
        // Equal prices go to the later pack.
        if (pack->Price >= price) {
            index = static_cast<int32_t>(i);
            price = pack->Price;
        }
    }
    return index;
}

const net::CSChargeDataEntry* ShopDataMgr::GetChargeDataEntry(int32_t goodId) const {
    // DataNum is signed, so it is raised to 0 before the cast and then capped by the list size.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(m_srvChargeData->DataNum, 0)),
                                          m_srvChargeData->ChargeData.size());
    for (size_t i = 0; i < count; ++i)
        if (m_srvChargeData->ChargeData[i].GoodID == goodId) return &m_srvChargeData->ChargeData[i];
    return nullptr;
}

bool ShopDataMgr::IsFirstBuy(int32_t goodId) const {
    const net::CSChargeDataEntry* entry = GetChargeDataEntry(goodId);
    // Goods without a charge record count as never bought.
    return entry == nullptr || entry->BuyNum == 0;
}

// A limitNum of 0 means no limit, and goods without a record are not limited. With a limit of 3
// the third purchase today makes this true. The count falls back only when new charge data
// arrives, since nothing here watches the date.
bool ShopDataMgr::IsDailyLimit(int32_t goodId, int32_t limitNum) const {
    const net::CSChargeDataEntry* entry = limitNum == 0 ? nullptr : GetChargeDataEntry(goodId);
    return entry != nullptr && entry->TodayBuyNum >= limitNum;
}

// Works like IsDailyLimit but on the total number of purchases.
bool ShopDataMgr::IsHisLimit(int32_t goodId, int32_t limitNum) const {
    const net::CSChargeDataEntry* entry = limitNum == 0 ? nullptr : GetChargeDataEntry(goodId);
    return entry != nullptr && entry->BuyNum >= limitNum;
}

// Returns the match that was received first, not the one with the lowest SortID.
const net::CSGoodsInfoEntry* ShopDataMgr::FirstOfGoodType(int goodType) const {
    for (uint32_t id : m_goodsOrder) {
        const net::CSGoodsInfoEntry* entry = GetGoodInfo(id);
        if (entry != nullptr && entry->GoodType == goodType) return entry;
    }
    return nullptr;
}

const std::vector<std::unique_ptr<net::CsGoldShopItemData>>* ShopDataMgr::GetGoldShopItemDatas(int32_t currencyType) const {
    auto it = m_shopCurrencyDic.find(currencyType);
    return it == m_shopCurrencyDic.end() ? nullptr : &it->second;
}

const net::CsGoldShopItemData* ShopDataMgr::GetGoldShopItemData(int32_t currencyType, uint32_t goldId) const {
    const auto* list = GetGoldShopItemDatas(currencyType);
    if (list == nullptr) return nullptr;
    for (const auto& item : *list)
        if (item->GoldID == goldId) return item.get();
    return nullptr;
}

// Looks up without creating, so asking about an unknown item does not add an empty offer to the
// table.
QuickBuyItemData* ShopDataMgr::GetQuickBuyItemData(uint32_t itemId) {
    auto it = m_quickBuyItemDataDic.find(itemId);
    return it == m_quickBuyItemDataDic.end() ? nullptr : &it->second;
}

const net::CSLadderPriceCfgEntry* ShopDataMgr::GetLadderPriceCfg(int32_t id, int32_t num) const {
    // A purchase number past the end of the ladder pays the last step: with steps up to 5, asking
    // for 8 reads step 5. A gap below the maximum is not bridged and gives null.
    if (auto max = m_dicMaxNum.find(id); max != m_dicMaxNum.end() && max->second < num) num = max->second;
    auto it = m_dicLadderPriceCfg.find(MakeLadderPriceConfigKey(id, num));
    return it == m_dicLadderPriceCfg.end() ? nullptr : it->second.get();
}

std::shared_ptr<net::CSGetBootyCfgRes> ShopDataMgr::GetSvrBootyCfgEntryList(uint32_t bootyId) const {
    auto it = m_dictSvrBootyCfg.find(bootyId);
    return it == m_dictSvrBootyCfg.end() ? nullptr : it->second;
}

// Tells whether a valid target gift was reached after the player's last click, looking at either
// main-sale types or the others, as mainSale says. Without the entries hook or the validity hook
// nothing turns red.
bool ShopDataMgr::TargetGiftRed(int64_t clickTime, bool mainSale) const {
    const int64_t now = TimeUtil::GetServerSeconds();
    const int64_t maxReach = ShopHooks::GetMaxReachTime ? ShopHooks::GetMaxReachTime() : 0;
    // If even the newest reach time is not after the click, no entry can be, so the list need not
    // be walked.
    if (clickTime >= maxReach || !ShopHooks::GetTargetGiftEntries) return false;
    for (const net::CSTargetGiftEntry* entry : ShopHooks::GetTargetGiftEntries()) {
        if (entry == nullptr) continue;
        const bool mainType = ShopHooks::IsMainShopTargetGiftType && ShopHooks::IsMainShopTargetGiftType(entry->Type);
        // A gift reached in the very second of the click counts as seen: with a click at 100, a
        // reach time of 100 is skipped and 101 goes on. Without the type hook, entries belong to
        // the side that is not main sale.
        if (mainType != mainSale || static_cast<int64_t>(entry->ReachTime) <= clickTime) continue;
        if (ShopHooks::CheckTargetGiftValid && ShopHooks::CheckTargetGiftValid(*entry, now)) return true;
    }
    return false;
}

// The two red points read their click times from different save records, so looking at one place
// does not clear the mark on the other.
bool ShopDataMgr::CheckMainSaleTargetGiftRed() const {
    return TargetGiftRed(ClientSaveData::Instance().GetSaveData<ShopSaveData>().MaxClickTime, true);
}

bool ShopDataMgr::CheckShopPageTargetGiftRed() const {
    return TargetGiftRed(ClientSaveData::Instance().GetSaveData<ShopGiftSaveData>().MaxClickTime, false);
}

}  // namespace KyvGame
