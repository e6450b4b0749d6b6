/*
 * Static helpers that answer questions about the current player and pass actor and effect requests
 * on to installable hooks. The player is looked up afresh on each call and may be missing, in
 * which case a helper returns a fallback instead of failing. Hooks are tested before they are
 * called, so an unset one also leads to a fallback. The cost checks only report whether enough is
 * held and may open a tip or shop; they deduct nothing themselves.
 */
#include "session/player/ActorHelper.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Monster.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Math.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

namespace {

PlayerData* Player() { return DataCenterSys::Instance().CurPlayerData(); }

// Adds up the stacks of one item, giving 0 when the bag has no list for it. The sum is kept in 64
// bits and capped: stacks totalling 6,000,000,000 return 4,294,967,295, where a plain 32-bit sum
// would wrap to 1,705,032,704 and could make a sufficient amount look short.
uint32_t BagTotal(const PlayerData& player, uint32_t itemId) {
    uint64_t total = 0;
    if (const std::vector<GoodsInfoPtr>* stacks = player.GetBagItemByItemID(itemId)) {
        for (const GoodsInfoPtr& info : *stacks) total += info->ItemNum();
    }
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

}  // namespace

// A need of 0 passes even with an empty bag, but not without a player. The result reflects the bag
// before the tip opens, so a purchase made from the tip does not turn this false into true;
// follow-up work belongs in onBuySuccessRes.
bool ActorHelper::CheckItemEnough(uint32_t costItemID, uint32_t needNum, bool showTip,
                                  const std::function<void()>& onBuySuccessRes) {
    PlayerData* player = Player();
    if (player == nullptr) return false;
    const uint32_t total = BagTotal(*player, costItemID);
    const bool enough = total >= needNum;
    if (!enough && showTip && PlayerDataHooks::OpenGetItemTips) {
        // The tip receives the amount held, not the amount needed.
        PlayerDataHooks::OpenGetItemTips(costItemID, total, onBuySuccessRes);
    }
    return enough;
}

// Same test as CheckItemEnough, but a shortage opens the shop and there is no callback for a
// finished purchase.
bool ActorHelper::CheckItemEnoughByQuickBuy(uint32_t costItemID, uint32_t needNum, bool showTip) {
    PlayerData* player = Player();
    if (player == nullptr) return false;
    const bool enough = BagTotal(*player, costItemID) >= needNum;
    if (!enough && showTip) {
        if (auto* shop = GameEvent::Get<IShopUI>()) {
            // Passes the whole need, not the gap: with 4 held and 10 needed, the shop gets 10.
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
    // Stops at the first cost that is not covered, so the order of the list decides which currency
    // a tip is about, and later costs are not checked. An empty list returns true, even without a
    // player.
    for (const MoneyConsumed& cost : consumed) {
        if (!CheckCurrencyEnough(cost.ConsumedMoneyType, cost.ConsumedNum, showTip)) return false;
    }
    return true;
}

void ActorHelper::ShowConfirmUICostDiamond(int32_t currencyType, uint32_t num,
                                           const std::function<void()>& confirmAction,
                                           const std::function<void()>& closeAction) {
    // Without a player nothing is shown and neither callback is run, so a caller must not rely on
    // one of them being called.
    if (PlayerData* player = Player()) player->ShowConfirmUICostCurrency(currencyType, num, confirmAction, closeAction);
}

bool ActorHelper::CheckCanChangeName(bool showTips) {
    const int32_t limit = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ChangeInfoDailyUseNum);
    PlayerData* player = Player();
    // The limit itself is already too many: with a limit of 3, counts 0 to 2 pass and 3 is
    // refused. A missing player is refused as well, with the same tip.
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

// Falls back to 1 without a player, as do the two stage and chapter queries below, while the item
// count and the player level fall back to 0.
int32_t ActorHelper::GetCurUnlockLevelID(int32_t difficult, int32_t type) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetCurUnlockLevelID(difficult, type) : 1;
}

int32_t ActorHelper::GetMaxPassStage(int32_t chapterId, int32_t difficult) {
    PlayerData* player = Player();
    // The arguments change places here: this helper takes the chapter first, PlayerData takes the
    // difficulty first. Both are int32_t, so the compiler would not notice a mix-up.
    return player != nullptr ? player->GetMaxPassStage(difficult, chapterId) : 1;
}

int32_t ActorHelper::GetMaxPassChapterID(int32_t difficult, int32_t chapterType) {
    PlayerData* player = Player();
    return player != nullptr ? player->GetMaxPassChapterID(difficult, chapterType) : 1;
}

// Empties the hooks, after which the helpers that use them return their fallbacks: false, null, an
// absent list or the monster path.
void ActorHelperHooks::Reset() {
    HeroActorOwnerRoleId = {};
    GetActor = {};
    ResKindOf = {};
    CreateEffect = {};
    CreateFashionKindEffectByEffID = {};
}

uint32_t ActorHelper::GetHeroStarViewCount(uint32_t Star) {
    const ResDef::StarQualityConfig* cfg = HeroConfigMgr::Instance().GetStarQualityCfg(Star);
    return cfg != nullptr ? cfg->ShowNum : 0;
}

bool ActorHelper::IsSelfHeroActor(uint32_t actorId) {
    PlayerData* player = Player();
    if (player == nullptr || !ActorHelperHooks::HeroActorOwnerRoleId) return false;
    // The owner is optional so that an actor without one never matches, not even a player whose
    // roleid is 0.
    std::optional<uint64_t> owner = ActorHelperHooks::HeroActorOwnerRoleId(actorId);
    return owner.has_value() && *owner == player->roleid;
}

GameActor* ActorHelper::GetGameActor(const Engine::SceneObject* go) {
    if (go == nullptr || !ActorHelperHooks::GetActor) return nullptr;
    return ActorHelperHooks::GetActor(go);
}

bool ActorHelper::IsBossMonsterActor(const ResDef::MonsterCfg* cfg) {
    return cfg != nullptr && cfg->MonsterType == static_cast<uint8_t>(ResDef::MonsterType::Boss);
}

std::string_view ActorHelper::GetActorResPath(const GameActor* actor) {
    // A null actor or an unset hook counts as a monster, so the caller still gets a usable path.
    // The default branch below does the same for kinds other than hero and boss.
    const ActorResKind kind =
        actor != nullptr && ActorHelperHooks::ResKindOf ? ActorHelperHooks::ResKindOf(*actor) : ActorResKind::Monster;
    switch (kind) {
        case ActorResKind::Hero: return HeroResPath;
        case ActorResKind::Boss: return BossResPath;
        default: return MonsterResPath;
    }
}

// Shorthand for the overload below with no offset from the dummy point.
UIEffectGoPtr ActorHelper::CreateEffect(Engine::Transform* dummyPointTf, const std::string& effPath, float effScale,
                                        int32_t layer, int32_t SortingLayer) {
    return CreateEffect(dummyPointTf, Engine::Vector3::zero(), effPath, effScale, layer, SortingLayer);
}

UIEffectGoPtr ActorHelper::CreateEffect(Engine::Transform* dummyPointTf, const Engine::Vector3& localPosition,
                                        const std::string& effPath, float effScale, int32_t layer, int32_t SortingLayer) {
    // Null is the result when no hook is set, so callers need to check before using the effect.
    if (!ActorHelperHooks::CreateEffect) return nullptr;
    return ActorHelperHooks::CreateEffect(dummyPointTf, localPosition, effPath, effScale, layer, SortingLayer);
}

std::optional<std::vector<UIEffectGoPtr>> ActorHelper::CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                      uint32_t effectID, int32_t layer,
                                                                                      GoDummyPoint* goDummyPoint) {
    // An absent result means that no hook is set, which differs from a hook that ran and returned
    // an empty list.
    if (!ActorHelperHooks::CreateFashionKindEffectByEffID) return std::nullopt;
    return ActorHelperHooks::CreateFashionKindEffectByEffID(goParent, effectID, layer, goDummyPoint);
}

}  // namespace KyvGame
