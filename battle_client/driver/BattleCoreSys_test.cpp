// The battle driver around a running sample battle: what stops its stepping and what re-bases it, the
// player actions it lets through, the visual factory it registers, and the assets collected before a
// level starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCorePreCache.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleNativeStepDebugger.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/schema/Skill.h"
#include "core/app/GameRuntime.h"
#include "engine/Asset.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::BattleTest {
namespace {

using namespace BattleCore;

class BattleDriverTest : public BattleClientFixture {
protected:
    BattleCoreSys& Driver() { return BattleCoreSys::Instance(); }
    // The level's heroes on the field, as the player places them.
    std::vector<HeroEntity*> PlacedHeroes() {
        std::vector<HeroEntity*> heroes;
        PumpUntil([&heroes] {
            BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
            heroes = player ? player->GetHeroList() : std::vector<HeroEntity*>{};
            return !heroes.empty();
        }, 300);
        return heroes;
    }
    // The commands the battle recorded for the player so far.
    int32_t Recorded() {
        const std::vector<int32_t> counts = Driver().CurrentBattle()->InputSet().GetFrameDataCnt();
        return counts.empty() ? 0 : counts[0];
    }
};

TEST_F(BattleDriverTest, AServersFinishStopsTheStepsAndTheBinders) {
    ASSERT_TRUE(StartLocalBattle(10101));
    int binderUpdates = 0;
    BattleClientHooks::UpdateTransformBinders = [&binderUpdates] { ++binderUpdates; };
    Frame();
    Frame();
    const uint32_t frame = Driver().GetFrameID();
    EXPECT_GT(frame, 0u);
    EXPECT_EQ(binderUpdates, 2);
    Driver().FinishBattleByServer();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Driver().GetFrameID(), frame) << "no step after the server's finish";
    EXPECT_EQ(binderUpdates, 2) << "nor any binder update";
    EXPECT_NE(Driver().CurrentBattle(), nullptr) << "the battle stays until it is destroyed";
}

// While the guide holds the steps nothing runs; resuming starts from the current host time, so a long
// pause gives no burst of catch-up frames.
TEST_F(BattleDriverTest, AResumedBattleStartsFromTheCurrentHostTime) {
    ASSERT_TRUE(StartLocalBattle(10101));
    for (int i = 0; i < 5; ++i) Frame();
    const uint32_t before = Driver().GetFrameID();
    Driver().PauseBattleForGuide();
    EXPECT_TRUE(Driver().IsPause());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Driver().GetFrameID(), before) << "two seconds held";
    Driver().ResumeBattle();
    EXPECT_FALSE(Driver().IsPause());
    Frame();
    EXPECT_GE(Driver().GetFrameID(), before);
    EXPECT_LE(Driver().GetFrameID(), before + 2) << "the held time is not caught up";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GE(Driver().GetFrameID(), before + 28) << "then one frame per frame time again";
}

// The catch-up sound switch acts on a change of the relay client's state only: without a relay battle a
// player's sound setting is never overridden.
TEST_F(BattleDriverTest, TheSoundSwitchActsOnlyOnAChangeOfTheCatchUpState) {
    ASSERT_TRUE(StartLocalBattle(10101));
    int switches = 0;
    BattleClientHooks::SetSoundEffectOpen = [&switches](bool) { ++switches; };
    SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    const int32_t sound = settings.Get(SystemSaveData::sType::soundOn);
    settings.Set(SystemSaveData::sType::soundOn, 0);
    for (int i = 0; i < 5; ++i) Frame();
    settings.Set(SystemSaveData::sType::soundOn, 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(switches, 0);
    settings.Set(SystemSaveData::sType::soundOn, sound);
}

TEST_F(BattleDriverTest, AStartWhileABattleRunsReplacesItFromItsFirstFrame) {
    ASSERT_TRUE(StartLocalBattle(10101));
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_GT(Driver().GetFrameID(), 5u);
    Driver().PauseBattleForGuide();
    Driver().FinishBattleByServer();
    ASSERT_TRUE(StartLocalBattle(10101, 9));
    EXPECT_LE(Driver().GetFrameID(), 1u);
    EXPECT_FALSE(Driver().IsPause()) << "a new battle is not held";
    EXPECT_EQ(BattleSys::Instance().LogicVisual().Owner(), Driver().CurrentBattle()->Logic())
        << "the level-logic visual follows the new battle";
    Frame();
    Frame();
    EXPECT_GT(Driver().GetFrameID(), 1u) << "and the server's finish of the old one does not stop it";
}

// A finished battle takes no more player actions (only the GM's); a command's byte fields keep their low
// 8 bits.
TEST_F(BattleDriverTest, AFinishedBattleTakesNoPlayerActions) {
    ASSERT_TRUE(StartLocalBattle(10101));
    ASSERT_FALSE(PlacedHeroes().empty());
    std::vector<std::array<uint32_t, 3>> choices;
    BattleClientHooks::OnSendSelectSkillCmd = [&choices](uint32_t gid, uint32_t index, uint8_t type) {
        choices.push_back({gid, index, type});
    };
    Driver().SelectRandomSkill(7, 1, 0x103);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], (std::array<uint32_t, 3>{7, 1, 3}));
    Driver().SetAutoAtkState(true);
    StepFrames(1);
    const int32_t recorded = Recorded();
    Driver().SetAutoAtkState(false);
    StepFrames(1);
    EXPECT_EQ(Recorded(), recorded + 1) << "a running battle records the switch";

    BattleContext& context = Driver().CurrentBattle()->Context();
    context.IsBattleFinish = true;
    Driver().SetAutoAtkState(true);
    Driver().ClickDropItem(3);
    Driver().SelectRandomSkill(8, 0, 1);
    Driver().ReliveHero(1011);
    context.IsBattleFinish = false;
    StepFrames(1);
    EXPECT_EQ(Recorded(), recorded + 1) << "none of them reached the battle";
    EXPECT_EQ(choices.size(), 1u);
}

// A battle started for step debugging runs a second copy frame by frame from its input, and both stay
// alike.
TEST_F(BattleDriverTest, TheStepDebuggersCopyRunsInStepWithTheBattle) {
    PlayLikeAPlayer();
    ASSERT_TRUE(Driver().InitBattle(SampleStart(10101), BattleParam{7, 0}, true, nullptr, nullptr, nullptr));
    const BattleNativeStepDebugger* debugger = Driver().StepDebugger();
    ASSERT_NE(debugger, nullptr);
    ASSERT_TRUE(debugger->IsActive()) << "the rebuilt start parameters match the battle's";
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_GT(Driver().GetFrameID(), 60u);
    EXPECT_EQ(debugger->DebugFrameId(), Driver().GetFrameID());
    EXPECT_FALSE(debugger->HaveSaveRecord());
    EXPECT_EQ(Warnings("check battle failed"), 0);
    EXPECT_EQ(Errors("step next failed"), 0);
    Driver().DestroyBattle();
    EXPECT_EQ(Driver().StepDebugger(), nullptr);
}

TEST_F(BattleDriverTest, TheFactoryRegistersTheEightKindsInItsOrder) {
    std::vector<int32_t> order;
    for (const FactoryRegInfo& info : WukEntityVisualFactory::Entries()) order.push_back(info.m_typeId);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 5, 6, 4, 7, 8}));
    WukEntityVisualFactory::Init();
    EXPECT_EQ(WukEntityVisualFactory::Entries().size(), 8u) << "registered once";
}

// A hero entity that is already gone gets no actor, with the error; the skill editor's level logic gets
// no visual and leaves the session's level-logic visual unbound.
TEST_F(BattleDriverTest, AGoneHeroGetsNoActorAndTheSkillEditorsLevelLogicNoVisual) {
    ASSERT_TRUE(StartLocalBattle(10101));
    const std::vector<HeroEntity*> heroes = PlacedHeroes();
    ASSERT_FALSE(heroes.empty());
    int actors = 0;
    BattleClientHooks::CreateActor = [&actors](int32_t, ActorEntity&) -> IEntityVisual* {
        ++actors;
        return nullptr;
    };
    const int32_t heroType = static_cast<int32_t>(EntityTypeDefine::EntityHero);
    WukEntityVisualFactory::CreateActorVisual(heroType, *heroes[0]);
    EXPECT_EQ(actors, 1);
    heroes[0]->IsDestroyed = true;
    EXPECT_EQ(WukEntityVisualFactory::CreateActorVisual(heroType, *heroes[0]), nullptr);
    heroes[0]->IsDestroyed = false;
    EXPECT_EQ(actors, 1);
    EXPECT_EQ(Errors("invalid entity type: "), 1);

    LevelLogicVisual& visual = BattleSys::Instance().LogicVisual();
    BattleLevelLogic* logic = Driver().CurrentBattle()->Logic();
    ASSERT_NE(logic, nullptr);
    const int32_t logicType = static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic);
    // Skill-editor mode exists only on the editor platform.
    struct EditorPlatform final : WukGame::PlatformImp {
        bool IsEditorPlatform() override { return true; }
    };
    WukGame::DPlatform::RegistImp(std::make_unique<EditorPlatform>());
    WukPlatform::Init();
    GameRuntime::SetIsSkillEditor(true);
    ASSERT_TRUE(GameRuntime::IsSkillEditor());
    visual.SetOwner(nullptr);
    EXPECT_EQ(WukEntityVisualFactory::CreateBattleLevelLogicVisual(logicType, *logic), nullptr);
    EXPECT_EQ(visual.Owner(), nullptr);
    visual.SetOwner(logic);
    WukEntityVisualFactory::DestroyBattleLevelLogicVisual(logicType, &visual);
    EXPECT_EQ(visual.Owner(), logic) << "the editor's free leaves the binding alone";
    GameRuntime::SetIsSkillEditor(false);
    WukGame::DPlatform::Unregist();
    WukPlatform::Init();
    EXPECT_EQ(WukEntityVisualFactory::CreateBattleLevelLogicVisual(logicType, *logic), &visual);
    EXPECT_EQ(visual.Owner(), logic);
    WukEntityVisualFactory::DestroyBattleLevelLogicVisual(logicType, &visual);
    EXPECT_EQ(visual.Owner(), nullptr);
}

// A level without waves or map effects still lists its heroes' models; the sample heroes are drawn
// from card sprites, so their models give the sprites' collections, under the collections' folder.
TEST_F(BattleDriverTest, ALevelWithoutWavesStillListsItsHeroesModels) {
    ASSERT_EQ(WukGame::DResources::GetImp(), nullptr);
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt",
                               std::string_view(R"({"yx_card_103":"Atlas/HeroCard103","yx_card_104":"Atlas/HeroCard104"})"));
    WukGame::UISpriteHelper::Reset();
    // Whatever map the session holds lists its scene effects first; level 99999 has no waves.
    std::vector<std::string> expected;
    if (const ResDef::LevelMapConfig* map = BattleSys::Instance().DataMgr().LevelMapCfg()) {
        for (const ResDef::MapEffectInfo& effect : map->MapEffectInfos) {
            if (!effect.EffectPath.empty()) expected.push_back(effect.EffectPath);
        }
    }
    expected.push_back("Config/SpriteConfig/Atlas/HeroCard103");
    expected.push_back("Config/SpriteConfig/Atlas/HeroCard104");
    BattleCorePreCache cache;
    cache.CollectPreloadList(SampleStart(99999));
    EXPECT_EQ(cache.PreloadList(), expected);
    WukGame::UISpriteHelper::Reset();
    WukGame::DResources::Unregist();
}

// The level's assets: the map's scene effects and each wave's monster with its model and birth effect;
// every path once and none empty.
TEST_F(BattleDriverTest, ThePreCacheListsTheMapAndTheWavesMonstersOnce) {
    ASSERT_TRUE(BattleSys::Instance().DataMgr().InitBaseInfo(10101, 1));
    const StartLevelParam start = SampleStart(10101);
    BattleCorePreCache cache;
    cache.CollectPreloadList(start);
    const std::vector<std::string>& list = cache.PreloadList();
    auto listed = [&list](const std::string& path) { return std::count(list.begin(), list.end(), path); };
    EXPECT_EQ(listed("Effect/battle/eff_hit"), 1) << "the map's first scene effect, also the monster's hit";
    EXPECT_EQ(listed("Effect/Monster/aura"), 1) << "the map's second scene effect, also the monster's birth";
    EXPECT_EQ(listed("Model/Monster/monster_201"), 1);
    EXPECT_EQ(listed(""), 0);
    std::vector<std::string> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "every path once";
}

// A skill is walked once per collection; its display's sound lists the sound's clips, except in the
// mini-game build, which loads no sounds.
TEST_F(BattleDriverTest, ASkillIsWalkedOncePerCollectionAndTheMiniGameListsNoClips) {
    ASSERT_TRUE(StartLocalBattle(10101));
    ASSERT_TRUE(BattleSys::Instance().DataMgr().InitBaseInfo(10101, 1));
    // Monster 2011 of the first wave casts skill 12001; here its display is 11001, which has sound 2001.
    ResDef::SkillBaseConfg skill;
    skill.SkillID = 12001;
    skill.SkillDispID = 11001;
    int walks = 0;
    BattleClientHooks::GetSkillBaseConfig = [&skill, &walks](uint32_t id) -> const ResDef::SkillBaseConfg* {
        ++walks;
        return id == skill.SkillID ? &skill : nullptr;
    };
    std::vector<int32_t> sounds;
    BattleClientHooks::GetSoundClipPaths = [&sounds](int32_t soundId) {
        sounds.push_back(soundId);
        return std::vector<std::string>{"Media/Clips/sound_" + std::to_string(soundId)};
    };
    BattleCacheMetaData meta;
    BattleCacheHelper::BeginCollect();
    BattleCacheHelper::CollectSkill(12001, false, meta);
    BattleCacheHelper::CollectSkill(12001, false, meta);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(meta.m_soundList, std::vector<int32_t>{2001});
    BattleCacheHelper::CollectSkill(0, false, meta);
    BattleCacheHelper::CollectSkill(5, true, meta);
    EXPECT_EQ(walks, 1) << "id 0 and gameplay skills read no config";

    BattleCorePreCache cache;
    walks = 0;
    cache.CollectPreloadList(SampleStart(10101));
    EXPECT_EQ(walks, 1) << "a new collection walks it again";
    EXPECT_EQ(sounds, std::vector<int32_t>{2001});
    const auto& list = cache.PreloadList();
    EXPECT_EQ(std::count(list.begin(), list.end(), "Media/Clips/sound_2001"), 1);

    sounds.clear();
    WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
    cache.CollectPreloadList(SampleStart(10101));
    WebGLMiniGame::MiniGameLib::Unregist();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(std::count(cache.PreloadList().begin(), cache.PreloadList().end(), "Media/Clips/sound_2001"), 0);
}

}  // namespace
}  // namespace KyvGame::BattleTest
