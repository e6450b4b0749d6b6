#pragma once

// Voice messages: the record button's press, drag and release drive the voice service's recording, a
// finished recording becomes a chat message, and received voice messages play with the music lowered.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/Math.h"

namespace Engine {
class PointerEventData;
class RectTransform;
}  // namespace Engine

namespace KyvGame {

class ChatData;

enum class ChatVoiceState : int32_t { Close = 0, Record = 1, Transform = 2 };
enum class VoiceRecordPlace : int32_t { DetialChat = 0, PrivateChat = 1 };

class ChatVoiceMgr {
public:
    static ChatVoiceMgr& Instance();

    static constexpr float kMinRecordSeconds = 1.0f;
    static constexpr float kCancelDistance = 120.0f;
    // A playback the service never reports finished is given up after this.
    static constexpr float kPlayGuardSeconds = 60.0f;
    static constexpr size_t kMaxTextBytes = 255;

    void PressVoice(bool pressed, VoiceRecordPlace place, uint64_t privateRoleId);
    void DragVoice(const Engine::PointerEventData& event, Engine::Vector3 offset, Engine::RectTransform* rect);
    // The distance test of a drag, once the pointer is a world point.
    void DragVoiceTo(Engine::Vector3 pointerWorld, Engine::Vector3 offset, Engine::Vector3 buttonWorld);
    void PlayChatVoice(const ChatData& data, bool isPlayer, std::function<void(bool)> callback);
    void HandleStopAudioSpeech(int32_t errorCode, uint64_t requestId, const std::string& url, int32_t duration, int32_t fileSize,
                               const std::string& localPath, const std::string& text);
    void HandlePlayComplete(bool success);
    void SendChatMsg(const std::string& text, const std::string& url, uint64_t requestId, int32_t duration);
    void CloseRecord();
    void SetCloseState();
    // The overlay's 30-second limit: what was recorded is sent.
    void StopRecordAtLimit();
    void InitVoiceIm();
    void CheckVoiceIm() { InitVoiceIm(); }
    void OnRoleLogout();
    static void SetAudioStat(bool open);

    ChatVoiceState curState() const { return m_curState; }
    void curState(ChatVoiceState state);
    bool isPlayerHandle() const { return m_isPlayerHandle; }
    bool NeedSend() const { return m_needSend; }
    size_t QueuedPlaybacks() const { return m_playCompleteCallbakQueue.size(); }

    void ResetForTests();

private:
    void HandleVoiceState();
    void RestoreVolume();
    void ArmPlayGuard();

    bool m_bInitVoiceIm = false;
    bool m_isPlayerHandle = false;
    std::deque<std::function<void(bool)>> m_playCompleteCallbakQueue;
    ChatVoiceState m_curState = ChatVoiceState::Close;
    VoiceRecordPlace m_voiceRecordPlace = VoiceRecordPlace::DetialChat;
    uint64_t m_privateChatRoleId = 0;
    bool m_haveSetShortAudio = false;
    bool m_needSend = false;
    float m_recordStartTime = 0;
    float m_curBgmVum = 0;
    GameTimerHandle m_playGuard;
};

}  // namespace KyvGame
