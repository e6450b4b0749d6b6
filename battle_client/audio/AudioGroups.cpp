/*
 * Starts, tracks and releases the playback records of sound effects and music. An effect request
 * passes the limits, gets a record from the manager and stays in the group's list until StopAudio
 * hands it back. Music is kept per slot: PlayBgm stores the config, and Refresh gives a record to
 * the highest slot that has one and takes the records of those below. Update has to be called
 * regularly, because finished effects and replaced music are released there.
 */
#include "battle_client/audio/AudioGroups.h"

#include <algorithm>

#include "battle_client/audio/AudioMgr.h"
#include "config/mgr/BattleConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"

namespace KyvGame {

bool AudioEffectGroup::IsLoopTypeSound(const SoundItemConfig& config) {
    if (!config.AudioEntity) return false;
    const SoundPlayMode mode = config.AudioEntity->PlayMode;
    // Any mode other than the two play-once modes counts as a loop.
    return mode != SoundPlayMode::SOUND_PLAY_ONCE && mode != SoundPlayMode::SOUND_PLAY_ONCE_RANDOM;
}

int32_t AudioEffectGroup::CountOf(int32_t soundId) const {
    auto it = m_dicAudioCount.find(soundId);
    return it == m_dicAudioCount.end() ? 0 : it->second;
}

// Callers must have checked the config, its BaseConfig and its AudioEntity, which are used here
// without a test.
bool AudioEffectGroup::UnderLimit(const SoundItemConfig* config) const {
    if (IsLoopTypeSound(*config)) {
        DLogger::EditorFatal("PlayOneShot failed, audio is loop audio: {0}", config->BaseConfig->SoundID);
        return false;
    }
    // With a limit of 1, a second request is refused while the first is counted; a limit of 0
    // refuses every request.
    return CountOf(config->BaseConfig->SoundID) < config->AudioEntity->MaxPlayNumOnce;
}

BaseAudioPlayData* AudioEffectGroup::Start(const SoundItemConfig* config, bool positional, Engine::Vector3 pos,
                                           Engine::Transform* follow) {
    AudioPlayDataPtr record = m_audioMgr->CreateAudioPlayData();
    BaseAudioPlayData* raw = record.get();
    // The new record takes over the group's current mute and volume, so a sound started while
    // muted matches the others.
    raw->SetMute(m_mute);
    raw->SetVolumeRatio(m_volumeRatio);
    // StopAudio uses the owner to turn away records of another group.
    raw->m_owner = this;
    // The list takes ownership; raw stays valid when the vector grows, because only the unique_ptr
    // moves, not the record.
    m_listPlayData.push_back(std::move(record));
    if (positional) {
        raw->Play(config, pos, follow);
    } else {
        raw->Play(config);
    }
    return raw;
}

BaseAudioPlayData* AudioEffectGroup::PlayOneShot(const SoundItemConfig* config) {
    if (!config || !config->BaseConfig || !config->AudioEntity || !UnderLimit(config)) return nullptr;
    // Counted here and taken back in StopAudio, so the limit covers records not yet released,
    // including finished ones waiting for Update.
    ++m_dicAudioCount[config->BaseConfig->SoundID];
    return Start(config, false, {}, nullptr);
}

BaseAudioPlayData* AudioEffectGroup::PlayOneShot(const SoundItemConfig* config, float x, float y, float z,
                                                 Engine::Transform* follow) {
    if (!config || !config->BaseConfig || !config->AudioEntity || !UnderLimit(config)) return nullptr;
    const float now = GameTime::time;
    // Only repeats of a sound still playing are spaced, from the last repeat let through.
    if (CheckSameAudio(config)) {
        // With the interval at 0.5 and the last repeat let through at 10.0, one at 10.5 is still
        // refused and one at 10.6 plays. A refused repeat leaves the time alone, so steady
        // requests cannot block the sound for good.
        if (now - m_lastPlaySameSoundTime <= m_playSameSoundInt) return nullptr;
        m_lastPlaySameSoundTime = now;
    }
    ++m_dicAudioCount[config->BaseConfig->SoundID];
    return Start(config, true, Engine::Vector3(x, y, z), follow);
}

BaseAudioPlayData* AudioEffectGroup::PlayLoop(const SoundItemConfig* config) {
    // Loops skip both the limit and the count, so the same loop can be started more than once.
    if (!config || !config->BaseConfig || !config->AudioEntity) return nullptr;
    return Start(config, false, {}, nullptr);
}

void AudioEffectGroup::StopAudio(BaseAudioPlayData* record) {
    if (!record || record->m_owner != this) return;
    auto it = std::find_if(m_listPlayData.begin(), m_listPlayData.end(),
                           [record](const AudioPlayDataPtr& p) { return p.get() == record; });
    if (it == m_listPlayData.end()) return;
    // The id is read while the record is still in the list, before it is handed to the manager
    // below.
    const int32_t soundId = record->SoundId();
    auto count = m_dicAudioCount.find(soundId);
    if (count != m_dicAudioCount.end()) {
        if (count->second <= 1) {
            // The entry goes with its last record, so the map does not keep sounds that have none
            // counted.
            m_dicAudioCount.erase(count);
        } else {
            --count->second;
        }
    }
    // Moved out before the erase, which then removes an empty pointer instead of deleting a record
    // that belongs back in the pool.
    AudioPlayDataPtr owned = std::move(*it);
    m_listPlayData.erase(it);
    m_audioMgr->FreeAudioPlayerData(std::move(owned));
}

void AudioEffectGroup::SetMuteState(bool mute) {
    if (mute == m_mute) return;
    m_mute = mute;
    for (const AudioPlayDataPtr& record : m_listPlayData) record->SetMute(mute);
}

void AudioEffectGroup::SetAllEffectVolume(float ratio) {
    // Stored as well as applied, because Start gives it to later records.
    m_volumeRatio = ratio;
    for (const AudioPlayDataPtr& record : m_listPlayData) record->SetVolumeRatio(ratio);
}

void AudioEffectGroup::SetEffectPause(bool pause) {
    for (const AudioPlayDataPtr& record : m_listPlayData) record->SetPause(pause);
}

uint32_t AudioEffectGroup::GetAudioGIDByConfig(const SoundItemConfig* config) const {
    for (const AudioPlayDataPtr& record : m_listPlayData) {
        // Matches the config by address and answers with the first record in the list, even if
        // several play it.
        if (record->GetAudioItem() == config) return record->AudioGID();
    }
    return 0;
}

bool AudioEffectGroup::CheckSameAudio(const SoundItemConfig* config) const {
    // Relies on 0 meaning no match, so a playing record must have a nonzero id.
    return GetAudioGIDByConfig(config) != 0;
}

void AudioEffectGroup::Update() {
    // Records are sorted into two lists first, because releasing one erases from m_listPlayData
    // and would invalidate a loop over it. The status is read before the updates, so a record that
    // finishes during this call is released in the next one.
    std::vector<uint32_t> finished;
    std::vector<BaseAudioPlayData*> running;
    for (const AudioPlayDataPtr& record : m_listPlayData) {
        if (record->Status() == AudioPlayStatus::Finish) {
            finished.push_back(record->AudioGID());
        } else {
            running.push_back(record.get());
        }
    }
    for (BaseAudioPlayData* record : running) record->Update();
    for (uint32_t gid : finished) {
        // Ids are used instead of pointers because this call may already have released the record;
        // the search below then finds nothing.
        m_audioMgr->StopAudioClip(gid);
        // A record the manager never recorded is released here all the same.
        auto it = std::find_if(m_listPlayData.begin(), m_listPlayData.end(),
                               [gid](const AudioPlayDataPtr& p) { return p->AudioGID() == gid; });
        if (it != m_listPlayData.end()) StopAudio(it->get());
    }
}

void AudioBgmPlayData::SetMute(bool mute) {
    // Kept in the slot even when it has no record, and passed on when Refresh creates one.
    m_mute = mute;
    if (PlayData) PlayData->SetMute(mute);
}

void AudioBgmPlayData::SetVolumeRatio(float ratio) {
    m_volumeRatio = ratio;
    if (PlayData) PlayData->SetVolumeRatio(ratio);
}

void AudioBgmPlayData::SetSwitchRatio(float ratio) {
    m_switchRatio = ratio;
    if (PlayData) PlayData->SetSwitchRatio(ratio);
}

AudioBgmPlayData* AudioBgmGroup::Slot(AudioBgType type) const {
    // Types count from 1 and the array from 0: type 1 is index 0, type 3 is index 2, and type 0
    // gives -1 and is refused.
    const int32_t index = static_cast<int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<int32_t>(kSlotCount)) return nullptr;
    return m_listPlay[static_cast<size_t>(index)].get();
}

// One replaced record can wait for the next Update; if that place is taken, the newcomer is freed
// at once.
void AudioBgmGroup::ReleaseReplaced(AudioPlayDataPtr record) {
    if (!record) return;
    if (!m_toStopPlay) {
        m_toStopPlay = std::move(record);
    } else {
        m_audioMgr->FreeAudioPlayerData(std::move(record));
    }
}

void AudioBgmGroup::PlayBgm(const SoundItemConfig* config, AudioBgType type, bool mute) {
    const int32_t index = static_cast<int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<int32_t>(kSlotCount)) return;
    auto& slot = m_listPlay[static_cast<size_t>(index)];
    if (!slot) slot = std::make_unique<AudioBgmPlayData>(*this, type);
    slot->SetMute(mute);
    // Asking for the config the slot already has leaves its record running, so the music does not
    // restart.
    if (slot->m_audioConfig != config) {
        slot->m_switchRatio = 1;
        // The move leaves PlayData null, which is what makes Refresh create a record for the new
        // config.
        ReleaseReplaced(std::move(slot->PlayData));
        slot->m_audioConfig = config;
    }
    Refresh();
}

// Scans from the top slot down. With music in slots 0 and 2, index 2 becomes current and slot 0
// loses its record but keeps its config, so a later Refresh can start it again from a new record.
void AudioBgmGroup::Refresh() {
    m_currBmgIndex = -1;
    for (int32_t i = static_cast<int32_t>(kSlotCount) - 1; i >= 0; --i) {
        AudioBgmPlayData* slot = m_listPlay[static_cast<size_t>(i)].get();
        if (!slot || !slot->IsHaveBgm()) continue;
        if (m_currBmgIndex < 0) {
            m_currBmgIndex = i;
            // A current slot that still has its record is left alone, so a Refresh caused by a
            // lower slot does not interrupt it.
            if (!slot->PlayData) {
                slot->PlayData = m_audioMgr->CreateAudioPlayData();
                slot->PlayData->IsBGM = true;
                // The slot's stored values are passed on before Play, since they may have been set
                // while no record existed.
                slot->PlayData->SetMute(slot->m_mute);
                slot->PlayData->SetSwitchRatio(slot->m_switchRatio);
                slot->PlayData->SetVolumeRatio(slot->m_volumeRatio);
                slot->PlayData->Play(slot->m_audioConfig);
            }
        } else {
            ReleaseReplaced(std::move(slot->PlayData));
        }
    }
}

void AudioBgmGroup::StopBgm(AudioBgType type) {
    AudioBgmPlayData* slot = Slot(type);
    if (!slot) return;
    // Freed directly, without waiting in m_toStopPlay for the next Update.
    if (slot->PlayData) m_audioMgr->FreeAudioPlayerData(std::move(slot->PlayData));
    // Clearing the config takes the slot out of the choice in Refresh.
    slot->m_audioConfig = nullptr;
}

void AudioBgmGroup::StopAllBgm() {
    // Indexes 0 to 2 become types 1 to 3, the reverse of the mapping in Slot.
    for (size_t i = 0; i < kSlotCount; ++i) StopBgm(static_cast<AudioBgType>(i + 1));
}

void AudioBgmGroup::PauseBgm(AudioBgType type, bool pause) {
    AudioBgmPlayData* slot = Slot(type);
    // The pause goes to the record alone; the slot does not remember it for a later record.
    if (slot && slot->PlayData) slot->PlayData->SetPause(pause);
}

void AudioBgmGroup::SetAllBgmVolume(float ratio) {
    for (auto& slot : m_listPlay) {
        if (slot) slot->SetVolumeRatio(ratio);
    }
}

void AudioBgmGroup::SetAllBgmRatio(float ratio) {
    for (auto& slot : m_listPlay) {
        if (slot) slot->SetSwitchRatio(ratio);
    }
}

void AudioBgmGroup::SetMuteState(bool mute) {
    for (auto& slot : m_listPlay) {
        // Slots without music are passed over; they get their mute state from the next PlayBgm.
        if (slot && slot->IsHaveBgm()) slot->SetMute(mute);
    }
}

void AudioBgmGroup::SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) {
    for (auto& slot : m_listPlay) {
        if (slot && slot->PlayData) slot->PlayData->SetAudioLevelSoundRatio(levels);
    }
}

void AudioBgmGroup::Update() {
    for (auto& slot : m_listPlay) {
        if (slot && slot->IsHaveBgm() && slot->PlayData) slot->PlayData->Update();
    }
    // The replaced music stops at once: the switch ratio feeds no volume.
    if (m_toStopPlay) m_audioMgr->FreeAudioPlayerData(std::move(m_toStopPlay));
    if (m_currBmgIndex >= 0) {
        if (AudioBgmPlayData* current = m_listPlay[static_cast<size_t>(m_currBmgIndex)].get()) current->SetSwitchRatio(1);
    }
    m_toStopStartTime = 0;
}

}  // namespace KyvGame
