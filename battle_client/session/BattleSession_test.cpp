// The battle session without a server: parameter handles, battle data, the level-logic visual's
// events, the start of levels, speed and pause, and the GM batch input.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/UnitVisualParams.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleDataMgr.h"
#include "battle_client/session/BattleParamHandle.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/ConfigTestUtil.h"
#include "config/ResBinUtil.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "battle/input/InputCmdDataSet.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "core/services/PlatformTestUtil.h"
#include "ui/common/CommonDialogs.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/Time.h"
#include "engine/testing/TemplateBuilder.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle_client/session/BattleMapEffMgr.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PrivilegeDataMgr.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame::BattleTest {
namespace {

using namespace BattleCore;
using E = EntityVisualEvent;

// An enter-stage notice as the server sends it.
std::unique_ptr<net::CSLevelNotifyEnterStage> Notice(int32_t levelId, uint64_t gid, int32_t players = 1) {
    auto n = std::make_unique<net::CSLevelNotifyEnterStage>();
    n->LevelInfo.LevelID = levelId;
    n->LevelInfo.Difficult = 1;
    n->LevelInfo.MapWidth = 12;
    n->LevelInfo.MapHeight = 7;
    n->MapID = 1;
    n->RandSeed = 11;
    n->BattleGID = gid;
    n->PlayerCnt = players;
    // The player block is not written by hand: SampleStart's parameter is converted to the
    // protocol form and its first player is copied into slot 0 of the notice. A caller that passes
    // players = 2 still gets slot 0 alone filled and must supply PlayerData[1] itself.
    auto cs = std::make_unique<net::CSBattleLevelStartParam>();
    BattleHelper::ConvertInputParamToCsParam(SampleStart(static_cast<uint32_t>(levelId)), {}, *cs);
    cs->PlayerData[0].CopyTo(n->PlayerData[0].PlayerBattleData);
    // Both counted entries carry key 5, with limits 1 and 2, so a lookup that took the last match
    // would answer 2 and be told apart from one that takes the first.
    n->LevelConfig.FreqLimitCfgCnt = 2;
    n->LevelConfig.FreqLimitCfgList[0].Key = 5;
    n->LevelConfig.FreqLimitCfgList[0].MaxValue = 1;
    n->LevelConfig.FreqLimitCfgList[1].Key = 5;
    n->LevelConfig.FreqLimitCfgList[1].MaxValue = 2;
    // Past the count: never read.
    n->LevelConfig.FreqLimitCfgList[2].Key = 6;
    return n;
}

// Fixture for tests that drive the session singleton through notices and pumped frames. Since that
// object and the static hooks outlive a single test, a test that changes a hook, a speed or a
// registered implementation puts it back itself. Tests of the parameter and data classes alone
// build local objects instead.
class BattleSessionTest : public BattleClientFixture {
protected:
    BattleSys& Session() { return BattleSys::Instance(); }
    // Sends the notice and pumps until the session reports InBattle, giving up after 20 turns. A
    // fatal assertion in a helper returns from the helper alone, so the calling test carries on
    // after a failed Enter; tests that go on to use the battle or its logic through a pointer
    // assert it first.
    void Enter(int32_t level, uint64_t gid) {
        Session().StartLevel(*Notice(level, gid));
        ASSERT_TRUE(PumpUntil([&] { return Session().CurBattleState() == ClientBattleState::InBattle; }, 20));
    }
    // Event merely shows at the call site which interface the id belongs to; the id alone selects
    // what is listened to. The counter is captured by reference, so it has to live for as long as
    // the event can still be sent.
    template <class Event>
    void Count(int32_t id, int& counter) {
        (void)sizeof(Event);
        GameEvent::AddListener(id, EventListener::Callable(this, [&counter] { ++counter; }));
    }
};

TEST_F(BattleSessionTest, ServerHandleReadsTheNoticeUntilCleared) {
    BattleDataMgr data;
    auto handle = std::make_unique<SvrBattleParamHandle>();
    handle->Init(*Notice(10101, 3));
    // The manager takes ownership of the handle, and from here on its generators answer from it.
    data.SetHandle(std::move(handle));
    // Notice fills in no logic type, so the base info has to be loaded before the start parameter
    // is generated for the type checked below to be there.
    data.InitBaseInfo(10101, 1);
    std::unique_ptr<StartLevelParam> start = data.GenStartLevelParam();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->m_levelID, 10101u);
    EXPECT_EQ(start->m_levelLogicType, 1) << "the level config's logic type";
    EXPECT_EQ(start->GetPlayerCnt(), 1);
    EXPECT_EQ(data.GenBattleParam()->randSeed, 11);
    EXPECT_EQ(data.GetPlayerCnt(), 1);
    // The first of the counted entries with the key.
    ASSERT_TRUE(data.GetFreqLimitCfg(5).has_value());
    EXPECT_EQ(data.GetFreqLimitCfg(5)->maxValue, 1);
    EXPECT_FALSE(data.GetFreqLimitCfg(6).has_value());
    // Set directly, so that the check after Clear has a nonzero id to find.
    data.BattleGID = 3;
    // Clear takes away what came through the handle: the start parameter turns null, the battle
    // parameter and the frequency limit turn empty, and the player count falls back to 0.
    data.Clear();
    EXPECT_EQ(data.GenStartLevelParam(), nullptr);
    EXPECT_FALSE(data.GenBattleParam().has_value());
    EXPECT_EQ(data.GetPlayerCnt(), 0);
    EXPECT_FALSE(data.GetFreqLimitCfg(5).has_value());
    EXPECT_EQ(data.BattleGID, 3u) << "Clear keeps the battle's global id";
    EXPECT_TRUE(data.IsSameLevelID());
}

TEST_F(BattleSessionTest, BaseInfoBuildsTheMapDescriptionThatOutlivesTheBattle) {
    BattleDataMgr data;
    EXPECT_EQ(data.GetMapInfo(), nullptr);
    ASSERT_TRUE(data.InitBaseInfo(10101, 1));
    const MapInfo* info = data.GetMapInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->m_cfg, nullptr);
    EXPECT_EQ(info->m_cfg->MapID, 1u);
    EXPECT_EQ(info->GetTotalGridCnt(), 5);
    data.Clear();
    // Compared by address: a pointer taken before Clear still names the manager's current
    // description.
    EXPECT_EQ(data.GetMapInfo(), info) << "no battle runs, the level's map stays described";
    // A level that does not start keeps the earlier steps' fields and the last map description.
    EXPECT_FALSE(data.InitBaseInfo(999999, 1));
    // A false result is no rollback. The id is already 999999 while the map description still
    // belongs to 10101, so a caller must look at the result before using the two together.
    EXPECT_EQ(data.LevelId(), 999999u);
    EXPECT_EQ(data.GetMapInfo(), info);
}

// A level whose chapter has no row takes its own level, stage and map but keeps the previous chapter
// and its types.
TEST_F(BattleSessionTest, ALevelWithoutChapterRowKeepsThePreviousChapter) {
    BattleDataMgr data;
    ASSERT_TRUE(data.InitBaseInfo(10101, 1));
    const ResDef::ChapterConfig* before = data.ChapterCfg();
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(data.ChapterType(), 1);
    ASSERT_EQ(data.LevelLogicType(), 1);
    const ResDef::LevelBaseConfig* boss = LevelCfgMgr::Instance().GetLevelBaseCfg(90101);
    ASSERT_NE(boss, nullptr);
    // Guards the test itself: if the boss level also had logic type 1, the later check that the
    // type stayed 1 would prove nothing.
    ASSERT_NE(boss->LogicType, 1) << "the world-boss level differs in its types";
    KyvGame::testing::TablesOverLoader loader(ResBinUtil::Loader());
    // An empty chapter table stands over the real one, while the other tables still come from the
    // wrapped loader. Level 90101 is therefore found and its chapter 901 is not.
    loader.files["ChapterConfig"] = KyvGame::testing::TableOf<ResDef::ChapterConfig>({});
    {
        KyvGame::testing::ScopedResBinLoader scoped(loader);
        // LevelCfgMgr has already served rows from the full tables, so it is cleared inside the
        // scope to read again through the overriding loader.
        LevelCfgMgr::Instance().Clear();
        EXPECT_FALSE(data.InitBaseInfo(90101, 1));
    }
    // Cleared a second time once the scope has ended, so that the empty chapter table does not
    // stay behind for whatever reads the configuration next.
    LevelCfgMgr::Instance().Clear();
    EXPECT_EQ(data.LevelId(), 90101u);
    EXPECT_EQ(data.GetCurStage(), static_cast<int32_t>(boss->Stage));
    EXPECT_EQ(data.MapId(), 1u);
    EXPECT_NE(data.LevelMapCfg(), nullptr);
    // The manager is now mixed: level, stage and map come from 90101, chapter and types from
    // 10101. The failed result is what tells a caller so.
    EXPECT_EQ(data.ChapterCfg(), before);
    EXPECT_EQ(data.ChapterType(), 1);
    EXPECT_EQ(data.LevelLogicType(), 1);
    EXPECT_EQ(Errors("[EnterBattle] get ChapterCfg failed. ChapterID:901"), 1);
}

TEST_F(BattleSessionTest, TheQuitQuestionNamesItsTextsAndQuitsOnConfirm) {
    std::shared_ptr<NotEnoughConfirmParam> asked;
    GameEvent::AddListener(ICommUI_Event::ShowNotEnoughConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<NotEnoughConfirmParam>& p) { asked = p; }));
    // Asking quits nothing by itself. The window's parameter arrives through the event, and the
    // quit hangs on its confirm callback, which the test calls by hand further down.
    BattleCoreSys::ShowQuitUI();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->m_titleId, 20010029);
    EXPECT_EQ(asked->m_contenId, 20020043);
    // Title and content travel as text ids, whereas the button carries text that is already
    // resolved.
    EXPECT_EQ(asked->BtnText, G::R(20010001));
    ASSERT_TRUE(static_cast<bool>(asked->m_confirmCallback));
    // A platform that counts quits instead of ending the process. DPlatform owns the object once
    // it is registered, so the count is kept in the test's own variable through a reference and
    // can be read after Unregist.
    struct QuitCounter final : WukGame::Testing::FixedPlatform {
        explicit QuitCounter(int& quits) : FixedPlatform({}), m_quits(quits) {}
        void Quit() override { ++m_quits; }
        int& m_quits;
    };
    int quits = 0;
    WukGame::DPlatform::RegistImp(std::make_unique<QuitCounter>(quits));
    asked->m_confirmCallback();
    WukGame::DPlatform::Unregist();
    EXPECT_EQ(quits, 1);
}

TEST_F(BattleSessionTest, WithoutAHandleEveryGeneratorGivesNone) {
    BattleDataMgr data;
    // "None" takes two forms: a null pointer for the start parameter and an empty optional for the
    // others, so callers have to check each in its own way.
    EXPECT_EQ(data.GenStartLevelParam(), nullptr);
    EXPECT_FALSE(data.GenBattleParam().has_value());
    EXPECT_FALSE(data.GenVisitParam().has_value());
    EXPECT_FALSE(data.GenRelayParam().has_value());
    EXPECT_EQ(data.GetPlayerCnt(), 0);
}

TEST_F(BattleSessionTest, AReplayWhoseInputDoesNotDecodeGivesOneAndNoReplay) {
    auto record = std::make_unique<net::CSLevelVerifyBattleReq>();
    // Four bytes are declared and the first is then set to 0xFF over a zeroed buffer, so the
    // decoder gets FF 00 00 00. The size is plausible and the content is what fails.
    record->InputData.DataSize = 4;
    record->InputData.Data = {};
    record->InputData.Data[0] = 0xFF;
    VisitBattleParamHandle handle;
    // Init reports the failure through its return value, as the protocol's check result cast to an
    // integer. The handle stays usable afterwards and answers with an empty replay parameter.
    EXPECT_EQ(handle.Init(*record), static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_INPUT_INVALID));
    EXPECT_FALSE(handle.GenVisitParam().has_value());
}

TEST_F(BattleSessionTest, SkillEditorHasTwoPlayersButCountsNone) {
    SkillEditorBattleParamHandle handle;
    handle.Init(100101, 100101, SkillEditorRunParam{12, true});
    std::unique_ptr<StartLevelParam> start = handle.GenStartLevelParam();
    // The two counts differ on purpose: the handle says 0 while the start parameter it generates
    // holds 2 players. Code that needs the number of fighters has to ask the start parameter.
    EXPECT_EQ(handle.GetPlayerCnt(), 0);
    EXPECT_EQ(start->GetPlayerCnt(), 2);
    EXPECT_EQ(start->m_levelLogicType, 99);
    EXPECT_EQ(start->m_mapWidth, 13);
    EXPECT_EQ(start->m_mapHeight, 7);
    EXPECT_EQ(start->SkillEditorParam->skillDispId, 12);
}

TEST_F(BattleSessionTest, ClientOnlyStartTakesTheFightPlanWithTheConvertedAttack) {
    ClientOnlyBattleParamHandle handle;
    // The seed source is replaced by a constant, which makes the random seed below a repeatable
    // 417.
    BattleSeedSource::LocalMillisecond = [] { return 417; };
    EXPECT_EQ(handle.GenStartLevelParam()->GetPlayerCnt(), 0) << "no plan, no player";
    // The plan is read when a parameter is generated, not when the handle is made: the same handle
    // gave no player a line earlier and gives one now.
    BattleClientHooks::CurPlanHeroes = [] { return std::vector<PlanHero>{{1011, 5, 2}}; };
    std::unique_ptr<StartLevelParam> start = handle.GenStartLevelParam();
    ASSERT_EQ(start->GetPlayerCnt(), 1);
    const HeroBaseData& hero = start->GetPlayerParam(0)->heroBaseData.at(0);
    EXPECT_EQ(hero.heroLevel, 5u);
    // The attack is the stated raw value of 145.2; 720 is exact.
    EXPECT_EQ(hero.heroAttrList[0].Value.RawValue(), 0x0000009133340000);
    EXPECT_EQ(hero.heroAttrList[1].Value.RawValue(), 0x000002D000000000);
    EXPECT_EQ(start->m_mapWidth, 12);
    EXPECT_EQ(start->m_mapHeight, 7);
    EXPECT_EQ(handle.GenBattleParam()->randSeed, 417);
    // The source is static and would otherwise keep handing out 417 after this test.
    BattleSeedSource::LocalMillisecond = nullptr;
}

TEST_F(BattleSessionTest, AnEnterNoticeStartsTheLevelBehindTheLoadingScreen) {
    int afterStart = 0;
    Count<IBattleLogicEvent>(IBattleLogicEvent_Event::AfterBattleStart(), afterStart);
    Session().StartLevel(*Notice(10101, 5));
    // Running already holds while the level loads, with no battle object made yet. Code that needs
    // the battle itself has to check CurrentBattle, or wait for InBattle.
    EXPECT_TRUE(Session().IsRunningBattle());
    EXPECT_EQ(Session().CurBattleState(), ClientBattleState::Loading);
    // The routine spans two frames before it starts the battle.
    Frame();
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Session().CurBattleState() == ClientBattleState::InBattle; }, 10));
    // Exactly one of each: the loading screen is shown once, finishes once, and the battle
    // announces its start once.
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(loadFinished, 1);
    EXPECT_EQ(afterStart, 1);
    EXPECT_EQ(Session().DataMgr().BattleGID, 5u);
    EXPECT_TRUE(Session().IsSingleMode());
    EXPECT_NE(Session().LogicVisual().Owner(), nullptr);
}

// The pre-cache loads the collection of each listed icon (here the heroes' card sprites) from the
// collections' folder while the loading screen shows, before the level starts.
TEST_F(BattleSessionTest, AListedIconsCollectionIsLoadedBeforeTheLevelStarts) {
    // The test registers its own resource implementation and removes it at the end, so none may be
    // in place beforehand.
    ASSERT_EQ(WukGame::DResources::GetImp(), nullptr);
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
    // The file maps sprite names to their collection. Both cards name the same one, so a single
    // collection asset is enough.
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt",
                               std::string_view(R"({"yx_card_103":"Test/HeroCards","yx_card_104":"Test/HeroCards"})"));
    // Drops any mapping read earlier, so that the file just added is the one consulted. The same
    // call after the level keeps this mapping from reaching later tests.
    WukGame::UISpriteHelper::Reset();
    const std::string collection = "Config/SpriteConfig/Test/HeroCards";
    Engine::Testing::TemplateBuilder("HeroCards").Component("", "WukGame.SpriteSaveInfo").AddToResources(collection);
    std::vector<bool> beforeTheLevel;  // per load of the collection: no battle yet
    // The observer holds references to locals of this test, so it is replaced by an empty one as
    // soon as the level has started.
    Engine::Resources::SetLoadObserver([&](std::string_view path, const Engine::Object&) {
        if (path == collection) beforeTheLevel.push_back(BattleCoreSys::Instance().CurrentBattle() == nullptr);
    });
    Enter(10101, 5);
    Engine::Resources::SetLoadObserver({});
    WukGame::UISpriteHelper::Reset();
    WukGame::DResources::Unregist();
    // The clean-up stands before this fatal check, so a failure here leaves nothing registered.
    // The check itself must come before front(), which is undefined on an empty vector.
    ASSERT_FALSE(beforeTheLevel.empty());
    EXPECT_TRUE(beforeTheLevel.front());
}

TEST_F(BattleSessionTest, TheSameBattleGoingOnReloadsNothing) {
    int continued = 0;
    Count<ILevelUI>(ILevelUI_Event::OnContinueLevel(), continued);
    Enter(10101, 5);
    Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    // The level is the same and the battle id is known but new: the session takes over id 6 and
    // leaves the battle object in place. With id 0 the same level would start over instead.
    Session().StartLevel(*Notice(10101, 6));
    // The predicate is never true, so all five turns are pumped and an unwanted reload gets the
    // time to show itself.
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), battle);
    EXPECT_EQ(Session().DataMgr().BattleGID, 6u);
}

TEST_F(BattleSessionTest, AnotherLevelLeavesTheRunningBattleAndLoadsAgain) {
    int closedForLeave = 0;
    // The event's flag tells a close for leaving from other closes, and the true ones alone are
    // counted.
    GameEvent::AddListener(IBattleUI_Event::CloseAllBattleUI(), EventListener::Callable(this, [&](bool leave) {
                               closedForLeave += leave ? 1 : 0;
                           }));
    Enter(10101, 5);
    // The battle id stays 5 and the level changes, which is enough for a full reload: equal ids do
    // not make it the same battle.
    Enter(10102, 5);
    EXPECT_EQ(loadingShown, 2);
    // One close over two entries: the first had no battle to leave.
    EXPECT_EQ(closedForLeave, 1);
    EXPECT_EQ(Session().DataMgr().LevelId(), 10102u);
    EXPECT_EQ(BattleCoreSys::Instance().GetBattleLevelID(), 10102u);
}

// The same level again without a known battle id starts over behind no loading screen, keeping the
// battle windows and the map object.
TEST_F(BattleSessionTest, TheSameLevelWithoutABattleIdStartsOverKeepingItsWindowsAndMap) {
    int closedForLeave = 0;
    int afterStart = 0;
    GameEvent::AddListener(IBattleUI_Event::CloseAllBattleUI(), EventListener::Callable(this, [&](bool leave) {
                               closedForLeave += leave ? 1 : 0;
                           }));
    Count<IBattleLogicEvent>(IBattleLogicEvent_Event::AfterBattleStart(), afterStart);
    // The sample map's picture, through the resource facade.
    ASSERT_EQ(WukGame::DResources::GetImp(), nullptr);
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
    // Gives the sample map something to show; the map object checked below comes from it.
    Engine::Testing::TemplateBuilder("Map_001").AddToResources("Map/Map_001");
    // A scope guard, because the assertions below can return early and the facade has to be
    // unregistered on those paths too.
    struct Unregister {
        ~Unregister() { WukGame::DResources::Unregist(); }
    } unregister;
    Enter(10101, 0);
    ASSERT_EQ(loadingShown, 1);
    Engine::SceneObject* map = Session().BattleMapObj();
    ASSERT_NE(map, nullptr);
    Session().StartLevel(*Notice(10101, 0));
    // Waits for the second start event rather than for InBattle, since the session was in that
    // state before the notice and waiting on it could be satisfied too early.
    ASSERT_TRUE(PumpUntil([&] { return afterStart == 2; }, 20)) << "the level starts again";
    EXPECT_EQ(Session().CurBattleState(), ClientBattleState::InBattle);
    EXPECT_EQ(loadingShown, 1) << "no loading screen";
    EXPECT_EQ(closedForLeave, 0) << "the battle windows stay";
    // The same address before and after, so the map was carried over into the new start.
    EXPECT_EQ(Session().BattleMapObj(), map) << "the map object survives";
    EXPECT_EQ(Session().DataMgr().BattleGID, 0u);
    // Leaves by hand, before the guard's destructor runs, so that the battle and its map go while
    // the resource facade is still registered.
    Session().LeaveBattle(false, false, nullptr, 0);
}

TEST_F(BattleSessionTest, ALevelWithoutConfigIsAbandonedCleanly) {
    Session().StartLevel(*Notice(999, 5));
    PumpUntil([] { return false; }, 5);
    EXPECT_FALSE(Session().IsRunningBattle());
    EXPECT_EQ(Session().CurBattleState(), ClientBattleState::None);
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    EXPECT_EQ(Errors("[EnterBattle] get levelBaseConfig failed. levelId:999"), 1);
    // Compared as a whole list: one tip, and no second one from a later step of the abandoned
    // start.
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21041313)}) << "the player is told";
}

// A notice the battle cannot start from (one player twice) leaves nothing running and tells the player.
TEST_F(BattleSessionTest, ALevelTheBattleCannotStartIsAbandonedWithATip) {
    std::unique_ptr<net::CSLevelNotifyEnterStage> notice = Notice(10101, 5, 2);
    // Slot 1 becomes a copy of slot 0, and the count of 2 makes both count. The level's
    // configuration is fine here, so the failure comes later than for an unknown level, when the
    // battle itself is created.
    notice->PlayerData[0].CopyTo(notice->PlayerData[1]);
    Session().StartLevel(*notice);
    // The refusal comes out of the start routine some frames after the notice, hence the wait for
    // the session to stop running.
    ASSERT_TRUE(PumpUntil([&] { return !Session().IsRunningBattle(); }, 20));
    EXPECT_EQ(Session().CurBattleState(), ClientBattleState::None);
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    EXPECT_EQ(Errors("create battle level failed"), 1);
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21041313)});
}

TEST_F(BattleSessionTest, LevelEventsReachTheirListenersOnlyForTheOwnPlayerAndWhileTheStageRuns) {
    Enter(10101, 5);
    BattleLevelLogic* logic = Session().LogicVisual().Owner();
    ASSERT_NE(logic, nullptr);
    int hp = 0, waves = 0, firstMonster = 0, addProp = 0;
    std::vector<uint32_t> upgrades, changers, offers;
    Count<IBattleLogicEvent>(IBattleLogicEvent_Event::OnHpChange(), hp);
    Count<IGuideLogic>(IGuideLogic_Event::FirstCreatMonster(), firstMonster);
    GameEvent::AddListener(IBattleUI_Event::ShowMonsterWaveInfo(),
                           EventListener::Callable(this, [&](const LevelMonsterWaveParam*) { ++waves; }));
    GameEvent::AddListener(IBattleLogicEvent_Event::OnShowAddPropUI(),
                           EventListener::Callable(this, [&](const BattleDropItemData*) { ++addProp; }));
    GameEvent::AddListener(IBattleUI_Event::OnHeroUpgrade(), EventListener::Callable(this, [&](uint32_t id) { upgrades.push_back(id); }));
    GameEvent::AddListener(IBattleUI_Event::OnHeroSkillChanger(),
                           EventListener::Callable(this, [&](uint32_t id) { changers.push_back(id); }));
    BattleClientHooks::OnLevelSelectRandomSkill = [&](const RandomSkillData& offer, bool) { offers.push_back(offer.GID); };
    // Plays the part of the battle's own dispatch. The visual is handed the event id alone and
    // takes the parameter from the logic, where it is in place between Begin and End. A parameter
    // therefore has to live just as long as the call.
    auto send = [&](E id, EntityVisualParamObject* param) {
        logic->EventParam().BeginDispatchEvent(static_cast<int>(id), param);
        Session().LogicVisual().OnEntityEvent(static_cast<int32_t>(id));
        logic->EventParam().EndDispatchEvent();
    };
    BoxedParam<uint64_t> mine, other;
    mine.value = kRoleId;
    other.value = kRoleId + 1;
    send(E::LEVEL_PLAYER_CHANGE_HP, &other);
    send(E::LEVEL_PLAYER_CHANGE_HP, &mine);
    // Both offers point at the same data and differ in the player id alone, so a single 77 in the
    // result shows that the player decided.
    RandomSkillData offerData;
    offerData.GID = 77;
    LevelSelectRandomSkill otherOffer, myOffer;
    otherOffer.playerId = kRoleId + 1;
    otherOffer.randomSkillData = &offerData;
    myOffer.playerId = kRoleId;
    myOffer.randomSkillData = &offerData;
    send(E::LEVEL_SELECT_RANDOM_SKILL, &otherOffer);
    send(E::LEVEL_SELECT_RANDOM_SKILL, &myOffer);
    LevelMonsterWaveParam wave;
    send(E::LEVEL_SHOW_MONSTER_WAVE, &wave);
    send(E::LEVEL_FIRST_CREATE_MONSTER, nullptr);
    PropDisplayParam shown, asked;
    asked.data.isRequest = true;
    send(E::LEVEL_PLAYER_ADD_PROP_DISPLAY, &shown);
    send(E::LEVEL_PLAYER_ADD_PROP_DISPLAY, &asked);
    BoxedParam<uint32_t> zero, hero;
    hero.value = 1011;
    // An upgrade for hero 0 is dropped; the list below holds 1011 alone.
    send(E::LEVEL_HERO_UPGRADE_DONE, &zero);
    send(E::LEVEL_HERO_UPGRADE_DONE, &hero);
    send(E::LEVEL_HERO_SKILLCHANGER, &mine);  // a parameter of another type
    send(E::LEVEL_HERO_SKILLCHANGER, &hero);
    EXPECT_EQ(hp, 1);
    EXPECT_EQ(offers, std::vector<uint32_t>{77});
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(firstMonster, 1);
    EXPECT_EQ(addProp, 1) << "a prop that asks the server shows no window";
    EXPECT_EQ(upgrades, std::vector<uint32_t>{1011});
    // The leading 0 stems from the mistyped parameter: the skill change still goes out, with id 0
    // instead of part of the role id. The upgrade event differs, as it holds back a zero id.
    EXPECT_EQ(changers, (std::vector<uint32_t>{0, 1011}));

    // After the stage end went out, waves and the first monster show nothing.
    Session().ReqBattleFin(true);
    // The same parameters passed a moment ago, so counters that stay at 1 come from the ended
    // stage and not from a bad parameter.
    send(E::LEVEL_SHOW_MONSTER_WAVE, &wave);
    send(E::LEVEL_FIRST_CREATE_MONSTER, nullptr);
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(firstMonster, 1);
}

TEST_F(BattleSessionTest, AStageEndThatCannotBeReportedLeavesAfterTheBattleStepWithATip) {
    std::vector<std::string> reports;
    CoreHooks::ReportException = [&reports](std::string_view name, std::string_view, std::string_view) { reports.emplace_back(name); };
    // Called before the level starts, since the level has to be played to its end for this test.
    PlayLikeAPlayer();
    Enter(10101, 5);
    Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    ASSERT_NE(battle, nullptr);
    // More commands than a report holds: auto-attack switches while the level runs.
    for (int i = 0; battle->InputSet().GetFrameDataCnt().at(0) <= InputCmdDataSet::GetMaxFrameCmdCnt() && i < 3000; ++i) {
        // The value alternates with i, so each turn is a real switch and not a repeat of the
        // current state.
        BattleCoreSys::Instance().SetAutoAtkState(i % 2 == 0);
        StepFrames(1);
        // Stops the test before the loop condition reads through battle again, because the pointer
        // is good only for as long as that battle exists.
        ASSERT_FALSE(BattleCoreSys::Instance().IsCurrBattleFinish()) << "the level ended after " << i << " switches";
    }
    // The loop may stop with auto-attack off; it is switched on so that the level can run to its
    // end without further input.
    BattleCoreSys::Instance().SetAutoAtkState(true);
    // The level ends inside the battle's own step; the session leaves once the step has returned.
    ASSERT_TRUE(PumpUntil([&] { return !Session().IsRunningBattle(); }, 20000));
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    // No request is left waiting for an answer, because none could be built.
    EXPECT_EQ(Session().WaitReqPkg(), nullptr);
    EXPECT_EQ(std::count(tips.begin(), tips.end(), G::R(21041313)), 1) << "the player is told the battle is over";
    // Two reports belong to the one failure: the input that would not serialize, and the stage end
    // that had no report to send as a result.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "ReqBattleFin no report"), 1);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "inputSet.ToSerilizeData error"), 1);
    CoreHooks::ReportException = nullptr;
}

TEST_F(BattleSessionTest, QueriesBetweenBattlesGiveNothing) {
    LevelLogicVisual& visual = Session().LogicVisual();
    // The visual object exists between battles and its owner is null, so the queries below have to
    // answer without one.
    EXPECT_EQ(visual.Owner(), nullptr);
    EXPECT_EQ(visual.GetKillMonsterNumber(), 0);
    EXPECT_EQ(visual.GetBattlePlayer(kRoleId), nullptr);
    EXPECT_EQ(visual.GetMapInfo(), nullptr);
    EXPECT_EQ(visual.GetTotalExp(), 0.0f);
    BattleCoreSys& driver = BattleCoreSys::Instance();
    // No battle reads as finished but not as won, so a finished battle must not be taken for a
    // victory without asking IsWin.
    EXPECT_TRUE(driver.IsCurrBattleFinish());
    EXPECT_FALSE(driver.IsWin());
    EXPECT_EQ(driver.GetBattleTime(), 0.0f);
    EXPECT_EQ(driver.GetFrameID(), 0u);
    EXPECT_EQ(driver.BattlePing(), 20);
    EXPECT_EQ(driver.GetVisitPlayLeftTime(), 0);
    // Nothing is checked for these two inputs; it is enough that they return when there is no
    // battle to receive them.
    driver.SelectHero(1011, true);
    driver.ClickDropItem(3);
    EXPECT_EQ(driver.GetCurBattlePlayer(), nullptr);
}

TEST_F(BattleSessionTest, SpeedFollowsThePrivilegesAndPauseStopsTime) {
    int scaleChanges = 0;
    Count<IBattleLogicEvent>(IBattleLogicEvent_Event::OnBattleTimeScaleChg(), scaleChanges);
    BattleSys& s = Session();
    EXPECT_EQ(s.MaxSpeed(), 1);
    EXPECT_EQ(s.GameSpeed(), 1) << "unset reads as the default";
    s.SetGameSpeed(3);
    EXPECT_EQ(s.GameSpeed(), 1) << "above the maximum gives the default, not the maximum";
    s.PauseGame(true);
    // A pause is a time scale of 0, and lifting it brings back the scale of the chosen speed, here
    // 1.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    s.PauseGame(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    s.ReCalcuTimeScale(2);
    // The speed step is not the time scale itself: step 2 gives 1.5 by way of the tables.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f) << "the double-speed factor of the tables";
    // Four calls above concern speed or pause and three notices go out, so a listener cannot count
    // on one for each call.
    EXPECT_EQ(scaleChanges, 3);
}

// The double-speed privilege alone caps the speed at 2: a 3 gives the default speed, not 2. The pause
// window is asked for only while the battle runs and is not paused.
TEST_F(BattleSessionTest, TheDoubleSpeedPrivilegeCapsAtTwoAndAPausedBattleAsksNoPauseWindow) {
    // Builds the server's privilege notice and hands it straight to the handler, with no
    // connection involved. PrivilegeCnt serves as the write index and ends as the number of
    // entries, so {15, 4} fills slots 0 and 1 and leaves the count at 2.
    auto privileges = [](std::initializer_list<uint8_t> types) {
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        net::CSNotifyPrivilegeData& data = *pkg->Body->NotifyPrivilegeData();
        for (uint8_t type : types) data.PrivilegeList[data.PrivilegeCnt++].PrivilegeType = type;
        PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, pkg.get());
    };
    BattleSys& s = Session();
    privileges({15});
    EXPECT_EQ(s.MaxSpeed(), 2);
    s.SetGameSpeed(2);
    EXPECT_EQ(s.GameSpeed(), 2);
    s.SetGameSpeed(3);
    EXPECT_EQ(s.GameSpeed(), 1) << "above the maximum gives the default, not the maximum";
    privileges({15, 4});
    // Type 15 alone allows 2 and both types together allow 3; the same request for 3 that fell
    // back to 1 above is now accepted.
    EXPECT_EQ(s.MaxSpeed(), 3);
    s.SetGameSpeed(3);
    EXPECT_EQ(s.GameSpeed(), 3);
    // The privileges sit in a singleton and would raise the maximum speed for later tests.
    PrivilegeDataMgr::Instance().ClearData();

    int pauseWindows = 0;
    Count<IBattleUI>(IBattleUI_Event::ShowBattlePauseUI(), pauseWindows);
    s.TryShowPauseUI();
    EXPECT_EQ(pauseWindows, 0) << "no battle runs";
    Enter(10101, 5);
    s.TryShowPauseUI();
    EXPECT_EQ(pauseWindows, 1);
    s.PauseGame(true);
    s.TryShowPauseUI();
    // Both ways of asking are tried under the pause, the direct one and the suspension. The
    // suspension is still logged, though it opens no window.
    s.OnApplicationPause(true);
    EXPECT_EQ(pauseWindows, 1) << "not again while paused";
    EXPECT_EQ(Warnings("ON Application pause True"), 1);
    s.PauseGame(false);
    s.OnApplicationPause(true);
    EXPECT_EQ(pauseWindows, 2) << "a suspension of a running battle asks for it";
    // Puts the chosen speed back to 1, as 3 was stored in the shared session above.
    s.SetGameSpeed(1);
}

// A monster's birth effect stands on the ground at its model's offsets, with the birth kind's limit and
// the effect config's look; a monster whose model has none shows nothing. The map's kept effects go with
// the map, once.
TEST_F(BattleSessionTest, ABirthEffectStandsOnTheGroundAtItsModelsOffsetsAndTheMapsEffectsGoOnce) {
    std::vector<WorldEffectParam> made;
    std::vector<uint64_t> destroyed;
    std::vector<std::pair<uint64_t, bool>> kept;
    uint64_t nextId = 0;
    bool refuse = false;
    // Stands in for the effect system: ids count up from 1, and 0 means that no effect was made.
    BattleClientHooks::CreateWorldPosEffect = [&](const WorldEffectParam& p) -> uint64_t {
        if (refuse) return 0;
        made.push_back(p);
        return ++nextId;
    };
    BattleClientHooks::DestroyEffect = [&destroyed](uint64_t id, bool) { destroyed.push_back(id); };
    BattleClientHooks::SetEffectForceDestroy = [&kept](uint64_t id, bool force) { kept.emplace_back(id, force); };
    // Loading the level's data is enough; the effects need no running battle.
    ASSERT_TRUE(Session().DataMgr().InitBaseInfo(10101, 1));
    BattleMapEffMgr& effects = Session().MapEffMgr();

    EntityVisualMonsterBronParam born;
    born.m_monsterId = 2011;
    // Traced through: x 3 + 0.5 = 3.5, z -2 - 0.25 = -2.25, and the height of 5 is dropped for 0.
    born.m_bronPos = TSVector(FP(3), FP(5), FP(-2));
    effects.DisPlayMonsterBronEffect(born);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].path, "Effect/Monster/aura");
    EXPECT_EQ(made[0].limitType, 6);
    EXPECT_EQ(made[0].position, Engine::Vector3(3.5f, 0, -2.25f)) << "at height 0, moved by the model's offsets";
    EXPECT_EQ(made[0].forward, Engine::Vector3(0, 0, 1));
    EXPECT_EQ(made[0].sortLayer, 2);
    EXPECT_FLOAT_EQ(made[0].scale, 1.2f);
    EXPECT_FLOAT_EQ(made[0].duration, 1);
    EXPECT_FLOAT_EQ(made[0].delayDestroy, 0.5f);
    EXPECT_FLOAT_EQ(made[0].showDelay, 0);
    EXPECT_TRUE(kept.empty()) << "a birth effect is not kept";
    born.m_monsterId = 2004;
    effects.DisPlayMonsterBronEffect(born);
    EXPECT_EQ(made.size(), 1u) << "model 203 has no birth effect";
    // An effect that is refused comes back as id 0, and the manager has to carry on with that.
    refuse = true;
    born.m_monsterId = 2011;
    effects.DisPlayMonsterBronEffect(born);
    EXPECT_EQ(made.size(), 1u);
    refuse = false;

    // Stopping before anything was shown must do nothing; a stray id would turn up in the
    // destroyed list at the end.
    effects.StopMapAtmosphereEffect();
    effects.DisplayMapAtmosphereEffect();
    effects.DisplayMapAtmosphereEffect();
    ASSERT_EQ(made.size(), 2u) << "the atmosphere is made once";
    EXPECT_EQ(made[1].limitType, 9);
    EXPECT_FLOAT_EQ(made[1].scale, 2);
    // The ids now run on: the birth effect took 1 and the atmosphere 2, the scene item takes 3,
    // and the two stage calls make one effect between them, 4.
    effects.DisplayMapSceneItemEffect();
    effects.DisplayStageSceneItemEffect(true);
    effects.DisplayStageSceneItemEffect(false);
    effects.DisplayHomeSceneItemEffect(true);
    ASSERT_EQ(made.size(), 4u) << "the home item's path is empty";
    EXPECT_EQ(made[2].path, "Effect/battle/eff_hit");
    EXPECT_EQ(made[2].position, Engine::Vector3(1, 0, 2));
    EXPECT_EQ(made[2].sortLayer, 3) << "the scene item on its own layer";
    EXPECT_EQ(made[3].sortLayer, 0) << "the stage item on the top actor layer";
    EXPECT_EQ(kept.size(), 3u) << "each kept effect leaves the leave's sweep";
    effects.Destroy();
    // The second call must find nothing left, so the manager has to forget its ids in the first;
    // otherwise they would appear twice below.
    effects.Destroy();
    // Sorted because the order of destruction is not what is being checked.
    std::sort(destroyed.begin(), destroyed.end());
    // Id 1 is missing: the birth effect is not kept by the map and is left to its own duration.
    EXPECT_EQ(destroyed, (std::vector<uint64_t>{2, 3, 4}));
}

TEST_F(BattleSessionTest, GmBatchInputCutsCommandsOf59CharactersAtMostTen) {
    Enter(10101, 5);
    std::vector<std::string> sent;
    BattleSys::HandleClientGM = [&sent](const std::string& command) { sent.push_back(command); };
    Session().InputGmStr("a;b\r\n;c");
    ASSERT_EQ(sent.size(), 1u);
    // Line breaks are removed, and each piece, the last included, is closed by a semicolon. The
    // prefix with its space has 17 characters and the pieces have 6, which gives the 23 in the
    // warning.
    EXPECT_EQ(sent[0], "crtnewheroToGrid a;b;c;");
    EXPECT_EQ(Warnings("[sendGM]gm len:23.[crtnewheroToGrid a;b;c;]"), 1);
    sent.clear();
    // Pieces of 30 characters: one per command; ten commands, then the rest is dropped.
    std::string text;
    for (int i = 0; i < 14; ++i) text += std::string(30, static_cast<char>('a' + i)) + ";";
    // One piece with its semicolon makes 17 + 31 = 48 characters and a second would make 79, past
    // the limit of 59, so each piece gets its own command.
    Session().InputGmStr(text);
    // Fourteen pieces would need fourteen commands; ten go out and the last four are dropped, with
    // one warning for the lot.
    EXPECT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent[0], "crtnewheroToGrid " + std::string(30, 'a') + ";");
    EXPECT_EQ(Warnings("gm 太长了"), 1);
    // The handler is static and refers to a local list, so it must not outlast the test.
    BattleSys::HandleClientGM = nullptr;
}


// No hold on the pause outlives its battle: the session lets them all go when a battle starts, when the
// chapter's end arrives, when the battle is left and at logout.
TEST_F(BattleSessionTest, TheHoldsOnThePauseGoWithTheirBattle) {
    std::vector<std::string> released;
    // Records whether a battle was running at the moment of the call, not merely that the call
    // came, so the order of the steps becomes visible.
    BattleClientHooks::ReleaseBattlePauses = [&released, this] {
        released.push_back(Session().IsRunningBattle() ? "in battle" : "outside");
    };
    Enter(10101, 5);
    // The holds go before the session counts as running, so none from an earlier battle reaches
    // the new one.
    EXPECT_EQ(released, std::vector<std::string>{"outside"}) << "the start";
    released.clear();
    // The chapter's end releases the holds without ending the battle: the leave that follows still
    // finds it running.
    Session().OnBattleFinish(net::CSNotifyFinChapter{});
    EXPECT_EQ(released, std::vector<std::string>{"in battle"}) << "the chapter's end";
    released.clear();
    Session().LeaveBattle(false, false, nullptr, 0);
    EXPECT_EQ(released, std::vector<std::string>{"in battle"}) << "the leave, before the battle goes";
    released.clear();
    // The battle has already been left here, and the logout releases the holds all the same, once.
    Session().OnRoleLogout();
    EXPECT_EQ(released, std::vector<std::string>{"outside"}) << "the logout";
}

TEST_F(BattleSessionTest, ALogoutLeavesTheBattleAndClearsTheRolesBattleState) {
    DataCenterRegistry registry;
    // The registry reaches the session through the functions installed here; the two calls on it
    // below end up in BattleSys.
    BattleSys::InstallDataCenterHooks(registry);
    Enter(10101, 5);
    Session().SetAutoAtkValue(true);
    // Auto-attack on and time stopped are the two states a role could leave behind, and both are
    // checked after the logout.
    Session().PauseGame(true);
    ASSERT_TRUE(registry.isBattleRunning());
    // The battle is left first and the role's state cleared after it.
    registry.leaveBattle();
    Session().OnRoleLogout();
    EXPECT_FALSE(Session().IsRunningBattle());
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    EXPECT_FALSE(Session().AutoAtk());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "leaving applies the default speed";
    EXPECT_EQ(Session().WaitReqPkg(), nullptr);
    // The next role starts its battle afresh.
    Enter(10101, 8);
    // The new role's notice brings its own id, 8, for the same level the last role played, and
    // auto-attack stays off in the new battle too.
    EXPECT_EQ(Session().DataMgr().BattleGID, 8u);
    EXPECT_FALSE(Session().AutoAtk());
}

}  // namespace
}  // namespace KyvGame::BattleTest
