#include "battle_client/actors/BattleInput.h"

#include <gtest/gtest.h>

#include "battle_client/BattleClientTestUtil.h"

namespace KyvGame {
namespace {

class SkillConfigMgrTest : public BattleTest::BattleClientFixture {};

TEST_F(SkillConfigMgrTest, AnUnknownSkillHasNoDisplayAndLogsTheTablesLineAndTheManagers) {
    EXPECT_EQ(SkillConfigMgr::Instance().GetSkillDispIdBySkillId(987654), 0u);
    EXPECT_EQ(Errors("987654"), 2);
    EXPECT_EQ(SkillConfigMgr::Instance().GetRandomSkillLibCfgById(987654), nullptr);
    EXPECT_EQ(Errors("987654"), 3) << "the library look-up logs only the table's line";
}

}  // namespace
}  // namespace KyvGame
