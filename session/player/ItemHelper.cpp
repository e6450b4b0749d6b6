/*
 * Merges award lists and booty rows into one entry per key, and answers whether the hero bag has
 * room for what a box or an attachment holds. Award lists go through one routine that fills a
 * result list and an index from key to position. Booty rows are copied before their counts are
 * added, because the rows belong to the config table. Both room checks start from the same free
 * slot count and refuse when it is unknown.
 */
#include "session/player/ItemHelper.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/util/NumericCast.h"
#include "protocol/schema/Constants.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame {

namespace {

// Bounds both the entries read from a source list and the entries written to a merged one.
constexpr int32_t kMaxAwards = net::netMacros::CS_MAX_BOOTY_AWARD_LIST_COUNT;
constexpr int32_t kBootyItemTypeHero = 5;

// The count comes with the record, so it is clamped before it is used to index the fixed array: -4
// reads nothing, 40 reads 32 entries.
size_t EntryCount(const net::CSBootyAwardList& list) {
    return static_cast<size_t>(std::clamp(list.AwardItemCnt, 0, kMaxAwards));
}

// For these function values the first function parameter is read as a booty id.
bool IsBoxFunc(uint8_t func) { return func == 2 || func == 4 || func == 8; }

// Config rows have no copy of their own.
void CopyBootyRow(const ResDef::BootyConfig& from, ResDef::BootyConfig& to) {
    // A field added to the config row has to be added here too, or merged rows carry its default
    // value.
    to.BootyID = from.BootyID;
    to.BootyType = from.BootyType;
    to.AwardCnt = from.AwardCnt;
    to.RandParam = from.RandParam;
    to.MinLevel = from.MinLevel;
    to.MaxLevel = from.MaxLevel;
    to.ItemType = from.ItemType;
    to.ItemID = from.ItemID;
    to.ItemCnt = from.ItemCnt;
    to.ItemParam = from.ItemParam;
    to.BootyQuality = from.BootyQuality;
}

}  // namespace

bool ItemHelper::IsCurrencyItemType(int32_t type) {
    return std::find(CurrencyItemTypes.begin(), CurrencyItemTypes.end(), type) != CurrencyItemTypes.end();
}

namespace {

// "{type or id}_{p0}_{p1}_{p2}": each part apart, so (1,10,0) and (11,0,0) are two keys.
std::string MergeKey(const net::CSBootyAwardItem& item) {
    // Currencies leave their id out of the key: type 2 with id 1 and type 2 with id 5 both give
    // "2_0_0_0" when their parameters are zero, while item 7 gives "7_0_0_0".
    std::string key = std::to_string(ItemHelper::IsCurrencyItemType(item.AwardItemType) ? item.AwardItemType
                                                                                          : item.AwardItemID);
    for (int32_t param : item.AwardItemParam) key += "_" + std::to_string(param);
    return key;
}

// The index holds positions in the result, so the two belong together: passing the same pair for a
// second list makes its entries add to those of the first.
void MergeInto(const net::CSBootyAwardList& source, net::CSBootyAwardList& result,
               std::unordered_map<std::string, size_t>& index) {
    const size_t count = EntryCount(source);
    for (size_t i = 0; i < count; ++i) {
        const net::CSBootyAwardItem& item = source.AwardItem[i];
        const std::string key = MergeKey(item);
        auto it = index.find(key);
        if (it != index.end()) {
            // Only the count changes; type, id and parameters stay those of the first entry with
            // this key.
            int32_t& count = result.AwardItem[it->second].AwardItemCnt;
            count = WrapAdd(count, item.AwardItemCnt);
            continue;
        }
        // The check comes after the lookup, so a full list still adds up keys it already holds and
        // drops only new ones, with one error line for each dropped entry.
        if (result.AwardItemCnt >= kMaxAwards) {
            DLogger::Error("merged award list is full, entry {0} dropped", key);
            continue;
        }
        const size_t at = static_cast<size_t>(result.AwardItemCnt++);
        // The copy brings the entry's count along, so the first appearance needs no addition.
        item.CopyTo(result.AwardItem[at]);
        index.emplace(key, at);
    }
}

}  // namespace

std::unique_ptr<net::CSBootyAwardList> ItemHelper::MergeTwoBootyList(const net::CSBootyAwardList* a,
                                                                     const net::CSBootyAwardList* b) {
    auto result = std::make_unique<net::CSBootyAwardList>();
    std::unordered_map<std::string, size_t> index;
    // The first list goes in first, so its entries lead the result and its ids are kept: 3/0 x5
    // with 3/9 x6 becomes 3/0 x11.
    if (a != nullptr) MergeInto(*a, *result, index);
    if (b != nullptr) MergeInto(*b, *result, index);
    return result;
}

std::unique_ptr<net::CSBootyAwardList> ItemHelper::MergeBootyList(const net::CSBootyAwardList& list) {
    auto result = std::make_unique<net::CSBootyAwardList>();
    std::unordered_map<std::string, size_t> index;
    MergeInto(list, *result, index);
    return result;
}

ItemHelper::MergedBootyRows ItemHelper::GetMergeBootyConfigDic(int32_t bootyID) {
    MergedBootyRows merged;
    std::optional<std::vector<const ResDef::BootyConfig*>> rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyID);
    if (!rows) return merged;
    for (const ResDef::BootyConfig* row : *rows) {
        if (row == nullptr) continue;
        // The key has no parameters, unlike that of award lists: rows of one item merge even if
        // ItemParam differs, and the first row's value stays.
        const int32_t key = IsCurrencyItemType(row->BootyType) ? row->BootyType : row->ItemID;
        // A linear search over a vector keeps the order of first appearance, which a map would
        // lose.
        auto it = std::find_if(merged.begin(), merged.end(), [key](const auto& entry) { return entry.first == key; });
        if (it == merged.end()) {
            // The row pointers lead into the config table; adding to them directly would make the
            // sums grow with every call.
            auto copy = std::make_unique<ResDef::BootyConfig>();
            CopyBootyRow(*row, *copy);
            merged.emplace_back(key, std::move(copy));
        } else {
            it->second->AwardCnt = WrapAdd(it->second->AwardCnt, row->AwardCnt);
            it->second->ItemCnt = WrapAdd(it->second->ItemCnt, row->ItemCnt);
        }
    }
    return merged;
}

std::vector<std::unique_ptr<ResDef::BootyConfig>> ItemHelper::GetMergeBootyConfig(int32_t bootyID) {
    std::vector<std::unique_ptr<ResDef::BootyConfig>> list;
    // The temporary result lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (auto& entry : GetMergeBootyConfigDic(bootyID)) list.push_back(std::move(entry.second));
    return list;
}

// No value means the room is unknown, because there is no player or a roster hook is not set. The
// number can be negative when the roster holds more than the bag size.
std::optional<int32_t> ItemHelper::FreeHeroSlots() {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return std::nullopt;
    if (!PlayerDataHooks::HeroBagSize || !PlayerDataHooks::HeroCount) return std::nullopt;
    return PlayerDataHooks::HeroBagSize() - PlayerDataHooks::HeroCount();
}

bool ItemHelper::CheckOpenBoxDropHeroIsEligible(uint32_t itemId, uint32_t openCount) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
    if (goods == nullptr) return false;
    // Asked before the kind of item is looked at, so an unknown room refuses even items that are
    // no boxes.
    std::optional<int32_t> free = FreeHeroSlots();
    if (!free) return false;
    if (!IsBoxFunc(goods->Func.FuncValue)) return true;
    std::optional<std::vector<const ResDef::BootyConfig*>> rows =
        BootyConfigMgr::Instance().GetBootyConfigByBootyID(goods->Func.ArrFuncParam[0]);
    if (!rows || rows->empty() || rows->front() == nullptr) return true;
    // The first row alone decides whether this is a hero box and how many heroes one opening
    // gives.
    const ResDef::BootyConfig& first = *rows->front();
    if (first.ItemType != kBootyItemTypeHero) return true;
    // openCount counts items, not openings: at 5 items per opening, 10 give 2 and 4 give 0. The
    // 64-bit type keeps the product below from overflowing.
    const int64_t boxes = goods->UseComposeNeedCnt != 0 ? openCount / goods->UseComposeNeedCnt : openCount;
    return *free >= boxes * first.ItemCnt;
}

bool ItemHelper::CheckAttachDropHeroIsEligible(const net::CSBootyAwardList& attachData) {
    std::optional<int32_t> free = FreeHeroSlots();
    if (!free) return false;
    // Summed in 64 bits, since 32 large counts would overflow an int32_t.
    int64_t heroes = 0;
    const size_t count = EntryCount(attachData);
    for (size_t i = 0; i < count; ++i) {
        const net::CSBootyAwardItem& item = attachData.AwardItem[i];
        if (item.AwardItemType == kBootyItemTypeHero) heroes += std::max(item.AwardItemCnt, 0);
    }
    return *free >= heroes;
}

// multiNum is written on every path; 0 tells the caller that the item is used one by one. With 7
// in the stack and 5 needed, the result is 1 and multiNum 5.
uint32_t ItemHelper::GetItemCanUseCount(const GoodsInfo& goodsInfo, uint32_t& multiNum) {
    multiNum = 0;
    const ResDef::GoodsConfig* goods = goodsInfo.ConfigData() != nullptr ? goodsInfo.ConfigData()->GoodsConfig() : nullptr;
    if (goods == nullptr || goods->UseComposeNeedCnt == 0) return goodsInfo.ItemNum();
    multiNum = goods->UseComposeNeedCnt;
    return goodsInfo.ItemNum() / goods->UseComposeNeedCnt;
}

}  // namespace KyvGame
