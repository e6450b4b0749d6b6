/*
 * Declares the abstract interface between the game and its mini-game host, from device facts,
 * audio and storage to sharing, authorisation and recording. The operations are all pure virtual,
 * so an implementation has to define the whole set before it can be created. Immediate answers
 * come back as return values or through reference parameters; the others go to a std::function
 * argument. Sounds are addressed by a number the caller supplies, videos by name and touch
 * listeners by a returned token.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
// A forward declaration is enough, since ShowOpenData takes just a pointer; this keeps engine
// headers out of the interface.
class Object;
}

namespace WebGLMiniGame {

using Action = std::function<void()>;
using TextMap = std::map<std::string, std::string>;

// The mini-game host's API as the game uses it. "cb" arguments are called with the host's answer, on
// the main thread, in a later frame or at once as the host does it.
class IMiniGameLib {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~IMiniGameLib() = default;

    // Basics.
    virtual bool IsMiniGame() = 0;
    virtual std::string GetConfigText() = 0;
    virtual void Vibrate() = 0;
    // Calling an empty std::function throws std::bad_function_call, so an implementation has to
    // test success and fail before use if callers may leave one out.
    virtual void SetClipboardData(const std::string& str, Action success, Action fail) = 0;
    virtual std::string GetWXVersion() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetDeviceName() = 0;
    virtual std::string GetDeviceOS() = 0;
    virtual std::string GetPlatform() = 0;
    virtual std::string GetOpenID() = 0;
    virtual std::string GetAppID() = 0;
    virtual std::string GetWXSDKVersion() = 0;

    // Audio by id.
    virtual void CreateAudio(const std::string& src, uint32_t audioGID, bool loop, float volume, Action canplayCB,
                             Action playCB, Action pauseCB, Action endedCB, Action errorCB) = 0;
    // The gid here and in the calls below is the audioGID given to CreateAudio. That call returns
    // nothing, so the caller has to choose the number and keep it.
    virtual bool GetIsPlayingByGID(uint32_t gid) = 0;
    virtual void PlayAudioByGID(uint32_t gid) = 0;
    virtual bool HasAudio(uint32_t gid) = 0;
    virtual void StopAllAudio() = 0;
    virtual void StopAudioByGID(uint32_t gid) = 0;
    virtual void SetAudioVolumeByGID(uint32_t gid, float volume) = 0;
    virtual void DestroyAudioByGID(uint32_t gid) = 0;

    // Synchronous storage.
    virtual void SetStorageSync(const std::string& key, const std::string& data) = 0;
    // The typed forms have names of their own instead of being overloads, so the caller picks the
    // type by name. The argument is converted before the call: passing 2.7f here hands over 2.
    virtual void SetIntStorageSync(const std::string& key, int32_t data) = 0;
    virtual void SetFloatStorageSync(const std::string& key, float data) = 0;
    virtual void RemoveStorageSync(const std::string& key) = 0;
    virtual std::string GetStorageSync(const std::string& key) = 0;
    // The result carries no sign of whether the key was present, so a caller who must tell a
    // missing key from a stored 0 needs a marker of its own.
    virtual int32_t GetIntStorageSync(const std::string& key) = 0;
    virtual float GetFloatStorageSync(const std::string& key) = 0;
    virtual void ClearStorageSync() = 0;

    // Screen.
    virtual void GetWXMenuButtonBoundingClientRect(int32_t& width, int32_t& height, int32_t& left, int32_t& right,
                                                   int32_t& top, int32_t& bottom) = 0;
    // The order differs from the menu-button call above: there width and height come first, here
    // they follow the four edges. The parameters are all int32_t&, so arguments in the wrong order
    // still compile.
    virtual void GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width,
                               int32_t& height, int32_t& screenWidth, int32_t& screenHeight) = 0;

    // Host log.
    virtual void RealtimeLog(const std::string& msg) = 0;
    virtual void RealtimeWarn(const std::string& msg) = 0;
    virtual void RealtimeError(const std::string& msg) = 0;

    // Video.
    virtual void CreateVideo(const std::string& name, const std::string& src, float x1, float y1, float x2, float y2,
                             bool loop, bool autoplay, bool controls, bool showProgress, bool showProgressInControlMode,
                             bool showCenterPlayBtn, bool enableProgressGesture, const std::string& objectFill) = 0;
    // Takes the name passed to CreateVideo, the caller's one handle to the video, as that call
    // returns nothing.
    virtual void DestroyVideo(const std::string& name) = 0;

    // Share.
    virtual void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                               const std::string& query, bool toCurrentGroup) = 0;

    // Input.
    virtual int32_t GetAxisHorizontal() = 0;
    virtual int32_t GetAxisVertical() = 0;

    // Authorisation and privacy.
    using AuthCallback = std::function<void(bool, bool)>;
    // The two flags of AuthCallback have the same type and no names, so a swap would compile
    // unnoticed; keep their order the same in the calls down to GetAuthorizeSetting.
    virtual void AuthorizeUserInfo(AuthCallback cb) = 0;
    virtual void AuthorizeWxFriendInteraction(AuthCallback cb, bool authorizeAgain) = 0;
    virtual void Authorize(const std::string& scope, AuthCallback cb, bool authorizeAgain) = 0;
    virtual void GetUserInfoSetting(AuthCallback cb) = 0;
    virtual void GetAuthorizeSetting(const std::string& scope, AuthCallback cb) = 0;
    // The answer is a number, not a flag. A handler declared with a bool parameter would still
    // bind, and would then see 1 and 2 alike as true.
    virtual void GetPrivacySetting(std::function<void(int32_t)> cb) = 0;
    // true when granted.
    virtual void RequirePrivacyAuthorize(std::function<void(bool)> cb) = 0;
    virtual void OpenPrivacyContract(std::function<void(bool, const std::string&)> cb) = 0;
    virtual void OpenSetting(std::function<void(bool)> cb, bool withSubscriptions) = 0;
    // The strings arrive by reference and are good just for the length of the callback; a handler
    // that needs them later has to copy them.
    virtual void GetUserInfo(std::function<void(const std::string&, const std::string&)> cb) = 0;

    // User-info button.
    virtual void CreateUserInfoButton(std::function<void(bool, const std::string&, const std::string&)> onTapCallBack,
                                      int32_t left, int32_t top, int32_t width, int32_t height, const std::string& lang,
                                      bool withCredentials) = 0;
    // Show, Hide and Destroy take no handle, so callers cannot choose between two user-info
    // buttons.
    virtual void ShowUserInfoButton() = 0;
    virtual void HideUserInfoButton() = 0;
    virtual void DestroyUserInfoButton() = 0;

    // Game club and friends' ranking.
    virtual void CreateGameClubButton(float ratioX, float ratioY) = 0;
    virtual void HideGameClubButton() = 0;
    virtual void GetFriendCloudAuth(std::function<void(int32_t)> cb) = 0;
    virtual void GetFriendCloudAuthGuid(std::function<void(int32_t)> cb) = 0;
    // The host draws the friends' ranking into `texture`.
    virtual void ShowOpenData(Engine::Object* texture, float ratioX1, float ratioY1, float ratioX2, float ratioY2) = 0;
    // ShowOpenData receives its texture as a raw pointer, which does not keep it alive; hide the
    // ranking before destroying that texture.
    virtual void HideOpenData() = 0;
    virtual void PostMessage(const std::string& typeStr) = 0;

    // Subscriptions.
    virtual void RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                         std::function<void(const std::string&, const TextMap&)> cb) = 0;
    virtual void GetSubscribeSetting(std::function<void(bool)> cb) = 0;
    // The host calls cb at the player's touches until the listener is dropped; the token names it
    // (0: nothing was registered).
    virtual uint64_t OnTouchSubscribe(std::function<void(int64_t, int32_t)> cb, int32_t subscribeType) = 0;
    // Drops the listener of that token; 0 or a token already dropped does nothing.
    virtual void OffTouchSubscribe(uint64_t token) = 0;

    // Navigation and host features.
    virtual void WxJump(const std::string& appId) = 0;
    virtual bool IsQQGame() = 0;
    virtual void ExitAppGame() = 0;
    virtual void DoWXOpenPage(const std::string& openLink) = 0;
    // Both lists come by reference, so an implementation that uses them after returning has to
    // copy them first.
    virtual void GetWXGameClubData(const std::vector<int32_t>& typeLst, const std::vector<std::string>& subKeyLst,
                                   std::function<void(const std::string&, const std::string&, const std::string&)> cb) = 0;
    virtual void ShareImageToGameCenter(const std::string& url, const std::string& loadingTip, const std::string& errTip,
                                        const std::string& shareTitle, const std::string& shareContent) = 0;
    // Six integers and four strings in a row give the compiler no way to catch a swap. Two error
    // tips come before the title here, whereas ShareImageToGameCenter has a url, a loading tip and
    // one error tip there.
    virtual void ShareCanvasToGameCenter(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth,
                                         int32_t destHeight, const std::string& shareErrTip, const std::string& deriveErrTip,
                                         const std::string& shareTitle, const std::string& shareContent) = 0;
    // TextMap is a std::map, so extraData holds one value per key and is walked in key order, not
    // in the order added.
    virtual void NavigateToMiniProgram(const std::string& appId, const std::string& path, const TextMap& extraData) = 0;
    virtual void OpenCustomerService() = 0;

    // Screen recording.
    virtual void DYStartRecord(std::function<void(int32_t, const std::string&, const std::string&)> cb) = 0;
    virtual void DYStopRecord(std::function<void(int32_t, const std::string&, const std::string&)> cb) = 0;
    // On a const json object, operator[] with an absent key is undefined, so handlers should use
    // contains, find or at to read optional fields.
    virtual void DYShareRecordVideo(std::function<void(const std::string&, const nlohmann::json&)> cb) = 0;
    virtual int32_t GetRecordDuration() = 0;
};

}  // namespace WebGLMiniGame
