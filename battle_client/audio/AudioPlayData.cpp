/*
 * Runs one play of a sound as a small state machine: a pass picks a clip, loads it asynchronously
 * and plays it on an engine audio source. Play starts the first pass, the load callback moves the
 * record from Loading to Playing, and Update notices timeouts, ended clips and waits that are
 * over. After a pass the record finishes, waits or begins another one. Records are pooled, so
 * their state is reset both on leaving the pool and on Destroy.
 */
#include "battle_client/audio/AudioPlayData.h"

#include <algorithm>

#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/schema/SoundText.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/util/WukUtil.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/media/Audio.h"
#include "core/services/DPlatform.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {
// Longest time on GameTime::time that a pass may stay in Loading before Update finishes the
// record.
constexpr float kLoadTimeout = 2.0f;
constexpr const char* kAudioPlayerPath = "Media/AudioPlayer";
}  // namespace

void BaseAudioPlayData::InitFromPool() {
    // Drawn again on each reuse, so the record does not keep the id of its previous play.
    m_audioGID = AudioSys::AllocNextClipGID();
    IsBGM = false;
    m_mute = false;
    m_owner = nullptr;
    m_currAudioItem = nullptr;
    m_volumeRatio = 1;
    m_levelVolumeRatio = 1;
    m_currSoundIndex = -1;
}

void BaseAudioPlayData::Destroy() {
    // InitFromPool does not set the status, so it has to be put back here. A record reused with
    // Finish would be refused by MayPlay.
    SetStatus(AudioPlayStatus::Init);
    m_currAudioItem = nullptr;
    IsBGM = false;
    m_mute = false;
    m_volumeRatio = 1;
    m_levelVolumeRatio = 1;
    m_owner = nullptr;
    m_currSoundIndex = -1;
}

void BaseAudioPlayData::Play(const SoundItemConfig* config, Engine::Vector3, Engine::Transform*) {
    m_currAudioItem = config;
}

void BaseAudioPlayData::SetStatus(AudioPlayStatus status) {
    m_status = status;
    // Load timeout, loop wait and fade-in are all measured from this stamp, so a call restarts the
    // clock even if the status stays the same.
    m_statusTime = GameTime::time;
}

int32_t BaseAudioPlayData::SoundId() const {
    return m_currAudioItem && m_currAudioItem->BaseConfig ? m_currAudioItem->BaseConfig->SoundID : 0;
}

const AudioEntity* BaseAudioPlayData::Entity() const {
    return m_currAudioItem ? m_currAudioItem->AudioEntity.get() : nullptr;
}

int32_t BaseAudioPlayData::AudioLevel() const {
    const AudioEntity* entity = Entity();
    return entity ? entity->SoundHierarchy : 0;
}

void BaseAudioPlayData::SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) {
    if (!m_currAudioItem) return;
    m_levelVolumeRatio = AudioMgr::LevelRatio(AudioLevel(), levels);
}

bool BaseAudioPlayData::MayPlay(const SoundItemConfig* config) {
    if (m_status == AudioPlayStatus::Finish) return false;
    if (!config) {
        SetStatus(AudioPlayStatus::Finish);
        return false;
    }
    return config != m_currAudioItem;
}

void BaseAudioPlayData::EndOfPass(const AudioEntity* entity) {
    const SoundPlayMode mode = entity ? entity->PlayMode : SoundPlayMode::SOUND_PLAY_ONCE;
    // SOUND_PLAY_RANDOM_ONCE_LOOP finishes here too, because its looping is done by the source's
    // own loop flag and not by new passes. A missing entity counts as a once-mode sound, so the
    // branches below can use `entity` without a test.
    if (mode != SoundPlayMode::SOUND_PLAY_LOOP_SEQ && mode != SoundPlayMode::SOUND_PLAY_LOOP_RANDOM) {
        SetStatus(AudioPlayStatus::Finish);
    } else if (entity->EndPauseTime > 0.001f) {
        SetStatus(AudioPlayStatus::WaitNextLoop);
    } else {
        PlaySound();
    }
}

bool BaseAudioPlayData::SoundSettingOn() {
    return ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(SystemSaveData::sType::soundOn) == 1;
}

const ClipInfo* BaseAudioPlayData::SelectSound(const AudioEntity& entity, int32_t& index) {
    const std::vector<ClipInfo>& clips = entity.ClipPaths;
    if (clips.empty()) {
        index = 0;
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(clips.size());
    switch (entity.PlayMode) {
        case SoundPlayMode::SOUND_PLAY_LOOP_RANDOM:
        case SoundPlayMode::SOUND_PLAY_RANDOM_ONCE_LOOP:
        case SoundPlayMode::SOUND_PLAY_ONCE_RANDOM:
            // The result is used as an index unchecked, which relies on the integer Range leaving
            // out `count`.
            index = Engine::Random::Range(0, count);
            return &clips[static_cast<size_t>(index)];
        case SoundPlayMode::SOUND_PLAY_LOOP_SEQ:
            // With three clips the index runs -1, 0, 1, 2, 0, so the first pass starts at the
            // first clip and the sequence wraps.
            index = index < 0 ? 0 : (index + 1) % count;
            return &clips[static_cast<size_t>(index)];
        case SoundPlayMode::SOUND_PLAY_ONCE: {
            std::vector<uint32_t> weights;
            for (const ClipInfo& clip : clips) weights.push_back(clip.Weight);
            std::vector<size_t> drawn = WukUtil::RandomIndices(weights, 1, true);
            // When nothing can be drawn, `index` keeps its old value and the null makes PlaySound
            // finish the record.
            if (drawn.empty()) return nullptr;
            index = static_cast<int32_t>(drawn.front());
            return &clips[drawn.front()];
        }
    }
    index = -1;
    return nullptr;
}

// Only drops the reference to the source, so Destroy has to stop the source and destroy its scene
// object first.
void AudioPlayData::ResetPlayState() {
    m_audioSource = nullptr;
    m_3dAudio = false;
    m_3dPos = Engine::Vector3();
    m_3dFollow = nullptr;
    m_have3dFollow = false;
    m_startPauseTime = m_pauseTotalTime = 0;
    m_fadeTime = 0;
    m_audioEntity = nullptr;
    m_curAudioInfo = nullptr;
    m_curAudioVolume = 0;
    m_switchRatio = 1;
}

void AudioPlayData::InitFromPool() {
    BaseAudioPlayData::InitFromPool();
    ResetPlayState();
}

void AudioPlayData::Destroy() {
    // Cancelled before anything is released, because the callback of a pending load captures this
    // record.
    m_oper.Cancel();
    if (Engine::AudioSource* source = m_audioSource.get()) {
        source->Stop();
        WukGame::DResources::DestroyObject(source->sceneObject());
    }
    ResetPlayState();
    BaseAudioPlayData::Destroy();
}

void AudioPlayData::Start(const SoundItemConfig* config, bool positional, Engine::Vector3 pos,
                          Engine::Transform* follow) {
    // Must come before m_currAudioItem is assigned, since MayPlay compares the new config with the
    // one already held.
    if (!MayPlay(config)) return;
    m_3dAudio = positional;
    m_3dPos = pos;
    m_3dFollow = follow;
    m_have3dFollow = follow != nullptr;
    m_currAudioItem = config;
    PlaySound();
}

void AudioPlayData::Play(const SoundItemConfig* config) { Start(config, false, {}, nullptr); }

void AudioPlayData::Play(const SoundItemConfig* config, Engine::Vector3 pos, Engine::Transform* follow) {
    Start(config, true, pos, follow);
}

void AudioPlayData::SetMute(bool mute) {
    // Kept even when there is no source yet. OnClipLoaded applies it once a source exists.
    m_mute = mute;
    if (Engine::AudioSource* source = m_audioSource.get()) source->SetMute(mute);
}

void AudioPlayData::SetVolume() {
    Engine::AudioSource* source = m_audioSource.get();
    // Ducking, group volume and the volume drawn for the pass multiply: 0.5, 0.8 and 0.5 give 0.2.
    if (source && m_audioEntity) source->SetVolume(m_levelVolumeRatio * m_volumeRatio * m_curAudioVolume);
}

void AudioPlayData::SetVolumeRatio(float ratio) {
    m_volumeRatio = ratio;
    SetVolume();
}

void AudioPlayData::SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) {
    BaseAudioPlayData::SetAudioLevelSoundRatio(levels);
    SetVolume();
}

void AudioPlayData::PlaySound() {
    if (Engine::AudioSource* source = m_audioSource.get(); source && source->isPlaying()) source->Stop();
    // Tested on each pass, so switching the setting off ends a pass-by-pass loop when its next
    // pass is due.
    if (!SoundSettingOn()) {
        SetStatus(AudioPlayStatus::Finish);
        return;
    }
    m_oper.Begin();
    // Set before the request goes out, so a callback that ran at once would not have its Playing
    // status overwritten.
    SetStatus(AudioPlayStatus::Loading);
    m_audioEntity = Entity();
    m_curAudioInfo = m_audioEntity ? SelectSound(*m_audioEntity, m_currSoundIndex) : nullptr;
    if (!m_curAudioInfo) {
        SetStatus(AudioPlayStatus::Finish);
        return;
    }
    // Copied into the callback so that a clip arriving after a newer pass has begun can be told
    // apart and dropped.
    const uint32_t operId = m_oper.CurrOperId();
    WukGame::DResources::LoadResourceAssetAsync(
        m_curAudioInfo->Path, Engine::TypeOf<Engine::Object>(),
        [this, operId](Engine::Object* asset) { OnClipLoaded(asset, operId); }, &m_oper);
}

void AudioPlayData::OnClipLoaded(Engine::Object* asset, uint32_t operId) {
    // A null asset leaves the record in Loading, and the timeout in Update then finishes it.
    if (!m_oper.IsCurrOperValid(operId) || !asset || !m_curAudioInfo || !m_audioEntity) return;
    auto* clip = dynamic_cast<Engine::AudioClip*>(asset);
    if (!clip) {
        DLogger::Error("load audio clip failed: {0}", m_curAudioInfo->Path);
        SetStatus(AudioPlayStatus::Finish);
        return;
    }
    // Set ahead of the early returns below. Update then finds no source, or one that is not
    // playing, and ends the pass.
    SetStatus(AudioPlayStatus::Playing);
    // Later passes of the same record reuse the source made for the first.
    if (!m_audioSource) {
        Engine::SceneObject* go = WukGame::DResources::AllocSceneObject(kAudioPlayerPath, AudioSys::Instance().GetAudioSourceRoot());
        m_audioSource = go ? go->GetComponent<Engine::AudioSource>() : nullptr;
    }
    Engine::AudioSource* source = m_audioSource.get();
    if (!source) {
        DLogger::Warning("GetOrCreateAudioSource is null");
        return;
    }
    if (!WukGame::DPlatform::IsWebGLPlatform()) {
        Engine::AudioMixerGroup* group = AudioSys::Instance().MixMgr().GetGroup(m_audioEntity->MixerGroup);
        // A mixer fault (the lookup logged it) ends this pass unheard; the next play looks again.
        if (!group) return;
        source->SetOutputAudioMixerGroup(group);
    }
    if (m_3dAudio) {
        source->transform()->SetPosition(m_3dPos);
        source->SetSpatialBlend(1);
    } else {
        source->SetSpatialBlend(0);
    }
    source->SetLoop(m_audioEntity->PlayMode == SoundPlayMode::SOUND_PLAY_RANDOM_ONCE_LOOP);
    // Drawn once per pass and kept for later volume changes. A draw of 0.9 with a clip volume of
    // 0.5 gives 0.45.
    m_curAudioVolume = Engine::Random::Range(m_audioEntity->Volume[0], m_audioEntity->Volume[1]) * m_curAudioInfo->Volume;
    if (m_audioEntity->FadeInTime > 0) {
        source->SetVolume(0);
        m_fadeTime = GameTime::time + m_audioEntity->FadeInTime;
    } else {
        m_fadeTime = 0;
        source->SetVolume(m_curAudioVolume * m_volumeRatio);
    }
    source->SetMute(m_mute);
    source->SetClip(clip);
    source->SetPitch(Engine::Random::Range(m_audioEntity->Pitch[0], m_audioEntity->Pitch[1]));
    source->Play();
}

void AudioPlayData::Update() {
    const float now = GameTime::time;
    switch (m_status) {
        case AudioPlayStatus::WaitNextLoop:
            // With the wait begun at 10, an EndPauseTime of 1.5 and no earlier pause, the next
            // pass starts on the first update after 11.5.
            if (m_audioEntity && now > m_statusTime + m_audioEntity->EndPauseTime + m_pauseTotalTime) PlaySound();
            break;
        case AudioPlayStatus::Loading:
            if (now - m_statusTime > kLoadTimeout) SetStatus(AudioPlayStatus::Finish);
            break;
        case AudioPlayStatus::Playing: {
            Engine::AudioSource* source = m_audioSource.get();
            if (!source) {
                SetStatus(AudioPlayStatus::Finish);
                break;
            }
            if (m_fadeTime > now) {
                // A pass begun at 10 with a FadeInTime of 2 has m_fadeTime 12, so at 10.5 t is
                // 0.25. The check above keeps the divisor above zero.
                const float t = std::clamp((now - m_statusTime) / (m_fadeTime - m_statusTime), 0.0f, 1.0f);
                source->SetVolume(m_volumeRatio * m_curAudioVolume * t);
            }
            if (!source->isPlaying()) {
                EndOfPass(m_audioEntity);
            } else if (m_3dAudio && m_have3dFollow) {
                // If the followed transform is gone, the sound stays at its last position.
                if (Engine::Transform* follow = m_3dFollow.get()) source->transform()->SetPosition(follow->position());
            }
            break;
        }
        // A paused record lands here, so its silent source is not taken for the end of a pass.
        default:
            break;
    }
}

void AudioPlayData::SetPause(bool pause) {
    Engine::AudioSource* source = m_audioSource.get();
    // Without a source, as while the first clip is loading, a pause or resume request has no
    // effect.
    if (!source) return;
    // Pauses only on a pause request and resumes only on a resume request, so pausing a group never
    // starts a record that waits between passes.
    if (pause && source->isPlaying()) {
        source->Pause();
        SetStatus(AudioPlayStatus::Pause);
        m_startPauseTime = GameTime::time;
    } else if (!pause && m_status == AudioPlayStatus::Pause) {
        source->UnPause();
        SetStatus(AudioPlayStatus::Playing);
        m_pauseTotalTime = GameTime::time - m_startPauseTime;
    }
}

}  // namespace KyvGame
