#pragma once

// The windows that offer rewards for a rewarded advert or a small price:
//   ADLimitedWelfareUI: the current limited-time advert offer, a watch button and, for players without
//     the ad-free privilege, the way to the privilege cards;
//   ADBoxUI: the rewards of one advert type and a watch button;
//   BattleSupplyBoxUI: a supply gift offered by the server, with its price and the countdown to free;
//   HelpBoxUI: the help box offered by the server: free rewards, heroes for a price, buy and watch.
// The adverts and the offers are the advert data module's (the shop feature); these windows read it
// through AdvertHooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Outline;
class Text;
}  // namespace Engine

namespace KyvGame {

class RewardItem;
class RewardItemEx;

// What these windows and the currency bar need of the advert data module; without it there is no
// advert, no offer and nothing to send.
struct AdvertHooks {
    static inline std::function<std::shared_ptr<const net::CSAdConfigDataEntry>(int32_t adType)> getAdCfg;
    static inline std::function<std::shared_ptr<const net::CSLimitTimeBootyEntry>()> getLimitedTimeDataCfg;
    static inline std::function<bool(int32_t adType, bool checkCd)> isCanWatchAD;
    static inline std::function<void(int32_t adType, const std::string& extraParam, bool isShowTime)> showAd;
    static inline std::function<std::shared_ptr<const net::CSNotifySupplyGiftData>()> supplyGift;
    static inline std::function<void(uint32_t giftId)> reqBuySupplyBox;
    static inline std::function<std::shared_ptr<const net::CSNotifyHelpBoxData>()> helpBox;
    static inline std::function<void()> clearHelpBoxData;
    static inline std::function<void()> reqBuyHelpBox;
    static inline std::function<void()> reqCancleHelpBox;
    static void Reset();
};

// {"Extra":"<type>"}: the advert's extra parameter.
std::string AdExtraParam(int32_t adType);

class ADBoxUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(int32_t adType);
    void OnRefreshBootyList();
    void RefreshAward(const net::CSBootyAwardList* bootyCfgList);
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItems; }

    Engine::Image* m_imgBox = nullptr;
    Engine::Transform* m_rectContent = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnAD = nullptr;
    Engine::Text* m_textAdTip = nullptr;
    Engine::SceneObject* m_goTime = nullptr;
    Engine::Text* m_textTime = nullptr;

private:
    std::shared_ptr<const net::CSAdConfigDataEntry> m_adCfg;
    int32_t m_adType = 0;
    std::vector<RewardItemEx*> m_rewardItems;
};

class ADLimitedWelfareUI : public UIWindow {
public:
    static constexpr int32_t kBootyAd = 6;
    static constexpr int32_t kPassAdPrivilege = 14;

    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshUI();
    void RefreshText();
    void OnAdWatchNotify(int32_t type);
    const std::vector<RewardItem*>& Items() const { return m_itemList; }

    Engine::RectTransform* m_rectTitle = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::RectTransform* m_rectGo = nullptr;
    Engine::SceneObject* m_goBtn = nullptr;
    Engine::Button* m_btnGo = nullptr;
    Engine::SceneObject* m_goHasBuy = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnConfirm = nullptr;
    Engine::Transform* m_tfPrize = nullptr;

private:
    std::vector<RewardItem*> m_itemList;
    std::shared_ptr<const net::CSLimitTimeBootyEntry> m_bootyEntry;
};

class BattleSupplyBoxUI : public UIWindow {
public:
    static constexpr int32_t kCountdownText = 20340002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void InitFrame();
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    void SetTimeText(const std::string& text);
    void RefreshPassAdTips() {}
    bool IsFree() const { return m_isFree; }
    const std::vector<RewardItem*>& Rewards() const { return m_rewardItems; }

    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_rectGrid = nullptr;
    Engine::SceneObject* m_itemTemp = nullptr;
    Engine::RectTransform* m_rectTimeLayout = nullptr;
    Engine::Text* m_textTime = nullptr;
    Engine::Button* m_btnWatch = nullptr;
    Engine::SceneObject* m_goPassAdTips = nullptr;
    Engine::Button* m_btnBuy = nullptr;
    Engine::Image* m_imgCost = nullptr;
    Engine::Text* m_textCost = nullptr;
    Engine::Button* m_btnGet = nullptr;

private:
    void ShowCountdown();

    ScopedGameTimer m_gameTimer;
    int64_t m_recoverTime = 0;
    std::vector<RewardItem*> m_rewardItems;
    bool m_isFree = false;
};

class HelpBoxHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSHelpGiftHeroEntry* entry);
    void SetNameOutLine(Engine::Color colour);

    Engine::Transform* m_tfHero = nullptr;
    Engine::Text* m_textNum = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Outline* m_nameOutline = nullptr;
    std::unique_ptr<IHeroItemIcon> m_heroItem;
};

class HelpBoxUI : public UIWindow {
public:
    static constexpr int32_t kCloseTitle = 20010029;
    static constexpr int32_t kCloseContent = 20340001;
    static constexpr int32_t kKeepText = 20010002;
    static constexpr int32_t kCancelText = 20010001;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void InitFrame();
    void OnClickWatch();
    void OnClickBuy();
    void OnClickClose();
    void RefreshPassAdTips() {}
    const std::vector<RewardItem*>& FreeRewards() const { return m_rewardFreeItems; }
    const std::vector<HelpBoxHeroItem*>& Heroes() const { return m_rewardCostItems; }

    Engine::Button* m_btnClose = nullptr;
    Engine::Image* m_imgFree = nullptr;
    Engine::Transform* m_rectGridFree = nullptr;
    Engine::Image* m_imgCost = nullptr;
    Engine::Transform* m_rectGridCost = nullptr;
    Engine::SceneObject* m_itemTemp = nullptr;
    Engine::Transform* m_hlayBtn = nullptr;
    Engine::Button* m_btnWatch = nullptr;
    Engine::SceneObject* m_goPassAdTips = nullptr;
    Engine::Button* m_btnBuy = nullptr;
    Engine::Text* m_textCost = nullptr;
    Engine::SceneObject* m_itemHero = nullptr;

private:
    std::vector<RewardItem*> m_rewardFreeItems;
    std::vector<HelpBoxHeroItem*> m_rewardCostItems;
};

}  // namespace KyvGame
