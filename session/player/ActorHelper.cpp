#include "session/player/ActorHelper.h"

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

namespace {

PlayerData* Player() { return DataCenterSys::Instance().CurPlayerData(); }

uint32_t BagTotal(const PlayerData& player, uint32_t itemId) {
    uint64_t total = 0;
    if (const std::vector<GoodsInfoPtr>* stacks = player.GetBagItemByItemID(itemId)) {
        for (const GoodsInfoPtr& info : *stacks) total += info->ItemNum();
    }
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

}  // namespace

bool ActorHelper::CheckItemEnough(uint32_t costItemID, uint32_t needNum, bool showTip,
                                  const std::function<void()>& onBuySuccessRes) {
    PlayerData* player = Player();
    if (player == nullptr) return false;
    const uint32_t total = BagTotal(*player, costItemID);
    const bool enough = total >= needNum;
    if (!enough && showTip && PlayerDataHooks::OpenGetItemTips) {
        PlayerDataHooks::OpenGetItemTips(costItemID, total, onBuySuccessRes);
    }
    return enough;
}

bool ActorHelper::CheckItemEnoughByQuickBuy(uint32_t costItemID, uint32_t needNum, bool showTip) {
    PlayerData* player = Player();
    if (player == nullptr) return false;
    const bool enough = BagTotal(*player, costItemID) >= needNum;
    if (!enough && showTip) {
        if (auto* shop = GameEvent::Get<IShopUI>()) {
            shop->ShowShopBuyGoodsUIById(static_cast<int32_t>(costItemID), static_cast<int32_t>(needNum));
        }
    }
    return enough;
}

bool ActorHelper::CheckCurrencyEnough(int32_t currencyType, uint32_t need, bool showTip,
                                      const std::function<void()>& onBuySuccessRes) {
    PlayerData* player = Player();
    return player != nullptr && player->CheckCurrencyEnough(currencyType, need, showTip, onBuySuccessRes);
}

bool ActorHelper::CheckMultiCurrencyEnough(std::span<const MoneyConsumed> consumed, bool showTip,
                                           const std::function<void()>&) {
    for (const MoneyConsumed& cost : consumed) {
        if (!CheckCurrencyEnough(cost.ConsumedMoneyType, cost.ConsumedNum, showTip)) return false;
    }
    return true;
}

void ActorHelper::ShowConfirmUICostDiamond(int32_t currencyType, uint32_t num,
                                           const std::function<void()>& confirmAction,
                                           const std::function<void()>& closeAction) {
    if (PlayerData* player = Player()) player->ShowConfirmUICostCurrency(currencyType, num, confirmAction, closeAction);
}

bool ActorHelper::CheckCanChangeName(bool showTips) {
    const int32_t limit = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ChangeInfoDailyUseNum);
    PlayerData* player = Player();
    if (player != nullptr && player->DailyRoleRenameCount < limit) return true;
    if (showTips) CoreHooks::ShowTip(G::R(20330001, limit));
    return false;
}

int32_t ActorHelper::GetItemCountByItemId(uint32_t itemId) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetItemCountByItemId(itemId) : 0;
}

uint32_t ActorHelper::GetPlayerLevel() {
    PlayerData* player = Player();
    return player != nullptr ? player->Level() : 0;
}

int32_t ActorHelper::GetCurUnlockLevelID(int32_t difficult, int32_t type) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetCurUnlockLevelID(difficult, type) : 1;
}

int32_t ActorHelper::GetMaxPassStage(int32_t chapterId, int32_t difficult) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetMaxPassStage(difficult, chapterId) : 1;
}

int32_t ActorHelper::GetMaxPassChapterID(int32_t difficult, int32_t chapterType) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetMaxPassChapterID(difficult, chapterType) : 1;
}

}  // namespace KyvGame
