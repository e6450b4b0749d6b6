/*
 * Plays one sound through an audio object that the mini-game platform owns and finds by
 * m_audioGID. Play stores the item and PlaySound picks a clip, creates the platform object on the
 * first pass and starts it again on later ones. From there the platform's callbacks and the
 * polling in Update share m_status and move it between loading, playing, waiting for the next loop
 * and finished. The helper at the end turns clip paths into the sources the platform is given.
 */
#include "battle_client/audio/MiniGameAudioPlayData.h"

#include <nlohmann/json.hpp>

#include "config/mgr/BattleConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "engine/Random.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/webgl/WebGLPrepare.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {
constexpr float kMiniLoadTimeout = 2.0f;
// 1,048,576 bytes; a table of exactly that size is still read.
constexpr size_t kMaxAudioCfgBytes = 1 << 20;
}  // namespace

void MiniGameAudioPlayData::InitFromPool() {
    BaseAudioPlayData::InitFromPool();
    SetStatus(AudioPlayStatus::Init);
    m_isCreateAudio = false;
    m_nowVolume = 1;
    m_loadWarned = false;
    // The token copies m_audioGID as it stands here, and the callbacks made in PlaySound compare
    // the two. The id must therefore be final for this use of the record, or the callbacks would
    // be ignored.
    m_life = std::make_shared<uint32_t>(m_audioGID);
}

void MiniGameAudioPlayData::Destroy() {
    WebGLMiniGame::MiniGameLib::DestroyAudioByGID(m_audioGID);
    // Dropping the last strong reference expires the weak pointers held by the callbacks, so a
    // late platform event does not touch the record's status.
    m_life.reset();
    m_isCreateAudio = false;
    m_nowVolume = 1;
    m_audioEntity = nullptr;
    m_curAudioInfo = nullptr;
    BaseAudioPlayData::Destroy();
}

void MiniGameAudioPlayData::Play(const SoundItemConfig* config) {
    if (!MayPlay(config)) return;
    m_currAudioItem = config;
    PlaySound();
}

// Position and follow target are ignored: the sound plays the same wherever it comes from.
void MiniGameAudioPlayData::Play(const SoundItemConfig* config, Engine::Vector3, Engine::Transform*) { Play(config); }

void MiniGameAudioPlayData::ApplyPlatformVolume() const {
    // Muting sends 0 but leaves m_nowVolume alone, so unmuting brings back the level that was last
    // computed, including changes made while muted.
    WebGLMiniGame::MiniGameLib::SetAudioVolumeByGID(m_audioGID, m_mute ? 0.0f : m_nowVolume);
}

void MiniGameAudioPlayData::SetMute(bool mute) {
    m_mute = mute;
    // Before creation there is no platform object to adjust; PlaySound passes the mute state on
    // when it creates one.
    if (m_isCreateAudio) ApplyPlatformVolume();
}

void MiniGameAudioPlayData::SetVolumeRatio(float ratio) {
    m_volumeRatio = ratio;
    SetVolume();
}

void MiniGameAudioPlayData::SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) {
    BaseAudioPlayData::SetAudioLevelSoundRatio(levels);
    SetVolume();
}

void MiniGameAudioPlayData::SetVolume() {
    // Without a chosen entity there is no base volume yet. The ratio is already stored and
    // PlaySound picks it up.
    if (!m_audioEntity) return;
    // For example 0.8 * 0.5 * 0.5 gives 0.2.
    m_nowVolume = m_curAudioVolume * m_volumeRatio * m_levelVolumeRatio;
    if (m_isCreateAudio) ApplyPlatformVolume();
}

std::string MiniGameAudioPlayData::GetMiniGameAudioSrc() const {
    return m_curAudioInfo ? MiniGameAudioTempHelper::Instance().GetAudioName(m_curAudioInfo->Path) : std::string();
}

void MiniGameAudioPlayData::PlaySound() {
    if (!SoundSettingOn()) {
        SetStatus(AudioPlayStatus::Finish);
        return;
    }
    m_audioEntity = Entity();
    m_curAudioInfo = m_audioEntity ? SelectSound(*m_audioEntity, m_currSoundIndex) : nullptr;
    if (!m_curAudioInfo) {
        DLogger::EditorFatal("play sound failed, AudioID: {0}", SoundId());
        SetStatus(AudioPlayStatus::Finish);
        return;
    }
    m_statusTime = GameTime::time;
    if (!m_isCreateAudio) {
        SetStatus(AudioPlayStatus::Loading);
        m_isCreateAudio = true;
        // The random volume is rolled once per created object and kept for later loops. With a
        // range of 0.5 to 1.0 and a clip volume of 0.8 it lands between 0.4 and 0.8.
        m_curAudioVolume =
            Engine::Random::Range(m_audioEntity->Volume[0], m_audioEntity->Volume[1]) * m_curAudioInfo->Volume;
        m_nowVolume = m_curAudioVolume * m_volumeRatio;
        std::weak_ptr<uint32_t> life = m_life;
        const uint32_t gid = m_audioGID;
        auto alive = [this, life, gid] {
            // The token is tested before m_audioGID is read, because the record itself may be
            // gone. If a record with id 7 is destroyed and reused as 8, the callbacks made for 7
            // find an expired token and do nothing.
            auto token = life.lock();
            return token && *token == gid && m_audioGID == gid;
        };
        WebGLMiniGame::MiniGameLib::CreateAudio(
            GetMiniGameAudioSrc(), m_audioGID, IsBGM, m_mute ? 0.0f : m_nowVolume,
            [this, alive] {
                if (alive()) SetStatus(AudioPlayStatus::Playing);
            },
            nullptr, nullptr,
            [this, alive] {
                if (alive()) OnEnded();
            },
            [this, alive] {
                if (alive()) SetStatus(AudioPlayStatus::Finish);
            });
    }
    ApplyPlatformVolume();
    WebGLMiniGame::MiniGameLib::PlayAudioByGID(m_audioGID);
}

void MiniGameAudioPlayData::OnEnded() { EndOfPass(m_audioEntity); }

void MiniGameAudioPlayData::Update() {
    const float now = GameTime::time;
    switch (m_status) {
        case AudioPlayStatus::Playing:
            // The platform object can vanish without an end callback; this check keeps the record
            // from staying in Playing.
            if (!WebGLMiniGame::MiniGameLib::HasAudio(m_audioGID)) SetStatus(AudioPlayStatus::Finish);
            break;
        case AudioPlayStatus::Loading:
            // With a start at 10.0 s, a frame at 12.0 s still waits and the first frame after it
            // acts.
            if (now - m_statusTime <= kMiniLoadTimeout) break;
            if (!IsBGM) {
                SetStatus(AudioPlayStatus::Finish);
            } else if (!m_loadWarned) {
                // Music waits for the platform without limit; say so once.
                m_loadWarned = true;
                // The text spells out the value of kMiniLoadTimeout, so the two change together.
                DLogger::Warning("mini-game music {0} is not playable after 2 s", SoundId());
            }
            break;
        case AudioPlayStatus::WaitNextLoop:
            if (!m_audioEntity) {
                SetStatus(AudioPlayStatus::Finish);
            } else if (now > m_statusTime + m_audioEntity->EndPauseTime) {
                PlaySound();
            }
            break;
        default:
            break;
    }
}

void MiniGameAudioTempHelper::ReadConfig() {
    // Clearing first means that a failed read leaves an empty table, and GetAudioName then returns
    // names unchanged.
    m_audioMap.clear();
    // The mini-game's start-up fetched the table with its start-up files; elsewhere it is a resource.
    WebGLMiniGame::WukWebGLFileCache* cache =
        WebGLMiniGame::MiniGameLib::IsMiniGame() ? WebGLMiniGame::WukWebGLFileCache::Instance() : nullptr;
    std::optional<std::string> text = cache ? cache->FetchFileContent(ConfigPath) : std::nullopt;
    if (!text) text = WukGame::DResources::LoadTextResource(ConfigPath);
    if (!text || text->empty() || text->size() > kMaxAudioCfgBytes) return;
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below rejects.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.value().is_string()) m_audioMap[it.key()] = it.value().get<std::string>();
    }
}

std::string MiniGameAudioTempHelper::GetAudioName(const std::string& name) const {
    if (name.empty()) return {};
    auto it = m_audioMap.find(name);
    // A path without an entry serves as its own source.
    return it == m_audioMap.end() ? name : it->second;
}

}  // namespace KyvGame
