#include "platform/standin/StandinPlugins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"

namespace WukGame {

namespace {

// A recording's file name without its folder.
std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// About what an AMR recording takes a second.
constexpr int32_t kBytesPerSecond = 1600;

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
    Post(kTransferSeconds, false, [url, savePath](IVoiceImSdkListener& l) { l.OnDownloadByUrl(0, url, savePath); });
    return 0;
}

int32_t StandinPhoneVoiceImSdk::StartPlayAudio(const std::string& path) {
    StandinVoiceImSdk::StartPlayAudio(path);
    auto it = m_seconds.find(FileName(path));
    const float seconds = static_cast<float>(it != m_seconds.end() ? it->second : 1);
    Post(seconds, true, [path](IVoiceImSdkListener& l) { l.OnPlayCompleted(0, path); });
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
    const int32_t seconds = std::max(1, static_cast<int32_t>(std::lround(Engine::Time::unscaledTime() - m_recordStart)));
    const uint64_t request = ++m_lastRequest;
    const std::string name = std::to_string(request) + ".amr";
    m_seconds[name] = seconds;
    const std::string url = "https://voice.invalid/" + name;
    const std::string local = cachePath + "/" + name;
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
