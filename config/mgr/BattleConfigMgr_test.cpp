/*
 * Checks the battle, effect, drop, damage font and audio managers against tables put by each test.
 * Error counts separate the look-ups that log a miss from the silent ones. For audio, a
 * stand-alone AudioEntity and a replaced loader hook take the place of real assets, so the tests
 * can see which paths were requested, and a skin hook decides which model a skin leads to.
 */
#include "config/mgr/BattleConfigMgr.h"

#include <map>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {

// The audio layer's asset, as far as these tests need one.
class AudioEntity {
public:
    explicit AudioEntity(std::string path) : Path(std::move(path)) {}
    std::string Path;
};

namespace {

using namespace ResDef;

using BattleConfigMgrTest = testing::ConfigMgrTest;

TEST_F(BattleConfigMgrTest, GridIconsWavesAndLevelUps) {
    // Item 3 has two levels and item 4 has one, so the same rows serve the look-up by id and level
    // and the one that lists an item's levels.
    Put<MapGridItemConfig>({[](auto& r) {
                                r.ID = 3;
                                r.Level = 1;
                                r.ModelID = 31;
                            },
                            [](auto& r) {
                                r.ID = 3;
                                r.Level = 2;
                                r.ModelID = 32;
                            },
                            [](auto& r) {
                                r.ID = 4;
                                r.Level = 1;
                                r.ModelID = 41;
                            }});
    Put<ComposeLvIconConfig>({[](auto& r) {
        r.ComposeLv = 2;
        r.IconName = "lv2";
    }});
    Put<LevelWaveConfig>({[](auto& r) {
                              r.LevelID = 10;
                              r.MonsterID = 5;
                          },
                          [](auto& r) {
                              r.LevelID = 10;
                              r.MonsterID = 6;
                          }});
    Put<BattleLvUpConfig>({[](auto& r) {
        // A negative library id checks that this key is signed, unlike the other list keys of the
        // manager.
        r.LvUpLibId = -1;
        r.LvNum = 2;
    }});
    BattleConfigMgr mgr;
    EXPECT_EQ(mgr.GetGridItemCfg(3, 2)->ModelID, 32u);
    EXPECT_EQ(mgr.GetMapGridItemCfgs(3)->size(), 2u);
    EXPECT_EQ(mgr.GetComposeLvIconCfg(2)->IconName, "lv2");
    EXPECT_EQ(mgr.GetComposeLvIconCfg(3), nullptr);
    EXPECT_EQ(mgr.GetLevelWaveCfg(10)->back()->MonsterID, 6u);
    EXPECT_EQ(mgr.GetLevelWaveCfg(11), nullptr);
    // No rows were put for this table at all, yet the look-up is a plain null and the error count
    // below is still 0.
    EXPECT_EQ(mgr.GetMapGridLibCfg(1), nullptr);
    EXPECT_EQ(mgr.GetBattleLvUpConfigs(-1)->front()->LvNum, 2);
    EXPECT_EQ(Errors(), 0);
    // Item 4 exists at level 1 only. The key in the line below is 4 * 2^32 + 2, the pair packed
    // into one number.
    EXPECT_EQ(mgr.GetGridItemCfg(4, 2), nullptr);
    EXPECT_EQ(Errors("get config ResDef.MapGridItemConfig failed, key: 17179869186!"), 1);
}

TEST_F(BattleConfigMgrTest, EffectsLogTheirOwnMissAndDropsAreSilent) {
    Put<CommonEffectConfig>({[](auto& r) {
        r.ID = 1;
        r.EffectPath = "fx/levelup";
    }});
    Put<BattleDropItemCfg>({[](auto& r) {
        r.ItemId = 8;
        r.ModelScale = 2;
    }});
    Put<DamageFontBaseConfig>({[](auto& r) {
        r.AttrID = 2;
        r.AttrForm = 1;
        r.FontSize = 30;
    }});
    CommonEffectConfigMgr effects;
    // The enum value is cast to id 1, the row put above.
    EXPECT_EQ(effects.GetCommonEffectConfig(CommonEffectID::EffectNormalLevelUp)->EffectPath, "fx/levelup");
    EXPECT_EQ(effects.GetCommonEffectConfig(0), nullptr);
    EXPECT_EQ(Errors("get config ResDef.CommonEffectConfig fail id 0!"), 1);
    DropItemConfigMgr drops;
    EXPECT_EQ(drops.GetDropItemCfg(8)->ModelScale, 2.0f);
    EXPECT_EQ(drops.GetDropItemCfg(9), nullptr);
    DamageFontConfigMgr fonts;
    EXPECT_EQ(fonts.GetDamageFontBasecfg(ResBinUtil::Make64Key(2, 1))->FontSize, 30.0f);
    // The row is stored under (2, 1), so the swapped pair must miss.
    EXPECT_EQ(fonts.GetDamageFontBasecfg(ResBinUtil::Make64Key(1, 2)), nullptr);
    // The two lines are the effect miss and the font miss; the missing drop 9 added none.
    EXPECT_EQ(Errors(), 2);
}

// Replaces the asset loader with one that needs no files: it counts the requests for each path,
// gives null for an empty path or "missing", and otherwise returns an entity that remembers its
// path. The hook captures the fixture, so it may run only while the test object lives.
class AudioConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        ConfigHooks::LoadAudioEntity = [this](const std::string& path) -> std::shared_ptr<AudioEntity> {
            // Counted before the null return, so that failed loads are recorded too.
            ++assetLoads[path];
            if (path.empty() || path == "missing") return nullptr;
            return std::make_shared<AudioEntity>(path);
        };
    }
    std::map<std::string, int> assetLoads;
};

TEST_F(AudioConfigMgrTest, SoundsAndTheirAssetsLoadAtCreationTheFirstRowOfAnIdWins) {
    Put<SoundBaseConfig>({[](auto& r) {
                              r.SoundID = 7;
                              r.SoundPath = "a/seven";
                          },
                          [](auto& r) {
                              r.SoundID = 8;
                              r.SoundPath = "missing";
                          },
                          [](auto& r) {
                              r.SoundID = 7;
                              r.SoundPath = "a/other";
                          }});
    AudioConfigMgr mgr;
    EXPECT_EQ(assetLoads["a/seven"], 1);
    // Zero requests show that the duplicate was rejected before its asset was loaded, not loaded
    // and then thrown away.
    EXPECT_EQ(assetLoads["a/other"], 0);
    const SoundItemConfig* seven = mgr.GetSoundItemCfg(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->BaseConfig->SoundPath, "a/seven");
    ASSERT_NE(seven->AudioEntity, nullptr);
    // The path proves that the asset belongs to the first row with id 7, not to the later one.
    EXPECT_EQ(seven->AudioEntity->Path, "a/seven");
    EXPECT_EQ(Errors("重复键值，7"), 1);
    // A sound whose asset is missing stays, without an asset.
    ASSERT_NE(mgr.GetSoundItemCfg(8), nullptr);
    EXPECT_EQ(mgr.GetSoundItemCfg(8)->AudioEntity, nullptr);
    EXPECT_EQ(Errors("没有对应路径的资源，8，missing"), 1);
    EXPECT_EQ(mgr.GetSoundItemCfg(9), nullptr);
}

TEST_F(AudioConfigMgrTest, AnUnreadableSoundFileLeavesNoSounds) {
    // No sound table was put, so the read in the constructor fails; the manager must still be
    // usable and answer with null.
    AudioConfigMgr mgr;
    EXPECT_EQ(mgr.GetSoundItemCfg(1), nullptr);
    EXPECT_EQ(Errors("LoadSoundConfig failed"), 1);
}

TEST_F(AudioConfigMgrTest, HitAndModelSounds) {
    Put<SoundSkillHitMatConfig>({[](auto& r) {
        r.TargetMatId = -3;
        r.SoundID = 30;
    }});
    // Both models have a sound for event type 3, so a result of 31 or 32 tells which model was
    // chosen.
    Put<TriggerSoundConfig>({[](auto& r) {
                                 r.ModelID = 50;
                                 r.SoundEventType = 3;
                                 r.SoundID = 31;
                             },
                             [](auto& r) {
                                 r.ModelID = 60;
                                 r.SoundEventType = 3;
                                 r.SoundID = 32;
                             }});
    Put<HeroBaseConfig>({[](auto& r) {
        r.HeroID = 1;
        r.ModelID = 50;
    }});
    ConfigHooks::GetSkinModelID = [](uint32_t hero, uint32_t skin) -> std::optional<uint32_t> {
        if (hero == 1 && skin == 2) return 60u;
        return std::nullopt;
    };
    HeroConfigMgr heroes;
    // Passing the local hero manager keeps the model look-up on the rows put above instead of the
    // shared instance.
    AudioConfigMgr mgr(&heroes);
    EXPECT_EQ(mgr.GetHitSoundId(-3), 30);
    // 3 and -3 stay different keys after the cast to unsigned, so this misses and gives 0.
    EXPECT_EQ(mgr.GetHitSoundId(3), 0);
    EXPECT_EQ(mgr.GetModelSoundId(50u, static_cast<int32_t>(HeroSoundPlayEventType::BattleHeroEnterSound)), 31);
    // Skin 0 takes the hero's own model: hero 1 has model 50, whose sound is 31. Skin 2 in the
    // next call leads through the hook to model 60 and sound 32.
    EXPECT_EQ(mgr.GetModelSoundId(1, 0, 3), 31);
    EXPECT_EQ(mgr.GetModelSoundId(1, 2, 3), 32);
    EXPECT_EQ(Errors("get config"), 0);
    // A skin without a row: model 0, and the trigger table's miss.
    EXPECT_EQ(mgr.GetModelSoundId(1, 5, 3), 0);
    // With model 0 in the upper half, the packed key is just the event type, 3.
    EXPECT_EQ(Errors("get config ResDef.TriggerSoundConfig failed, key: 3!"), 1);
    // A hero without a base row: model 0 too.
    EXPECT_EQ(mgr.GetModelSoundId(9, 0, 3), 0);
    // Model 0 leads to the trigger table's miss for key 3 here as well; this count looks only at
    // the hero table's line.
    EXPECT_EQ(Errors("get config ResDef.HeroBaseConfig failed, key: 9!"), 1);
}

}  // namespace
}  // namespace KyvGame
