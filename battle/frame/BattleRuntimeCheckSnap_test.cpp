/*
 * Checks what the end-of-battle snapshot copies out of a running battle, and how players are
 * numbered and looked up. A battle test first edits the start parameters, then starts the level,
 * changes live players and actors by hand, and compares the snapshot with those values. Plain
 * monster and hero classes replace configured ones, so the expected numbers come from the test
 * itself. The last test needs no battle: it covers the filtering of the asset lists.
 */
#include "battle/frame/BattleRuntimeCheckSnap.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/player/HeroEntity.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/frame/PlayerManager.h"

namespace BattleCore {
namespace {

// A monster whose config id is chosen by the test, so a snapshot entry can be traced back to the
// actor that produced it through m_resId.
class TestMonster : public ActorEntity {
public:
    TestMonster(BattleContext& context, uint32_t cfg) : ActorEntity(context), m_cfg(cfg) {}
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return 2; }
    ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
    uint32_t ActorConfigId() const override { return m_cfg; }
    bool OnInitActorAttr() override {
        ActorData_().BaseData().MaxHP = 100;
        return true;
    }

private:
    uint32_t m_cfg;
};

// Members are destroyed in reverse order: the battle goes before the context it refers to, and
// both go before the visual host and the fixture. Keep that order when adding members.
struct SnapFixture : ::testing::Test {
    // Call this after the test has filled f.param, since the level reads it here. The visual host
    // is registered before StartLevel so that the level logic can find it when it is created. A
    // failed ASSERT_TRUE leaves only this function, so the test body would still go on.
    void Start() {
        context = f.mgr.CreateContext(30, 1, 0);
        host.Register(*context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
        battle = BattleCoreMgr::CreateBattle(*context);
        ASSERT_TRUE(battle->StartLevel(f.param, input, step));
    }
    BattlePlayer& Player(int i = 0) { return *context->playerMgr->GetPlayerByIdx(i); }

    testing::FrameFixture f;
    testing::RecordingVisualHost host;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleRuntimeInput input;
    BattleStep step;
};

// A hero without config rows: the grid lists it, its run data is the player's.
class SnapHero : public HeroEntity {
public:
    SnapHero(BattleContext& context, uint32_t id) : HeroEntity(context, id) {}
    bool OnCreate(ActorEntityCreateData&) override { return true; }
    bool OnInitActorAttr() override { return true; }
    void InitModelAttr() override {}
    bool OnEnterMap() override { return true; }
    void AfterCreated() override {}
};

// Player ids are the creation index plus one: index 0 gets id 1 and index 1 gets id 2. That leaves
// 0 free to mean "no such player", which is why an unknown role yields 0 and FindCmdPlayer(0)
// yields null.
TEST_F(SnapFixture, PlayersAreNumberedInCreationOrder) {
    PlayerCreateParam second;
    second.roleId = 9002;
    f.param.AddPlayerCreateParam(second);
    // Two limits share the key 5. The lookup below must return the first one, with a maximum of 3
    // and not 9.
    f.param.AddFreqLimitCfg(BattleFreqLimitCfg{5, 3, 1, 0});
    f.param.AddFreqLimitCfg(BattleFreqLimitCfg{5, 9, 1, 0});
    Start();
    PlayerManager& players = *context->playerMgr;
    EXPECT_EQ(players.GetPlayerID(9001), 1u);
    EXPECT_EQ(players.GetPlayerID(9002), 2u);
    EXPECT_EQ(players.GetPlayerID(1), 0u);
    EXPECT_EQ(players.GetPlayerByRoleID(9002), &Player(1));
    EXPECT_EQ(players.GetPlayerByRoleID(1), nullptr);
    EXPECT_EQ(players.GetPlayerByIdx(2), nullptr);
    EXPECT_EQ(players.GetPlayerByIdx(-1), nullptr);
    EXPECT_EQ(players.GetFreqLimitCfg(5)->maxValue, 3);
    EXPECT_EQ(players.GetFreqLimitCfg(6), nullptr);
    EXPECT_EQ(context->FindCmdPlayer(2), &Player(1));
    EXPECT_EQ(context->FindCmdPlayer(0), nullptr);
}

// The second entry copies the first, role id included. The battle is set up by hand because
// Start() asserts success. A refused start must also leave no level logic behind in the context.
TEST_F(SnapFixture, ARoleGivenTwiceFailsTheStart) {
    f.param.AddPlayerCreateParam(f.param.m_playerCreateParam[0]);
    context = f.mgr.CreateContext(30, 1, 0);
    battle = BattleCoreMgr::CreateBattle(*context);
    EXPECT_FALSE(battle->StartLevel(f.param, input, step));
    EXPECT_FALSE(battle->IsStartBattle());
    EXPECT_EQ(context->logic, nullptr);
}

TEST_F(SnapFixture, SnapshotOfPlayersAndLivingMonsters) {
    Start();
    BattlePlayer& player = Player();
    player.m_dropItemMgr->m_collectScrollNum = 4;
    player.m_taskEventData.KillEntityNum = 7;
    player.m_taskEventData.KillBossNum = 1;
    player.m_taskEventData.HeroComposeLv = {2, 3};
    player.m_taskEventData.HeroComposeCount = {5, 6};
    player.m_taskEventData.HeroMergeLvDataList = {{1001, 4}};
    player.m_starMissionDataMgr->StarMissionList = {{1, 2, 3, 4, 1}};
    player.GPSkillCtrl->m_selectedSkill = {{2, 31, 0}};
    // The same prop is granted twice, with counts 2 and 3. The snapshot must show one record with
    // 5, not two records.
    player.GPSkillTriggerToGetPropItem(11, 1, 2);
    player.GPSkillTriggerToGetPropItem(11, 1, 3);
    // The damage is larger than 32 bits can hold, so a narrowing copy anywhere on the way would be
    // noticed.
    player.m_heroMgr->HeroRunDataOf(1001) = HeroRunData{.heroID = 1001, .damage = 12345678901LL, .hp = 80, .shield = 5, .ReliveCnt = 1};

    // The factory has to be set before the first actor is created. It picks the class by actor
    // type: the hero takes its id from the hero parameters, a monster from the create data.
    context->actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) -> std::unique_ptr<ActorEntity> {
        if (d.m_actorType == ActorEntityType::eHero) return std::make_unique<SnapHero>(ctx, d.m_heroParam->heroID);
        return std::make_unique<TestMonster>(ctx, d.m_monsterID);
    });
    // Creates monsters with config ids 501, 502 and 503, at indices 0 to 2 of the actor list. The
    // hero created next must not show up among the monsters.
    for (uint32_t id : {1u, 2u, 3u}) {
        context->actorMgr->CreateActorEntity(
            ActorEntityCreateData::CreateMonsterCreateData(*context, 500 + id, ActorEntitySide::SideDef, nullptr, nullptr, false));
    }
    HeroCreateParam heroParam;
    heroParam.heroID = 1001;
    context->actorMgr->CreateActorEntity(ActorEntityCreateData::CreateHeroCreateData(*context, heroParam, nullptr));
    const auto& actors = context->actorMgr->m_listActor;
    // Writing the state directly marks monster 502 as dead while it stays in the actor list. The
    // snapshot therefore has to skip it by state, and 503 moves up to entry 1.
    actors[1]->m_currState = ActorStateID::Die;
    actors[2]->ActorData_().SetHP(40);
    actors[2]->transform->SetPosition(TSVector(1, 0, 2));
    context->logic->m_battleLogicData.Level = 3;
    context->logic->m_battleLogicData.Exp = 9;

    // The second pass proves that the snapshot is rebuilt and not appended to; otherwise it would
    // hold four monsters and two players.
    for (int pass = 0; pass < 2; ++pass) {
        const BattleRuntimeCheckSnap& snap = battle->GetCurrSnap();
        EXPECT_EQ(snap.Level, 3);
        EXPECT_EQ(snap.Exp, 9);
        ASSERT_EQ(snap.m_listMonsterData.size(), 2u) << "dead monsters and heroes are left out";
        EXPECT_EQ(snap.m_listMonsterData[0].m_actorID, 2u);  // actor ids start at 2
        EXPECT_EQ(snap.m_listMonsterData[1].m_resId, 503u);
        EXPECT_EQ(snap.m_listMonsterData[1].m_hp, 40);
        EXPECT_EQ(snap.m_listMonsterData[1].m_pos, TSVector(1, 0, 2));

        ASSERT_EQ(snap.m_listPlayerData.size(), 1u);
        const BattlePlayRuntimeData& data = snap.m_listPlayerData[0];
        EXPECT_EQ(data.m_roleID, 9001u);
        EXPECT_EQ(data.m_playerLv, 12);
        EXPECT_EQ(data.m_autoReliveNum, 0) << "the host's auto-relive count is not read";
        EXPECT_EQ(data.m_totalReliveNum, 2);
        EXPECT_EQ(data.m_collectScrollNum, 4);
        EXPECT_EQ(data.TaskEventData.KillEntityNum, 7);
        EXPECT_EQ(data.TaskEventData.HeroComposeLv, (std::vector<int32_t>{2, 3}));
        EXPECT_EQ(data.TaskEventData.HeroComposeCount, (std::vector<int32_t>{5, 6}));
        ASSERT_EQ(data.TaskEventData.HeroMergeLvDataList.size(), 1u);
        ASSERT_EQ(data.m_heroRunData.size(), 1u);
        EXPECT_EQ(data.m_heroRunData[0].m_heroID, 1001);
        EXPECT_EQ(data.m_heroRunData[0].m_totalDamage, 12345678901LL);
        EXPECT_EQ(data.m_heroRunData[0].ReliveCnt, 1);
        ASSERT_EQ(data.m_skillList.size(), 1u);
        EXPECT_EQ(data.m_skillList[0].BindID, 31u);
        ASSERT_EQ(data.m_dropItemDataList.size(), 1u) << "equal props add up";
        EXPECT_EQ(data.m_dropItemDataList[0]->itemCnt, 5u);
        // Compares pointers, not values: the snapshot shares the player's own drop record, so a
        // later change to that record is visible through both.
        EXPECT_EQ(data.m_dropItemDataList[0].get(), player.m_GPSkillTempData->m_GPSkillGetBtlPropData[0].get());
        ASSERT_EQ(data.m_starMissionList.size(), 1u);
        EXPECT_EQ(data.m_starMissionList[0].starParam3, 4);
    }
}

TEST_F(SnapFixture, BootyInfo) {
    Start();
    BattlePlayRuntimeData empty;
    empty.Snap(Player());
    // The outputs start at 1 so that the sum of 0 below shows they were cleared even though the
    // call returned false.
    int32_t id = 1, cnt = 1, type = 1;
    const std::array<int32_t, 3>* param = nullptr;
    EXPECT_EQ(empty.GetBootyCnt(), 0);
    EXPECT_FALSE(empty.GetBootyInfo(0, id, cnt, type, param));
    EXPECT_EQ(id + cnt + type, 0);

    auto booty = std::make_shared<BootyConfig>();
    booty->ItemID = 40;
    booty->ItemCnt = 3;
    booty->ItemType = 2;
    booty->ItemParam = {7, 8, 9};
    Player().m_playerBootyData->m_bootyCfgs.push_back(booty);
    // Delivers what the start of the level had queued and then empties the log, so that only
    // events from the snapshots below are counted.
    context->logic->FlushVisualEvent();
    host.log.clear();
    BattlePlayRuntimeData data;
    // Two snapshots into the same object queue two events, yet the booty count stays 1 because the
    // list is replaced and not extended.
    data.Snap(Player());
    data.Snap(Player());
    EXPECT_EQ(host.log.size(), 0u) << "queued, not delivered";
    context->logic->FlushVisualEvent();
    EXPECT_EQ(host.log, (std::vector<std::string>{"7:1031", "7:1031"})) << "each snapshot shows the drops";
    ASSERT_EQ(data.GetBootyCnt(), 1);
    EXPECT_TRUE(data.GetBootyInfo(0, id, cnt, type, param));
    EXPECT_EQ(id, 40);
    EXPECT_EQ(cnt, 3);
    EXPECT_EQ(type, 2);
    EXPECT_EQ((*param)[2], 9);
    // With one booty entry only index 0 is valid, so -1 and 1 are the nearest indices on either
    // side that must be refused.
    EXPECT_FALSE(data.GetBootyInfo(-1, id, cnt, type, param));
    EXPECT_FALSE(data.GetBootyInfo(1, id, cnt, type, param));
}

// Empty strings, sound ids of zero or below and repeated values are dropped without a report, so
// each list ends with a single entry.
TEST(BattleCacheMetaData, KeepsFirstAdditionsOnly) {
    BattleCacheMetaData meta;
    meta.AddTemplatePath("");
    meta.AddTemplatePath("Actor/Hero1");
    meta.AddTemplatePath("Actor/Hero1");
    meta.AddSound(0);
    meta.AddSound(-3);
    meta.AddSound(12);
    meta.AddSound(12);
    meta.AddIconName("");
    meta.AddIconName("icon");
    EXPECT_EQ(meta.m_templateList, std::vector<std::string>{"Actor/Hero1"});
    EXPECT_EQ(meta.m_soundList, std::vector<int32_t>{12});
    EXPECT_EQ(meta.m_iconList, std::vector<std::string>{"icon"});
}

}  // namespace
}  // namespace BattleCore
