// The battle session and driver in the running client.
#include "app/ClientApp.h"

#include <optional>

#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "config/schema/Chapter.h"
#include "core/app/LogicSysRegistry.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/main/MainScreenHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/PlayerDataHooks.h"
#include "session/wechat/WXShare.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/framework/kit/MouseEffectInputMgr.h"

namespace KyvGame {

// Called from RegisterLogicSystems. The Contains checks leave entries already registered as they
// are, while the hook slots are simply assigned again, so a later assignment to the same slot
// replaces the one made here.
void ClientApp::RegisterBattle(LogicSysRegistry& registry) {
    // One check covers both systems, because they are entered as a pair; BattleSys goes in before
    // BattleCoreSys.
    if (!registry.Contains("BattleSys")) {
        registry.Register("BattleSys", []() -> ILogicSys& { return BattleSys::Instance(); });
        registry.Register("BattleCoreSys", []() -> ILogicSys& { return BattleCoreSys::Instance(); });
    }
    // The logic systems go into the registry passed in, but start-up steps and data modules go
    // into the process-wide one, whichever registry the caller uses.
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    if (!dataCenter.InitStep("BattleNetMgr")) {
        // Made once at start-up: its notifications are handled from then on.
        dataCenter.RegisterInitStep("BattleNetMgr", [] { BattleNetMgr::Instance(); });
    }
    BattleSys::InstallDataCenterHooks(dataCenter);
    if (!dataCenter.ContainsModule("SelectChapterDataMgr")) {
        dataCenter.RegisterModule("SelectChapterDataMgr",
                                  []() -> IDataCenterModule& { return SelectChapterDataMgr::Instance(); });
    }

    // The level tables are asked for when a hook is called, not while it is assigned, so this
    // wiring does not itself read them.
    PlayerDataHooks::GetDiffcultAllLevelCfgs = [](int32_t difficult) {
        return LevelCfgMgr::Instance().GetDiffcultAllLevelCfgs(difficult);
    };
    PlayerDataHooks::GetAllLevelCfgs = [] { return LevelCfgMgr::Instance().GetAllLevelCfgs(); };
    PlayerDataHooks::GetLevelCfg = [](uint32_t levelId) { return LevelCfgMgr::Instance().GetLevelBaseCfg(levelId); };
    PlayerDataHooks::GetChapterType = [](int32_t levelId) {
        // The hook's id is signed and the table's is unsigned: 1001 stays 1001, but -1 would be
        // looked up as 4294967295.
        return LevelCfgMgr::Instance().GetChapterType(static_cast<uint32_t>(levelId));
    };
    PlayerDataHooks::GetDiffcultAllChapterCfgs = [](int32_t difficult, int32_t chapterType) {
        return LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficult, chapterType);
    };
    PlayerDataHooks::GetChapterCfg = [](int32_t chapterId) { return LevelCfgMgr::Instance().GetChapterCfg(chapterId); };
    // The chapter select lists the level tables and starts the chosen level through the session.
    MainScreenHooks::GetChapterCfgsByChapterType = [](int32_t chapterType) {
        return LevelCfgMgr::Instance().GetChapterCfgsByChapterType(chapterType);
    };
    MainScreenHooks::GetLevelCfgs = [](int32_t chapterId) {
        const ResRowList<ResDef::LevelBaseConfig>* rows = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
        std::vector<const ResDef::LevelBaseConfig*> levels;
        // A chapter without a row list gives an empty vector, so the caller sees the same as for a
        // list with no rows and needs no null check.
        if (rows) {
            // Each element is turned into a plain pointer to the row it refers to. The vector owns
            // no rows, so its pointers last only as long as the rows behind them.
            for (const auto& row : *rows) levels.push_back(&*row);
        }
        return levels;
    };
    MainScreenHooks::GetLevelCfg = [](uint32_t levelId) { return LevelCfgMgr::Instance().GetLevelBaseCfg(levelId); };
    MainScreenHooks::GetChapterCfg = [](int32_t chapterId) { return LevelCfgMgr::Instance().GetChapterCfg(chapterId); };
    MainScreenHooks::CurSelectLevelId = [] { return SelectChapterDataMgr::Instance().CurSelectLevelId(); };
    MainScreenHooks::LastMaxLevelID = [] { return SelectChapterDataMgr::Instance().LastMaxLevelID(); };
    // levelId is passed through by reference, so whatever the data manager writes into it reaches
    // the main screen.
    MainScreenHooks::IsCanGetReward = [](uint32_t& levelId, int32_t difficult) {
        return SelectChapterDataMgr::Instance().IsCanGetReward(levelId, difficult);
    };
    // Same source as the main screen's slot above, so both report the same level.
    PlayerDataHooks::LastMaxLevelID = [] { return SelectChapterDataMgr::Instance().LastMaxLevelID(); };
    PlayerDataHooks::IsCanGetLevelPassReward = [] {
        // The question here is only yes or no: levelId is a local the call needs, dropped
        // afterwards. Only normal difficulty is asked about, so a reward on another difficulty has
        // to be asked for through the main screen's hook.
        uint32_t levelId = 0;
        return SelectChapterDataMgr::Instance().IsCanGetReward(levelId, static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal));
    };
    MainScreenHooks::StartChapterReq = [](int32_t levelId, int32_t difficult) { BattleNetMgr::Instance().StartChapterReq(levelId, difficult); };
    // This asks whether a battle object exists, not whether the fight is on, which the IsInBattle
    // hooks below ask of the session.
    WXShareHooks::IsBattleLoaded = [] { return BattleCoreSys::Instance().CurrentBattle() != nullptr; };
    WXShareHooks::UseBattleProp = [](uint32_t skillId, uint32_t itemKey, uint32_t itemId) {
        BattleCoreSys::Instance().UseBattleProp(skillId, itemKey, itemId);
    };
    // A battle prop may be shared for when the level limits it and the player is still below the limit.
    WXShareHooks::BattleItemBelowLimit = [](int32_t key) {
        const std::optional<BattleCore::BattleFreqLimitCfg> limit = BattleSys::Instance().DataMgr().GetFreqLimitCfg(key);
        const BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
        // The order of the tests matters: the limit and the player are looked into only after both
        // are known to exist, and without either the answer is false. The comparison is strict:
        // with a maxValue of 3, a count of 2 may still share and a count of 3 may not.
        return limit.has_value() && player != nullptr && player->GetCurFreqLimitVal(key) < limit->maxValue;
    };
    // The touch effect rests only while the fight itself goes on, not over its result screens.
    MouseEffectInputMgr::IsBattleRunning = [] { return BattleSys::Instance().IsInBattle(); };
    // The screens that behave differently in a fight ask the session; a prop used from the shortcut
    // goes into the battle's input like any player action.
    ItemWidgetHooks::isInBattle = [] { return BattleSys::Instance().IsInBattle(); };
    HeroHooks::IsInBattle = [] { return BattleSys::Instance().IsInBattle(); };
    ItemWidgetHooks::addBattleProp = [](uint32_t itemId, int32_t itemType, int32_t count, int32_t propId) {
        // The battle takes type, count and prop id as unsigned, so callers must pass zero or more;
        // a negative count would arrive as a huge one.
        BattleCoreSys::Instance().AddBattleProp(itemId, static_cast<uint32_t>(itemType), static_cast<uint32_t>(count),
                                                static_cast<uint32_t>(propId));
    };
}

}  // namespace KyvGame
