/*
 * Sets up the scene objects behind the game's sound and passes frames and button clicks on to the
 * "Game" audio manager. OnInit hooks the UI click callback, then makes the listener and the source
 * root, both marked to outlive scene changes. Playing itself happens in the manager, which
 * OnUpdate steps once per call.
 */
#include "battle_client/audio/AudioSys.h"

#include "core/services/UIUtil.h"
#include "engine/SceneObject.h"
#include "engine/media/Audio.h"

namespace KyvGame {

AudioSys::AudioSys() : m_mixMgr(std::make_unique<AudioMixMgr>()), m_gameAudioMgr(std::make_unique<AudioMgr>("Game")) {}

bool AudioSys::OnInit() {
    WukGame::DUIUitl::RegEngineUIClickSound([](int soundType) { OnClickButtonSound(soundType); });
    if (!m_audioListener) {
        Engine::SceneObject* listener = Engine::SceneObject::Create("Audio Listener");
        listener->AddComponent<Engine::AudioListener>();
        Engine::DontDestroyOnLoad(listener);
        m_audioListener = listener;
    }
    GetAudioSourceRoot();
    return true;
}

void AudioSys::OnUpdate() { m_gameAudioMgr->Update(); }

Engine::Transform* AudioSys::GetAudioSourceRoot() {
    if (!m_audioSourceRoot) {
        Engine::SceneObject* root = Engine::SceneObject::Create("AudioSourceRoot");
        root->transform()->SetPosition(Engine::Vector3(0, 0, 0));
        root->transform()->SetRotation(Engine::Quaternion::identity());
        Engine::DontDestroyOnLoad(root);
        m_audioSourceRoot = root->transform();
    }
    return m_audioSourceRoot.get();
}

uint32_t AudioSys::AllocNextClipGID() {
    AudioSys& sys = Instance();
    // At the end of its range the counter wraps: 4294967295 is handed out, the field becomes 0,
    // and the next call restarts at 1.
    if (sys.m_nextAudioGID == 0) sys.m_nextAudioGID = 1;
    return sys.m_nextAudioGID++;
}

void AudioSys::OnClickButtonSound(int32_t clickAudioType) {
    // Indexed by type minus 1, so types 1 and 2 both give 200 and type 4 gives 252. The range
    // check below must match the table's length.
    static constexpr int32_t kSounds[] = {200, 200, 201, 252, 253};
    if (clickAudioType < 1 || clickAudioType > 5) return;
    GameMgr().PlayUISoundEffect(kSounds[clickAudioType - 1]);
}

void AudioSys::ResetForTests() {
    m_gameAudioMgr = std::make_unique<AudioMgr>("Game");
    m_mixMgr = std::make_unique<AudioMixMgr>();
    m_nextAudioGID = 1;
    m_audioSourceRoot = nullptr;
    m_audioListener = nullptr;
}

}  // namespace KyvGame
