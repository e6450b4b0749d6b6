#include "testing/gameserver/ModelRecords.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "protocol/schema/HeroData.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/RoleProfile.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

namespace {

template <class Array, class Container>
size_t CappedCount(const Array& array, const Container& source) {
    return std::min(array.size(), source.size());
}

uint32_t AddCapped(uint32_t a, int32_t b) {
    const uint64_t sum = static_cast<uint64_t>(a) + static_cast<uint32_t>(b);
    return static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
}

void FillItem(const BagItem& item, uint32_t count, net::CSItemData& e) {
    e.ItemGID = item.gid;
    e.ItemID = item.itemId;
    e.StackCnt = count;
    e.ItemType = item.itemType;
    e.CreateTime = item.createTime;
    e.Detail.create(item.itemType);
}

}  // namespace

void FillRoleData(const PlayerModel& p, uint32_t parts, net::CSRoleData& out) {
    if (parts & ModelPart::kBase) {
        out.HaveBaseData = 1;
        net::CSRoleBaseData& base = out.BaseData;
        base.RoleID = p.roleId;
        base.RoleName = p.name;
        base.Level = p.level;
        base.Exp = p.exp;
        base.CreateTime = p.createTime;
        base.Gold = p.gold;
        base.Diamond = p.diamond;
        base.Stma = p.stamina;
    }
    if (parts & ModelPart::kBag) {
        out.HaveBagData = 1;
        net::CSBagData& bag = out.BagData;
        bag.IsAll = 1;
        bag.IsOld = 1;
        const size_t n = CappedCount(bag.ItemData, p.bag);
        bag.ItemCnt = static_cast<int32_t>(n);
        for (size_t i = 0; i < n; ++i) FillItem(p.bag[i], p.bag[i].count, bag.ItemData[i]);
    }
    if (parts & ModelPart::kLevels) {
        out.HaveLevelData = 1;
        net::CSLevelData& levels = out.LevelData;
        const size_t n = CappedCount(levels.UnlockList, p.unlocked);
        levels.UnlockCount = static_cast<int32_t>(n);
        for (size_t i = 0; i < n; ++i) {
            levels.UnlockList[i].LevelType = p.unlocked[i].type;
            levels.UnlockList[i].LevelID = p.unlocked[i].levelId;
            levels.UnlockList[i].Difficult = p.unlocked[i].difficult;
        }
    }
    if (parts & ModelPart::kStages) {
        out.HaveBattleRecordData = 1;
        net::CSBattleRecordData& records = out.BattleRecordData;
        size_t n = 0;
        for (const auto& [levelId, s] : p.stages) {
            if (n == records.LevelDataList.size()) break;
            net::CSLevelDataEntry& e = records.LevelDataList[n++];
            e.LevelInfo.LevelID = levelId;
            e.LevelInfo.Difficult = s.difficult;
            e.MaxLevelTime = s.bestTime;
            e.BattleCount = s.battleCount;
            e.LastBattleTime = s.lastBattleTime;
            e.FirstPassTime = s.firstPassTime;
            e.PassCount = s.passCount;
            e.BattleStar = s.stars;
        }
        records.LevelDataCount = static_cast<int32_t>(n);
    }
}

std::map<uint32_t, BagItem> BagSnapshot(const PlayerModel& p) {
    std::map<uint32_t, BagItem> out;
    for (const BagItem& item : p.bag) out[item.gid] = item;
    return out;
}

bool FillBagChanges(const PlayerModel& p, const std::map<uint32_t, BagItem>& sent, net::CSBagData& out) {
    out.IsAll = 0;
    out.IsOld = 0;
    size_t n = 0;
    auto add = [&](const BagItem& item, uint32_t count) {
        if (n < out.ItemData.size()) FillItem(item, count, out.ItemData[n++]);
    };
    for (const BagItem& item : p.bag) {
        auto it = sent.find(item.gid);
        if (it == sent.end() || it->second.count != item.count || it->second.itemId != item.itemId) add(item, item.count);
    }
    for (const auto& [gid, item] : sent) {
        if (p.ItemByGid(gid) == nullptr) add(item, 0);
    }
    out.ItemCnt = static_cast<int32_t>(n);
    return n > 0;
}

void FillCurrencyData(const PlayerModel& p, net::CSNotifyCurrencyData& out) {
    size_t n = 0;
    for (const auto& [type, value] : p.currencies) {
        if (n == out.CurrencyList.size()) break;
        out.CurrencyList[n].CurrencyType = type;
        out.CurrencyList[n].CurrencyValue = value;
        ++n;
    }
    out.CurrencyCnt = static_cast<uint32_t>(n);
}

void FillHeroData(const PlayerModel& p, net::CSHeroData& out) {
    out.IsAll = 1;
    const size_t n = CappedCount(out.HeroList, p.heroes);
    out.HeroNum = static_cast<uint32_t>(n);
    for (size_t i = 0; i < n; ++i) {
        net::CSHeroEntry& e = out.HeroList[i];
        e.HeroNO = p.heroes[i].heroNo;
        e.HeroID = p.heroes[i].heroId;
        e.Level = p.heroes[i].level;
        e.Star = p.heroes[i].star;
    }
}

uint32_t GrantAward(PlayerModel& p, net::CSBootyAwardItem& award, uint32_t now) {
    const int32_t n = award.AwardItemCnt;
    if (n < 1) return 0;
    switch (static_cast<net::BootyItemType>(award.AwardItemType)) {
        case net::BootyItemType::BOOTY_ITEM_TYPE_GOODS:
            award.AwardItemParam[0] = static_cast<int32_t>(p.AddItem(static_cast<uint32_t>(award.AwardItemID), static_cast<uint32_t>(n), now));
            return ModelPart::kBag;
        case net::BootyItemType::BOOTY_ITEM_TYPE_GOLD:
            p.gold = AddCapped(p.gold, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND:
            p.diamond = AddCapped(p.diamond, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_EXP:
            p.exp = AddCapped(p.exp, n);
            return ModelPart::kBase;
        case net::BootyItemType::BOOTY_ITEM_TYPE_HERO:
            for (int32_t i = 0; i < n; ++i) {
                const uint32_t heroNo = p.AddHero(static_cast<uint32_t>(award.AwardItemID));
                if (i == 0) award.AwardItemParam[0] = static_cast<int32_t>(heroNo);
            }
            return ModelPart::kHeroes;
        case net::BootyItemType::BOOTY_ITEM_TYPE_STMA:
            p.stamina = AddCapped(p.stamina, n);
            return ModelPart::kBase;
        default:
            return 0;
    }
}

}  // namespace StandIn
