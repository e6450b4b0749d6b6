/*
 * Runs two flows that share one singleton. Recording moves curState from Close to Record to
 * Transform and back: PressVoice starts and ends it, DragVoiceTo can mark it as not to be sent,
 * and the voice service's stop callback hands the result to SendChatMsg. Playback keeps the finish
 * callbacks in a queue, lowers the background music while that queue holds an entry, and uses a
 * guard timer in case the service stays silent. InitVoiceIm must have succeeded for the service
 * callbacks to arrive, so both flows call it first.
 */
#include "features/chat/ChatVoiceMgr.h"

#include <cmath>
#include <string_view>

#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/Utf16.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/ChatHooks.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatSys.h"
#include "platform/UrlSafety.h"
#include "platform/VoiceIm.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {

// The first two ids are shown as tips; the third is sent as the text of the message itself.
constexpr int32_t kTipTooShort = 20070001;
constexpr int32_t kTipRecordError = 20070002;
constexpr int32_t kTextNoRecognition = 20070003;
// Multiplies the music volume found before playback: 0.8 becomes 0.08 while a voice message plays.
constexpr float kPlaybackVolumeShare = 0.1f;

void VoiceTipText(int32_t id) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id)); }

bool IndoArea() { return WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::INDO; }

// The recognised text goes into a 255-byte field: cut at a character boundary.
std::string CutUtf8(std::string text, size_t maxBytes) {
    // With a limit of 255, a text of 64 four-byte characters (256 bytes) keeps 63 of them, 252
    // bytes, rather than a broken last one.
    text.resize(Utf8HeadBytes(text, maxBytes));
    return text;
}

}  // namespace

ChatVoiceMgr& ChatVoiceMgr::Instance() {
    static ChatVoiceMgr instance;
    return instance;
}

// Runs once per login. Without a current player the flag stays false, so the next press or
// playback tries again.
void ChatVoiceMgr::InitVoiceIm() {
    if (m_bInitVoiceIm) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    WukGame::DVoiceIm::Init(std::to_string(player->roleid), LocalizationManager::GetVoiceImInitCfg());
    WukGame::DVoiceIm::Login();
    WukGame::DVoiceIm::SetPlayCompleteCallback([](bool ok) { ChatVoiceMgr::Instance().HandlePlayComplete(ok); });
    WukGame::DVoiceIm::SetStopAudioSpeechCallback([](int32_t err, uint64_t id, const std::string& url, int32_t duration, int32_t size,
                                                     const std::string& path, const std::string& text) {
        ChatVoiceMgr::Instance().HandleStopAudioSpeech(err, id, url, duration, size, path, text);
    });
    m_bInitVoiceIm = true;
}

// Setting the state it already has does nothing, so window and sound changes happen on real
// transitions alone.
void ChatVoiceMgr::curState(ChatVoiceState state) {
    if (state == m_curState) return;
    m_curState = state;
    HandleVoiceState();
}

void ChatVoiceMgr::HandleVoiceState() {
    // An absent hook counts as an audio manager being there. If the hook answers false, the state
    // has already changed but window and sound are left as they are.
    if (ChatHooks::hasGameAudioMgr && !ChatHooks::hasGameAudioMgr()) return;
    IChatUI* ui = GameEvent::Get<IChatUI>();
    if (m_curState == ChatVoiceState::Record) {
        if (ui) ui->ShowChatVoiceUI();
        SetAudioStat(false);
        m_haveSetShortAudio = true;
        return;
    }
    if (ui) (m_curState == ChatVoiceState::Close ? ui->CloseChatVoiceUI() : ui->TransformVoice());
    // The flag makes the sound come back once per recording: Record to Transform switches it on,
    // and the later Transform to Close finds the flag cleared.
    if (m_haveSetShortAudio) {
        SetAudioStat(true);
        m_haveSetShortAudio = false;
    }
}

void ChatVoiceMgr::SetAudioStat(bool open) {
    if (ChatHooks::setAudioOpen) ChatHooks::setAudioOpen(open);
}

void ChatVoiceMgr::PressVoice(bool pressed, VoiceRecordPlace place, uint64_t privateRoleId) {
    InitVoiceIm();
    if (pressed) {
        if (m_curState != ChatVoiceState::Close) return;
        m_voiceRecordPlace = place;
        if (place == VoiceRecordPlace::PrivateChat) {
            m_privateChatRoleId = privateRoleId;
            // A private message needs a receiver, so role 0 starts no recording and the state
            // stays Close.
            if (privateRoleId == 0) return;
        }
        // A refused start leaves the state at Close, so the matching release is ignored below.
        if (!WukGame::DVoiceIm::StartAudioSpeech(!IndoArea())) {
            DLogger::Log(DLogLevel::INFO, "voice_____________________start record error_______________:)");
            return;
        }
        m_needSend = true;
        m_recordStartTime = GameTime::time;
        curState(ChatVoiceState::Record);
        return;
    }
    // The recording may have ended before the finger lifts, for example through StopRecordAtLimit;
    // the release then has nothing to do.
    if (m_curState != ChatVoiceState::Record) return;
    // Pressed at 10.0 and released at 10.8 gives 0.8 seconds: tip and cancel. Exactly 1.0 second
    // passes.
    if (GameTime::time - m_recordStartTime < kMinRecordSeconds) {
        m_needSend = false;
        VoiceTipText(kTipTooShort);
    }
    if (m_needSend) {
        // Transform waits for HandleStopAudioSpeech. If the stop is refused, the state goes
        // straight to Close.
        curState(WukGame::DVoiceIm::StopAudioSpeech() ? ChatVoiceState::Transform : ChatVoiceState::Close);
        return;
    }
    WukGame::DVoiceIm::CancleAudioMessage();
    curState(ChatVoiceState::Close);
}

void ChatVoiceMgr::DragVoice(const Engine::PointerEventData& event, Engine::Vector3 offset, Engine::RectTransform* rect) {
    if (!m_needSend || rect == nullptr) return;
    Engine::Vector3 point;
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, event.position, nullptr, point)) return;
    DragVoiceTo(point, offset, rect->sceneObject()->transform()->position());
}

void ChatVoiceMgr::DragVoiceTo(Engine::Vector3 pointerWorld, Engine::Vector3 offset, Engine::Vector3 buttonWorld) {
    if (!m_needSend) return;
    // The offset is added to the pointer before measuring. With no offset, a pointer 120 units
    // from the button still sends, while one 90 across and 90 up (about 127) cancels.
    const Engine::Vector3 d{buttonWorld.x - (pointerWorld.x + offset.x), buttonWorld.y - (pointerWorld.y + offset.y),
                            buttonWorld.z - (pointerWorld.z + offset.z)};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    DLogger::Log(DLogLevel::INFO, "Voice drag dis:{0}", dist);
    if (dist <= kCancelDistance) return;
    // Cancelling is final for this recording: dragging back does not set the flag again, and
    // further drags return early. The state stays Record until the release or the time limit
    // discards the audio.
    m_needSend = false;
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->CancelVoice();
}

void ChatVoiceMgr::HandleStopAudioSpeech(int32_t errorCode, uint64_t requestId, const std::string& url, int32_t duration, int32_t,
                                         const std::string&, const std::string& text) {
    // A result that arrives after m_needSend was cleared, as OnRoleLogout does, is dropped and
    // just closes the state.
    if (m_needSend) {
        if (errorCode != 0) {
            curState(ChatVoiceState::Close);
            VoiceTipText(kTipRecordError);
            return;
        }
        std::string message = text;
        // Substituted before the cut, so the replacement text obeys the byte limit too. In the
        // INDO area an empty text is sent as it is.
        if (!IndoArea() && message.empty()) message = TextConfigMgr::Instance().GetText(kTextNoRecognition);
        SendChatMsg(CutUtf8(message, kMaxTextBytes), url, requestId, duration);
    }
    curState(ChatVoiceState::Close);
}

// The private receiver was fixed at the press; otherwise the channel is the one current when the
// result arrives.
void ChatVoiceMgr::SendChatMsg(const std::string& text, const std::string& url, uint64_t requestId, int32_t duration) {
    DLogger::Log(DLogLevel::INFO, "voice_____________________send_______________:)");
    ChatSys& chat = ChatSys::Instance();
    const bool isPrivate = m_voiceRecordPlace == VoiceRecordPlace::PrivateChat;
    ChatMsgParam param(isPrivate ? kChatPrivate : chat.curChatChannel(), text);
    param.toRoleId = isPrivate ? m_privateChatRoleId : 0;
    param.voiceId = std::to_string(requestId);
    param.url = url;
    param.time = duration;
    chat.SendChatMsgReq(param, nullptr);
}

void ChatVoiceMgr::CloseRecord() {
    if (m_curState == ChatVoiceState::Record) curState(ChatVoiceState::Close);
}

void ChatVoiceMgr::SetCloseState() { curState(ChatVoiceState::Close); }

// Ends the recording like a release, without the minimum length test. A recording already dragged
// to cancel is discarded, not sent.
void ChatVoiceMgr::StopRecordAtLimit() {
    if (m_curState != ChatVoiceState::Record) return;
    if (m_needSend) {
        curState(WukGame::DVoiceIm::StopAudioSpeech() ? ChatVoiceState::Transform : ChatVoiceState::Close);
        return;
    }
    WukGame::DVoiceIm::CancleAudioMessage();
    curState(ChatVoiceState::Close);
}

// ---- playback

void ChatVoiceMgr::PlayChatVoice(const ChatData& data, bool isPlayer, std::function<void(bool)> callback) {
    InitVoiceIm();
    // The service refuses these without ever reporting back: answer at once.
    if (WukGame::DVoiceIm::IsDisableVoiceIm() || !WukGame::IsPlainFileName(data.voiceId) || !WukGame::IsWebAddress(data.voiceUrl)) {
        if (callback) callback(false);
        return;
    }
    WukGame::DVoiceIm::StopPlayAudio();
    // Read before the loop below empties the queue; afterwards the answer would always be false.
    const bool wasPlaying = !m_playCompleteCallbakQueue.empty();
    // A stopped playback never completes: finish it here so the queue and the music follow.
    while (!m_playCompleteCallbakQueue.empty()) {
        // Taken out of the queue before the call, so the callback does not find its own entry
        // there. A replaced playback reports true, like one that finished.
        auto done = std::move(m_playCompleteCallbakQueue.front());
        m_playCompleteCallbakQueue.pop_front();
        if (done) done(true);
    }
    m_isPlayerHandle = isPlayer;
    m_playCompleteCallbakQueue.push_back(std::move(callback));
    WukGame::DVoiceIm::StartPlayAudio(data.voiceId, data.voiceUrl);
    // While a message plays the music is already lowered. Reading it again would store 0.08
    // instead of 0.8, and the music would stay quiet after the restore.
    if (!wasPlaying) m_curBgmVum = ChatHooks::bgmVolume ? ChatHooks::bgmVolume() : 0.0f;
    if (ChatHooks::setBgmVolume) ChatHooks::setBgmVolume(m_curBgmVum * kPlaybackVolumeShare);
    ArmPlayGuard();
}

void ChatVoiceMgr::ArmPlayGuard() {
    // The old timer must go first, or the time left from an earlier playback would cut off the new
    // one.
    GameTimerMgr::Instance().DestroyTimer(m_playGuard);
    m_playGuard = GameTimerMgr::Instance().CreateOnceTimer("chat voice guard", kPlayGuardSeconds, [] { ChatVoiceMgr::Instance().HandlePlayComplete(false); });
}

void ChatVoiceMgr::HandlePlayComplete(bool success) {
    m_isPlayerHandle = false;
    if (!m_playCompleteCallbakQueue.empty()) {
        auto done = std::move(m_playCompleteCallbakQueue.front());
        m_playCompleteCallbakQueue.pop_front();
        if (done) done(success);
    }
    // The guard and the lowered volume last until no playback is waiting for its end.
    if (m_playCompleteCallbakQueue.empty()) {
        GameTimerMgr::Instance().DestroyTimer(m_playGuard);
        RestoreVolume();
    }
}

void ChatVoiceMgr::RestoreVolume() {
    if (ChatHooks::setBgmVolume) ChatHooks::setBgmVolume(m_curBgmVum);
}

void ChatVoiceMgr::OnRoleLogout() {
    if (m_bInitVoiceIm) WukGame::DVoiceIm::Logout();
    m_bInitVoiceIm = false;
    // Nothing of the old role's voice may carry on: no stuck state, no queued rows, no lowered music.
    const bool playing = !m_playCompleteCallbakQueue.empty();
    // The waiting callbacks are dropped without being called. Whether something was playing is
    // read before this, because the stored volume is worth restoring only then.
    m_playCompleteCallbakQueue.clear();
    GameTimerMgr::Instance().DestroyTimer(m_playGuard);
    if (playing) RestoreVolume();
    m_isPlayerHandle = false;
    m_needSend = false;
    // Goes through the setter, so a logout during recording also closes the voice window and turns
    // the sound back on.
    curState(ChatVoiceState::Close);
}

void ChatVoiceMgr::ResetForTests() {
    m_playCompleteCallbakQueue.clear();
    m_bInitVoiceIm = false;
    m_isPlayerHandle = false;
    // Written directly, not through the setter, so a reset calls no window or sound hook.
    m_curState = ChatVoiceState::Close;
    m_haveSetShortAudio = false;
    m_needSend = false;
    m_curBgmVum = 0;
    m_playGuard = {};
}

}  // namespace KyvGame
