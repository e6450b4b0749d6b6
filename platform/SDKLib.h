#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/WukLibInterfaces.h"
#include "platform/bridge/JavaBridge.h"

namespace WukGame {

// The message types the game hands to the platform SDK through DealMessage.
enum class PLATFORM_DEAL_TYPE : int32_t {
    PDTSetAreaID = 1,
    PDTSetAreaName = 2,
    PDTSetRoleID = 3,
    PDTSetRoleName = 4,
    PDTSetRoleLevel = 5,
    PDTSetRoleJob = 6,
    PDTSetGold = 7,
    PDTSetYuan = 8,
    PDTSetCorpName = 9,
    PDTSetFightVal = 10,
    PDTCreateRole = 11,
    PDTEnterGame = 12,
    PDTUserCenter = 13,
    PDTSetVipLevel = 14,
    PDTSetRoleCreateTime = 15,
    PDTExitGame = 16,
    PDTSetPayUrl = 17,
    PDTChargeSuccess = 18,
    PDTSetGender = 19,
    PDTAuthInfo = 20,
    PDTSelectRole = 21,
    PDTUpgrade = 22,
    PDTAuthFailed = 23,
    PDTTurorialCompletion = 24,
    PDTAchievementUnlocked = 25,
    PDTSubscribeMonthCard = 26,
    PDTFirstPay = 27,
    PDTDailycheck = 28,
    PDTShowCustomerService = 29,
    PDTShowFullBanner = 30,
    PDTFinishLoading = 31,
    PDTNaver = 32,
    PDTUpgradeSuc = 33,
    PDTLoadDir = 34,
    PDTLoadDirSuc = 35,
    PDTLevelStage = 36,
    PDTEventLog = 37,
    PDTClickStore = 38,
    PDTClickCurrencyAdd = 39,
    PDTClickVnWebCharge = 40,
    PDTCustomData = 1000,
};

// The platform SDK of the store or publisher channel, reached through its Java class. Without the
// class every call takes its fallback. Only WechatShare and CallPlatformFunc swallow Java failures;
// the others pass them to the caller.
class SDKLib {
public:
    static constexpr std::string_view kPlatformClass = "com.brakka.platform.PlatformInterface";

    static void SetListener(const std::string& sdkObjName);
    static bool Login();
    static void GameToPlatformLogout();
    static void DealMessage(int32_t type, const std::string& mess);
    static bool ExitGame();
    // The platform id is not passed on.
    static void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                    const std::string& callbackUrl, int32_t num, float money, const std::string& ext);
    // The Android SDK has no phone binding: both do nothing.
    static void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                          const std::string& roleId, const std::string& notifyUrl, const std::string& uin);
    static void SendCode(const std::string& mobile);
    static std::string GetSdkCountryInfo();
    static void ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn);
    static std::string GetChannelName();
    static std::string GetWukSdkCfg(const std::string& cfgName);
    static void RequestPermission(const std::string& permission);
    static bool SupportSwitchAccount();
    static void WechatShare(const std::string& imgPath, int32_t shareType);
    static void CallPlatformFunc(const std::string& func, const TextArgs& args);
    // False (the type's default) without the platform object or when the call fails.
    static bool CallPlatformFuncBool(const std::string& func, const TextArgs& args);
    // The platform SDK's locale; a Java failure is passed on.
    static std::string GetLocalLanguage();
    // The SDK class's handle, loaded on first use; empty when the class is missing.
    static JavaClass GetSDKJO();

private:
    static inline JavaClass m_javaObject;
    static inline uint64_t m_generation = 0;  // the bridge the handle belongs to
};

}  // namespace WukGame
