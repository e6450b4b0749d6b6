#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/schema/Booty.h"
#include "protocol/schema/Result.h"

namespace KyvGame {

class GoodsInfo;

// Award lists merged for display, merged booty rows, and the hero-bag room checks before boxes are
// opened or awards taken.
class ItemHelper {
public:
    // Gold, diamond, experience, stamina and hero experience: all of one merge into one entry.
    static constexpr std::array<int32_t, 5> CurrencyItemTypes = {2, 3, 4, 7, 15};
    static bool IsCurrencyItemType(int32_t type);

    // Reads at most min(AwardItemCnt, 32) entries of each list (a negative count as 0); null lists are empty.
    static std::unique_ptr<net::CSBootyAwardList> MergeTwoBootyList(const net::CSBootyAwardList* a,
                                                                    const net::CSBootyAwardList* b);
    // Entries of one key ("{type or id}_{p0}_{p1}_{p2}") add up, in order of first appearance; keys past
    // the list's 32 entries are dropped with an error line.
    static std::unique_ptr<net::CSBootyAwardList> MergeBootyList(const net::CSBootyAwardList& list);

    // Copies of the booty rows, one per currency type or item id, with the counts added up.
    using MergedBootyRows = std::vector<std::pair<int32_t, std::unique_ptr<ResDef::BootyConfig>>>;
    static std::vector<std::unique_ptr<ResDef::BootyConfig>> GetMergeBootyConfig(int32_t bootyID);
    // In order of first appearance; the table's rows are never changed.
    static MergedBootyRows GetMergeBootyConfigDic(int32_t bootyID);

    static bool CheckOpenBoxDropHeroIsEligible(uint32_t itemId, uint32_t openCount);
    // The heroes of the list are its hero entries' counts (a negative count as 0).
    static bool CheckAttachDropHeroIsEligible(const net::CSBootyAwardList& attachData);
    static uint32_t GetItemCanUseCount(const GoodsInfo& goodsInfo, uint32_t& multiNum);

private:
    static std::optional<int32_t> FreeHeroSlots();
};

}  // namespace KyvGame
