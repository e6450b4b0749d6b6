#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/minigame/MiniGameLib.h"

namespace WebGLMiniGame {

// An in-process mini-game host: storage, device texts, the configuration text, screen areas, the
// real-time log and shares are kept; subscription answers are scripted. Answers to "cb" arguments
// wait until Deliver(), as the host answers in a later frame.
class StandinMiniGameHost : public BaseMiniGameImp {
public:
    struct Share {
        std::string title, imageUrl, imageUrlId, query;
        bool toCurrentGroup = false;
    };

    std::string ClassName() override { return "StandinMiniGameHost"; }
    std::string GetConfigText() override { return configText; }
    void Vibrate() override { ++vibrateCount; }
    void SetClipboardData(const std::string& str, Action success, Action) override {
        clipboard = str;
        Later(std::move(success));
    }
    std::string GetWXVersion() override { return wxVersion; }
    std::string GetDeviceModel() override { return deviceModel; }
    std::string GetDeviceName() override { return deviceName; }
    std::string GetDeviceOS() override { return deviceOS; }
    std::string GetPlatform() override { return platform; }
    std::string GetOpenID() override { return openID; }
    std::string GetAppID() override { return appID; }

    void SetStorageSync(const std::string& key, const std::string& data) override { texts[key] = data; }
    void SetIntStorageSync(const std::string& key, int32_t data) override { ints[key] = data; }
    void SetFloatStorageSync(const std::string& key, float data) override { floats[key] = data; }
    void RemoveStorageSync(const std::string& key) override {
        texts.erase(key);
        ints.erase(key);
        floats.erase(key);
    }
    std::string GetStorageSync(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
    int32_t GetIntStorageSync(const std::string& key) override {
        auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
    float GetFloatStorageSync(const std::string& key) override {
        auto it = floats.find(key);
        return it == floats.end() ? 0.0f : it->second;
    }
    void ClearStorageSync() override {
        texts.clear();
        ints.clear();
        floats.clear();
    }

    void GetWXMenuButtonBoundingClientRect(int32_t& width, int32_t& height, int32_t& left, int32_t& right, int32_t& top,
                                           int32_t& bottom) override {
        width = menu[0], height = menu[1], left = menu[2], right = menu[3], top = menu[4], bottom = menu[5];
    }
    void GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width, int32_t& height,
                       int32_t& screenWidth, int32_t& screenHeight) override {
        left = safeArea[0], right = safeArea[1], top = safeArea[2], bottom = safeArea[3];
        width = safeArea[4], height = safeArea[5], screenWidth = safeArea[6], screenHeight = safeArea[7];
    }
    void RealtimeLog(const std::string& msg) override { realtimeLog.push_back("log:" + msg); }
    void RealtimeWarn(const std::string& msg) override { realtimeLog.push_back("warn:" + msg); }
    void RealtimeError(const std::string& msg) override { realtimeLog.push_back("error:" + msg); }
    void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       const std::string& query, bool toCurrentGroup) override {
        shares.push_back({title, imageUrl, imageUrlId, query, toCurrentGroup});
    }
    void RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                 std::function<void(const std::string&, const TextMap&)> cb) override {
        subscribeRequests.push_back(tmplIds);
        Later([cb, this] {
            if (cb) cb(subscribeErr, subscribeAnswer);
        });
    }
    void GetSubscribeSetting(std::function<void(bool)> cb) override {
        Later([cb, this] {
            if (cb) cb(subscribeMainSwitch);
        });
    }

    // Runs the answers waiting so far, in order.
    void Deliver() {
        std::vector<Action> due;
        due.swap(m_pending);
        for (Action& a : due)
            if (a) a();
    }
    size_t PendingCount() const { return m_pending.size(); }

    std::string configText, wxVersion = "8.0.0", deviceModel = "HeadlessHost", deviceName = "headless",
                            deviceOS = "Android 10", platform = "android", openID, appID, clipboard;
    int vibrateCount = 0;
    int32_t menu[6] = {};
    int32_t safeArea[8] = {};
    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::vector<std::string> realtimeLog;
    std::vector<Share> shares;
    std::vector<std::vector<std::string>> subscribeRequests;
    std::string subscribeErr;
    TextMap subscribeAnswer;
    bool subscribeMainSwitch = false;

private:
    void Later(Action a) { m_pending.push_back(std::move(a)); }
    std::vector<Action> m_pending;
};

}  // namespace WebGLMiniGame
