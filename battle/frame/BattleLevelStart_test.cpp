/*
 * Starts a level from small in-memory tables and checks which skills each player begins with. The
 * rows are written first, then read through the config set that the battle manager is given, and
 * the level is started with two players who differ only in id and talents. Afterwards the test
 * reads the players' skill lists and flushes the visual events to see what was offered.
 */
#include <gtest/gtest.h>

#include "battle/config/ResBinTestUtil.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {
namespace {

// Builds table files row by row.
class Tables {
public:
    // The returned row may be filled in after the call, because the table is only built in
    // Write(). The row is stored without its type, so the writer lambda remembers T and casts
    // back. Adding another row of the same type replaces the writer with an equal one.
    template <class T>
    T& Add() {
        auto row = std::make_shared<T>();
        m_rows[std::string(ResTypeName<T>())].push_back(row);
        // Captures this, so the object must stay where it is between Add() and Write().
        m_writers[std::string(ResTypeName<T>())] = [this] {
            std::vector<const T*> view;
            for (const auto& r : m_rows[std::string(ResTypeName<T>())]) view.push_back(static_cast<const T*>(r.get()));
            loader.files[std::string(ResTypeName<T>())] = testing::TableOf(view);
        };
        return *row;
    }
    // Call after the last field is set; later changes to a row do not reach the loader.
    void Write() {
        for (auto& [name, write] : m_writers) write();
    }

    testing::MemoryBinAssetLoader loader;

private:
    std::map<std::string, std::vector<std::shared_ptr<void>>> m_rows;
    std::map<std::string, std::function<void()>> m_writers;
};

TEST(BattleLevelStart, GameStartGivesEachPlayerItsStartingSkills) {
    Tables t;
    t.Add<LevelBaseConfig>().LevelID = 10101;
    t.Add<LevelMapConfig>().MapID = 1;
    SpecialTalentConfig& talent = t.Add<SpecialTalentConfig>();
    talent.SPTalentID = 5;
    talent.SkillID = 700;
    GamePlaySkillGroupCfg& group = t.Add<GamePlaySkillGroupCfg>();
    group.ID = 3;
    group.BuffID = 701;
    group.DeBuffID = 702;
    ClimbTowerFaceDifficultCfg& tower = t.Add<ClimbTowerFaceDifficultCfg>();
    tower.OpenDay = 1;
    // Entries 0 to 2 hold buffs 703 to 705. The test starts with buff day 2 and expects 704, the
    // second entry.
    for (int i = 0; i < 3; ++i) tower.AddParamLst[static_cast<size_t>(i)].BuffID = 703 + i;
    for (uint32_t id : {700u, 701u, 702u, 703u, 704u, 705u}) {
        GamePlaySkillCfg& skill = t.Add<GamePlaySkillCfg>();
        skill.SkillId = id;
        // A captain-level skill of level 0: a kind that changes nothing here.
        skill.FuncType = static_cast<int32_t>(GamePlaySkillFuncType::GPSF_ChangeCaptainLevel);
    }
    t.Write();

    testing::FakeBattleDriver driver;
    BattleConfigSet tables(t.loader);
    BattleCoreMgr mgr;
    Testing::LoadGeneratedTables();
    mgr.RegDriver(driver);
    mgr.RegTables(tables);
    StartLevelParam param;
    param.m_levelID = 10101;
    param.m_mapID = 1;
    param.m_selectSkillID = 3;
    param.m_climbTowerBuffDay = 2;
    param.m_svrOpenTimeDay = 5;
    PlayerCreateParam player;
    player.roleId = 1;
    // Talent 5 leads to skill 700. Talent 6 has no row and must add nothing.
    player.heroTalentData.SpecialList = {5, 6};
    param.AddPlayerCreateParam(player);
    player.roleId = 2;
    // Clears the talents set for the first player, so the second gets only the group and tower
    // skills.
    player.heroTalentData.SpecialList = {};
    param.AddPlayerCreateParam(player);

    auto context = mgr.CreateContext(30, 1, 0);
    testing::RecordingVisualHost host;
    host.Register(*context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
    auto battle = BattleCoreMgr::CreateBattle(*context);
    BattleRuntimeInput input;
    BattleStep step;
    ASSERT_TRUE(battle->StartLevel(param, input, step));

    auto skillIds = [&](int32_t player) {
        std::vector<uint32_t> ids;
        for (const auto& logic : context->playerMgr->GetPlayerByIdx(player)->GPSkillCtrl->m_allSkillLogic) {
            ids.push_back(logic->Cfg()->SkillId);
        }
        return ids;
    };
    EXPECT_EQ(skillIds(0), (std::vector<uint32_t>{700, 701, 702, 704}))
        << "talents, then the group's buff and debuff, then the tower day's buff";
    EXPECT_EQ(skillIds(1), (std::vector<uint32_t>{701, 702, 704}));
    uint64_t offeredTo = 0;
    // The parameter is looked up while the event is being delivered. Events whose parameter is of
    // another type leave offeredTo unchanged.
    host.visuals[0]->onEvent = [&](int32_t id) {
        const auto* info = dynamic_cast<const SelectHeroInfo*>(context->logic->EventParam().GetCurrentParam(id));
        if (info) offeredTo = info->PlayerID;
    };
    context->logic->FlushVisualEvent();
    // Each player's offer is mergeable, so the second replaces the first before the flush.
    EXPECT_EQ(host.log, (std::vector<std::string>{"7:1034"}));
    EXPECT_EQ(offeredTo, 2u);
    EXPECT_EQ(context->CurLevelLogicType(), 0);
    EXPECT_FALSE(battle->IsGuide());
}

}  // namespace
}  // namespace BattleCore
