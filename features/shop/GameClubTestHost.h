#pragma once

// A mini-game host for the game club tests: the scope's setting, the authorisation and privacy
// answers are scripted and given at once; the club data asked for and the pages opened are kept.

#include <string>
#include <vector>

#include "platform/minigame/MiniGameLib.h"

namespace KyvGame::ShopTest {

class GameClubTestHost : public WebGLMiniGame::BaseMiniGameImp {
public:
    std::string ClassName() override { return "GameClubTestHost"; }
    std::string GetWXSDKVersion() override { return sdkVersion; }
    void GetAuthorizeSetting(const std::string&, AuthCallback cb) override { cb(settingAsked, settingGranted); }
    void Authorize(const std::string& scope, AuthCallback cb, bool) override {
        askedScopes.push_back(scope);
        cb(authorizeSucc, authorizeFirst);
    }
    void GetPrivacySetting(std::function<void(int32_t)> cb) override { cb(privacyNeeded); }
    void RequirePrivacyAuthorize(std::function<void(bool)> cb) override { cb(privacyAccepted); }
    void OpenSetting(std::function<void(bool)> cb, bool) override {
        ++settingsOpened;
        cb(settingsResult);
    }
    void DoWXOpenPage(const std::string& link) override { openedPages.push_back(link); }
    void GetWXGameClubData(const std::vector<int32_t>& types, const std::vector<std::string>& keys,
                           std::function<void(const std::string&, const std::string&, const std::string&)> cb) override {
        askedTypes.push_back(types);
        askedKeys.push_back(keys);
        cb(clubData, "iv1", "sig1");
    }

    std::string sdkVersion = "2.25.4";
    bool settingAsked = false, settingGranted = false;
    bool authorizeSucc = false, authorizeFirst = false;
    int32_t privacyNeeded = 0;
    bool privacyAccepted = true;
    bool settingsResult = false;
    int settingsOpened = 0;
    std::string clubData;  // empty: nothing is uploaded
    std::vector<std::string> askedScopes, openedPages;
    std::vector<std::vector<int32_t>> askedTypes;
    std::vector<std::vector<std::string>> askedKeys;
};

}  // namespace KyvGame::ShopTest
