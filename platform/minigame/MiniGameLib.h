/*
 * Gives the game one static entry point to a mini-game host that may be absent. A call on
 * MiniGameLib goes through Lib() to the registered IMiniGameLib, or to MiniGameNoHost, so callers
 * need no null check. Real hosts can derive from BaseMiniGameImp and override only what they
 * support. Beside the forwarding, the facade keeps state of its own that needs no host: the show
 * listeners and the last share query, whose inviter values are copied to MiniGameShareInfo.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/services/BaseClsTemplate.h"
#include "platform/bridge/CallbackList.h"
#include "platform/minigame/IMiniGameLib.h"

namespace WebGLMiniGame {

// The answers of a build without a host: false, the empty text, 0 and zeros; no action is ever
// called. The facade gives these when nothing is registered.
class MiniGameNoHost : public IMiniGameLib {
public:
    bool IsMiniGame() override { return false; }
    std::string GetConfigText() override { return {}; }
    void Vibrate() override {}
    // The callbacks come by value and are dropped when the call returns, together with what they
    // captured. Neither success nor fail is reported, so a caller must not wait for one of them to
    // go on.
    void SetClipboardData(const std::string&, Action, Action) override {}
    std::string GetWXVersion() override { return {}; }
    std::string GetDeviceModel() override { return {}; }
    std::string GetDeviceName() override { return {}; }
    std::string GetDeviceOS() override { return {}; }
    std::string GetPlatform() override { return {}; }
    std::string GetOpenID() override { return {}; }
    std::string GetAppID() override { return {}; }
    std::string GetWXSDKVersion() override { return {}; }
    // Nothing is recorded for the id: HasAudio and GetIsPlayingByGID answer false for it even
    // right after this call.
    void CreateAudio(const std::string&, uint32_t, bool, float, Action, Action, Action, Action, Action) override {}
    bool GetIsPlayingByGID(uint32_t) override { return false; }
    void PlayAudioByGID(uint32_t) override {}
    bool HasAudio(uint32_t) override { return false; }
    void StopAllAudio() override {}
    void StopAudioByGID(uint32_t) override {}
    void SetAudioVolumeByGID(uint32_t, float) override {}
    void DestroyAudioByGID(uint32_t) override {}
    // Writes are dropped, so a value does not read back: after SetIntStorageSync("n", 7),
    // GetIntStorageSync("n") still gives 0.
    void SetStorageSync(const std::string&, const std::string&) override {}
    void SetIntStorageSync(const std::string&, int32_t) override {}
    void SetFloatStorageSync(const std::string&, float) override {}
    void RemoveStorageSync(const std::string&) override {}
    std::string GetStorageSync(const std::string&) override { return {}; }
    int32_t GetIntStorageSync(const std::string&) override { return 0; }
    float GetFloatStorageSync(const std::string&) override { return 0; }
    void ClearStorageSync() override {}
    void GetWXMenuButtonBoundingClientRect(int32_t& width, int32_t& height, int32_t& left, int32_t& right, int32_t& top,
                                           int32_t& bottom) override {
        // The outputs are written rather than left alone, so a caller that passes uninitialized
        // variables still reads defined values.
        width = height = left = right = top = bottom = 0;
    }
    void GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width, int32_t& height,
                       int32_t& screenWidth, int32_t& screenHeight) override {
        // A screen size of 0 is a possible answer here, so code that divides by screenWidth or
        // screenHeight has to check it first.
        left = right = top = bottom = width = height = screenWidth = screenHeight = 0;
    }
    void RealtimeLog(const std::string&) override {}
    void RealtimeWarn(const std::string&) override {}
    void RealtimeError(const std::string&) override {}
    void CreateVideo(const std::string&, const std::string&, float, float, float, float, bool, bool, bool, bool, bool, bool,
                     bool, const std::string&) override {}
    void DestroyVideo(const std::string&) override {}
    void ShareToWXList(const std::string&, const std::string&, const std::string&, const std::string&, bool) override {}
    int32_t GetAxisHorizontal() override { return 0; }
    int32_t GetAxisVertical() override { return 0; }
    // From here on, the requests that take a callback end silently. A flow that continues only
    // inside its callback stops at this point when there is no host, so ask IsMiniGame() before
    // starting one.
    void AuthorizeUserInfo(AuthCallback) override {}
    void AuthorizeWxFriendInteraction(AuthCallback, bool) override {}
    void Authorize(const std::string&, AuthCallback, bool) override {}
    void GetUserInfoSetting(AuthCallback) override {}
    void GetAuthorizeSetting(const std::string&, AuthCallback) override {}
    void GetPrivacySetting(std::function<void(int32_t)>) override {}
    void RequirePrivacyAuthorize(std::function<void(bool)>) override {}
    void OpenPrivacyContract(std::function<void(bool, const std::string&)>) override {}
    void OpenSetting(std::function<void(bool)>, bool) override {}
    void GetUserInfo(std::function<void(const std::string&, const std::string&)>) override {}
    void CreateUserInfoButton(std::function<void(bool, const std::string&, const std::string&)>, int32_t, int32_t, int32_t,
                              int32_t, const std::string&, bool) override {}
    void ShowUserInfoButton() override {}
    void HideUserInfoButton() override {}
    void DestroyUserInfoButton() override {}
    void CreateGameClubButton(float, float) override {}
    void HideGameClubButton() override {}
    void GetFriendCloudAuth(std::function<void(int32_t)>) override {}
    void GetFriendCloudAuthGuid(std::function<void(int32_t)>) override {}
    void ShowOpenData(Engine::Object*, float, float, float, float) override {}
    void HideOpenData() override {}
    void PostMessage(const std::string&) override {}
    void RequestSubscribeMessage(const std::vector<std::string>&,
                                 std::function<void(const std::string&, const TextMap&)>) override {}
    void GetSubscribeSetting(std::function<void(bool)>) override {}
    // 0 serves as the token of no listener, and OffTouchSubscribe ignores it here, so callers can
    // hand it back without a check.
    uint64_t OnTouchSubscribe(std::function<void(int64_t, int32_t)>, int32_t) override { return 0; }
    void OffTouchSubscribe(uint64_t) override {}
    void WxJump(const std::string&) override {}
    bool IsQQGame() override { return false; }
    void ExitAppGame() override {}
    void DoWXOpenPage(const std::string&) override {}
    void GetWXGameClubData(const std::vector<int32_t>&, const std::vector<std::string>&,
                           std::function<void(const std::string&, const std::string&, const std::string&)>) override {}
    void ShareImageToGameCenter(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&) override {}
    void ShareCanvasToGameCenter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const std::string&,
                                 const std::string&, const std::string&, const std::string&) override {}
    void NavigateToMiniProgram(const std::string&, const std::string&, const TextMap&) override {}
    void OpenCustomerService() override {}
    void DYStartRecord(std::function<void(int32_t, const std::string&, const std::string&)>) override {}
    void DYStopRecord(std::function<void(int32_t, const std::string&, const std::string&)>) override {}
    void DYShareRecordVideo(std::function<void(const std::string&, const nlohmann::json&)>) override {}
    int32_t GetRecordDuration() override { return 0; }
};

// The base of mini-game implementations: a host that is there but serves nothing until overridden.
class BaseMiniGameImp : public MiniGameNoHost {
public:
    // Derived hosts override this to give their own name. The facade has no forwarder for it, so
    // it is reached through the implementation object.
    virtual std::string ClassName() { return "BaseMiniGameImp"; }
    // This answer sets a host with few overrides apart from no host at all. The operations it does
    // not override still give the defaults inherited from MiniGameNoHost, including callbacks that
    // are never called.
    bool IsMiniGame() override { return true; }
    virtual void Log(const std::string& /*logStr*/) {}
};

// Facade of the mini-game host. Registered only in the mini-game build; elsewhere IsMiniGame is
// false and every operation answers MiniGameNoHost's default. Reach the operations through Lib().
class MiniGameLib : public WukGame::BaseClsTemplate<IMiniGameLib> {
public:
    // These platform names are compared with the text of GetPlatform() as it stands, so their case
    // matters.
    static constexpr std::string_view m_iosPlatformName = "ios";
    static constexpr std::string_view m_androidPlatformName = "android";
    static constexpr std::string_view m_winPlatformName = "windows";
    static constexpr std::string_view m_macPlatformName = "mac";
    // The following names are the keys looked up in a share query. They have to match the link's
    // keys letter for letter, since a key spelled otherwise is simply not found and its field
    // keeps the old value.
    static constexpr std::string_view m_shareSvrIDName = "inviter_svrid";
    static constexpr std::string_view m_shareRoleIDName = "inviter_roleid";
    static constexpr std::string_view m_shareTypeName = "inviter_type";
    // This key starts with "invite_", not "inviter_" as its neighbours do.
    static constexpr std::string_view m_shareInviteTime = "invite_time";
    // Despite the constant's name, the key is "inviter_chapterId", and its value goes to
    // MiniGameShareInfo::m_inviter_chapterId.
    static constexpr std::string_view m_groupBuyChapterId = "inviter_chapterId";

    // The registered host, or the answers of none.
    static IMiniGameLib& Lib();

    // Tells an absent host from one that has nothing to say. An empty text or a 0 from the other
    // calls can mean either.
    static bool IsMiniGame() { return Lib().IsMiniGame(); }
    static std::string GetConfigText() { return Lib().GetConfigText(); }
    static std::string GetWXVersion() { return Lib().GetWXVersion(); }
    static std::string GetDeviceModel() { return Lib().GetDeviceModel(); }
    static std::string GetDeviceName() { return Lib().GetDeviceName(); }
    static std::string GetDeviceOS() { return Lib().GetDeviceOS(); }
    static std::string GetPlatform() { return Lib().GetPlatform(); }
    static void SetStorageSync(const std::string& key, const std::string& data) { Lib().SetStorageSync(key, data); }
    static void SetIntStorageSync(const std::string& key, int32_t data) { Lib().SetIntStorageSync(key, data); }
    static std::string GetStorageSync(const std::string& key) { return Lib().GetStorageSync(key); }
    // A result of 0 does not show whether the key was stored with 0 or has no value, because
    // without a host the answer is 0 too.
    static int32_t GetIntStorageSync(const std::string& key) { return Lib().GetIntStorageSync(key); }
    static void RealtimeError(const std::string& msg) { Lib().RealtimeError(msg); }
    // The order is left, right, top, bottom, width, height, then the screen size. The host's menu
    // button call starts with width and height instead. All of them are int32_t&, so arguments
    // given in the wrong order compile and land in the wrong variables.
    static void GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width,
                              int32_t& height, int32_t& screenWidth, int32_t& screenHeight) {
        Lib().GetWXSafeArea(left, right, top, bottom, width, height, screenWidth, screenHeight);
    }
    // Only the bottom edge of the menu button; 0 without a host.
    static void GetWXMenuButtonBoundingClientRect(int32_t& bottom);

    // The other operations of the host, forwarded as they are.
    static void Vibrate() { Lib().Vibrate(); }
    // Callbacks are taken by value and moved on, here and in the forwarders below, so what they
    // captured is not copied once more on the way to the host.
    static void SetClipboardData(const std::string& str, Action success, Action fail) { Lib().SetClipboardData(str, std::move(success), std::move(fail)); }
    static std::string GetOpenID() { return Lib().GetOpenID(); }
    static std::string GetAppID() { return Lib().GetAppID(); }
    static std::string GetWXSDKVersion() { return Lib().GetWXSDKVersion(); }
    // The caller chooses audioGID and names the sound by it in the later audio calls. The five
    // callbacks share one type and are told apart by position alone: canplay, play, pause, ended,
    // error. Swapping two of them still compiles. A caller can pass nullptr for those it does not
    // need.
    static void CreateAudio(const std::string& src, uint32_t audioGID, bool loop, float volume, Action canplayCB, Action playCB, Action pauseCB, Action endedCB, Action errorCB) { Lib().CreateAudio(src, audioGID, loop, volume, std::move(canplayCB), std::move(playCB), std::move(pauseCB), std::move(endedCB), std::move(errorCB)); }
    static bool GetIsPlayingByGID(uint32_t gid) { return Lib().GetIsPlayingByGID(gid); }
    static void PlayAudioByGID(uint32_t gid) { Lib().PlayAudioByGID(gid); }
    static bool HasAudio(uint32_t gid) { return Lib().HasAudio(gid); }
    static void StopAllAudio() { Lib().StopAllAudio(); }
    static void StopAudioByGID(uint32_t gid) { Lib().StopAudioByGID(gid); }
    static void SetAudioVolumeByGID(uint32_t gid, float volume) { Lib().SetAudioVolumeByGID(gid, volume); }
    static void DestroyAudioByGID(uint32_t gid) { Lib().DestroyAudioByGID(gid); }
    static void SetFloatStorageSync(const std::string& key, float data) { Lib().SetFloatStorageSync(key, data); }
    static void RemoveStorageSync(const std::string& key) { Lib().RemoveStorageSync(key); }
    static float GetFloatStorageSync(const std::string& key) { return Lib().GetFloatStorageSync(key); }
    static void ClearStorageSync() { Lib().ClearStorageSync(); }
    static void RealtimeLog(const std::string& msg) { Lib().RealtimeLog(msg); }
    static void RealtimeWarn(const std::string& msg) { Lib().RealtimeWarn(msg); }
    // Seven bools stand in a row: loop, autoplay, controls, showProgress,
    // showProgressInControlMode, showCenterPlayBtn, enableProgressGesture. The compiler cannot
    // catch two that are swapped, so keep the order equal to that of IMiniGameLib when changing
    // either.
    static void CreateVideo(const std::string& name, const std::string& src, float x1, float y1, float x2, float y2, bool loop, bool autoplay, bool controls, bool showProgress, bool showProgressInControlMode, bool showCenterPlayBtn, bool enableProgressGesture, const std::string& objectFill) { Lib().CreateVideo(name, src, x1, y1, x2, y2, loop, autoplay, controls, showProgress, showProgressInControlMode, showCenterPlayBtn, enableProgressGesture, objectFill); }
    static void DestroyVideo(const std::string& name) { Lib().DestroyVideo(name); }
    // query is one text such as "inviter_roleid=9", not a TextMap. For the inviter to be found
    // when the link is opened, its keys must be the share names declared above.
    static void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, const std::string& query, bool toCurrentGroup) { Lib().ShareToWXList(title, imageUrl, imageUrlId, query, toCurrentGroup); }
    static int32_t GetAxisHorizontal() { return Lib().GetAxisHorizontal(); }
    static int32_t GetAxisVertical() { return Lib().GetAxisVertical(); }
    static void AuthorizeUserInfo(IMiniGameLib::AuthCallback cb) { Lib().AuthorizeUserInfo(std::move(cb)); }
    static void AuthorizeWxFriendInteraction(IMiniGameLib::AuthCallback cb, bool authorizeAgain) { Lib().AuthorizeWxFriendInteraction(std::move(cb), authorizeAgain); }
    // authorizeAgain has no default value, so each caller has to decide it. The callback receives
    // two bools.
    static void Authorize(const std::string& scope, IMiniGameLib::AuthCallback cb, bool authorizeAgain) { Lib().Authorize(scope, std::move(cb), authorizeAgain); }
    static void GetUserInfoSetting(IMiniGameLib::AuthCallback cb) { Lib().GetUserInfoSetting(std::move(cb)); }
    static void GetAuthorizeSetting(const std::string& scope, IMiniGameLib::AuthCallback cb) { Lib().GetAuthorizeSetting(scope, std::move(cb)); }
    static void GetPrivacySetting(std::function<void(int32_t)> cb) { Lib().GetPrivacySetting(std::move(cb)); }
    static void RequirePrivacyAuthorize(std::function<void(bool)> cb) { Lib().RequirePrivacyAuthorize(std::move(cb)); }
    static void OpenPrivacyContract(std::function<void(bool, const std::string&)> cb) { Lib().OpenPrivacyContract(std::move(cb)); }
    static void OpenSetting(std::function<void(bool)> cb, bool withSubscriptions) { Lib().OpenSetting(std::move(cb), withSubscriptions); }
    static void GetUserInfo(std::function<void(const std::string&, const std::string&)> cb) { Lib().GetUserInfo(std::move(cb)); }
    // The position and size are four int32_t in the order left, top, width, height, which differs
    // from the order of the rectangle queries above.
    static void CreateUserInfoButton(std::function<void(bool, const std::string&, const std::string&)> onTapCallBack, int32_t left, int32_t top, int32_t width, int32_t height, const std::string& lang, bool withCredentials) { Lib().CreateUserInfoButton(std::move(onTapCallBack), left, top, width, height, lang, withCredentials); }
    static void ShowUserInfoButton() { Lib().ShowUserInfoButton(); }
    static void HideUserInfoButton() { Lib().HideUserInfoButton(); }
    static void DestroyUserInfoButton() { Lib().DestroyUserInfoButton(); }
    static void CreateGameClubButton(float ratioX, float ratioY) { Lib().CreateGameClubButton(ratioX, ratioY); }
    static void HideGameClubButton() { Lib().HideGameClubButton(); }
    static void GetFriendCloudAuth(std::function<void(int32_t)> cb) { Lib().GetFriendCloudAuth(std::move(cb)); }
    static void GetFriendCloudAuthGuid(std::function<void(int32_t)> cb) { Lib().GetFriendCloudAuthGuid(std::move(cb)); }
    // The texture is passed as a plain Engine::Object pointer and the facade neither checks nor
    // keeps it. Without a host it is not looked at, so null is accepted there.
    static void ShowOpenData(Engine::Object* texture, float ratioX1, float ratioY1, float ratioX2, float ratioY2) { Lib().ShowOpenData(texture, ratioX1, ratioY1, ratioX2, ratioY2); }
    static void HideOpenData() { Lib().HideOpenData(); }
    static void PostMessage(const std::string& typeStr) { Lib().PostMessage(typeStr); }
    // The answer has two parts: an error text and a map of results by template id, for example
    // "tmpl1" to "accept". With a host the callback may run after this call has returned, so what
    // it captures by reference must live that long.
    static void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, std::function<void(const std::string&, const TextMap&)> cb) { Lib().RequestSubscribeMessage(tmplIds, std::move(cb)); }
    static void GetSubscribeSetting(std::function<void(bool)> cb) { Lib().GetSubscribeSetting(std::move(cb)); }
    // Keep the returned token: OffTouchSubscribe takes a token, not the callback, so a listener
    // whose token is lost cannot be taken off through the facade.
    static uint64_t OnTouchSubscribe(std::function<void(int64_t, int32_t)> cb, int32_t subscribeType) { return Lib().OnTouchSubscribe(std::move(cb), subscribeType); }
    static void OffTouchSubscribe(uint64_t token) { Lib().OffTouchSubscribe(token); }
    static void WxJump(const std::string& appId) { Lib().WxJump(appId); }
    static bool IsQQGame() { return Lib().IsQQGame(); }
    static void ExitAppGame() { Lib().ExitAppGame(); }
    static void DoWXOpenPage(const std::string& openLink) { Lib().DoWXOpenPage(openLink); }
    static void GetWXGameClubData(const std::vector<int32_t>& typeLst, const std::vector<std::string>& subKeyLst, std::function<void(const std::string&, const std::string&, const std::string&)> cb) { Lib().GetWXGameClubData(typeLst, subKeyLst, std::move(cb)); }
    static void ShareImageToGameCenter(const std::string& url, const std::string& loadingTip, const std::string& errTip, const std::string& shareTitle, const std::string& shareContent) { Lib().ShareImageToGameCenter(url, loadingTip, errTip, shareTitle, shareContent); }
    // The six numbers are the source rectangle x, y, width, height, followed by destWidth and
    // destHeight. Of the four texts the two error tips come first, shareErrTip before
    // deriveErrTip, and then the title and content.
    static void ShareCanvasToGameCenter(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth, int32_t destHeight, const std::string& shareErrTip, const std::string& deriveErrTip, const std::string& shareTitle, const std::string& shareContent) { Lib().ShareCanvasToGameCenter(x, y, width, height, destWidth, destHeight, shareErrTip, deriveErrTip, shareTitle, shareContent); }
    static void NavigateToMiniProgram(const std::string& appId, const std::string& path, const TextMap& extraData) { Lib().NavigateToMiniProgram(appId, path, extraData); }
    static void OpenCustomerService() { Lib().OpenCustomerService(); }
    static void DYStartRecord(std::function<void(int32_t, const std::string&, const std::string&)> cb) { Lib().DYStartRecord(std::move(cb)); }
    static void DYStopRecord(std::function<void(int32_t, const std::string&, const std::string&)> cb) { Lib().DYStopRecord(std::move(cb)); }
    static void DYShareRecordVideo(std::function<void(const std::string&, const nlohmann::json&)> cb) { Lib().DYShareRecordVideo(std::move(cb)); }
    static int32_t GetRecordDuration() { return Lib().GetRecordDuration(); }

    // Exact comparisons: "iOS" is not "ios".
    static bool IsIosPlatform() { return GetPlatform() == m_iosPlatformName; }
    // Without a host GetPlatform() is empty, so this and IsIosPlatform() are both false. They are
    // both false for "windows" too, so one being false does not imply the other.
    static bool IsAndroidPlatform() { return GetPlatform() == m_androidPlatformName; }

    // Listeners of the host showing the game again; Add returns a token for Remove.
    static uint64_t AddListenerWXOnShow(Action cb) { return m_miniGameOnshow.Add(std::move(cb)); }
    // The token must come from AddListenerWXOnShow. Tokens of OnTouchSubscribe are given out by
    // the host and belong to a separate list.
    static void RemoveListenerWXOnShow(uint64_t token) { m_miniGameOnshow.Remove(token); }
    // Runs the listeners held by the facade itself, so it works with no host registered, and the
    // listeners do not depend on which host is in place.
    static void MiniOnShowCallBack() { m_miniGameOnshow.Invoke(); }
    // The query of the share link that opened the game: kept, and its inviter keys copied into
    // MiniGameShareInfo. An "inviter_type" that is not a decimal integer is skipped with a warning.
    static void OnShowShareResult(const std::optional<TextMap>& queryDic);
    static void OnUserCaptureScreen() {}

    // Empty until a query has arrived. The reference is to the stored query itself, so the next
    // OnShowShareResult or ResetForTests changes what it shows; copy it to keep the old one.
    static const std::optional<TextMap>& QueryDic() { return s_queryDic; }
    // Forgets the launch query and the show listeners (tests).
    static void ResetForTests();

private:
    // Holds the last query whole, including keys that are not copied to MiniGameShareInfo and an
    // "inviter_type" that was refused. Each new query replaces it entirely, whereas the fields of
    // MiniGameShareInfo are overwritten key by key.
    static inline std::optional<TextMap> s_queryDic;
    // Inline static, so the sources that include this header share one list and no separate
    // definition is needed.
    static inline WukGame::CallbackList<> m_miniGameOnshow;
};

// The inviter of the share link that opened the game, read by account authentication.
struct MiniGameShareInfo {
    // The fields do not always stem from one link. After a query with svrid "3" and a later one
    // with only roleid "900", both values stand here together.
    static inline std::string m_inviter_svrid;
    static inline std::string m_inviter_roleid;
    // The one field kept as a number. 0 is also its starting value, so it can mean that no type
    // came, that the type was refused, or that the link said "0".
    static inline int32_t m_inviter_type = 0;
    // Kept as the text from the link and not checked to be a number.
    static inline std::string m_invite_time;
    static inline std::string m_inviter_chapterId;
};

// Records of the game-club and share calls.
struct BaseCallbackResult {
    // Starts at 0, so a record that was not filled in reads the same as one with code 0 and no
    // message.
    int32_t errCode = 0;
    std::string errMsg;
};
struct GetGameClubDataCallbackResult : BaseCallbackResult {
    // Added to the errCode and errMsg of the base, so one success record carries both the outcome
    // and the data.
    std::string cloudID, encryptedData, iv, signature;
};
struct RequestGetGameClubDataParam {
    int32_t type = 0;
    std::string subKey;
};
struct RequestGetGameClubDataOption {
    // One entry per kind of data asked for, each pairing a type with its subKey. GetWXGameClubData
    // on the facade takes the same two things as separate lists.
    std::vector<RequestGetGameClubDataParam> typeArray;
    // These three may be left unset. Calling an empty std::function throws std::bad_function_call,
    // so test each before calling it.
    std::function<void(const GetGameClubDataCallbackResult&)> success;
    std::function<void(const BaseCallbackResult&)> fail;
    std::function<void(const BaseCallbackResult&)> complete;
};
struct ShareCanvasToGameCenterParam {
    // The same six numbers, in the same order, that the facade's ShareCanvasToGameCenter takes as
    // separate arguments.
    int32_t x = 0, y = 0, width = 0, height = 0, destWidth = 0, destHeight = 0;
};

// The mini-game build's stand-in for a UDP socket: the host has none.
class WXUdpSocket {
public:
    // Init and SetCallBack succeed, so set-up code runs through and the first sign that there is
    // no UDP is the exception from Create.
    void Init() {}
    // The callbacks are dropped, so errors do not arrive through onError. They come only as
    // exceptions from the calls below.
    void SetCallBack(Action /*_onMessage*/, Action /*onError*/, Action /*onClose*/) {}
    // Each throws std::runtime_error("not support").
    void Create(const std::string& server, int32_t localPort, int32_t remotePort);
    // Throws before looking at its arguments, so even a null dataPtr gives the same exception.
    void Send(const uint8_t* dataPtr, int32_t offset, int32_t dataLength);
    // Throws even when nothing was opened. Clean-up code has to catch it; let out of a destructor,
    // which is noexcept by default, it would end the program.
    void Close();
};

}  // namespace WebGLMiniGame
