#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioMixMgr.h"
#include "core/app/ILogicSys.h"
#include "engine/Object.h"

#include "engine/SceneObject.h"

namespace KyvGame {

// The logic system that owns the game's sound: the listener, the root of every audio source, the
// mixer manager and the "Game" audio manager.
class AudioSys : public BaseLogicSys<AudioSys> {
public:
    static constexpr std::string_view kSysName = "AudioSys";

    AudioSys();
    bool OnInit() override;
    void OnUpdate() override;

    static AudioMgr& GameMgr() { return *Instance().m_gameAudioMgr; }
    AudioMixMgr& MixMgr() { return *m_mixMgr; }
    // Made on first need, kept across scene loads.
    Engine::Transform* GetAudioSourceRoot();
    // Never 0.
    static uint32_t AllocNextClipGID();
    static void OnClickButtonSound(int32_t clickAudioType);
    static void SetSoundEffectState(bool isOpen) { GameMgr().SetSoundEffectState(isOpen); }
    static void PlaySpecialMusic(int32_t) {}
    static void PlayLevelBgSound() {}
    static uint32_t PlaySoundEffect(int32_t) { return 0; }
    static void OnLevelSceneLoaded() {}
    static void OnLevelSceneFin() {}
    static void SetEffectVolume(float) {}

    // A fresh manager, mixer and id counter (tests).
    void ResetForTests();

private:
    Engine::Ref<Engine::SceneObject> m_audioListener;
    Engine::Ref<Engine::Transform> m_audioSourceRoot;
    uint32_t m_nextAudioGID = 1;
    std::unique_ptr<AudioMixMgr> m_mixMgr;
    std::unique_ptr<AudioMgr> m_gameAudioMgr;
};

}  // namespace KyvGame
