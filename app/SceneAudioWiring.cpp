/*
 * Connects function hooks declared by the UI, battle, config and feature code to the audio system
 * and the cameras, so those layers can play sounds without calling AudioSys themselves. Install
 * registers two logic systems, then the scene behaviour types, and then fills the hooks. Most
 * audio hooks are thin lambdas that go through Audio() and adapt the hook's argument types to the
 * manager's. The lambdas capture nothing and look up the manager, the config or the camera when
 * they are called, so no pointer is kept between calls.
 */
#include "app/SceneAudioWiring.h"

#include <string>
#include <vector>

#include <algorithm>

#include "battle_client/actors/ActorHooks.h"
#include "battle_client/audio/AudioEntity.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/scene/DebugBehaviours.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "core/app/GameRuntime.h"
#include "core/app/LogicSysRegistry.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/chat/ChatHooks.h"
#include "features/gm/SkillEditorPreview.h"
#include "features/guide/GuideHooks.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/ShopHooks.h"
#include "features/summon/SummonHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/common/UIActorWidget.h"
#include "ui/framework/UISys.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/login/LoginScreenHooks.h"

namespace KyvGame {

namespace {

// Asked for again at each use rather than stored, so a hook follows whatever manager AudioSys
// returns at that moment.
AudioMgr& Audio() { return AudioSys::GameMgr(); }

// Shared by the hooks that pass an unsigned sound id and need nothing back. The manager takes a
// signed id, hence the cast, and the result of the play call is dropped here.
void PlayUi(uint32_t soundId) { Audio().PlayUISoundEffect(static_cast<int32_t>(soundId)); }

void InstallCamera() {
    // HUD elements over the battle (HP bars, talk bubbles, guide circles) are placed through the battle
    // camera, or the editor's camera when the skill editor runs.
    UISys::SetWorldCameraSource([]() -> Engine::Camera* {
        // The editor is tested first because it has its own camera manager. The source runs per
        // request, so a change of camera is followed, and it may return null when the manager in
        // question does not exist yet; whoever uses the source has to allow for that.
        if (GameRuntime::IsSkillEditor())
            return SkillEditorCameraMgr::HasInstance() ? SkillEditorCameraMgr::Instance().CurrCamera().OwnCamera() : nullptr;
        CameraMgr* camera = CameraMgr::Battle();
        return camera ? camera->Cam() : nullptr;
    });
}

void InstallAudio() {
    ConfigHooks::LoadAudioEntity = [](const std::string& path) { return AudioEntity::Load(path); };
    // The game actors' and the battle screens' sounds.
    ActorHooks::PlayWorldSound = [](int32_t soundId, Engine::Vector3 position) { return Audio().PlayWorldSoundEffect(soundId, position, nullptr); };
    // Unlike PlayUi, the actor hooks hand back what the play call returns, so the caller has an id
    // to keep.
    ActorHooks::PlayUISound = [](int32_t soundId) { return Audio().PlayUISoundEffect(soundId); };
    ActorHooks::Play2DSound = [](int32_t soundId) { return Audio().Play2DSoundEffect(soundId); };
    ActorHooks::StopAudio = [](uint32_t audioId) { Audio().StopAudioClip(audioId); };
    ActorHooks::ModelSoundId = [](uint32_t modelId, int32_t eventType) {
        // A negative result is raised to 0 before the cast. Without that, -1 would become
        // 4294967295 and look like a real sound id.
        return static_cast<uint32_t>(std::max(AudioConfigMgr::Instance().GetModelSoundId(modelId, eventType), 0));
    };
    // The same clamp as above, through the lookup that also takes the skin.
    ActorHooks::HeroSoundId = [](uint32_t heroId, uint32_t skinId, int32_t eventType) {
        return static_cast<uint32_t>(std::max(AudioConfigMgr::Instance().GetModelSoundId(heroId, skinId, eventType), 0));
    };
    BattleScreensHooks::PlayUISound = [](int32_t soundId) { Audio().PlayUISoundEffect(soundId); };
    BattleScreensHooks::PlayUiBgm = [](int32_t bgmId) { Audio().PlayUiBgm(bgmId); };
    // The battle screens' world sounds sound from the field's origin.
    BattleScreensHooks::PlayWorldSound = [](int32_t soundId) { Audio().PlayWorldSoundEffect(soundId, Engine::Vector3{}, nullptr); };
    BattleClientHooks::StopOrStartAllBgm = [](bool stop) { Audio().StopOrStartAllBgm(stop); };
    BattleClientHooks::SetSoundEffectOpen = [](bool open) {
        // The two calls take opposite flags: this one wants true to stop, the next wants true for
        // on. Opening the effects therefore passes false here and true below.
        Audio().StopOrStartAllUIEffect(!open);
        Audio().SetSoundEffectState(open);
    };
    BattleClientHooks::GetSoundClipPaths = [](int32_t soundId) {
        std::vector<std::string> paths;
        const SoundItemConfig* config = AudioConfigMgr::Instance().GetSoundItemCfg(soundId);
        // An unknown sound, or one whose config has no audio entity, gives an empty list. The
        // paths are copied into the result, so the caller holds nothing that belongs to the
        // config.
        if (config && config->AudioEntity) {
            for (const ClipInfo& clip : config->AudioEntity->ClipPaths) paths.push_back(clip.Path);
        }
        return paths;
    };
    LoginScreenHooks::PlayUiBgm = [](int32_t soundId) { Audio().PlayUiBgm(soundId); };
    LoginScreenHooks::StopOrStartAllBgm = [](bool isStop) { Audio().StopOrStartAllBgm(isStop); };
    LoginScreenHooks::InitVolume = [] { Audio().InitVolume(); };
    MainScreenHooks::PlayUISound = PlayUi;
    MainScreenHooks::PlayUiBgm = [](uint32_t bgmId) { Audio().PlayUiBgm(static_cast<int32_t>(bgmId)); };
    // The flag passes straight through, since muting and stopping are both true here.
    MainScreenHooks::MuteAllBgm = [](bool mute) { Audio().StopOrStartAllBgm(mute); };
    MainScreenHooks::InitVolume = [] { Audio().InitVolume(); };
    GetRewardUI::playUISound = PlayUi;
    Tip_NetDisconn::playSpecialMusic = &AudioSys::PlaySpecialMusic;
    CommonWidgetHooks::playUISound = PlayUi;
    ItemWidgetHooks::isUISoundPlaying = [](uint32_t soundId) {
        // Asks about the UIEffect group, the same group SummonHooks::StopUISound stops in.
        return Audio().IsPlayAudioClip(static_cast<int32_t>(soundId), AudioEffectGroupType::UIEffect);
    };
    UIActorWidget::hooks.modelSoundId = [](uint32_t modelId, int32_t soundType) {
        return static_cast<uint32_t>(AudioConfigMgr::Instance().GetModelSoundId(modelId, soundType));
    };
    UIActorWidget::hooks.play2DSound = [](uint32_t soundId) {
        return Audio().Play2DSoundEffect(static_cast<int32_t>(soundId));
    };
    UIActorWidget::hooks.stopAudio = [](uint32_t audioGID) { Audio().StopAudioClip(audioGID); };
    HeroHooks::PlayUISound = PlayUi;
    ShopHooks::PlayUISound = PlayUi;
    SummonHooks::PlayUISound = PlayUi;
    SummonHooks::FadeOutBgm = [](float seconds) { Audio().FadeOutBgm(seconds); };
    SummonHooks::FadeInBgm = [](float seconds) { Audio().FadeInBgm(seconds); };
    SummonHooks::PlaySound2D = [](uint32_t soundId) { return Audio().Play2DSoundEffect(static_cast<int32_t>(soundId)); };
    SummonHooks::StopSound = [](uint32_t audioId) { Audio().StopAudioClip(audioId); };
    // Stops by sound id within the UI effect group, while StopSound above passes an audio id with
    // no group. The two kinds of id are not interchangeable.
    SummonHooks::StopUISound = [](uint32_t soundId) { Audio().StopAudioClip(static_cast<int32_t>(soundId), AudioEffectGroupType::UIEffect); };
    GuideHooks::PlayChapterSoundEffect = [](uint32_t soundId) {
        return Audio().PlayChapterSoundEffect(static_cast<int32_t>(soundId));
    };
    GuideHooks::StopAudioClip = [](uint32_t playId) { Audio().StopAudioClip(playId); };
    GuideHooks::PlayUISoundEffect = PlayUi;
    // A voice recording silences the game; afterwards each sound comes back only as the settings allow.
    ChatHooks::setAudioOpen = [](bool open) {
        // Closing stops both kinds at once without looking at the settings, then leaves before
        // they are read.
        if (!open) {
            Audio().StopOrStartAllUIEffect(true);
            Audio().StopOrStartAllBgm(true);
            return;
        }
        const SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
        // The settings are read on reopening, so a change made while the sound was closed counts.
        // The argument means stop: musicOn at 0 gives 0 < 1, true, and the music stays silent; at
        // 1 it gives false and the music starts again. The line for soundOn works the same way.
        Audio().StopOrStartAllBgm(settings.Get(SystemSaveData::sType::musicOn) < 1);
        Audio().StopOrStartAllUIEffect(settings.Get(SystemSaveData::sType::soundOn) < 1);
    };
    // Tests for the instance without going through Audio(), so chat can ask before it uses the
    // volume hooks below.
    ChatHooks::hasGameAudioMgr = [] { return AudioSys::HasInstance(); };
    ChatHooks::bgmVolume = [] { return Audio().CurrBgmVolume(); };
    ChatHooks::setBgmVolume = [](float volume) { Audio().SetAllBgmVolume(volume); };
}

}  // namespace

void SceneAudioWiring::Install(LogicSysRegistry& registry) {
    // A system already registered under this name is left in place, so a second Install does not
    // register it twice. The name is the key for that test and must match the one given to
    // Register.
    if (!registry.Contains("CameraFirstLateUpdate")) {
        registry.Register("CameraFirstLateUpdate", []() -> ILogicSys& { return CameraFirstLateUpdate::Instance(); });
    }
    if (!registry.Contains("AudioSys")) {
        // The lambda defers Instance() until the registry runs it; registering does not itself
        // call it.
        registry.Register("AudioSys", []() -> ILogicSys& { return AudioSys::Instance(); });
    }
    SceneBehaviourTypes::Register();
    // Plain assignments from here on: installing again replaces the hooks with the same functions,
    // and any other function set on them earlier is lost.
    InstallCamera();
    InstallAudio();
}

}  // namespace KyvGame
