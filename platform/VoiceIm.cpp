/*
 * Records, fetches and plays voice messages through a voice SDK. The facade forwards to the
 * registered service; VoiceImImp sends requests to the SDK and gets the results back as listener
 * events. Init has to run first, because it stores the user id, attaches the listener and settles
 * the audio folder. The login flag and a single waiting callback tie playback to the login, and
 * the address of the latest request decides which download is played.
 */
#include "platform/VoiceIm.h"

#include <utility>

#include "core/app/BLogger.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "platform/UrlSafety.h"
#include "platform/WukLib.h"

namespace WukGame {

bool DVoiceIm::IsDisableVoiceIm() {
    return m_imp ? m_imp->IsDisableVoiceIm() : true;
}
void DVoiceIm::Init(const std::string& userID, const VoiceImInitCfg& initCfg) {
    if (m_imp)
        m_imp->Init(userID, initCfg.voiceImKey, initCfg.voiceImSecret, initCfg.serverZone, initCfg.speechLanguage);
}
void DVoiceIm::Login() {
    if (m_imp) m_imp->Login();
}
void DVoiceIm::Logout() {
    if (m_imp) m_imp->Logout();
}
void DVoiceIm::StartPlayAudio(const std::string& voiceID, const std::string& url) {
    if (m_imp) m_imp->StartPlayAudio(voiceID, url);
}
void DVoiceIm::StopPlayAudio() {
    if (m_imp) m_imp->StopPlayAudio();
}
bool DVoiceIm::StartAudioSpeech(bool needTranslate) {
    return m_imp && m_imp->StartAudioSpeech(needTranslate);
}
bool DVoiceIm::StopAudioSpeech() {
    return m_imp && m_imp->StopAudioSpeech();
}
void DVoiceIm::CancleAudioMessage() {
    if (m_imp) m_imp->CancleAudioMessage();
}
void DVoiceIm::SetLoginCallback(std::function<void()> callback) {
    if (m_imp) m_imp->SetLoginCallback(std::move(callback));
}
void DVoiceIm::SetPlayCompleteCallback(std::function<void(bool)> callback) {
    // A callback set while no service is registered is dropped, so register the service first.
    if (m_imp) m_imp->SetPlayCompleteCallback(std::move(callback));
}
void DVoiceIm::SetStopAudioSpeechCallback(OnStopAudioSpeech callback) {
    if (m_imp) m_imp->SetStopAudioSpeechCallback(std::move(callback));
}

VoiceImImp::VoiceImImp(std::unique_ptr<IVoiceImSdk> sdk) : m_sdk(std::move(sdk)) {}

VoiceImImp::~VoiceImImp() {
    // The SDK holds a plain pointer to this object, so it is detached before the members are
    // destroyed.
    if (m_sdk) m_sdk->SetListener(nullptr);
}

bool VoiceImImp::IsDisableVoiceIm() {
    // Both are needed: the Java class on the device and an SDK object handed to the constructor.
    return !WukLib::HaveVoiceImSdk() || m_sdk == nullptr;
}

void VoiceImImp::Init(const std::string& userID, const std::string& voiceImKey, const std::string& voiceImSecret,
                      ServerZone serverZone, SpeechLanguage speechLanguage) {
    if (IsDisableVoiceIm()) return;
    m_loginUserID = userID;
    m_sdk->Init(voiceImKey, voiceImSecret, serverZone);
    m_sdk->SetPlaybackVolume(1.0f);
    m_sdk->SetListener(this);
    m_sdk->SetSpeechLanguage(speechLanguage);
    m_audioPath = m_sdk->GetAudioCachePath();
    // A folder the SDK already has is kept; otherwise it becomes "Voice" under the persistent data
    // path, and the SDK is told.
    if (m_audioPath.empty()) {
        m_audioPath = KyvGame::StringFormat::Format("{0}/{1}", Engine::Application::persistentDataPath(), "Voice");
        m_sdk->SetAudioCachePath(m_audioPath);
    }
    // The folder is made before the cache is cleared, so the SDK finds it in place.
    if (!Engine::Files::FolderExists(m_audioPath)) Engine::Files::CreateFolders(m_audioPath);
    m_sdk->ClearAudioCache();
}

void VoiceImImp::Login() {
    if (IsDisableVoiceIm()) return;
    // The service's contract: the role id is both the user id and the password.
    int32_t code = m_sdk->Login(m_loginUserID, m_loginUserID, "");
    // This answer is handled as a finished login at once. After other codes, including 0, the flag
    // stays as it is until OnLogin reports success.
    if (code == static_cast<int32_t>(EVoiceImErrorCode::AlreadyLoggedIn)) {
        m_isLogined = true;
        RunLoginCallback();
    }
}

// Starts a login as a side effect. It answers true straight away only if the flag is set by the
// time Login returns.
bool VoiceImImp::CheckLogin() {
    if (m_isLogined) return true;
    Login();
    return m_isLogined;
}

void VoiceImImp::Logout() {
    // The flag is left set here; OnLogout clears it when the SDK reports the logout.
    if (!IsDisableVoiceIm() && m_isLogined) m_sdk->Logout();
}

void VoiceImImp::StartPlayAudio(const std::string& voiceID, const std::string& url) {
    if (IsDisableVoiceIm()) return;
    // Checked before the login, so a refused message is never kept for later. An id such as "a/b"
    // would otherwise change the folder the file is saved in.
    if (!IsPlainFileName(voiceID) || !IsWebAddress(url)) {
        BLogger::Warning("voice message refused: its id is not a plain file name or its address is not http or https");
        return;
    }
    if (!CheckLogin()) {
        // The request is copied and run again after the login. There is one slot, so it replaces
        // an earlier waiting request or a callback from SetLoginCallback.
        m_loginCallback = [this, voiceID, url] { StartPlayAudio(voiceID, url); };
        return;
    }
    // Noted before the download starts, because OnDownloadByUrl compares against it: after
    // requests for A and then B, the end of A is ignored.
    m_curDownloadID = url;
    m_sdk->DownloadFile(url, KyvGame::StringFormat::Format("{0}/{1}.amr", m_audioPath, voiceID));
}

void VoiceImImp::StopPlayAudio() {
    if (!IsDisableVoiceIm()) m_sdk->StopPlayAudio();
}

bool VoiceImImp::StartAudioSpeech(bool needTranslate) {
    // Unlike playback, a recording isn't postponed: while logged out this starts the login and
    // answers false, and the caller has to ask again.
    if (IsDisableVoiceIm() || !CheckLogin()) return false;
    return m_sdk->StartRecordAudio(needTranslate) == 0;
}

bool VoiceImImp::StopAudioSpeech() {
    if (IsDisableVoiceIm()) return false;
    return m_sdk->StopRecordAudio() == 0;
}

void VoiceImImp::CancleAudioMessage() {
    if (!IsDisableVoiceIm()) m_sdk->CancelRecordAudio();
}

void VoiceImImp::RunLoginCallback() {
    // The slot is emptied before the call, so a callback that stores a new one doesn't have it
    // wiped afterwards.
    std::function<void()> callback = std::move(m_loginCallback);
    m_loginCallback = nullptr;
    if (callback) callback();
}

void VoiceImImp::OnLogin(int32_t errorCode, const std::string&) {
    // A failed login leaves the waiting callback in place for a later success.
    if (errorCode != 0) return;
    m_isLogined = true;
    RunLoginCallback();
}

void VoiceImImp::OnLogout() {
    m_isLogined = false;
}

void VoiceImImp::OnDownloadByUrl(int32_t errorCode, const std::string& srcUrl, const std::string& savePath) {
    // A failed download is not played; the SDK's playback events report the rest.
    if (errorCode != 0 || srcUrl != m_curDownloadID || !m_sdk) return;
    m_sdk->StartPlayAudio(savePath);
}

void VoiceImImp::OnPlayCompleted(int32_t errorCode, const std::string&) {
    if (onPlayComplete) onPlayComplete(errorCode == 0);
}

void VoiceImImp::OnStopRecord(int32_t errorcode, uint64_t iRequestID, const std::string& strDownloadURL, int32_t iDuration,
                              int32_t iFileSize, const std::string& strLocalPath, const std::string& strText) {
    // Errors are passed on too, so the receiver must look at errorcode before using the address.
    if (onStopAudioSpeech) onStopAudioSpeech(errorcode, iRequestID, strDownloadURL, iDuration, iFileSize, strLocalPath, strText);
}

}  // namespace WukGame
