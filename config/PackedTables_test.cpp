// The tables the game and the battle both read are packed on both sides: the game's tables where the
// config reader looks ("Config/ResBin" in the package and the bundles) and the battle's where the battle
// reader looks ("Config/ResBin_fp"); both trees are the build's written tables as they are packed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/ConfigTestUtil.h"
#include "config/ResDictionary.h"
#include "config/ResList.h"
#include "config/schema/Attribute.h"
#include "config/schema/BuffRecord.h"
#include "config/schema/ChallengeActivity.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "config/schema/Shop.h"
#include "config/schema/Skill.h"
#include "config/schema/SoundText.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

namespace fs = std::filesystem;
using namespace ResDef;
using testing::FolderBinAssetLoader;
using testing::ScopedResBinLoader;

template <class T>
size_t RowsOf() {
    ResList<T> rows;
    rows.Init();
    return rows.Data().size();
}

TEST(PackedTablesTest, TheGameFindsEveryTableItReadsWithRows) {
    testing::RecordingDLogSink* sink = testing::InstallDLogSink();
    FolderBinAssetLoader loader{GC_CONFIG_TABLE_DIR};
    ScopedResBinLoader scoped{loader};
    const struct {
        const char* name;
        size_t rows;
    } tables[] = {
        {"BuffConfig", RowsOf<BuffConfig>()},
        {"BuffAttrConfig", RowsOf<BuffAttrConfig>()},
        {"BuffVisualConfig", RowsOf<BuffVisualConfig>()},
        {"BuffStateForbidRule", RowsOf<BuffStateForbidRule>()},
        {"TriggerSoundConfig", RowsOf<TriggerSoundConfig>()},
        {"ChallengeStyleCfg", RowsOf<ChallengeStyleCfg>()},
        {"GamePlaySkillGroupCfg", RowsOf<GamePlaySkillGroupCfg>()},
        {"NormalTalentConfig", RowsOf<NormalTalentConfig>()},
        {"SPHeroConfig", RowsOf<SPHeroConfig>()},
        {"FashionModelMatchConfig", RowsOf<FashionModelMatchConfig>()},
        {"AttrCombineShowCfg", RowsOf<AttrCombineShowCfg>()},
        {"GamePlaySkillCfg", RowsOf<GamePlaySkillCfg>()},
        {"ShopSpecialConfig", RowsOf<ShopSpecialConfig>()},
        {"SoundSkillHitMatConfig", RowsOf<SoundSkillHitMatConfig>()},
    };
    for (const auto& t : tables) EXPECT_GT(t.rows, 0u) << t.name;
    for (const auto& e : sink->events) EXPECT_EQ(e.Message.find("加载配置失败"), std::string::npos) << e.Message;
}

TEST(PackedTablesTest, TheBattleFindsTheTablesItSharesWithTheGame) {
    for (const char* name : {"BuffConfig", "BuffAttrConfig", "BuffStateForbidRule", "GamePlaySkillGroupCfg", "NormalTalentConfig",
                             "SPHeroConfig"}) {
        const fs::path file = fs::path(GC_BATTLE_TABLE_DIR) / (std::string(name) + ".bytes");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_GT(fs::file_size(file), 0u) << file;
    }
}

TEST(PackedTablesTest, ASharedSourceKeepsTheFieldsOfEachSide) {
    FolderBinAssetLoader loader{GC_CONFIG_TABLE_DIR};
    ScopedResBinLoader scoped{loader};
    // The battle's buff source carries the visual id only the game reads.
    ResDictionary<int32_t, BuffConfig> buffs;
    buffs.Init([](const BuffConfig& r) { return r.BuffID; });
    const BuffConfig* buff = nullptr;
    ASSERT_TRUE(buffs.TryGetValue(101, buff));
    EXPECT_NE(buff->BuffVisualID, 0);
    EXPECT_EQ(buff->StackMaxNum, 1);
    // The gameplay-skill source: the game reads the floats and the gameplay skills a tower buff grants.
    ResDictionary<uint32_t, GamePlaySkillCfg> skills;
    skills.Init([](const GamePlaySkillCfg& r) { return r.SkillId; });
    const GamePlaySkillCfg* skill = nullptr;
    ASSERT_TRUE(skills.TryGetValue(101, skill));
    EXPECT_FLOAT_EQ(skill->FuncParam[2], 102.0f);
    EXPECT_NE(skill->GongFaIDLst[0], 0u);
    EXPECT_NE(skill->GongFaIDLst[1], 0u);
}

}  // namespace
}  // namespace KyvGame
