/*
 * Routes sound requests by sound id to effect groups, built on first use, or to the music slots,
 * and indexes the effect records that come back by audio id. Starting or stopping an effect
 * changes that index and then recomputes which hierarchy levels are sounding, so records can be
 * ducked against each other. Music keeps a base volume apart from what the slots currently play
 * at, and fades move only the slots. Mute is worked out from one mask flag laid over separate
 * music and effect switches. Fades, music and groups advance only while Update is being called.
 */
#include "battle_client/audio/AudioMgr.h"

#include <algorithm>
#include <typeinfo>

#include "battle_client/audio/AudioSys.h"
#include "battle_client/audio/MiniGameAudioPlayData.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/SoundText.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/app/MemPool.h"
#include "engine/Debug.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// Gives null for an unknown id after logging it, and PlayEffect, GetAudioGIDByConfig and PlayUiBgm
// each test for that null.
const SoundItemConfig* FindSound(int32_t soundId) {
    const SoundItemConfig* config = AudioConfigMgr::Instance().GetSoundItemCfg(soundId);
    if (!config) DLogger::Error("PlayWorldSoundEffect failed, soundType: {0}", soundId);
    return config;
}

// A stored slider value (0 to 100) as a volume ratio: 50 is 1.0.
float SettingRatio(SystemSaveData::sType type) {
    return static_cast<float>(ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(type)) * 2.0f / 100.0f;
}

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(id); }

}  // namespace

// The music group receives a reference to a manager whose other members are not built yet, as
// m_bgmGroup is declared first. Its constructor may keep the reference but must not use those
// members through it.
AudioMgr::AudioMgr(std::string name) : m_bgmGroup(std::make_unique<AudioBgmGroup>(*this)), m_mgrName(std::move(name)) {}

// Members go in reverse order of declaration, so the effect groups are destroyed while the record
// map and the music group still exist.
AudioMgr::~AudioMgr() = default;

AudioPlayDataPtr AudioMgr::CreateAudioPlayData() {
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) return GameMemPool<MiniGameAudioPlayData>::Instance().Alloc();
    return GameMemPool<AudioPlayData>::Instance().Alloc();
}

void AudioMgr::FreeAudioPlayerData(AudioPlayDataPtr record) {
    if (!record) return;
    // The concrete type decides which pool takes the record back. The base pointer is released
    // before the typed one takes over, otherwise two owners would hold the same object.
    if (auto* mini = dynamic_cast<MiniGameAudioPlayData*>(record.get())) {
        record.release();
        GameMemPool<MiniGameAudioPlayData>::Instance().Free(std::unique_ptr<MiniGameAudioPlayData>(mini));
    } else if (auto* app = dynamic_cast<AudioPlayData*>(record.get())) {
        record.release();
        GameMemPool<AudioPlayData>::Instance().Free(std::unique_ptr<AudioPlayData>(app));
    } else {
        const BaseAudioPlayData& base = *record;
        DLogger::EditorFatal("Invalid audio type: {0}", typeid(base).name());
        record->Destroy();
    }
}

AudioEffectGroup* AudioMgr::GetEffectGroupByType(AudioEffectGroupType type) const {
    // Group types count from 1 here, so type 1 is slot 0 and type 0 becomes -1 and gives null. A
    // type in range also gives null until its first play has built the group.
    const int32_t index = static_cast<int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<int32_t>(m_listGroup.size())) return nullptr;
    return m_listGroup[static_cast<size_t>(index)].get();
}

AudioEffectGroup& AudioMgr::GroupOf(AudioEffectGroupType type) {
    // Unlike GetEffectGroupByType, this does not check the index, so the type must convert to 1, 2
    // or 3.
    auto& slot = m_listGroup[static_cast<size_t>(static_cast<int32_t>(type) - 1)];
    if (!slot) {
        slot = std::make_unique<AudioEffectGroup>(*this, type);
        // A group built while effects are muted has to start muted, since earlier mute calls
        // reached only the groups that existed then.
        slot->SetMuteState(GetEffectMuteState());
    }
    return *slot;
}

uint32_t AudioMgr::PlayEffect(const SoundItemConfig* config, AudioEffectGroupType type, bool positional,
                              Engine::Vector3 pos, Engine::Transform* follow) {
    if (!config || !config->AudioEntity) return 0;
    AudioEffectGroup& group = GroupOf(type);
    BaseAudioPlayData* record = nullptr;
    // Position is tested first, so a positional request takes the one-shot path even when its
    // sound is of a loop type.
    if (positional) {
        record = group.PlayOneShot(config, pos.x, pos.y, pos.z, follow);
    } else if (AudioEffectGroup::IsLoopTypeSound(*config)) {
        record = group.PlayLoop(config);
    } else {
        record = group.PlayOneShot(config);
    }
    if (!record) return 0;
    // The map holds a plain pointer and does not own the record, so an entry must be gone before
    // its record is freed.
    m_dictPlayData[record->AudioGID()] = record;
    RefreshAudioLevelVolume();
    return record->AudioGID();
}

uint32_t AudioMgr::PlayUISoundEffect(int32_t soundId) {
    return PlayEffect(FindSound(soundId), AudioEffectGroupType::UIEffect, false, {}, nullptr);
}

uint32_t AudioMgr::PlaySoundbyConfig(const SoundItemConfig* config) {
    return PlayEffect(config, AudioEffectGroupType::UIEffect, false, {}, nullptr);
}

uint32_t AudioMgr::Play2DSoundEffect(int32_t soundId) {
    return PlayEffect(FindSound(soundId), AudioEffectGroupType::WorldEffect, false, {}, nullptr);
}

uint32_t AudioMgr::PlayWorldSoundEffect(int32_t soundId, Engine::Vector3 pos, Engine::Transform* follow) {
    return PlayEffect(FindSound(soundId), AudioEffectGroupType::WorldEffect, true, pos, follow);
}

uint32_t AudioMgr::PlaySingleUISoundEffect(SingleAudioType slot, int32_t soundId) {
    auto it = m_singleAudioDict.find(slot);
    // Whatever the slot started last is stopped, even if it was another sound. An id that has
    // already left the index is ignored by StopAudioClip, and a failed play stores 0, which marks
    // the slot as empty.
    if (it != m_singleAudioDict.end() && it->second != 0) StopAudioClip(it->second);
    const uint32_t id = PlayUISoundEffect(soundId);
    m_singleAudioDict[slot] = id;
    return id;
}

BaseAudioPlayData* AudioMgr::GetPlayData(uint32_t audioGID) const {
    auto it = m_dictPlayData.find(audioGID);
    return it == m_dictPlayData.end() ? nullptr : it->second;
}

void AudioMgr::StopAudioClip(uint32_t audioGID) {
    auto it = m_dictPlayData.find(audioGID);
    if (it == m_dictPlayData.end()) return;
    BaseAudioPlayData* record = it->second;
    // The entry is erased before the owner stops the record, so the refresh below cannot reach a
    // record that may already be back in its pool.
    m_dictPlayData.erase(it);
    if (record->m_owner) record->m_owner->StopAudio(record);
    RefreshAudioLevelVolume();
}

void AudioMgr::StopAudioClip(int32_t soundId, AudioEffectGroupType type) {
    const uint32_t gid = GetAudioGIDByConfig(soundId, type);
    if (gid != 0) StopAudioClip(gid);
}

uint32_t AudioMgr::GetAudioGIDByConfig(int32_t soundId, AudioEffectGroupType type) const {
    const SoundItemConfig* config = FindSound(soundId);
    AudioEffectGroup* group = GetEffectGroupByType(type);
    return config && group ? group->GetAudioGIDByConfig(config) : 0;
}

bool AudioMgr::IsPlayAudioClip(int32_t soundId, AudioEffectGroupType type) const {
    const uint32_t gid = GetAudioGIDByConfig(soundId, type);
    // The id found by the group counts only while the manager's own index still holds it.
    return gid != 0 && m_dictPlayData.contains(gid);
}

void AudioMgr::PlayUiBgm(int32_t soundId) {
    const SoundItemConfig* config = FindSound(soundId);
    if (!config) return;
    const AudioBgmPlayData* slot = m_bgmGroup->Slot(AudioBgType::AudioBgUI);
    if ((!slot || slot->m_audioConfig != config) && config->AudioEntity) {
        // One line per change of music, so a run's log tells what plays where.
        Engine::AudioMixerGroup* group = AudioSys::Instance().MixMgr().GetGroup(config->AudioEntity->MixerGroup);
        Engine::Debug::Log("audio: music " + std::to_string(soundId) + " in " +
                           (group ? group->path() : AudioMixMgr::GetGroupPath(config->AudioEntity->MixerGroup)));
    }
    m_bgmGroup->PlayBgm(config, AudioBgType::AudioBgUI, GetBgmMuteState());
    SetBgmSlotsVolume(m_currBgmVolume);
    // The music's hierarchy level counts along with the effects, so a change of music can alter
    // the ducking of effects already playing.
    RefreshAudioLevelVolume();
}

// Leaves m_currBgmVolume alone. That is how a fade can end at 0 and FadeInBgm still knows what
// level to climb back to.
void AudioMgr::SetBgmSlotsVolume(float ratio) { m_bgmGroup->SetAllBgmVolume(ratio); }

void AudioMgr::StartFade(float from, float to, float seconds) {
    m_fade = Fade{true, from, to, GameTime::unscaledTime, seconds};
}

void AudioMgr::FadeOutBgm(float seconds) {
    // Cleared first because the instant path returns early, and a fade still running would
    // overwrite the 0 on the next Update.
    m_fade.running = false;
    if (seconds <= 0) {
        SetBgmSlotsVolume(0);
        return;
    }
    SetBgmSlotsVolume(m_currBgmVolume);
    StartFade(m_currBgmVolume, 0, seconds);
}

void AudioMgr::FadeInBgm(float seconds) {
    // While music is muted the call changes nothing, not even a fade that is already running.
    if (GetBgmMuteState()) return;
    m_fade.running = false;
    if (seconds <= 0) {
        SetBgmSlotsVolume(m_currBgmVolume);
        return;
    }
    SetBgmSlotsVolume(0);
    StartFade(0, m_currBgmVolume, seconds);
}

void AudioMgr::SetAllBgmVolume(float ratio) {
    // Becomes the base level that later fades start from or climb to.
    m_currBgmVolume = ratio;
    SetBgmSlotsVolume(ratio);
}

void AudioMgr::SetAllUIEffectVolume(float ratio) {
    for (auto& group : m_listGroup) {
        if (group) group->SetAllEffectVolume(ratio);
    }
}

void AudioMgr::StopOrStartAllBgm(bool isStop) {
    m_bgmGroup->SetMuteState(isStop);
    m_bgmOpen = !isStop;
}

void AudioMgr::StopOrStartAllUIEffect(bool isStop) {
    for (auto& group : m_listGroup) {
        if (group) group->SetMuteState(isStop);
    }
}

void AudioMgr::SetBgmInitVolume() { SetAllBgmVolume(SettingRatio(SystemSaveData::sType::musicVal)); }

void AudioMgr::InitVolume() {
    SetBgmInitVolume();
    SetAllUIEffectVolume(SettingRatio(SystemSaveData::sType::soundVal));
    m_effectOpen = ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(SystemSaveData::sType::soundOn) > 0;
}

void AudioMgr::SetMaskMute(bool mute) {
    if (mute == m_maskMute) return;
    m_maskMute = mute;
    // The flag is stored before this point because both getters read it. Lifting the mask brings
    // back only what its own switch allows: with music off and effects on, the music stays muted
    // and the effects are heard.
    m_bgmGroup->SetMuteState(GetBgmMuteState());
    for (auto& group : m_listGroup) {
        if (group) group->SetMuteState(GetEffectMuteState());
    }
}

void AudioMgr::SetAllEffectPause(bool pause) {
    for (auto& group : m_listGroup) {
        if (group) group->SetEffectPause(pause);
    }
}

void AudioMgr::SetBgmPlay(AudioBgType type, bool play) { m_bgmGroup->PauseBgm(type, !play); }

// The number of sounding levels picks the parameter set, and the position of `level` among them
// picks the parameter. With levels {1, 3, 4}, level 1 gets AudioLv3_1, level 3 gets AudioLv3_2 and
// level 4, the highest, stays at 1. A single level, or more than four, leaves the ratio at 1.
float AudioMgr::LevelRatio(int32_t level, const std::vector<int32_t>& levels) {
    float ratio = 1;
    switch (levels.size()) {
        case 4:
            if (level == levels[0]) {
                ratio = Param(ResDef::FuncIdDef::AudioLv4_1);
            } else if (level == levels[1]) {
                ratio = Param(ResDef::FuncIdDef::AudioLv4_2);
            } else if (level == levels[2]) {
                ratio = Param(ResDef::FuncIdDef::AudioLv4_3);
            }
            break;
        case 3:
            if (level == levels[0]) {
                ratio = Param(ResDef::FuncIdDef::AudioLv3_1);
            } else if (level == levels[1]) {
                ratio = Param(ResDef::FuncIdDef::AudioLv3_2);
            }
            break;
        case 2:
            if (level == levels[0]) ratio = Param(ResDef::FuncIdDef::AudioLv2_1);
            break;
        default:
            break;
    }
    // RefreshAudioLevelVolume never lists level 0, so such a sound matches no case above and is
    // ducked only while level 4 is sounding.
    if (level == 0 && std::find(levels.begin(), levels.end(), 4) != levels.end()) {
        ratio = Param(ResDef::FuncIdDef::AudioLv4_bgm);
    }
    return ratio;
}

// Works in two passes, because a ratio depends on the complete set of levels. Records of levels 3,
// 1, 3 and 0 give the list {1, 3}: level 1 is ducked by AudioLv2_1, while levels 3 and 0 keep 1.
void AudioMgr::RefreshAudioLevelVolume() {
    m_audioLevelList.clear();
    auto add = [this](int32_t level) {
        if (level > 0 && std::find(m_audioLevelList.begin(), m_audioLevelList.end(), level) == m_audioLevelList.end())
            m_audioLevelList.push_back(level);
    };
    for (const auto& [gid, record] : m_dictPlayData) add(record->AudioLevel());
    for (const auto& slot : m_bgmGroup->GetBgmPlayData()) {
        if (slot && slot->PlayData) add(slot->PlayData->AudioLevel());
    }
    // LevelRatio compares by position, so the list must be ascending.
    std::sort(m_audioLevelList.begin(), m_audioLevelList.end());
    for (const auto& [gid, record] : m_dictPlayData) record->SetAudioLevelSoundRatio(m_audioLevelList);
    m_bgmGroup->SetAudioLevelSoundRatio(m_audioLevelList);
}

void AudioMgr::Update() {
    m_bgmGroup->Update();
    if (m_fade.running) {
        // A fade from 0 to 0.8 over 2 seconds has t = 0.25 after half a second, which sets 0.2.
        // The clamp keeps a late frame from overshooting, so the last step lands on the end value
        // before the fade is switched off.
        const float t = m_fade.seconds > 0 ? (GameTime::unscaledTime - m_fade.start) / m_fade.seconds : 1.0f;
        const float p = std::clamp(t, 0.0f, 1.0f);
        SetBgmSlotsVolume(m_fade.from + (m_fade.to - m_fade.from) * p);
        if (p >= 1) m_fade.running = false;
    }
    for (auto& group : m_listGroup) {
        if (group) group->Update();
    }
}

}  // namespace KyvGame
