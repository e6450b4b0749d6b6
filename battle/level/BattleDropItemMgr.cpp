/*
 * Turns a monster's death into drops and carries each drop to its end. The death callback reads
 * the monster's parameters, rolls library rows and listed click items, and builds entities from
 * the results. Click items wait in a sorted list until a tap takes the front one; chests and booty
 * go to a second list that OnUpdate ticks and empties. Booty rows are drawn by level and weight,
 * and boxes among them are opened before entities are made. Init must run before deaths have an
 * effect, and DestroyAll or the destructor ends that. Rolls share the context's random source, so
 * their order matters.
 */
#include "battle/level/BattleDropItemMgr.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/level/LevelWave.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/RandomSkillCtrl.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

constexpr uint8_t kClickItem = 3;
constexpr uint8_t kAddBootys = 2;
constexpr uint8_t kGPSkillChest = 1;
constexpr int32_t kProbabilityBase = 10000;
constexpr int32_t kGoodsNormalBox = 2;

// Call this for click items only: booty drops keep their booty id in the same FuncVal slot.
int32_t ClickTypeOf(const BattleDropItemCfg& cfg) { return cfg.FuncVal[0].AsInt(); }

}  // namespace

// ---- drop entities ----------------------------------------------------------------------------

void DropItemEntity::Init(BattleDropItemMgr& dropItemMgr, const BattleDropItemCfg& itemCfg, BattlePlayer* targetPlayer,
                          const TSVector& fromActorPos, FP delayShowTime, const BootyConfig* bootycfg) {
    // The fields are filled before the hooks run, because SetVisualTime and OnInit of the derived
    // types read m_cfg, m_delayShowTime, TargetPlayer and m_bootyCfg. CreateVisual comes last,
    // once times and position are set.
    m_dropItemMgr = &dropItemMgr;
    m_cfg = &itemCfg;
    TargetPlayer = targetPlayer;
    FromActorPos = fromActorPos;
    IsDestroy = false;
    ItemState = DropItemState::Appear;
    FuncType = itemCfg.FuncType;
    CreateTime = Context().time;
    m_bootyCfg = bootycfg;
    m_delayShowTime = delayShowTime;
    SetVisualTime();
    OnInit();
    SetPos(FromActorPos, false);
    CreateVisual();
}

uint32_t DropItemEntity::ItemId() const { return m_cfg ? m_cfg->ItemId : 0; }

// A false result tells the manager to destroy the entity and take it off its list.
bool DropItemEntity::Update() {
    FlushVisualEvent();
    return UpdateState();
}

// OnDestroy runs on each call without a look at IsDestroy, so the manager drops the entity from
// its list right after calling this.
void DropItemEntity::Destroy() {
    OnDestroy();
    DestoryVisual();
    IsDestroy = true;
}

void DropItemEntity::SetPos(const TSVector& toPos, bool /*reqUpdate*/) { transform->SetInitPos(toPos, transform->forward()); }

// The update that moves an entity to Destroy still returns true. Only the next one returns false,
// so the entity stays listed one update longer than its timers.
bool DropItemEntity::UpdateState() {
    const FP now = Context().time;
    switch (ItemState) {
        case DropItemState::Appear: UpdateAppearState(now); return true;
        case DropItemState::Collecting: CheckCollectTime(now); return true;
        case DropItemState::Idle: return true;
        case DropItemState::Destroy: return false;
    }
    return false;
}

void DropItemEntity::UpdateAppearState(FP curTime) {
    // An AppearTime of zero or less skips the wait, and the entity moves on in its first update.
    if (AppearTime > FP::Zero && curTime - CreateTime < AppearTime) return;
    OnAppearStateCallBack();
    // Idle is only passed through here, since CheckCollectTime replaces it at once with Collecting
    // or Destroy.
    ItemState = DropItemState::Idle;
    CheckCollectTime(curTime);
}

void DropItemEntity::CheckCollectTime(FP curTime) {
    // Collecting is timed from the end of the appear phase. Created at 10 with AppearTime 1 and
    // CollectTime 2, the entity collects until 13; at 13 the difference is 2, no longer below 2,
    // and it ends. A CollectTime of zero or less ends it straight away.
    if (CollectTime > FP::Zero && curTime - (CreateTime + AppearTime) < CollectTime) {
        ItemState = DropItemState::Collecting;
        // Sent on each update while the time runs, not just on entering the state.
        SendVisualEvent(EntityVisualEvent::LEVEL_DROP_ITEM_COLLECTING, nullptr, false, false);
        return;
    }
    ItemState = DropItemState::Destroy;
    OnDestroyStateCallBack();
    // A skill chest running out does not release the level's wait for drops; the other types do.
    if (FuncType != kGPSkillChest) OnFinishCollectDropCallBack();
}

void DropItemEntity::OnNormalDropEntityFinishCollect() {
    if (FuncType != kGPSkillChest) OnFinishCollectDropCallBack();
}

// A level that holds its win for the drops may end once one is collected.
void DropItemEntity::OnFinishCollectDropCallBack() {
    // dynamic_cast gives null both for a missing logic and for another level type, so either case
    // ends without effect.
    auto* logic = dynamic_cast<NormalLevelLogic*>(Context().logic);
    LevelMonsterMgr* mgr = logic ? logic->GetCurLevelMonsterMgr() : nullptr;
    if (mgr) mgr->WaitToCollectDrop(false);
}

void DropGPSkillBoxEntity::SetVisualTime() {
    ParamConfigMgr& params = Context().Config<ParamConfigMgr>();
    AppearTime = params.GetFloatParam(FuncIdDef::EliteMonsterBoxOpenDelay);
    CollectTime = params.GetFloatParam(FuncIdDef::OpenBoxDurTime);
    m_clickType = DropClickItemType::FEATHER;
}

void DropBootyItemEntity::SetVisualTime() {
    // Gives a flight of about 0.4 to 0.5. With a delay of 1, a flight of 0.45 and an animation of
    // 0.8 the entity lives 2.25. The draw comes from the shared random source, so removing it
    // would shift later rolls.
    m_flyTime = Context().random.Next(FP(400), FP(500)) / FP(1000);
    m_playAnimTime = m_cfg->AnimPlayTime;
    m_totalAnimTime = m_delayShowTime + m_flyTime + m_playAnimTime;
}

// Reports the row as dropped at creation; OnDestroy reports the same row again at the end. Without
// a row or a player neither report is made, and the entity just runs out its time.
void DropBootyItemEntity::OnInit() {
    if (!m_bootyCfg || !TargetPlayer) return;
    if (BattlePlayerBootyData* booty = TargetPlayer->PlayerBootyData()) booty->OnBootyDrop(*m_bootyCfg);
    Booty = CollectBootyEntry(m_bootyCfg->BootyID, m_bootyCfg->ItemType, m_bootyCfg->ItemID, m_bootyCfg->ItemCnt);
}

// Replaces the base state machine with a single time limit, so ItemState and the collect callbacks
// play no part for booty.
bool DropBootyItemEntity::UpdateState() { return Context().time - CreateTime <= m_totalAnimTime; }

// Reached through Destroy when the time is up and also from DestroyAll, so booty still in flight
// when everything is cleared is reported too.
void DropBootyItemEntity::OnDestroy() {
    BattlePlayerBootyData* booty = m_bootyCfg && TargetPlayer ? TargetPlayer->PlayerBootyData() : nullptr;
    if (booty) booty->OnActorDropEvent(*m_bootyCfg);
}

// The click type is known only after Init has run this hook, and the manager's sorting and feather
// count depend on it.
void DropClickItemEntity::OnInit() { m_clickType = static_cast<DropClickItemType>(ClickTypeOf(*m_cfg)); }

// ---- helper -----------------------------------------------------------------------------------

std::vector<const BattleDropLibCfg*> BattleDropItemHelper::GetRandomDropItemParam(
    BattleLevelLogic& logic, uint32_t libID, uint32_t itemCnt, const std::function<uint32_t(const BattleDropLibCfg* const&)>& weight) {
    BattleContext& context = logic.Context();
    // The scratch lists are members reused by each call, so the weight callback must not call back
    // into this method.
    m_tmpCfgs.clear();
    m_tmpRndCfgs.clear();
    std::vector<const BattleDropLibCfg*> answer;
    const std::vector<const BattleDropLibCfg*>* rows = context.Config<DropItemConfigMgr>().GetDropItemLibCfgs(libID);
    if (!rows) return answer;
    for (const BattleDropLibCfg* row : *rows) {
        if (row->optFuncType == RANDOM_OUTPUT) m_tmpRndCfgs.push_back(row);
        if (row->optFuncType == FIXED_OUTPUT) m_tmpCfgs.push_back(row);
    }
    answer = m_tmpCfgs;
    // Fixed rows are always given, and random picks only fill up to itemCnt: 5 items with 2 fixed
    // rows ask for 3 picks. The signed 64-bit subtraction keeps more fixed rows than itemCnt from
    // wrapping to a huge count; it becomes 0.
    const int64_t k = std::max<int64_t>(0, static_cast<int64_t>(itemCnt) - static_cast<int64_t>(m_tmpCfgs.size()));
    std::vector<const BattleDropLibCfg*> picks;
    const bool drawn = context.randomUtil.RandomItem<const BattleDropLibCfg*>(
        context.random, m_tmpRndCfgs, static_cast<int32_t>(std::min<int64_t>(k, BattleDropItemMgr::kMaxConfigLoop)), weight,
        [](const BattleDropLibCfg* const& row) { return row->optFuncVal[1].AsInt() == 1; }, picks, true);
    // A failed draw gives none of its picks.
    if (drawn) answer.insert(answer.end(), picks.begin(), picks.end());
    return answer;
}

std::unique_ptr<DropItemEntity> BattleDropItemHelper::CreateDropItemEntityByType(BattleContext& context, uint8_t funcType) {
    switch (funcType) {
        case kClickItem: return std::make_unique<DropClickItemEntity>(context);
        case kAddBootys: return std::make_unique<DropBootyItemEntity>(context);
        case kGPSkillChest: return std::make_unique<DropGPSkillBoxEntity>(context);
        default: return std::make_unique<DropItemEntity>(context);
    }
}

// Weighted draw over running sums: the first entry whose sum exceeds the drawn number wins. Picks
// are appended to result, which is not cleared first.
template <class T>
void BattleDropItemHelper::RandomItem(BattleContext& context, const std::vector<T>& randomList, uint32_t randomNum,
                                      const std::function<uint32_t(const T&)>& weight,
                                      const std::function<bool(const T&)>& isPutBack, std::vector<T>& result) {
    s_tempList.clear();
    uint32_t sum = 0;
    for (const T& item : randomList) {
        // Weights 10, 20 and 30 are stored as 10, 30 and 60. A weight of zero repeats the previous
        // sum, so the row before it wins instead.
        sum += weight(item);
        s_tempList.push_back(sum);
    }
    if (randomList.empty() || randomNum == 0) return;
    for (uint32_t n = 0; n < randomNum; ++n) {
        const uint32_t bound = s_tempList.back();
        const FP r = context.random.Next(FP::Zero, FP(static_cast<int64_t>(bound)));
        for (size_t i = 0; i < s_tempList.size(); ++i) {
            // A zero sum marks a row already taken, or a leading row without weight, and is passed
            // over.
            if (s_tempList[i] == 0 || !(FP(static_cast<int64_t>(s_tempList[i])) > r)) continue;
            result.push_back(randomList[i]);
            if (isPutBack(randomList[i])) break;
            // Without putting back, the taken weight leaves the later sums. From 10, 30, 60 a draw
            // of 15 takes the second row, and the sums become 10, 0, 40.
            const uint32_t w = weight(randomList[i]);
            for (size_t j = i + 1; j < s_tempList.size(); ++j) {
                if (s_tempList[j] != 0) s_tempList[j] -= w;
            }
            s_tempList[i] = 0;
            break;
        }
    }
}

// Draws the rows of one booty id for a player level. An unknown or empty id gives an empty result,
// and so does a BootyType other than 1, 2 or 3.
std::vector<const BootyConfig*> BattleDropItemHelper::RandomBooty(BattleContext& context, int32_t level, int32_t bootyId) {
    std::vector<const BootyConfig*> result;
    const std::vector<const BootyConfig*>* rows = context.Config<DropItemConfigMgr>().GetBootyConfigByBootyID(bootyId);
    if (!rows || rows->empty()) return result;
    auto inRange = [level](const BootyConfig* row) {
        // A limit below 1 means that side is open, so MinLevel 0 and MaxLevel 20 accept every
        // level up to 20. Both limits are inclusive.
        return (row->MinLevel < 1 || level >= row->MinLevel) && (row->MaxLevel < 1 || level <= row->MaxLevel);
    };
    // The first row decides BootyType and AwardCnt for the whole group; these fields on later rows
    // are not read.
    const BootyConfig& first = *rows->front();
    if (first.BootyType == 1) {
        for (const BootyConfig* row : *rows) {
            if (!inRange(row)) continue;
            // Each row in range is rolled on its own, so one call may give several rows or none.
            // RandParam 2500 wins when the draw out of 10000 is below 2500.
            const FP r = context.random.Next(FP::Zero, FP(kProbabilityBase));
            if (r < FP(row->RandParam)) result.push_back(row);
        }
    } else if (first.BootyType == 2 || first.BootyType == 3) {
        const bool putBack = first.BootyType == 2;
        // Clamping before the cast turns a negative AwardCnt into 0 instead of a huge unsigned
        // count.
        const uint32_t count = static_cast<uint32_t>(std::clamp<int32_t>(first.AwardCnt, 0, BattleDropItemMgr::kMaxConfigLoop));
        // Rows outside the level range stay in the list with weight 0, which keeps them from being
        // drawn.
        RandomItem<const BootyConfig*>(
            context, *rows, count,
            [&inRange](const BootyConfig* const& row) { return inRange(row) ? static_cast<uint32_t>(row->RandParam) : 0u; },
            [putBack](const BootyConfig* const&) { return putBack; }, result);
    }
    return result;
}

std::vector<const BootyConfig*>& BattleDropItemHelper::CheckBootyItem(BattleContext& context, int32_t level,
                                                                      std::vector<const BootyConfig*>& bootyList) {
    // One budget is shared by the whole expansion, so many small boxes are limited together and
    // not one by one.
    size_t budget = kMaxBootyRows;
    return CheckBootyItem(context, level, bootyList, 0, budget);
}

// Replaces each box in the list by its rolled contents, changing bootyList in place. Nested boxes
// are opened by recursion, with depth and budget as the two stops against boxes that contain each
// other.
std::vector<const BootyConfig*>& BattleDropItemHelper::CheckBootyItem(BattleContext& context, int32_t level,
                                                                      std::vector<const BootyConfig*>& bootyList, int32_t depth,
                                                                      size_t& budget) {
    ItemConfigMgr& goods = context.Config<ItemConfigMgr>();
    // Walking backwards keeps the remaining indexes valid when a box is erased. Contents are
    // appended behind the current index, so this loop does not visit them.
    for (size_t i = bootyList.size(); i-- > 0;) {
        const BootyConfig* row = bootyList[i];
        const GoodsConfig* item = goods.GetGoodsConfig(row->ItemID);
        // Ordinary goods, and rows whose item has no config, stay in the list as they are.
        if (!item || item->Func.FuncValue != kGoodsNormalBox) continue;
        if (depth >= kMaxBoxDepth) {
            BLogger::Error("booty {0}: box {1} nested deeper than {2}, dropped", row->BootyID, row->ItemID, kMaxBoxDepth);
        } else {
            for (int32_t n = 0; n < row->ItemCnt; ++n) {
                // Each of the ItemCnt boxes is rolled separately, so three equal boxes can hold
                // different rows.
                std::vector<const BootyConfig*> content = RandomBooty(context, level, item->Func.ArrFuncParam[0]);
                // The contents must be fully opened before they are appended, because the outer
                // loop will not look at them again.
                CheckBootyItem(context, level, content, depth + 1, budget);
                for (const BootyConfig* c : content) {
                    if (budget == 0) {
                        BLogger::Error("booty {0}: box {1} expands past {2} rows, the rest dropped", row->BootyID, row->ItemID,
                                       kMaxBootyRows);
                        break;
                    }
                    // Budget is used each time a row moves up a level, so a row from a box inside
                    // a box costs 2.
                    --budget;
                    bootyList.push_back(c);
                }
                if (budget == 0) break;
            }
        }
        // The box itself goes in every case, including when it was nested too deep or the budget
        // ran out.
        bootyList.erase(bootyList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return bootyList;
}

// ---- manager ----------------------------------------------------------------------------------

BattleDropItemMgr::BattleDropItemMgr(BattlePlayer& ownPlayer) : m_ownPlayer(&ownPlayer) {}

// The callback stays in the actor manager's list with a plain this pointer. Clearing the shared
// flag keeps it from touching the destroyed manager.
BattleDropItemMgr::~BattleDropItemMgr() {
    if (m_listening) *m_listening = false;
}

BattleContext& BattleDropItemMgr::Context() const { return m_ownPlayer->Context(); }

void BattleDropItemMgr::Init(const PlayerCreateParam& /*param*/) {
    m_listening = std::make_shared<bool>(true);
    std::shared_ptr<bool> alive = m_listening;
    // The lambda holds its own share of the flag, so the flag can still be read after the manager
    // is gone. Call DestroyAll before another Init: a new flag replaces the old one without
    // clearing it, and the earlier callback would answer deaths as well.
    Context().actorMgr->OnActorDieAction.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDie(a);
    });
    m_dropFeatherMaxCnt = 32;
    m_curChapterType = 0;
    BattleLevelLogic* logic = Context().logic;
    m_bronHelp = logic ? std::make_unique<LevelBronHelp>(*logic) : nullptr;
    // Climb tower levels lower the feather cap from 32 to 12, and the stored chapter type also
    // turns off the hero exception in IsCanDropScroll.
    if (logic && logic->GetLevelBaseCfg() &&
        logic->GetLevelBaseCfg()->LogicType == static_cast<uint8_t>(ChapterType::CHAPTER_TYPE_CLIMB_TOWER)) {
        m_curChapterType = static_cast<int32_t>(ChapterType::CHAPTER_TYPE_CLIMB_TOWER);
        m_dropFeatherMaxCnt = 12;
    }
    // Equal values give a ratio of 1, which means exactly one feather entity for each feather
    // drop.
    m_featherRadioBase = FP(10000);
    m_featherRadio = FP(10000);
    m_collectScrollNum = 0;
    m_noDropGourdByGM = false;
    m_noDropScrollByGM = false;
}

void BattleDropItemMgr::OnUpdate() { UpdateItemList(Context().time); }

// The outside listener is told of each death, even a null actor or one that is no monster; drops
// need monster parameters. Library drops come first, then the listed click items.
void BattleDropItemMgr::OnActorDie(ActorEntity* actor) {
    if (onActorDie) onActorDie(actor);
    if (!actor || !actor->CreateData || !actor->CreateData->m_monsterParam) return;
    const MonsterCreateParam& param = *actor->CreateData->m_monsterParam;
    if (param.m_dropItemGroupID != 0 && param.m_dropItemCount != 0 && Context().logic) {
        // The count sets the number of rounds and also the size asked for in each round. With a
        // count of 3, up to three rounds run, each with its own ratio check and asking for 3 rows.
        uint32_t rolls = param.m_dropItemCount;
        if (rolls > kMaxConfigLoop) {
            BLogger::Error("monster {0}: drop count {1} cut to {2}", param.m_monsterID, rolls, kMaxConfigLoop);
            rolls = kMaxConfigLoop;
        }
        for (uint32_t i = 0; i < rolls; ++i) {
            if (!CheckRatio(param.m_dropItemRatio)) continue;
            const std::vector<const BattleDropLibCfg*> rows = m_helper.GetRandomDropItemParam(
                *Context().logic, param.m_dropItemGroupID, param.m_dropItemCount,
                [](const BattleDropLibCfg* const& row) { return static_cast<uint32_t>(row->optFuncVal[0].AsInt()); });
            for (const BattleDropLibCfg* row : rows) CreateDropItemByMonsterDie(*actor, row->ItemId, TSVector::zero);
        }
    }
    const std::vector<int32_t>* clicks = param.m_dropClickItemID.get();
    if (!clicks || clicks->empty()) return;
    // A single entry is a bare item id that drops once. Longer lists are pairs of id and count: 5,
    // 2, 8, 1 drops item 5 twice and item 8 once.
    if (clicks->size() == 1) {
        if ((*clicks)[0] != 0) CreateDropItemByMonsterDie(*actor, static_cast<uint32_t>((*clicks)[0]), TSVector::zero);
        return;
    }
    // The i + 1 bound ignores an odd last entry that has no count.
    for (size_t i = 0; i + 1 < clicks->size(); i += 2) {
        const int32_t id = (*clicks)[i];
        int32_t count = (*clicks)[i + 1];
        if (id == 0 || count <= 0) continue;
        if (count > static_cast<int32_t>(kMaxConfigLoop)) {
            BLogger::Error("monster {0}: click item {1} count {2} cut to {3}", param.m_monsterID, id, count, kMaxConfigLoop);
            count = kMaxConfigLoop;
        }
        for (int32_t n = 0; n < count; ++n) {
            // A new offset for each copy keeps equal items from lying on one spot.
            const TSVector offset = GetRandomOffset();
            CreateDropItemByMonsterDie(*actor, static_cast<uint32_t>(id), offset);
        }
    }
}

// Moves x and z by up to about 1 either way and leaves the height alone. It uses two draws, x
// first.
TSVector BattleDropItemMgr::GetRandomOffset() {
    const FP x = Context().random.Next(FP(-1), FP(1));
    const FP z = Context().random.Next(FP(-1), FP(1));
    return TSVector(x, FP::Zero, z);
}

// A ratio of 0 never passes, and 0.3 passes when the draw is below 0.3. One draw is used whatever
// the ratio.
bool BattleDropItemMgr::CheckRatio(FP val) { return Context().random.Next(FP::Zero, FP::One) < val; }

void BattleDropItemMgr::CreateDropItemByMonsterDie(ActorEntity& fromTag, uint32_t itemId, const TSVector& offset) {
    const BattleDropItemCfg* cfg = Context().Config<DropItemConfigMgr>().GetDropItemCfg(itemId);
    if (cfg) CreateDropItemEntity(*cfg, fromTag, offset);
}

// Returns one position for each of n items, so callers may index it in step with their list. A
// negative n counts as 0, and without the helper all items share the centre.
std::vector<TSVector> BattleDropItemMgr::SpreadInBox(const TSVector& center, int32_t n) {
    std::vector<TSVector> positions;
    if (!m_bronHelp || n <= 0) return std::vector<TSVector>(static_cast<size_t>(std::max(n, 0)), center);
    m_bronHelp->Init(center, FP(n), BornAreaTyte::BORN_POS_BOX, FP::One, FP::One);
    positions.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Each position starts again from the centre, so the results do not build on one another.
        TSVector p = center;
        m_bronHelp->GetBronVector(p, true);
        positions.push_back(p);
    }
    return positions;
}

void BattleDropItemMgr::CreateDropItemEntity(const BattleDropItemCfg& itemCfg, ActorEntity& fromTag, const TSVector& offset) {
    const TSVector pos = fromTag.Position();
    // Only drops from a boss are held back before they show.
    const FP delay = fromTag.IsBoss() ? Context().Config<ParamConfigMgr>().GetFloatParam(
                                            FuncIdDef::BossDropItemDelayShowTime)
                                      : FP::Zero;
    switch (itemCfg.FuncType) {
        case kClickItem: {
            if (ClickTypeOf(itemCfg) != static_cast<int32_t>(DropClickItemType::FEATHER)) {
                InstanceDropClickItemEntity(itemCfg, pos + offset, delay);
                return;
            }
            // The ratio scales feather drops: 30000 over 10000 makes three entities spread in a
            // box, 1 makes exactly one, and 0.4 makes one if CheckRatio passes.
            const FP ratio = m_featherRadio / m_featherRadioBase;
            if (ratio > FP::One) {
                const int32_t n = std::min<int32_t>(ratio.AsInt(), kMaxConfigLoop);
                for (const TSVector& p : SpreadInBox(pos, n)) InstanceDropClickItemEntity(itemCfg, p + offset, delay);
                return;
            }
            // At exactly 1 the short circuit skips CheckRatio, so no random number is used.
            if (ratio == FP::One || CheckRatio(ratio)) InstanceDropClickItemEntity(itemCfg, pos + offset, delay);
            return;
        }
        case kAddBootys: {
            if (!m_ownPlayer) return;
            const int32_t level = m_ownPlayer->PlayerLv;
            std::vector<const BootyConfig*> list = m_helper.RandomBooty(Context(), level, itemCfg.FuncVal[0].AsInt());
            // Boxes are opened before the list size is read, as the size sets both the spread and
            // the number of entities.
            m_helper.CheckBootyItem(Context(), level, list);
            if (list.size() > 1) {
                const std::vector<TSVector> positions = SpreadInBox(pos, static_cast<int32_t>(list.size()));
                for (size_t i = 0; i < list.size(); ++i) InstanceDropItemEntity(itemCfg, positions[i], delay, list[i]);
            } else if (list.size() == 1) {
                InstanceDropItemEntity(itemCfg, pos, delay, list[0]);
            }
            return;
        }
        case kGPSkillChest: InstanceDropItemEntity(itemCfg, pos, delay, nullptr); return;
        default: return;
    }
}

// Both GM switches and the scroll limit are checked before the entity exists, so a refused drop
// leaves no visual behind.
void BattleDropItemMgr::InstanceDropClickItemEntity(const BattleDropItemCfg& itemCfg, const TSVector& fromTagPos, FP delayShowTime) {
    const int32_t click = ClickTypeOf(itemCfg);
    if (m_noDropGourdByGM && click == 1) return;
    if (m_noDropScrollByGM && click == 2) return;
    if (click == 2 && !IsCanDropScroll()) return;
    std::unique_ptr<DropItemEntity> entity = BattleDropItemHelper::CreateDropItemEntityByType(Context(), itemCfg.FuncType);
    entity->Init(*this, itemCfg, m_ownPlayer, fromTagPos, delayShowTime, nullptr);
    // Read now, because the move on the next line leaves entity empty.
    const bool feather = entity->ClickType() == DropClickItemType::FEATHER;
    m_dropClickItemList.push_back(std::move(entity));
    if (m_dropClickItemList.size() > 1) {
        // Eggshells before feathers, then by creation; equal items keep their order.
        std::stable_sort(m_dropClickItemList.begin(), m_dropClickItemList.end(), [](const auto& a, const auto& b) {
            if (a->ClickType() != b->ClickType()) return a->ClickType() < b->ClickType();
            return a->CreateTime < b->CreateTime;
        });
    }
    // Counts feathers created, not those waiting: neither a tap nor ClearAllScrollWhenMax lowers
    // it.
    if (feather) ++m_dropFeatherCnt;
}

void BattleDropItemMgr::InstanceDropItemEntity(const BattleDropItemCfg& itemCfg, const TSVector& fromTagPos, FP delayShowTime,
                                               const BootyConfig* bootyCfg) {
    std::unique_ptr<DropItemEntity> entity = BattleDropItemHelper::CreateDropItemEntityByType(Context(), itemCfg.FuncType);
    entity->Init(*this, itemCfg, m_ownPlayer, fromTagPos, delayShowTime, bootyCfg);
    m_dropItemList.push_back(std::move(entity));
}

// Asks for a random skill offer matching the front item, then destroys that item. The item is
// still in the list during the request, so the controller can see it.
void BattleDropItemMgr::ClickDropItem() {
    if (m_dropClickItemList.empty()) return;
    // An offer that draws nothing from its candidates asks for the next tap at once; the same
    // item would be asked again without end, so a nested tap only uses up the item.
    if (m_inClick) {
        BLogger::Warning("ClickDropItem: the tapped item opened no offer");
        return;
    }
    m_inClick = true;
    const auto type = static_cast<RandomItemEventType>(m_dropClickItemList.front()->ClickType());
    if (m_ownPlayer->m_randomSkillCtrl) m_ownPlayer->m_randomSkillCtrl->RequestRandomSkill(type);
    m_inClick = false;
    // The request may have run code that emptied the list, so it is checked again before front is
    // used.
    if (m_dropClickItemList.empty()) return;
    m_dropClickItemList.front()->Destroy();
    m_dropClickItemList.erase(m_dropClickItemList.begin());
}

// Adds the number of feathers waiting now to a running total: calls with 3 and then 2 waiting give
// 5.
void BattleDropItemMgr::AddCollectScrollNum() { m_collectScrollNum += GetGlickDropItemCntByType(DropClickItemType::FEATHER); }

// Below the feather cap the answer is yes. At the cap, outside climb tower levels, at least five
// heroes with one not at its top compose level still allow it. After that the skill controller
// decides, and a player without one gets yes.
bool BattleDropItemMgr::IsCanDropScroll() const {
    if (m_dropFeatherCnt < m_dropFeatherMaxCnt) return true;
    if (m_curChapterType != static_cast<int32_t>(ChapterType::CHAPTER_TYPE_CLIMB_TOWER) && m_ownPlayer->HeroMgr()) {
        const std::vector<HeroEntity*>& heroes = m_ownPlayer->HeroMgr()->HeroList();
        if (heroes.size() > 4) {
            for (const HeroEntity* hero : heroes) {
                if (!hero->IsMaxComposeLv()) return true;
            }
        }
    }
    return m_ownPlayer->GPSkillCtrl ? m_ownPlayer->GPSkillCtrl->IsCanLearnSkill() : true;
}

// Once no more scrolls may drop, removes the feathers still waiting and leaves other click items.
// Erasing in place keeps the sorted order that taps rely on.
void BattleDropItemMgr::ClearAllScrollWhenMax() {
    if (IsCanDropScroll()) return;
    for (size_t i = m_dropClickItemList.size(); i-- > 0;) {
        if (m_dropClickItemList[i]->ClickType() != DropClickItemType::FEATHER) continue;
        m_dropClickItemList[i]->Destroy();
        m_dropClickItemList.erase(m_dropClickItemList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int32_t BattleDropItemMgr::GetGlickDropItemCntByType(DropClickItemType type) const {
    int32_t n = 0;
    for (const auto& item : m_dropClickItemList) n += item->ClickType() == type ? 1 : 0;
    return n;
}

// Fills the gap with the last entry instead of shifting the rest, so the order changes. That suits
// the ticked list but not the sorted click list. An index out of range does nothing.
void BattleDropItemMgr::SwapRemoveListItem(std::vector<std::unique_ptr<DropItemEntity>>& list, int32_t removeIndex) {
    if (removeIndex < 0 || static_cast<size_t>(removeIndex) >= list.size()) return;
    list[static_cast<size_t>(removeIndex)] = std::move(list.back());
    list.pop_back();
}

void BattleDropItemMgr::UpdateItemList(FP /*curTime*/) {
    // Going backwards, the entry swapped into a gap comes from the end and was already updated, so
    // none is skipped or updated twice. Click items are not ticked here; they wait for a tap.
    for (size_t i = m_dropItemList.size(); i-- > 0;) {
        if (m_dropItemList[i]->Update()) continue;
        m_dropItemList[i]->Destroy();
        SwapRemoveListItem(m_dropItemList, static_cast<int32_t>(i));
    }
}

void BattleDropItemMgr::DestroyAll() {
    // Cleared first, so a death during the loops below cannot add to the lists being walked.
    // Deaths have no effect from here until Init runs again.
    if (m_listening) *m_listening = false;
    for (auto& item : m_dropItemList) item->Destroy();
    for (auto& item : m_dropClickItemList) item->Destroy();
    m_dropItemList.clear();
    m_dropClickItemList.clear();
    m_noDropGourdByGM = false;
    m_noDropScrollByGM = false;
    m_collectScrollNum = 0;
}

}  // namespace BattleCore
