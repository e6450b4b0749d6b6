// The server's side of the bag and the quick buy: using a bag item (4007: a box gives its booty, a
// choice box the chosen rewards, an experience potion its experience; a use whose heroes the roster
// has no room for is refused with its full flag), buying a shop item (4312),
// composing every ready fragment at once (4050) and a booty table by id (4048), from the sample goods,
// booty and shop-item tables.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "config/schema/Shop.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ItemHandlers.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// A use refused for the hero roster, as a draw is.
constexpr int32_t kHeroRosterFull = 21042962;
constexpr uint8_t kFuncExp = 1;
constexpr uint8_t kFuncBox = 2;
constexpr uint8_t kFuncCustomBox = 4;
constexpr uint8_t kFuncChoiceBox = 8;
constexpr uint8_t kGoodsDebris = 2;
constexpr int32_t kMaxBuyCount = 99;
// Rows drawn by absolute chance count it in ten-thousandths.
constexpr int32_t kChanceScale = 10000;

// (type, id) → count, in the order first granted.
using AwardSum = std::vector<std::pair<std::pair<int32_t, int32_t>, int64_t>>;

void AddTo(AwardSum& sum, int32_t type, int32_t id, int64_t count) {
    if (count <= 0) return;
    for (auto& [key, n] : sum) {
        if (key == std::pair{type, id}) {
            n += count;
            return;
        }
    }
    sum.push_back({{type, id}, count});
}

const ResDef::GoodsConfig* Goods(const Request& req, uint32_t itemId) {
    for (const auto& row : req.Tables().Config<ResDef::GoodsConfig>()) {
        if (row->ItemID == itemId) return row.get();
    }
    return nullptr;
}

// The rows of a booty id for the role's level (a bound below 1 is open).
std::vector<const ResDef::BootyConfig*> BootyRows(const Request& req, uint32_t bootyId, int32_t level) {
    std::vector<const ResDef::BootyConfig*> rows;
    for (const auto& row : req.Tables().Config<ResDef::BootyConfig>()) {
        if (row->BootyID != bootyId) continue;
        if (row->MinLevel > 0 && level < row->MinLevel) continue;
        if (row->MaxLevel > 0 && level > row->MaxLevel) continue;
        rows.push_back(row.get());
    }
    return rows;
}

// One draw of a booty: absolute rows each by their own chance; relative rows AwardCnt times by weight
// (without putting back for type 3).
void RollBooty(Request& req, const std::vector<const ResDef::BootyConfig*>& rows, AwardSum& sum) {
    if (rows.empty()) return;
    if (rows.front()->BootyType == static_cast<int32_t>(ResDef::BootyType::BOOTY_TYPE_RAND_ABSOLUTE)) {
        for (const ResDef::BootyConfig* row : rows) {
            const bool sure = row->RandParam <= 0 || row->RandParam >= kChanceScale;
            if (sure || static_cast<int32_t>(req.Random().Below(kChanceScale)) < row->RandParam) {
                AddTo(sum, row->ItemType, row->ItemID, row->ItemCnt);
            }
        }
        return;
    }
    std::vector<uint32_t> weights;
    for (const ResDef::BootyConfig* row : rows) weights.push_back(static_cast<uint32_t>(std::max(row->RandParam, 0)));
    const bool putBack = rows.front()->BootyType != static_cast<int32_t>(ResDef::BootyType::BOOTY_TYPE_NO_PUTBACK_REL);
    for (int32_t i = 0; i < std::max(rows.front()->AwardCnt, 1); ++i) {
        std::optional<size_t> pick = req.Random().Weighted(weights);
        if (!pick) break;
        AddTo(sum, rows[*pick]->ItemType, rows[*pick]->ItemID, rows[*pick]->ItemCnt);
        if (!putBack) weights[*pick] = 0;
    }
}

// Grants the sum into the model and appends what went to the client, as far as the list holds;
// returns the changed parts.
uint32_t AppendGranted(Request& req, PlayerModel& player, const AwardSum& sum, net::CSBootyAwardList& out) {
    uint32_t parts = 0;
    for (const auto& [key, count] : sum) {
        if (out.AwardItemCnt < 0 || static_cast<size_t>(out.AwardItemCnt) >= out.AwardItem.size()) break;
        net::CSBootyAwardItem& item = out.AwardItem[static_cast<size_t>(out.AwardItemCnt++)];
        item.AwardItemType = key.first;
        item.AwardItemID = key.second;
        item.AwardItemCnt = static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
        parts |= GrantAward(player, item, req.Now());
    }
    return parts;
}
// The same into an emptied list.
uint32_t Grant(Request& req, PlayerModel& player, const AwardSum& sum, net::CSBootyAwardList& out) {
    out.AwardItemCnt = 0;
    return AppendGranted(req, player, sum, out);
}
auto GrantOf(Request& req, PlayerModel& player, const AwardSum& sum) {
    return [&req, &player, &sum](net::CSBootyAwardList& out) { return Grant(req, player, sum, out); };
}

// The chosen rewards of a choice or custom box: [reward item id, boxes]... whose boxes add up to the
// boxes used, each a row of the box's booty. False for any other list.
bool ChosenAwards(const net::CSItemUseReq& in, const std::vector<const ResDef::BootyConfig*>& rows, AwardSum& sum) {
    const uint32_t n = std::min<uint32_t>(in.ParamCnt, static_cast<uint32_t>(in.Param.size()));
    if (n < 2 || n % 2 != 0) return false;
    uint64_t boxes = 0;
    for (uint32_t i = 0; i < n; i += 2) {
        const int32_t rewardId = in.Param[i];
        const int32_t picks = in.Param[i + 1];
        auto row = std::find_if(rows.begin(), rows.end(), [rewardId](const ResDef::BootyConfig* r) { return r->ItemID == rewardId; });
        if (row == rows.end() || picks <= 0) return false;
        boxes += static_cast<uint64_t>(picks);
        AddTo(sum, (*row)->ItemType, (*row)->ItemID, static_cast<int64_t>((*row)->ItemCnt) * picks);
    }
    return boxes == in.ItemNum;
}

void AnswerItemUse(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const net::CSItemUseReq& in = *req.Pkg().Body->ItemUseReq();
    const BagItem* stack = player->ItemByGid(in.ItemGID);
    const ResDef::GoodsConfig* goods = Goods(req, in.ItemID);
    if (stack == nullptr || stack->itemId != in.ItemID || in.ItemNum == 0 || player->CountOf(in.ItemID) < in.ItemNum) {
        req.ReplyResult(kItemShort);
        return;
    }
    if (goods == nullptr) {
        req.ReplyResult(kNotSupported);
        return;
    }
    const uint8_t func = goods->Func.FuncValue;
    const uint32_t perUse = std::max<uint32_t>(goods->UseComposeNeedCnt, 1);
    AwardSum sum;
    if (func == kFuncExp) {
        AddTo(sum, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP), 0,
              static_cast<int64_t>(goods->Func.ArrFuncParam[0]) * in.ItemNum);
    } else if (func == kFuncBox || func == kFuncCustomBox || func == kFuncChoiceBox) {
        const auto rows = BootyRows(req, static_cast<uint32_t>(std::max(goods->Func.ArrFuncParam[0], 0)), player->level);
        if (in.ParamCnt > 0 || func == kFuncChoiceBox) {
            if (!ChosenAwards(in, rows, sum)) {
                req.ReplyResult(kNotSupported);
                return;
            }
        } else {
            if (in.ItemNum % perUse != 0) {
                req.ReplyResult(kItemShort);
                return;
            }
            for (uint32_t i = 0; i < in.ItemNum / perUse; ++i) RollBooty(req, rows, sum);
        }
    } else {
        req.ReplyResult(kNotSupported);
        return;
    }
    // Heroes the use would grant need room in the roster: a full roster refuses the use and says so.
    int64_t heroes = 0;
    for (const auto& [key, n] : sum)
        if (key.first == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO)) heroes += n;
    if (heroes > 0 && static_cast<int64_t>(player->heroes.size()) + heroes > HeroRoleState::Read(*player).bagSize) {
        req.Reply([&](net::CSPkgBody& body) {
            net::CSItemUseRes& out = *body.ItemUseRes();
            out.Result.Ret = kHeroRosterFull;
            out.ItemGID = in.ItemGID;
            out.ItemID = in.ItemID;
            out.ItemNum = in.ItemNum;
            out.ItemFuncID = func;
            out.HeroFull = 1;
        });
        return;
    }
    player->TakeItem(in.ItemID, in.ItemNum);
    ReplyGranted(req, ModelPart::kBag, GrantOf(req, *player, sum), [&](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        net::CSItemUseRes& out = *body.ItemUseRes();
        out.ItemGID = in.ItemGID;
        out.ItemID = in.ItemID;
        out.ItemNum = in.ItemNum;
        out.ItemFuncID = func;
        list.CopyTo(out.BootyAwardList);
    });
}

void AnswerBuyItem(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const net::CSBuyItemReq& in = *req.Pkg().Body->BuyItemReq();
    const ResDef::ShopItemConfig* offer = nullptr;
    for (const auto& row : req.Tables().Config<ResDef::ShopItemConfig>()) {
        if (row->ShopID == in.ShopID) offer = row.get();
    }
    uint32_t* wallet = offer ? CurrencyOf(*player, offer->CurrencyType) : nullptr;
    if (offer == nullptr || wallet == nullptr || in.ShopCnt < 1 || in.ShopCnt > kMaxBuyCount || offer->ItemNum < 1) {
        req.ReplyResult(kNotSupported);
        return;
    }
    const uint64_t price = static_cast<uint64_t>(std::max(offer->CurrencyNum, 0)) * static_cast<uint64_t>(in.ShopCnt);
    if (*wallet < price) {
        req.ReplyResult(kCurrencyShort);
        return;
    }
    *wallet -= static_cast<uint32_t>(price);
    AwardSum sum;
    AddTo(sum, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS), offer->ItemID,
          static_cast<int64_t>(offer->ItemNum) * in.ShopCnt);
    ReplyGranted(req, ModelPart::kBase | ModelPart::kCurrencies, GrantOf(req, *player, sum),
                 [](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(body.BuyItemRes()->BootyList); });
}

// Each fragment stack with enough for at least one whole: the wholes of its booty (first function
// parameter), the fragments they took leave the bag.
void AnswerComposeAll(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    std::map<uint32_t, uint32_t> ready;
    for (const BagItem& item : player->bag) {
        const ResDef::GoodsConfig* goods = Goods(req, item.itemId);
        if (goods == nullptr || goods->ItemType != kGoodsDebris || goods->UseComposeNeedCnt == 0) continue;
        const uint32_t wholes = player->CountOf(item.itemId) / goods->UseComposeNeedCnt;
        if (wholes > 0) ready[item.itemId] = wholes;
    }
    if (ready.empty()) {
        req.ReplyResult(kItemShort);
        return;
    }
    AwardSum sum;
    for (const auto& [itemId, wholes] : ready) {
        const ResDef::GoodsConfig* goods = Goods(req, itemId);
        const auto rows = BootyRows(req, static_cast<uint32_t>(std::max(goods->Func.ArrFuncParam[0], 0)), player->level);
        player->TakeItem(itemId, wholes * goods->UseComposeNeedCnt);
        for (uint32_t i = 0; i < wholes; ++i) RollBooty(req, rows, sum);
    }
    ReplyGranted(req, ModelPart::kBag, GrantOf(req, *player, sum), [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.OneKeyComposeSuipianRes()->BootyAwardList);
    });
}

void AnswerBootyCfg(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const auto rows = BootyRows(req, req.Pkg().Body->GetBootyCfgReq()->BootyID, player->level);
    req.Reply([&rows](net::CSPkgBody& body) {
        net::CSGetBootyCfgRes& out = *body.GetBootyCfgRes();
        out.BootyCfgCnt = static_cast<uint32_t>(std::min(rows.size(), out.BootyConfigList.size()));
        for (uint32_t i = 0; i < out.BootyCfgCnt; ++i) {
            const ResDef::BootyConfig& r = *rows[i];
            net::CSBootyConfigEntry& e = out.BootyConfigList[i];
            e.BootyID = r.BootyID;
            e.BootyType = r.BootyType;
            e.AwardCnt = r.AwardCnt;
            e.RandParam = r.RandParam;
            e.MinLevel = r.MinLevel;
            e.MaxLevel = r.MaxLevel;
            e.ItemType = r.ItemType;
            e.ItemID = r.ItemID;
            e.ItemCnt = r.ItemCnt;
            std::copy(r.ItemParam.begin(), r.ItemParam.end(), e.ItemParam.begin());
            e.BootyQuality = r.BootyQuality;
        }
    });
}

// A booty's rows for the player's level as the awards they give, as a reward box lists them.
void AnswerQueryBooty(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) {
        req.ReplyResult(kNoRole);
        return;
    }
    const uint32_t bootyId = req.Pkg().Body->QueryBootyConfigReq()->BootyID;
    const auto rows = BootyRows(req, bootyId, player->level);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSQueryBootyConfigRes& out = *body.QueryBootyConfigRes();
        out.BootyID = bootyId;
        net::CSBootyAwardList& list = out.BootyAwardList;
        for (const ResDef::BootyConfig* r : rows) {
            if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) break;
            net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
            item.AwardItemType = r->ItemType;
            item.AwardItemID = r->ItemID;
            item.AwardItemCnt = r->ItemCnt;
        }
    });
}

}  // namespace

uint32_t GrantBootyDraw(Request& req, PlayerModel& player, uint32_t bootyId, net::CSBootyAwardList& out) {
    AwardSum sum;
    RollBooty(req, BootyRows(req, bootyId, player.level), sum);
    return AppendGranted(req, player, sum, out);
}

void RegisterItemHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ITEM_USE_REQ, AnswerItemUse);
    registry.Add(netMacros::CS_CMD_BUY_ITEM_REQ, AnswerBuyItem);
    registry.Add(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ, AnswerComposeAll);
    registry.Add(netMacros::CS_CMD_GET_BOOTY_CFG_REQ, AnswerBootyCfg);
    registry.Add(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_REQ, AnswerQueryBooty);
}

}  // namespace StandIn
