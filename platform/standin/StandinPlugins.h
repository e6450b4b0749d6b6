#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CrashReport.h"
#include "platform/GalleryPicker.h"
#include "platform/VoiceIm.h"

namespace WukGame {

// A crash-reporter agent that keeps what it was told.
class StandinCrashReportAgent : public ICrashReportAgent {
public:
    struct Report {
        std::string name, message, stackTrace;
        std::map<std::string, std::string> extras;
    };

    void SetDebugMode(bool enable) override { debugMode = enable; }
    void ConfigDefault(const std::string& channel_, const std::string& version_, const std::string& user_, long delay_) override {
        channel = channel_;
        version = version_;
        user = user_;
        delay = delay_;
    }
    void SetAutoReportLogLevel(AutoReportLevel level) override { autoReportLevel = level; }
    void EnableExceptionQuit(bool quit) override { exceptionQuit = quit; }
    void RegisterLogCallback(std::function<void(const std::string&)> callback) override { hasLogCallback = bool(callback); }
    void InitWithAppId(const std::string& appId_) override {
        appId = appId_;
        started = true;
    }
    void SetLogCallbackExtrasHandler(ExtrasHandler handler) override { extrasHandler = std::move(handler); }
    void SetUserId(const std::string& userId_) override { userId = userId_; }
    void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace) override {
        reports.push_back({name, message, stackTrace, extrasHandler ? extrasHandler() : std::map<std::string, std::string>{}});
    }
    void AddSceneData(const std::string& key, const std::string& value) override { sceneData[key] = value; }

    bool debugMode = false, exceptionQuit = true, hasLogCallback = false, started = false;
    std::string channel, version, user = "unset", appId, userId;
    long delay = -1;
    AutoReportLevel autoReportLevel = AutoReportLevel::All;
    ExtrasHandler extrasHandler;
    std::vector<Report> reports;
    std::map<std::string, std::string> sceneData;
};

// A gallery plug-in whose answers the test gives.
class StandinGalleryPlugin : public IGalleryPickerPlugin {
public:
    struct Pick {
        std::string title, mime;
        int32_t maxSize = 0;
    };

    int32_t CheckPermission() override { return permission; }
    void PickImage(const std::string& title, const std::string& mime, int32_t maxSize,
                   IGalleryPicker::PickCallback done) override {
        picks.push_back({title, mime, maxSize});
        pending = std::move(done);
        busy = true;
    }
    bool IsBusy() override { return busy; }
    // The player's choice for the pending pick.
    void Answer(const std::optional<std::string>& path) {
        busy = false;
        IGalleryPicker::PickCallback done = std::move(pending);
        pending = nullptr;
        if (done) done(path);
    }

    int32_t permission = 0;
    bool busy = false;
    std::vector<Pick> picks;
    IGalleryPicker::PickCallback pending;
};

// A voice SDK that records the calls, answers the codes the test sets and raises events on demand.
class StandinVoiceImSdk : public IVoiceImSdk {
public:
    int32_t Init(const std::string& key_, const std::string& secret_, ServerZone zone_) override {
        key = key_;
        secret = secret_;
        zone = zone_;
        ++initCount;
        return 0;
    }
    void SetPlaybackVolume(float volume_) override { volume = volume_; }
    void SetListener(IVoiceImSdkListener* listener_) override { listener = listener_; }
    void SetSpeechLanguage(SpeechLanguage language_) override { language = language_; }
    std::string GetAudioCachePath() override { return cachePath; }
    void SetAudioCachePath(const std::string& path) override { cachePath = path; }
    void ClearAudioCache() override { ++cacheClears; }
    int32_t Login(const std::string& userId_, const std::string& password_, const std::string&) override {
        loginUser = userId_;
        loginPassword = password_;
        ++loginCount;
        return loginAnswer;
    }
    int32_t Logout() override {
        ++logoutCount;
        return 0;
    }
    int32_t DownloadFile(const std::string& url, const std::string& savePath) override {
        downloads.push_back({url, savePath});
        return 0;
    }
    int32_t StartPlayAudio(const std::string& path) override {
        played.push_back(path);
        return playAnswer;
    }
    void StopPlayAudio() override { ++stopPlayCount; }
    int32_t StartRecordAudio(bool withRecognition) override {
        recordings.push_back(withRecognition);
        return recordAnswer;
    }
    int32_t StopRecordAudio() override { return stopRecordAnswer; }
    void CancelRecordAudio() override { ++cancelCount; }

    // Finishes the download of `url` as the SDK would.
    void FinishDownload(const std::string& url, int32_t code = 0) {
        for (const auto& [u, path] : downloads)
            if (u == url && listener) listener->OnDownloadByUrl(code, u, path);
    }

    std::string key, secret, cachePath, loginUser, loginPassword;
    ServerZone zone = ServerZone::ServerZone_Unknow;
    SpeechLanguage language = SpeechLanguage::SPEECHLANG_MANDARIN;
    float volume = 0;
    IVoiceImSdkListener* listener = nullptr;
    int32_t loginAnswer = 0, recordAnswer = 0, stopRecordAnswer = 0, playAnswer = 0;
    int initCount = 0, cacheClears = 0, loginCount = 0, logoutCount = 0, stopPlayCount = 0, cancelCount = 0;
    std::vector<std::pair<std::string, std::string>> downloads;
    std::vector<std::string> played;
    std::vector<bool> recordings;
};

// The voice SDK of the headless phone, answering as a phone's does: the login at once; the end of a
// recording (its upload, with nothing recognised: the phone hears no one), a download and the end of a
// playback a little later, at a frame, as the SDK's thread hands them to the main thread. A recording
// is uploaded to an address of its own under https://voice.invalid/, which nothing fetches: the
// download of it is answered here. What the phone never had fails as a service's does: the download of
// an address it did not upload ends with an error, the playback of a file it does not hold is refused,
// and a recording of no length ends with an error, uploading nothing.
class StandinPhoneVoiceImSdk : public StandinVoiceImSdk {
public:
    // Seconds an upload or a download takes.
    static constexpr float kTransferSeconds = 0.2f;

    ~StandinPhoneVoiceImSdk() override;
    int32_t Login(const std::string& userId, const std::string& password, const std::string& token) override;
    int32_t Logout() override;
    int32_t DownloadFile(const std::string& url, const std::string& savePath) override;
    int32_t StartPlayAudio(const std::string& path) override;
    void StopPlayAudio() override;
    int32_t StartRecordAudio(bool withRecognition) override;
    int32_t StopRecordAudio() override;
    void CancelRecordAudio() override;

    size_t PendingEvents() const { return m_pending.size(); }

private:
    struct Pending {
        float due = 0;
        bool playback = false;
        std::function<void(IVoiceImSdkListener&)> deliver;
    };
    void Post(float delay, bool playback, std::function<void(IVoiceImSdkListener&)> deliver);
    void DeliverDue();

    std::deque<Pending> m_pending;
    uint64_t m_hook = 0;
    bool m_recording = false;
    float m_recordStart = 0;
    uint64_t m_lastRequest = 0;
    // The seconds of each recording this phone uploaded, by its address, and of each file it holds (its
    // recordings and what it downloaded of them), by its path.
    std::map<std::string, int32_t> m_uploaded;
    std::map<std::string, int32_t> m_files;
};

}  // namespace WukGame
