#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/services/BaseClsTemplate.h"
#include "core/text/LocalizationManager.h"

namespace WukGame {

using KyvGame::ServerZone;
using KyvGame::SpeechLanguage;
using KyvGame::VoiceImInitCfg;

// The voice service's result codes this program looks at.
enum class EVoiceImErrorCode : int32_t {
    Success = 0,
    AlreadyLoggedIn = 7,
    Fail = 10000,
};

// Called when a recording has been stopped and uploaded.
using OnStopAudioSpeech = std::function<void(int32_t errorcode, uint64_t iRequestID, const std::string& strDownloadURL,
                                             int32_t iDuration, int32_t iFileSize, const std::string& strLocalPath,
                                             const std::string& strText)>;

// The voice-message service.
class IVoiceIm {
public:
    virtual ~IVoiceIm() = default;
    virtual bool IsDisableVoiceIm() = 0;
    virtual void Init(const std::string& userID, const std::string& voiceImKey, const std::string& voiceImSecret,
                      ServerZone serverZone, SpeechLanguage speechLanguage) = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void StartPlayAudio(const std::string& voiceID, const std::string& url) = 0;
    virtual void StopPlayAudio() = 0;
    virtual bool StartAudioSpeech(bool needTranslate) = 0;
    virtual bool StopAudioSpeech() = 0;
    virtual void CancleAudioMessage() = 0;
    virtual void SetLoginCallback(std::function<void()> callback) = 0;
    virtual void SetPlayCompleteCallback(std::function<void(bool)> callback) = 0;
    virtual void SetStopAudioSpeechCallback(OnStopAudioSpeech callback) = 0;
};

// Facade: without a service voice is disabled, recording answers false and the rest does nothing.
class DVoiceIm : public BaseClsTemplate<IVoiceIm> {
public:
    static bool IsDisableVoiceIm();
    static void Init(const std::string& userID, const VoiceImInitCfg& initCfg);
    static void Login();
    static void Logout();
    static void StartPlayAudio(const std::string& voiceID, const std::string& url);
    static void StopPlayAudio();
    static bool StartAudioSpeech(bool needTranslate);
    static bool StopAudioSpeech();
    static void CancleAudioMessage();
    static void SetLoginCallback(std::function<void()> callback);
    static void SetPlayCompleteCallback(std::function<void(bool)> callback);
    static void SetStopAudioSpeechCallback(OnStopAudioSpeech callback);
};

// Events of the voice SDK that the service handles.
class IVoiceImSdkListener {
public:
    virtual ~IVoiceImSdkListener() = default;
    virtual void OnLogin(int32_t errorCode, const std::string& userId) = 0;
    virtual void OnLogout() = 0;
    virtual void OnDownloadByUrl(int32_t errorCode, const std::string& srcUrl, const std::string& savePath) = 0;
    virtual void OnPlayCompleted(int32_t errorCode, const std::string& path) = 0;
    virtual void OnStopRecord(int32_t errorcode, uint64_t iRequestID, const std::string& strDownloadURL, int32_t iDuration,
                              int32_t iFileSize, const std::string& strLocalPath, const std::string& strText) = 0;
};

// The voice SDK, a platform component. Calls answer the SDK's result codes (0 success).
class IVoiceImSdk {
public:
    virtual ~IVoiceImSdk() = default;
    virtual int32_t Init(const std::string& key, const std::string& secret, ServerZone serverZone) = 0;
    virtual void SetPlaybackVolume(float volume) = 0;
    // Login, message, download and playback events go to the listener (not owned).
    virtual void SetListener(IVoiceImSdkListener* listener) = 0;
    virtual void SetSpeechLanguage(SpeechLanguage language) = 0;
    virtual std::string GetAudioCachePath() = 0;
    virtual void SetAudioCachePath(const std::string& path) = 0;
    virtual void ClearAudioCache() = 0;
    virtual int32_t Login(const std::string& userId, const std::string& password, const std::string& token) = 0;
    virtual int32_t Logout() = 0;
    virtual int32_t DownloadFile(const std::string& url, const std::string& savePath) = 0;
    virtual int32_t StartPlayAudio(const std::string& path) = 0;
    virtual void StopPlayAudio() = 0;
    virtual int32_t StartRecordAudio(bool withRecognition) = 0;
    virtual int32_t StopRecordAudio() = 0;
    virtual void CancelRecordAudio() = 0;
};

// The voice service over the SDK. Every SDK call needs the SDK's Java class to be present; without it
// the operations do nothing and answer false. Messages are fetched only from http and https addresses
// and saved only under their plain file name; the latest message asked for whose download fails, or
// whose file the SDK refuses to play, ends its playback as failed.
class VoiceImImp : public IVoiceIm, private IVoiceImSdkListener {
public:
    explicit VoiceImImp(std::unique_ptr<IVoiceImSdk> sdk);
    ~VoiceImImp() override;

    bool IsDisableVoiceIm() override;
    void Init(const std::string& userID, const std::string& voiceImKey, const std::string& voiceImSecret,
              ServerZone serverZone, SpeechLanguage speechLanguage) override;
    void Login() override;
    bool CheckLogin();
    void Logout() override;
    void StartPlayAudio(const std::string& voiceID, const std::string& url) override;
    void StopPlayAudio() override;
    bool StartAudioSpeech(bool needTranslate) override;
    bool StopAudioSpeech() override;
    void CancleAudioMessage() override;
    void SetLoginCallback(std::function<void()> callback) override { m_loginCallback = std::move(callback); }
    void SetPlayCompleteCallback(std::function<void(bool)> callback) override { onPlayComplete = std::move(callback); }
    void SetStopAudioSpeechCallback(OnStopAudioSpeech callback) override { onStopAudioSpeech = std::move(callback); }

    bool IsLogined() const { return m_isLogined; }
    const std::string& AudioPath() const { return m_audioPath; }
    IVoiceImSdkListener& SdkListener() { return *this; }

private:
    void OnLogin(int32_t errorCode, const std::string& userId) override;
    void OnLogout() override;
    void OnDownloadByUrl(int32_t errorCode, const std::string& srcUrl, const std::string& savePath) override;
    void OnPlayCompleted(int32_t errorCode, const std::string& path) override;
    void OnStopRecord(int32_t errorcode, uint64_t iRequestID, const std::string& strDownloadURL, int32_t iDuration,
                      int32_t iFileSize, const std::string& strLocalPath, const std::string& strText) override;
    void RunLoginCallback();

    std::unique_ptr<IVoiceImSdk> m_sdk;
    std::string m_audioPath;
    bool m_isLogined = false;
    std::string m_curDownloadID;
    OnStopAudioSpeech onStopAudioSpeech;
    std::function<void(bool)> onPlayComplete;
    std::function<void()> m_loginCallback;
    std::string m_loginUserID;
};

}  // namespace WukGame
