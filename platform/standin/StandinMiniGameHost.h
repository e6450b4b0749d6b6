#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "platform/minigame/MiniGameLib.h"

namespace Engine {
class Texture2D;
}

namespace WebGLMiniGame {

// The mini-game host of this machine, for the client's mini-game build and for the tests: storage
// (kept in a file when given one), the device texts, the configuration text, the screen areas, the
// real-time log, shares, subscriptions and touch subscriptions, audio by id, privacy and
// authorisation answers, the friends' ranking drawn into its texture, the game club's data and pages,
// the SDK version and the show event after a page it opened closes. Answers to "cb" arguments wait
// for Pump() (the client pumps the host every frame), as the host answers in a later frame, unless
// answerAtOnce is set. Every service logs its first use through logLine, one line each.
class StandinMiniGameHost : public BaseMiniGameImp {
public:
    struct Share {
        std::string title, imageUrl, imageUrlId, query;
        bool toCurrentGroup = false;
    };
    struct Audio {
        std::string src;
        uint32_t gid = 0;
        bool loop = false;
        float volume = 0;
        Action canplayCB, playCB, pauseCB, endedCB, errorCB;
        bool playing = false;
    };
    struct TouchListener {
        std::function<void(int64_t, int32_t)> cb;
        int32_t subscribeType = 0;
    };

    StandinMiniGameHost() = default;
    ~StandinMiniGameHost() override = default;

    // The storage is read from this file now and written to it, whole and atomically, at every change;
    // a file that does not read as the storage leaves it empty, with a warning.
    void KeepStorageIn(std::string path);

    std::string ClassName() override { return "StandinMiniGameHost"; }
    std::string GetConfigText() override;
    void Vibrate() override;
    void SetClipboardData(const std::string& str, Action success, Action fail) override;
    std::string GetWXVersion() override { return wxVersion; }
    std::string GetDeviceModel() override { return deviceModel; }
    std::string GetDeviceName() override { return deviceName; }
    std::string GetDeviceOS() override { return deviceOS; }
    std::string GetPlatform() override { return platform; }
    std::string GetOpenID() override { return openID; }
    std::string GetAppID() override { return appID; }
    std::string GetWXSDKVersion() override;

    void CreateAudio(const std::string& src, uint32_t audioGID, bool loop, float volume, Action canplayCB, Action playCB,
                     Action pauseCB, Action endedCB, Action errorCB) override;
    bool GetIsPlayingByGID(uint32_t gid) override;
    void PlayAudioByGID(uint32_t gid) override;
    bool HasAudio(uint32_t gid) override { return audios.count(gid) != 0; }
    void StopAllAudio() override;
    void StopAudioByGID(uint32_t gid) override;
    void SetAudioVolumeByGID(uint32_t gid, float volume) override;
    void DestroyAudioByGID(uint32_t gid) override;

    void SetStorageSync(const std::string& key, const std::string& data) override;
    void SetIntStorageSync(const std::string& key, int32_t data) override;
    void SetFloatStorageSync(const std::string& key, float data) override;
    void RemoveStorageSync(const std::string& key) override;
    std::string GetStorageSync(const std::string& key) override;
    int32_t GetIntStorageSync(const std::string& key) override;
    float GetFloatStorageSync(const std::string& key) override;
    void ClearStorageSync() override;

    void GetWXMenuButtonBoundingClientRect(int32_t& width, int32_t& height, int32_t& left, int32_t& right, int32_t& top,
                                           int32_t& bottom) override;
    void GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width, int32_t& height,
                       int32_t& screenWidth, int32_t& screenHeight) override;
    void RealtimeLog(const std::string& msg) override { realtimeLog.push_back("log:" + msg); }
    void RealtimeWarn(const std::string& msg) override { realtimeLog.push_back("warn:" + msg); }
    void RealtimeError(const std::string& msg) override;
    void CreateVideo(const std::string& name, const std::string& src, float x1, float y1, float x2, float y2, bool loop,
                     bool autoplay, bool controls, bool showProgress, bool showProgressInControlMode, bool showCenterPlayBtn,
                     bool enableProgressGesture, const std::string& objectFill) override;
    void DestroyVideo(const std::string& name) override { videos.erase(name); }
    void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       const std::string& query, bool toCurrentGroup) override;

    void AuthorizeUserInfo(AuthCallback cb) override;
    void AuthorizeWxFriendInteraction(AuthCallback cb, bool authorizeAgain) override;
    void Authorize(const std::string& scope, AuthCallback cb, bool authorizeAgain) override;
    void GetUserInfoSetting(AuthCallback cb) override;
    void GetAuthorizeSetting(const std::string& scope, AuthCallback cb) override;
    void GetPrivacySetting(std::function<void(int32_t)> cb) override;
    void RequirePrivacyAuthorize(std::function<void(bool)> cb) override;
    void OpenPrivacyContract(std::function<void(bool, const std::string&)> cb) override;
    void OpenSetting(std::function<void(bool)> cb, bool withSubscriptions) override;

    void CreateGameClubButton(float ratioX, float ratioY) override;
    void HideGameClubButton() override { gameClubButton = false; }
    void GetFriendCloudAuth(std::function<void(int32_t)> cb) override;
    void GetFriendCloudAuthGuid(std::function<void(int32_t)> cb) override;
    void ShowOpenData(Engine::Object* texture, float ratioX1, float ratioY1, float ratioX2, float ratioY2) override;
    void HideOpenData() override;
    void PostMessage(const std::string& typeStr) override;

    void RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                 std::function<void(const std::string&, const TextMap&)> cb) override;
    void GetSubscribeSetting(std::function<void(bool)> cb) override;
    uint64_t OnTouchSubscribe(std::function<void(int64_t, int32_t)> cb, int32_t subscribeType) override;
    void OffTouchSubscribe(uint64_t token) override;

    bool IsQQGame() override { return qqGame; }
    void DoWXOpenPage(const std::string& openLink) override;
    void GetWXGameClubData(const std::vector<int32_t>& typeLst, const std::vector<std::string>& subKeyLst,
                           std::function<void(const std::string&, const std::string&, const std::string&)> cb) override;
    void ShareImageToGameCenter(const std::string& url, const std::string& loadingTip, const std::string& errTip,
                                const std::string& shareTitle, const std::string& shareContent) override;
    void ShareCanvasToGameCenter(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth, int32_t destHeight,
                                 const std::string& shareErrTip, const std::string& deriveErrTip,
                                 const std::string& shareTitle, const std::string& shareContent) override;
    void NavigateToMiniProgram(const std::string& appId, const std::string& path, const TextMap& extraData) override;
    void OpenCustomerService() override;

    // The first pump is the game's launch: the query of the link that opened it goes to the share
    // result. Then it runs the answers waiting so far, in order (those they queue wait for the next
    // pump), then, once a page the host opened has been shown, the game is shown again.
    void Pump();
    void Deliver() { Pump(); }
    size_t PendingCount() const { return m_pending.size(); }
    // The player touches the screen: every touch listener is called with the time and its type.
    void Touch(int64_t timeStamp);
    size_t TouchListenerCount() const { return m_touch.size(); }
    // The services used so far, by the names their log lines give.
    const std::set<std::string>& UsedServices() const { return m_used; }

    std::function<void(const std::string&)> logLine;
    bool answerAtOnce = false;
    std::string configText, wxVersion = "8.0.0", sdkVersion = "2.25.4", deviceModel = "HeadlessHost",
                            deviceName = "headless", deviceOS = "Android 10", platform = "android", openID, appID,
                            clipboard;
    bool qqGame = false;
    int vibrateCount = 0;
    int32_t menu[6] = {};
    int32_t safeArea[8] = {};
    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::vector<std::string> realtimeLog;
    std::vector<Share> shares;
    std::map<uint32_t, Audio> audios;
    std::vector<uint32_t> played;
    // Non-looping audio ends at the pump after it played.
    bool endAudioAfterPlay = true;
    std::map<std::string, std::string> videos;
    std::vector<std::vector<std::string>> subscribeRequests;
    std::vector<int32_t> touchSubscribed;
    int touchUnsubscribed = 0;
    std::string subscribeErr;
    // Without an answer set, every template is accepted.
    TextMap subscribeAnswer;
    bool subscribeMainSwitch = false;
    // The privacy question: 0 none needed; the player's answer; the authorisation answers.
    int32_t privacyNeeded = 0;
    bool privacyAccepted = true;
    int32_t friendAuthCode = 0;
    bool settingAsked = false, settingGranted = false;
    bool authorizeSucc = true, authorizeFirst = false;
    bool settingsResult = false;
    int settingsOpened = 0;
    std::vector<std::string> askedScopes, openedPages, postedMessages;
    bool gameClubButton = false;
    bool openDataShown = false;
    int openDataShownCount = 0;
    // The player's friends as the host's ranking lists them, first place first: each row shows the
    // place, the name and the value of the ranking the game posted.
    struct Friend {
        std::string name;
        uint64_t value = 0;
    };
    std::vector<Friend> friendRanking = {{"林间晨风", 42}, {"青岚", 37}, {"墨白", 31}, {"流云", 24}, {"星河", 18}};
    // The club data handed out, with its iv and signature; empty: nothing to upload.
    std::string clubData, clubIv = "iv1", clubSignature = "sig1";
    std::vector<std::vector<int32_t>> askedTypes;
    std::vector<std::vector<std::string>> askedKeys;
    int gameCenterShares = 0;
    int showEvents = 0;
    // The query of the link the game was opened through; a plain start has none of its keys.
    TextMap launchQuery;

private:
    void Later(Action a);
    // Logs the first use of a service.
    void Used(const std::string& service, const std::string& detail = {});
    void SaveStorage();

    // Draws the rows of the friends' ranking into the shown texture (alternate pale bands; the texts
    // once a ranking was posted).
    void DrawOpenData(bool withRows);

    std::vector<Action> m_pending;
    Engine::Ref<Engine::Texture2D> m_openDataTexture;
    std::map<uint64_t, TouchListener> m_touch;
    uint64_t m_nextToken = 0;
    std::set<std::string> m_used;
    std::string m_storageFile;
    bool m_showDue = false;
    bool m_launched = false;
};

}  // namespace WebGLMiniGame
