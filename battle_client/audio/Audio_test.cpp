/*
 * Drives the audio system through simulated frames and checks what reaches the engine's audio
 * sources or the mini game host. The fixture loads sample data, starts AudioSys and advances
 * engine, game clock and audio manager in that order. Tests start a sound, step until its record
 * reaches a status, then look at the record, its group's counts or its source. Some swap in a
 * resource loader that withholds an asset, or a host whose callbacks the test fires by hand.
 * Expected volumes, times and limits come from the sample descriptors or from entities built in
 * the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioMixMgr.h"
#include "battle_client/audio/AudioPlayData.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/audio/MiniGameAudioPlayData.h"
#include "battle_client/scene/SceneTestUtil.h"
#include "config/ResBinUtil.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/SoundText.h"
#include "core/app/GameTime.h"
#include "core/app/MemPool.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/Time.h"
#include "engine/media/Audio.h"
#include "engine/testing/EngineFixture.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

// The sample sounds of data/ui/Media and data/config/SoundBaseConfig.json.
class AudioFixture : public SceneTest::SampleDataFixture {
protected:
    // The sample data has to be in place before the audio system and the sound table are touched.
    // The closing StartFrame brings the game clock up to date, since records stamp their status
    // with it from the first play on.
    void SetUp() override {
        SampleDataFixture::SetUp();
        AudioSys::Instance().OnInit();
        AudioConfigMgr::Instance();
        GameTime::StartFrame();
    }
    AudioMgr& mgr() { return AudioSys::GameMgr(); }
    // One frame: the engine, then the audio system's step.
    void Step(float dt = 1.0f / 45.0f) {
        // The engine ticks first, so that clips which arrive in this frame and the new time are
        // both there when the manager steps. Calling Tick alone moves loading forward without
        // letting the groups release finished records.
        Tick(dt);
        GameTime::StartFrame();
        AudioSys::Instance().OnUpdate();
    }
    void StepFor(float seconds, float dt = 1.0f / 45.0f) {
        // Runs whole steps, so the time covered can exceed the request by up to about one step:
        // 0.5 s at 1/45 s takes 23 steps, or 0.511 s.
        for (float t = 0; t < seconds; t += dt) Step(dt);
    }
    AudioEffectGroup* ui() { return mgr().GetEffectGroupByType(AudioEffectGroupType::UIEffect); }
    AudioEffectGroup* world() { return mgr().GetEffectGroupByType(AudioEffectGroupType::WorldEffect); }
    static void SetSetting(SystemSaveData::sType type, int32_t value) {
        ClientSaveData::Instance().GetSaveData<SystemSaveData>().Set(type, value);
    }
};

TEST_F(AudioFixture, ButtonClicksPlayTheirInterfaceSounds) {
    // Pairs of button sound type and expected sound id, where 0 means that nothing plays. Types 0,
    // 1002 and 1003 lie outside 1 to 5 and are dropped by the range check.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0},   {1, 200}, {2, 200},   {3, 201},
                                                            {4, 252}, {5, 253}, {1002, 0}, {1003, 0}};
    for (auto [type, sound] : cases) {
        // A fresh manager for each pair keeps earlier clicks out of the count, so a count of 1
        // below can come from this click alone, and no earlier play uses up a sound's limit.
        AudioSys::Instance().ResetForTests();
        AudioSys::OnClickButtonSound(type);
        AudioEffectGroup* group = ui();
        const int32_t played = group && group->RunningAudioCount() == 1 ? group->Records().front()->SoundId() : 0;
        EXPECT_EQ(played, sound) << "button sound type " << type;
    }
}

TEST_F(AudioFixture, AudioIdsStartAtOneAndPlaysReachTheMixerGroupOfTheirDescriptor) {
    const uint32_t click = mgr().PlayUISoundEffect(200);
    const uint32_t hit = mgr().PlayWorldSoundEffect(275, Engine::Vector3(1, 2, 3), nullptr);
    // Both plays draw from the one counter, interface and world sounds alike, which is why the
    // second id is 2 although it belongs to another group.
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(hit, 2u);
    // A sound id without a table row gives 0, the value that AllocNextClipGID keeps free.
    EXPECT_EQ(mgr().PlayUISoundEffect(9999), 0u);
    // The clip loads asynchronously, so the source is not ready right after the play. The wait is
    // capped at ten steps of 0.01 s, less than the click's own length, and the assertions below
    // print the status if the load did not finish.
    for (int i = 0; i < 10 && mgr().GetPlayData(click)->Status() == AudioPlayStatus::Loading; ++i) Step(0.01f);
    auto* clickRecord = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(click));
    auto* hitRecord = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(hit));
    ASSERT_TRUE(clickRecord && clickRecord->Source()) << (clickRecord ? static_cast<int>(clickRecord->Status()) : -1);
    ASSERT_TRUE(hitRecord && hitRecord->Source()) << (hitRecord ? static_cast<int>(hitRecord->Status()) : -1);
    EXPECT_EQ(clickRecord->Status(), AudioPlayStatus::Playing);
    EXPECT_TRUE(clickRecord->Source()->isPlaying());
    ASSERT_NE(clickRecord->Source()->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(clickRecord->Source()->outputAudioMixerGroup()->path(), "Master/UI");
    EXPECT_EQ(hitRecord->Source()->outputAudioMixerGroup()->path(), "Master/Skill");
    // A spatial blend of 1 makes a source fully positional and 0 makes it flat, so the world sound
    // sits at the point it was given while the click ignores position.
    EXPECT_FLOAT_EQ(hitRecord->Source()->spatialBlend(), 1);
    EXPECT_EQ(hitRecord->Source()->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(clickRecord->Source()->spatialBlend(), 0);
}

// Without its mixer a pass is not played; the next play looks for the mixer again.
TEST_F(AudioFixture, APlayWithoutItsMixerIsNotHeardAndTheNextPlayLooksAgain) {
    class HiddenMixer : public WukGame::ResourcesImp {
    public:
        Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type, bool logNotFound) override {
            // Hides the mixer alone; the sound's clip and everything else still load through the
            // base class, so a silent pass can be put down to the mixer.
            if (hide && path == AudioMixMgr::kMixerPath) return nullptr;
            return ResourcesImp::LoadResourceAsset(path, type, logNotFound);
        }
        bool hide = true;
    };
    auto owned = std::make_unique<HiddenMixer>();
    // The plain pointer is taken before ownership moves to DResources, because the test flips the
    // hide flag later. It is valid as long as this loader stays registered.
    HiddenMixer* resources = owned.get();
    WukGame::DResources::RegistImp(std::move(owned));
    // Ticks the engine without AudioSys::OnUpdate and returns the source as soon as the record
    // turns Playing. Leaving out the manager's step matters for the first play: its record has a
    // stopped source and could otherwise be ended before it is looked at. The result is null if
    // the record vanishes or is still loading after ten ticks.
    auto played = [this](uint32_t id) -> const Engine::AudioSource* {
        for (int i = 0; i < 10 && mgr().GetPlayData(id) && mgr().GetPlayData(id)->Status() == AudioPlayStatus::Loading; ++i) {
            Tick(0.01f);
            auto* record = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(id));
            if (record && record->Status() == AudioPlayStatus::Playing) return record->Source();
        }
        return nullptr;
    };
    const Engine::AudioSource* first = played(mgr().PlayUISoundEffect(200));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isPlaying()) << "the pass stops at the missing mixer";
    StepFor(0.5f);
    // From here on the mixer can be found. The second play sounds only because the failed lookup
    // was not kept as a final answer.
    resources->hide = false;
    const Engine::AudioSource* second = played(mgr().PlayUISoundEffect(200));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isPlaying());
    ASSERT_NE(second->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(second->outputAudioMixerGroup()->path(), "Master/UI");
}

// The mixer manager and the descriptors' editor name the six output groups alike, by mix type.
TEST(AudioMixerPaths, TheSixGroupsByMixTypeForTheMixerAndTheEditor) {
    const std::vector<std::string> expected = {"Bgm", "UI", "Voice", "Skill", "Master", "BOSS_Skill"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto type = static_cast<GameAudioMixType>(i);
        // The position in the list is the enum value, so 3 must give Skill. These names are
        // relative: the group found on a playing source reports its full path, such as
        // Master/Skill.
        EXPECT_EQ(AudioMixMgr::GetGroupPath(type), expected[i]);
        EXPECT_EQ(AudioEditorMixerEnum::GetGroupPath(type), expected[i]);
    }
    EXPECT_EQ(AudioEditorMixerEnum::GetGroupPath(GameAudioMixType::TypeMax), "");
}

TEST_F(AudioFixture, FinishedOneShotsAreReleasedToTheirPoolAndFreeTheirLimit) {
    // The counts below work out when the pool is empty here: the first play makes a new record,
    // its release raises the count by one, and the last play takes that record out again. With a
    // record already pooled, the first play would lower the count and the release would merely
    // restore it.
    const int pooledBefore = GameMemPool<AudioPlayData>::Instance().GetPoolCount();
    const uint32_t first = mgr().PlayUISoundEffect(201);
    EXPECT_NE(first, 0u);
    // The limit counts running records of the same sound id. A refused play returns 0 and leaves
    // the count at 1.
    EXPECT_EQ(mgr().PlayUISoundEffect(201), 0u) << "one at a time";
    EXPECT_EQ(ui()->CountOf(201), 1);
    StepFor(0.5f);
    EXPECT_EQ(ui()->RunningAudioCount(), 0);
    EXPECT_EQ(ui()->CountOf(201), 0);
    EXPECT_EQ(mgr().GetPlayData(first), nullptr);
    EXPECT_EQ(GameMemPool<AudioPlayData>::Instance().GetPoolCount(), pooledBefore + 1);
    EXPECT_NE(mgr().PlayUISoundEffect(201), 0u);
    EXPECT_EQ(GameMemPool<AudioPlayData>::Instance().GetPoolCount(), pooledBefore) << "the record is reused";
}

// A positional repeat of a sound still playing waits more than half a second after the group's last
// repeat let through; a first play sets no wait.
TEST_F(AudioFixture, APositionalRepeatWaitsHalfASecondOfTheGroup) {
    // Moves the clock a full second on, past the half second window, before anything is played.
    StepFor(1.0f, 0.05f);
    ASSERT_NE(mgr().PlayWorldSoundEffect(275, {}, nullptr), 0u);
    Step(0.05f);
    ASSERT_EQ(world()->CountOf(275), 1);
    // The window is measured from this repeat and not from the first play, so the time is noted
    // just before it.
    const float repeat = GameTime::time;
    EXPECT_NE(mgr().PlayWorldSoundEffect(275, {}, nullptr), 0u) << "the first repeat: no repeat before it";
    EXPECT_EQ(world()->CountOf(275), 2);
    // The first play ends; the repeat still sounds.
    for (int i = 0; i < 40 && world()->CountOf(275) == 2; ++i) Step(0.02f);
    ASSERT_EQ(world()->CountOf(275), 1);
    // Makes sure that the refusal below is tested inside the window. If the first play took longer
    // to end, the next play would be let through and the test would fail for the wrong reason.
    ASSERT_LE(GameTime::time - repeat, 0.5f);
    EXPECT_EQ(mgr().PlayWorldSoundEffect(275, {}, nullptr), 0u) << "within half a second of the last repeat";
    EXPECT_EQ(world()->CountOf(275), 1);
    // Once nothing of it plays a new play passes at once.
    for (int i = 0; i < 40 && world()->CountOf(275) > 0; ++i) Step(0.02f);
    ASSERT_EQ(world()->CountOf(275), 0);
    // With a count of 0 this is a first play again, and the time since the last repeat no longer
    // matters.
    EXPECT_NE(mgr().PlayWorldSoundEffect(275, {}, nullptr), 0u);
}

TEST_F(AudioFixture, ClipChoiceFollowsThePlayMode) {
    AudioEntity entity;
    entity.ClipPaths = {{"a", 1, 1}, {"b", 0, 1}, {"c", 1, 1}};
    entity.PlayMode = SoundPlayMode::SOUND_PLAY_LOOP_SEQ;
    // The index is advanced before it is used, so -1 makes the first sequential pick land on clip
    // 0. The caller keeps it between picks; that is how the sequence remembers its place.
    int32_t index = -1;
    std::vector<std::string> seq;
    for (int i = 0; i < 4; ++i) seq.push_back(BaseAudioPlayData::SelectSound(entity, index)->Path);
    EXPECT_EQ(seq, (std::vector<std::string>{"a", "b", "c", "a"}));

    entity.PlayMode = SoundPlayMode::SOUND_PLAY_ONCE;
    // Were b as likely as the others, fifty draws would miss it with a chance of (2/3)^50, about
    // one in 600 million, so a pass is no accident of the random numbers.
    for (int i = 0; i < 50; ++i) EXPECT_NE(BaseAudioPlayData::SelectSound(entity, index)->Path, "b") << "weight 0";
    entity.PlayMode = static_cast<SoundPlayMode>(9);
    // An unknown mode gives no clip and sets the index back to -1, whereas an empty clip list
    // under a random mode gives no clip but leaves the index at 0. Callers have to test the
    // pointer, not the index.
    EXPECT_EQ(BaseAudioPlayData::SelectSound(entity, index), nullptr);
    EXPECT_EQ(index, -1);
    entity.ClipPaths.clear();
    entity.PlayMode = SoundPlayMode::SOUND_PLAY_ONCE_RANDOM;
    EXPECT_EQ(BaseAudioPlayData::SelectSound(entity, index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(AudioFixture, ASequentialLoopWaitsItsEndPauseBetweenPasses) {
    auto entity = std::make_shared<AudioEntity>();
    entity->PlayMode = SoundPlayMode::SOUND_PLAY_LOOP_SEQ;
    entity->EndPauseTime = 0.5f;
    entity->ClipPaths = {{"Media/Clips/ui_click", 1, 1}, {"Media/Clips/ui_close", 1, 1}};
    auto row = std::make_shared<ResDef::SoundBaseConfig>();
    row->SoundID = 77;
    // Row and descriptor are put together by hand, so mode, pause and clips don't depend on the
    // sample table. The config is a local that outlives all steps of the test.
    SoundItemConfig config{row, entity};
    const uint32_t id = mgr().PlaySoundbyConfig(&config);
    auto* record = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(id));
    ASSERT_NE(record, nullptr);
    std::vector<std::string> clips;
    std::vector<AudioPlayStatus> statuses;
    // Ninety steps of 1/45 s make two seconds, enough for three short passes with a 0.5 s pause
    // after each. The record can be held by plain pointer meanwhile because a loop doesn't finish
    // by itself.
    for (int i = 0; i < 90; ++i) {
        Step();
        // A name is added when it differs from the last one, not once per pass. That works here
        // because the two clips alternate; with a single clip the list would stay at one entry.
        if (record->Status() == AudioPlayStatus::Playing && record->Source()->clip() &&
            (clips.empty() || clips.back() != record->Source()->clip()->name())) {
            clips.push_back(record->Source()->clip()->name());
        }
        if (statuses.empty() || statuses.back() != record->Status()) statuses.push_back(record->Status());
    }
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[0], "ui_click");
    EXPECT_EQ(clips[1], "ui_close");
    EXPECT_EQ(clips[2], "ui_click");
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), AudioPlayStatus::WaitNextLoop), statuses.end());
}

// A clip that has not loaded two seconds after its request ends the record, which its group then lets
// go; a clip that arrives after that finds no record waiting for it.
TEST_F(AudioFixture, AClipThatDoesNotLoadWithinTwoSecondsEndsTheRecord) {
    class HeldClips : public WukGame::ResourcesImp {
    public:
        void LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo* type, WukGame::ResAssetLoaded onLoaded,
                                    const WukGame::BAsyncOper* oper) override {
            // Keeps the callback for this one path and answers nothing, which leaves the record in
            // Loading for as long as the test wants. Other clips load as usual.
            if (path == "Media/Clips/ui_click") {
                held.push_back(std::move(onLoaded));
                return;
            }
            ResourcesImp::LoadResourceAssetAsync(path, type, std::move(onLoaded), oper);
        }
        std::vector<WukGame::ResAssetLoaded> held;
    };
    auto owned = std::make_unique<HeldClips>();
    HeldClips* resources = owned.get();
    WukGame::DResources::RegistImp(std::move(owned));
    const uint32_t id = mgr().PlayUISoundEffect(200);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(resources->held.size(), 1u) << "the click's clip was asked for";
    ASSERT_EQ(mgr().GetPlayData(id)->Status(), AudioPlayStatus::Loading);
    // StatusTime is the moment the record entered Loading. The loop below stops at the first step
    // at or beyond 1.95 s, just inside the limit, and the 0.2 s after it carry the record past 2 s
    // and through the group's release.
    const float asked = mgr().GetPlayData(id)->StatusTime();
    while (GameTime::time - asked < 1.95f) Step(0.05f);
    ASSERT_NE(mgr().GetPlayData(id), nullptr);
    EXPECT_EQ(mgr().GetPlayData(id)->Status(), AudioPlayStatus::Loading) << "still within two seconds";
    StepFor(0.2f, 0.05f);
    EXPECT_EQ(mgr().GetPlayData(id), nullptr) << "ended and let go";
    EXPECT_EQ(ui()->CountOf(200), 0);
    // The clip comes late: nothing plays.
    Engine::Object* clip = WukGame::DResources::LoadResourceAsset("Media/Clips/ui_click", Engine::TypeOf<Engine::Object>());
    ASSERT_NE(clip, nullptr);
    // The callbacks run after their record was released. They must not start a source or bring the
    // record back into the group, whose count is checked after one more step.
    for (auto& deliver : resources->held) deliver(clip);
    Step();
    EXPECT_EQ(ui()->RunningAudioCount(), 0);
}

// Pausing pauses only a record that is sounding and resuming resumes only a paused one: a second pause
// keeps the record paused, and a record waiting between passes is not started by a pause. The time
// spent paused lengthens the next wait between passes.
TEST_F(AudioFixture, APauseStopsOnlyWhatSoundsAndItsLengthIsAddedToTheWaitBetweenPasses) {
    auto entity = std::make_shared<AudioEntity>();
    entity->PlayMode = SoundPlayMode::SOUND_PLAY_LOOP_SEQ;
    entity->EndPauseTime = 0.5f;
    entity->ClipPaths = {{"Media/Clips/ui_click", 1, 1}};
    auto row = std::make_shared<ResDef::SoundBaseConfig>();
    row->SoundID = 79;
    SoundItemConfig config{row, entity};
    const uint32_t id = mgr().PlaySoundbyConfig(&config);
    auto* record = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(id));
    ASSERT_NE(record, nullptr);
    // Pausing acts on a sounding record, so the clip has to be loaded and playing before the first
    // pause; up to 0.4 s are allowed for that.
    for (int i = 0; i < 40 && record->Status() != AudioPlayStatus::Playing; ++i) Step(0.01f);
    ASSERT_EQ(record->Status(), AudioPlayStatus::Playing);
    ASSERT_TRUE(record->Source()->isPlaying());
    mgr().SetAllEffectPause(true);
    const float pausedAt = GameTime::time;
    EXPECT_EQ(record->Status(), AudioPlayStatus::Pause);
    EXPECT_FALSE(record->Source()->isPlaying());
    StepFor(1.0f, 0.05f);
    // The repeated call must neither toggle the record back to Playing nor restart the measured
    // pause, or the wait checked at the end would come out shorter.
    mgr().SetAllEffectPause(true);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Pause) << "a second pause does not resume it";
    EXPECT_FALSE(record->Source()->isPlaying());
    mgr().SetAllEffectPause(false);
    const float paused = GameTime::time - pausedAt;
    // A pause of about a second is far larger than the 0.02 s tolerance used at the end, so a wait
    // that left it out could not pass.
    ASSERT_GT(paused, 0.9f);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Playing);
    EXPECT_TRUE(record->Source()->isPlaying());
    mgr().SetAllEffectPause(false);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Playing) << "resuming a sounding record changes nothing";
    // The pass ends; the record waits its end pause plus the second it was paused.
    for (int i = 0; i < 400 && record->Status() != AudioPlayStatus::WaitNextLoop; ++i) Step(0.01f);
    ASSERT_EQ(record->Status(), AudioPlayStatus::WaitNextLoop);
    const float waitFrom = record->StatusTime();
    // This pause is not followed by a resume, yet the wait below still runs out: a waiting record
    // takes no notice of it.
    mgr().SetAllEffectPause(true);
    EXPECT_EQ(record->Status(), AudioPlayStatus::WaitNextLoop) << "a pause starts no waiting record";
    EXPECT_FALSE(record->Source()->isPlaying());
    while (record->Status() == AudioPlayStatus::WaitNextLoop && GameTime::time - waitFrom < 3.0f) Step(0.01f);
    // With a pause of about 1 s the wait comes to 0.5 + 1.0 = 1.5 s. The tolerance covers two
    // steps of 0.01 s, and the 3 s cap on the loop turns an endless wait into a failure.
    EXPECT_NEAR(GameTime::time - waitFrom, 0.5f + paused, 0.02f) << "the end pause, and the time paused";
}

// Music pauses and resumes in its slot.
TEST_F(AudioFixture, MusicPausesAndResumesInItsSlot) {
    mgr().PlayUiBgm(2);
    const AudioBgmPlayData* slot = mgr().BgmGroup().Slot(AudioBgType::AudioBgUI);
    ASSERT_TRUE(slot && slot->PlayData);
    auto* record = dynamic_cast<AudioPlayData*>(slot->PlayData.get());
    ASSERT_NE(record, nullptr);
    // The same limit as for effects: up to 40 steps of 0.01 s for the clip to load, since a record
    // still in Loading would not be paused.
    for (int i = 0; i < 40 && record->Status() != AudioPlayStatus::Playing; ++i) Step(0.01f);
    ASSERT_EQ(record->Status(), AudioPlayStatus::Playing);
    mgr().SetBgmPlay(AudioBgType::AudioBgUI, false);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Pause);
    EXPECT_FALSE(record->Source()->isPlaying());
    // The call names the level slot, which holds no music here, and has to act on that slot alone.
    mgr().SetBgmPlay(AudioBgType::AudioBgLevel, true);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Pause) << "another slot's resume leaves it";
    mgr().SetBgmPlay(AudioBgType::AudioBgUI, true);
    EXPECT_EQ(record->Status(), AudioPlayStatus::Playing);
    EXPECT_TRUE(record->Source()->isPlaying());
}

TEST_F(AudioFixture, AFadeInRisesLinearlyToThePassVolumeTimesTheRatio) {
    auto entity = std::make_shared<AudioEntity>();
    entity->FadeInTime = 2;
    entity->ClipPaths = {{"Media/Clips/bgm_main", 1, 1}};
    auto row = std::make_shared<ResDef::SoundBaseConfig>();
    row->SoundID = 78;
    SoundItemConfig config{row, entity};
    const uint32_t id = mgr().PlaySoundbyConfig(&config);
    // The ratio is set after the play but before the clip starts, so it must reach a record that
    // is still loading and be multiplied into each step of the fade.
    mgr().SetAllUIEffectVolume(0.5f);
    auto* record = dynamic_cast<AudioPlayData*>(mgr().GetPlayData(id));
    ASSERT_NE(record, nullptr);
    while (record->Status() != AudioPlayStatus::Playing) Step(0.05f);
    const float start = record->StatusTime();
    // The volume is pass volume times ratio times the elapsed share of the fade: 1 * 0.5 * 0.05 /
    // 2 = 0.0125 after one step.
    EXPECT_LE(record->Source()->volume(), 0.0125f + 1e-4f) << "one step of 0.05 s into the fade";
    while (GameTime::time < start + 1.0f - 1e-4f) Step(0.05f);
    EXPECT_NEAR(GameTime::time - start, 1.0f, 0.01f) << record->PassVolume() << " " << record->VolumeRatio();
    // Halfway through the 2 s fade the same product gives 1 * 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(record->Source()->volume(), 0.25f, 0.01f);
}

TEST_F(AudioFixture, WithTheSoundSettingOffNothingNewSoundsAndCountsReturnToZero) {
    SetSetting(SystemSaveData::sType::soundOn, 0);
    const uint32_t id = mgr().PlayUISoundEffect(200);
    // The play still hands out an id and a record; the record is merely finished from the start. A
    // caller can't tell from the id that nothing will be heard.
    ASSERT_NE(id, 0u);
    EXPECT_EQ(mgr().GetPlayData(id)->Status(), AudioPlayStatus::Finish);
    mgr().PlayUiBgm(2);
    Step();
    // One group step releases the finished record and takes it out of the count for its sound, so
    // plays made with the setting off don't use up the limit.
    EXPECT_EQ(ui()->RunningAudioCount(), 0);
    EXPECT_EQ(ui()->CountOf(200), 0);
    const AudioBgmPlayData* slot = mgr().BgmGroup().Slot(AudioBgType::AudioBgUI);
    ASSERT_TRUE(slot && slot->PlayData);
    // A music slot, unlike an effect group, keeps its finished record after the step.
    EXPECT_EQ(slot->PlayData->Status(), AudioPlayStatus::Finish) << "music too";
}

TEST_F(AudioFixture, InterfaceMusicSilencesLevelMusicUntilItIsReplaced) {
    const SoundItemConfig* level = AudioConfigMgr::Instance().GetSoundItemCfg(3);
    mgr().BgmGroup().PlayBgm(level, AudioBgType::AudioBgLevel, false);
    ASSERT_NE(mgr().BgmGroup().Slot(AudioBgType::AudioBgLevel)->PlayData, nullptr);
    mgr().PlayUiBgm(2);
    EXPECT_EQ(mgr().BgmGroup().Slot(AudioBgType::AudioBgLevel)->PlayData, nullptr);
    // The current index counts from zero while the slot types start at 1, so AudioBgUI, value 2,
    // shows as 1.
    EXPECT_EQ(mgr().BgmGroup().CurrentIndex(), 1);
    const BaseAudioPlayData* music = mgr().BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData.get();
    mgr().PlayUiBgm(2);
    // Compared by address: asking for the music that already plays must keep the record, as a new
    // one would start the piece over.
    EXPECT_EQ(mgr().BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData.get(), music) << "the same music goes on";
    mgr().BgmGroup().StopBgm(AudioBgType::AudioBgUI);
    Step();
    // Starting the interface music emptied the level slot instead of pausing it, so stopping the
    // interface music brings nothing back.
    EXPECT_EQ(mgr().BgmGroup().Slot(AudioBgType::AudioBgLevel)->PlayData, nullptr);
}

TEST_F(AudioFixture, MusicSwitchFadesAndVolumes) {
    mgr().PlayUiBgm(1);
    StepFor(0.1f);
    auto* music = dynamic_cast<AudioPlayData*>(mgr().BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData.get());
    ASSERT_TRUE(music && music->Source());
    EXPECT_TRUE(music->Source()->loop());

    mgr().SetAllBgmVolume(0.8f);
    EXPECT_FLOAT_EQ(music->Source()->volume(), 0.8f);
    // A fade of zero length takes effect within the call, without a step. It lowers what is heard
    // but not the stored music volume, which the next fade-in needs as its goal.
    mgr().FadeOutBgm(0);
    EXPECT_FLOAT_EQ(music->Source()->volume(), 0);
    EXPECT_FLOAT_EQ(mgr().CurrBgmVolume(), 0.8f);
    mgr().FadeInBgm(1.5f);
    EXPECT_FLOAT_EQ(music->Source()->volume(), 0);
    StepFor(0.75f);
    // Half of the 1.5 s fade gives 0.8 * 0.5 = 0.4. One step of 1/45 s moves the volume by about
    // 0.012, so the tolerance allows for two steps.
    EXPECT_NEAR(music->Source()->volume(), 0.4f, 0.03f);
    StepFor(1.0f);
    EXPECT_FLOAT_EQ(music->Source()->volume(), 0.8f);

    // True switches music off by muting the source; the record stays in its slot, which is what
    // lets the same piece go on later.
    mgr().StopOrStartAllBgm(true);
    EXPECT_TRUE(music->Source()->mute());
    mgr().FadeOutBgm(0);
    mgr().FadeInBgm(1.5f);
    StepFor(2.0f);
    EXPECT_FLOAT_EQ(music->Source()->volume(), 0) << "no fade-in while music is off";
    mgr().StopOrStartAllBgm(false);
    EXPECT_FALSE(music->Source()->mute());
    EXPECT_EQ(mgr().BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData.get(), music) << "the same music resumes";
}

TEST_F(AudioFixture, DuckingLowersQuieterLevelsWhileLouderOnesSound) {
    struct Case {
        std::vector<int32_t> levels;
        std::vector<float> ratios;  // for levels 0..4
    };
    // The ratio depends on a level's place among the sounding levels, not on its number: the lower
    // of two gets 0.6 whether it is level 1 of {1, 2} or level 2 of {2, 3}. Three levels give 0.5,
    // 0.7 and 1, four give 0.4, 0.6, 0.8 and 1, and with five the listed levels are left at 1.
    // Level 0 drops to 0.3 once four or more levels sound.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, {0.3f, 0.4f, 0.6f, 0.8f, 1}},
        {{1, 2, 3}, {1, 0.5f, 0.7f, 1, 1}},
        {{2, 3}, {1, 1, 0.6f, 1, 1}},
        {{3}, {1, 1, 1, 1, 1}},
        {{1, 2, 3, 4, 5}, {0.3f, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int32_t level = 0; level <= 4; ++level) {
            EXPECT_FLOAT_EQ(AudioMgr::LevelRatio(level, c.levels), c.ratios[static_cast<size_t>(level)])
                << "level " << level << " of " << c.levels.size() << " levels";
        }
    }
    const uint32_t low = mgr().PlayUISoundEffect(200);
    const uint32_t loud = mgr().PlayUISoundEffect(271);
    // Sound 200 sits at level 1 and 271 at level 2, so starting the second one lowers the first at
    // once, without a step.
    EXPECT_EQ(mgr().AudioLevelList(), (std::vector<int32_t>{1, 2}));
    EXPECT_FLOAT_EQ(mgr().GetPlayData(low)->LevelVolumeRatio(), 0.6f);
    EXPECT_FLOAT_EQ(mgr().GetPlayData(loud)->LevelVolumeRatio(), 1);
    mgr().StopAudioClip(loud);
    // Stopping the louder sound takes its level out of the list, and the ratios of the rest are
    // worked out again within the call.
    EXPECT_FLOAT_EQ(mgr().GetPlayData(low)->LevelVolumeRatio(), 1);
}

TEST_F(AudioFixture, ASingleSlotStopsItsLastSoundBeforeTheNext) {
    const uint32_t first = mgr().PlaySingleUISoundEffect(SingleAudioType::Emoji, 201);
    // Sound 201 may run once at a time, so this play gets an id only if the slot stops its old
    // sound before the limit is checked.
    const uint32_t second = mgr().PlaySingleUISoundEffect(SingleAudioType::Emoji, 201);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u) << "the first one was stopped, so the limit of one allows it";
    EXPECT_EQ(mgr().GetPlayData(first), nullptr);
    // A play that fails in one slot returns 0 and must leave the sound of the other slot running.
    EXPECT_EQ(mgr().PlaySingleUISoundEffect(SingleAudioType::CreateHero, 9999), 0u);
    EXPECT_NE(mgr().GetPlayData(second), nullptr) << "another slot";
}

TEST_F(AudioFixture, BadDescriptorsAreRejected) {
    // Descriptor text and whether it is accepted. The type tag alone is enough, as the other
    // fields have defaults; a wrong tag, a value of the wrong kind or a negative weight rejects
    // the whole descriptor with a null result.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"$type":"AudioEntity"})", true},
        {R"({"$type":"Other"})", false},
        {R"({"$type":"AudioEntity","Volume":[1]})", false},
        {R"({"$type":"AudioEntity","PlayMode":"loop"})", false},
        {R"({"$type":"AudioEntity","ClipPaths":[{"Path":3}]})", false},
        {R"({"$type":"AudioEntity","ClipPaths":[{"Weight":-1}]})", false},
        {R"({"$type":"AudioEntity","ClipPaths":{}})", false},
    };
    for (const auto& [text, ok] : cases) {
        std::string error;
        EXPECT_EQ(AudioEntity::FromJson(nlohmann::json::parse(text), error) != nullptr, ok) << text;
    }
    std::string error;
    auto defaults = AudioEntity::FromJson(nlohmann::json::parse(R"({"$type":"AudioEntity"})"), error);
    EXPECT_EQ(defaults->MaxPlayNumOnce, 1);
    EXPECT_EQ(defaults->SoundHierarchy, 1);
}

TEST_F(AudioFixture, MiniGameRecordsPlayThroughThePlatformByAudioId) {
    Engine::Resources::AddFile("Config/AudioCfg.json", R"({"Media/Clips/ui_click":"https://cdn/click.mp3"})");
    // The helper works from the table it last read, so a file added afterwards counts only after
    // another read.
    MiniGameAudioTempHelper::Instance().ReadConfig();
    // The host's answers wait for its pump, which this test leaves to itself.
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    WebGLMiniGame::StandinMiniGameHost* platform = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));

    const uint32_t click = mgr().PlayUISoundEffect(200);
    const uint32_t close = mgr().PlayUISoundEffect(201);
    // The platform objects exist as soon as the play calls return and are keyed by audio id, so
    // two sounds can be told apart without stepping.
    ASSERT_EQ(platform->audios.size(), 2u);
    ASSERT_EQ(platform->audios.count(click), 1u);
    ASSERT_EQ(platform->audios.count(close), 1u);
    EXPECT_EQ(platform->audios[click].src, "https://cdn/click.mp3");
    EXPECT_EQ(platform->audios[close].src, "Media/Clips/ui_close") << "a path not in the table goes as it is";
    EXPECT_FALSE(platform->audios[click].loop);
    EXPECT_NE(dynamic_cast<MiniGameAudioPlayData*>(mgr().GetPlayData(click)), nullptr);

    // The host's callback moves the record to Playing directly, with no frame in between. The
    // second sound gets no such call and stays in Loading.
    platform->audios[click].canplayCB();
    EXPECT_EQ(mgr().GetPlayData(click)->Status(), AudioPlayStatus::Playing);
    platform->audios[click].endedCB();
    // Longer than the two seconds a sound may spend loading, so one stretch of steps covers both
    // endings: the click by its ended callback, the other by the time limit.
    StepFor(2.2f);
    EXPECT_EQ(mgr().GetPlayData(click), nullptr) << "ended";
    EXPECT_EQ(mgr().GetPlayData(close), nullptr) << "never playable: ended after 2 s";
    EXPECT_TRUE(platform->audios.empty()) << "the platform objects go with their records";

    WebGLMiniGame::MiniGameLib::Unregist();
    // The path table outlives the test, so it is emptied and read again; otherwise later tests
    // would get the mapped address for this clip.
    Engine::Resources::AddFile("Config/AudioCfg.json", "");
    MiniGameAudioTempHelper::Instance().ReadConfig();
}

TEST_F(AudioFixture, MiniGameMusicMutedAtItsStartIsSilentUntilUnmutedAndWaitsForThePlatform) {
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    WebGLMiniGame::StandinMiniGameHost* platform = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    // A destructor does the unregistering so that it also happens when a failed ASSERT leaves the
    // test early. Later tests would otherwise play through this host.
    struct Unregister {
        ~Unregister() { WebGLMiniGame::MiniGameLib::Unregist(); }
    } unregister;

    // Music switched off before it starts: the platform object is made silent.
    mgr().BgmGroup().PlayBgm(AudioConfigMgr::Instance().GetSoundItemCfg(1), AudioBgType::AudioBgUI, true);
    auto* music = dynamic_cast<MiniGameAudioPlayData*>(mgr().BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData.get());
    ASSERT_NE(music, nullptr);
    const uint32_t gid = music->AudioGID();
    ASSERT_EQ(platform->audios.count(gid), 1u);
    EXPECT_TRUE(platform->audios[gid].loop) << "music loops on the platform";
    // Muting is done by sending volume 0 to the platform object. The record's own volume stays
    // above 0, and unmuting sends that value again.
    EXPECT_FLOAT_EQ(platform->audios[gid].volume, 0.0f);
    ASSERT_GT(music->NowVolume(), 0.0f);
    // The platform never says it can play: music waits, well past the two seconds of a sound.
    StepFor(3.0f);
    // Music is exempt from the two second loading limit that ends a sound effect, so a slow
    // download delays it without cancelling it.
    EXPECT_EQ(music->Status(), AudioPlayStatus::Loading);
    EXPECT_FLOAT_EQ(platform->audios[gid].volume, 0.0f) << "still muted";
    mgr().StopOrStartAllBgm(false);
    // The volume reaches the platform object although the record is still loading, so the music
    // will start at the right loudness once it can play.
    EXPECT_FLOAT_EQ(platform->audios[gid].volume, music->NowVolume());
    mgr().StopOrStartAllBgm(true);
    EXPECT_FLOAT_EQ(platform->audios[gid].volume, 0.0f);
}

TEST_F(AudioFixture, MiniGameSoundsEndAtOnceWithTheSoundSettingOff) {
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    WebGLMiniGame::StandinMiniGameHost* platform = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    // Besides the host, the sound setting is put back to on, as the saved settings are reached
    // through a shared instance.
    struct Unregister {
        ~Unregister() {
            WebGLMiniGame::MiniGameLib::Unregist();
            SetSetting(SystemSaveData::sType::soundOn, 1);
        }
    } unregister;
    SetSetting(SystemSaveData::sType::soundOn, 0);
    const uint32_t id = mgr().PlayUISoundEffect(200);
    ASSERT_NE(id, 0u);
    ASSERT_NE(dynamic_cast<MiniGameAudioPlayData*>(mgr().GetPlayData(id)), nullptr);
    EXPECT_EQ(mgr().GetPlayData(id)->Status(), AudioPlayStatus::Finish);
    // The setting is checked before the platform is asked for anything, so the finished record has
    // no platform object to give back when it is released.
    EXPECT_TRUE(platform->audios.empty()) << "nothing is made on the platform";
    Step();
    EXPECT_EQ(mgr().GetPlayData(id), nullptr) << "released on the next group step";
    EXPECT_EQ(ui()->RunningAudioCount(), 0);
}

}  // namespace
}  // namespace KyvGame
