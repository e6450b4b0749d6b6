#include <gtest/gtest.h>

#include "battle/config/ResBinTestUtil.h"
#include "battle/frame/FrameTestUtil.h"

namespace BattleCore {
namespace {

// Builds table files row by row.
class Tables {
public:
    template <class T>
    T& Add() {
        auto row = std::make_shared<T>();
        m_rows[std::string(ResTypeName<T>())].push_back(row);
        m_writers[std::string(ResTypeName<T>())] = [this] {
            std::vector<const T*> view;
            for (const auto& r : m_rows[std::string(ResTypeName<T>())]) view.push_back(static_cast<const T*>(r.get()));
            loader.files[std::string(ResTypeName<T>())] = testing::TableOf(view);
        };
        return *row;
    }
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
    for (int i = 0; i < 3; ++i) tower.AddParamLst[static_cast<size_t>(i)].BuffID = 703 + i;
    for (uint32_t id : {700u, 701u, 702u, 703u, 704u, 705u}) t.Add<GamePlaySkillCfg>().SkillId = id;
    t.Write();

    testing::FakeBattleDriver driver;
    BattleConfigSet tables(t.loader);
    BattleCoreMgr mgr;
    mgr.RegDriver(driver);
    mgr.RegTables(tables);
    StartLevelParam param;
    param.m_levelID = 10101;
    param.m_mapID = 1;
    param.m_selectSkillID = 3;
    param.m_climbTowerBuffDay = 2;
    param.m_svrOpenTimeDay = 5;
    PlayerCreateParam player;
    player.PlayerID = 1;
    player.heroTalentData.SpecialList = {5, 6};
    param.AddPlayerCreateParam(player);
    player.PlayerID = 2;
    player.heroTalentData.SpecialList = {};
    param.AddPlayerCreateParam(player);

    auto context = mgr.CreateContext(30, 1, 0);
    testing::RecordingVisualHost host;
    host.Register(*context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
    auto battle = BattleCoreMgr::CreateBattle(*context);
    BattleRuntimeInput input;
    BattleStep step;
    ASSERT_TRUE(battle->StartLevel(param, input, step));

    EXPECT_EQ(context->playerMgr->GetPlayerByIdx(0)->m_playSkillIds, (std::vector<uint32_t>{700, 701, 702, 704}))
        << "talents, then the group's buff and debuff, then the tower day's buff";
    EXPECT_EQ(context->playerMgr->GetPlayerByIdx(1)->m_playSkillIds, (std::vector<uint32_t>{701, 702, 704}));
    context->logic->FlushVisualEvent();
    EXPECT_EQ(host.log, (std::vector<std::string>{"7:1034", "7:1034"})) << "a main-hero offer per player";
    EXPECT_EQ(context->CurLevelLogicType(), 0);
    EXPECT_FALSE(battle->IsGuide());
}

}  // namespace
}  // namespace BattleCore
