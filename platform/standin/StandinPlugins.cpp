#include "platform/standin/StandinPlugins.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"

namespace WukGame {

namespace {

// About what an AMR recording takes a second.
constexpr int32_t kBytesPerSecond = 1600;
// What the phone's service answers for what it cannot do: a download of an address it never
// uploaded, a playback of a file it does not hold, a recording of no length.
constexpr int32_t kFailed = static_cast<int32_t>(EVoiceImErrorCode::Fail);

}  // namespace

StandinPhoneVoiceImSdk::~StandinPhoneVoiceImSdk() {
    if (m_hook != 0 && Engine::IsInitialized()) Engine::RemoveFrameHook(m_hook);
}

int32_t StandinPhoneVoiceImSdk::Login(const std::string& userId, const std::string& password, const std::string& token) {
    const int32_t code = StandinVoiceImSdk::Login(userId, password, token);
    if (code == 0 && listener != nullptr) listener->OnLogin(0, userId);
    return code;
}

int32_t StandinPhoneVoiceImSdk::Logout() {
    const int32_t code = StandinVoiceImSdk::Logout();
    if (listener != nullptr) listener->OnLogout();
    return code;
}

int32_t StandinPhoneVoiceImSdk::DownloadFile(const std::string& url, const std::string& savePath) {
    StandinVoiceImSdk::DownloadFile(url, savePath);
    const auto uploaded = m_uploaded.find(url);
    if (uploaded == m_uploaded.end()) {
        Post(kTransferSeconds, false, [url, savePath](IVoiceImSdkListener& l) { l.OnDownloadByUrl(kFailed, url, savePath); });
        return 0;
    }
    m_files[savePath] = uploaded->second;
    Post(kTransferSeconds, false, [url, savePath](IVoiceImSdkListener& l) { l.OnDownloadByUrl(0, url, savePath); });
    return 0;
}

int32_t StandinPhoneVoiceImSdk::StartPlayAudio(const std::string& path) {
    StandinVoiceImSdk::StartPlayAudio(path);
    const auto file = m_files.find(path);
    if (file == m_files.end()) return kFailed;
    Post(static_cast<float>(file->second), true, [path](IVoiceImSdkListener& l) { l.OnPlayCompleted(0, path); });
    return 0;
}

void StandinPhoneVoiceImSdk::StopPlayAudio() {
    StandinVoiceImSdk::StopPlayAudio();
    // A stopped playback reports no end.
    std::erase_if(m_pending, [](const Pending& p) { return p.playback; });
}

int32_t StandinPhoneVoiceImSdk::StartRecordAudio(bool withRecognition) {
    const int32_t code = StandinVoiceImSdk::StartRecordAudio(withRecognition);
    m_recording = code == 0;
    m_recordStart = Engine::Time::unscaledTime();
    return code;
}

int32_t StandinPhoneVoiceImSdk::StopRecordAudio() {
    const int32_t code = StandinVoiceImSdk::StopRecordAudio();
    if (code != 0 || !m_recording) return code;
    m_recording = false;
    const int32_t seconds = static_cast<int32_t>(std::lround(Engine::Time::unscaledTime() - m_recordStart));
    const uint64_t request = ++m_lastRequest;
    if (seconds <= 0) {
        // Nothing to upload: the service says so, with no address, length or file.
        Post(kTransferSeconds, false, [request](IVoiceImSdkListener& l) {
            l.OnStopRecord(kFailed, request, std::string(), 0, 0, std::string(), std::string());
        });
        return code;
    }
    const std::string name = std::to_string(request) + ".amr";
    // Each phone's recordings under an address of their own, so one phone's is no other's.
    const std::string url = "https://voice.invalid/" + (loginUser.empty() ? std::string() : loginUser + "/") + name;
    const std::string local = cachePath + "/" + name;
    m_uploaded[url] = seconds;
    m_files[local] = seconds;
    Post(kTransferSeconds, false, [request, url, seconds, local](IVoiceImSdkListener& l) {
        l.OnStopRecord(0, request, url, seconds, seconds * kBytesPerSecond, local, std::string());
    });
    return code;
}

void StandinPhoneVoiceImSdk::CancelRecordAudio() {
    StandinVoiceImSdk::CancelRecordAudio();
    m_recording = false;
}

void StandinPhoneVoiceImSdk::Post(float delay, bool playback, std::function<void(IVoiceImSdkListener&)> deliver) {
    m_pending.push_back({Engine::Time::unscaledTime() + delay, playback, std::move(deliver)});
    if (m_hook == 0) m_hook = Engine::AddFrameHook(Engine::FrameStage::Input, [this] { DeliverDue(); });
}

void StandinPhoneVoiceImSdk::DeliverDue() {
    const float now = Engine::Time::unscaledTime();
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = m_pending.erase(it);
    }
    if (m_pending.empty()) {
        Engine::RemoveFrameHook(m_hook);
        m_hook = 0;
    }
    // A listener may start the next event from inside (a download's end starts its playback).
    for (Pending& p : due)
        if (listener != nullptr) p.deliver(*listener);
}

}  // namespace WukGame
