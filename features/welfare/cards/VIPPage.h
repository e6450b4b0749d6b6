#pragma once

// The VIP page of the super-welfare hub: one tab per visible VIP level, the selected level's
// privileges (new and improved ones marked against the level below) and its gift with price and buy
// button, the player's progress to the next level and the daily free gift, over the shop's VIP data.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"

namespace net {
class CSPrivilegeEntry;
class CSVipGiftCfgEntry;
class CSVipLevelCfgEntry;
}  // namespace net

namespace WukGame {
class UIEffectGo;
}

namespace KyvGame {

class RewardItem;

class VIPPageSwitchTab : public SwitchTabItem {
public:
    static constexpr int32_t kTextVipLevel = 21042795;

    void ScriptGenerator() override;
    void SetLevel(uint32_t lv);
    void RefreshRed();
    void UpdateSelectState(uint32_t lv) { SetState(lv == m_level); }
    uint32_t Level() const { return m_level; }

    Engine::Ref<Engine::Image> m_imgVIPIcon, m_imgNoVIPIcon, m_imgNoVIPIconMask;
    Engine::Ref<Engine::Text> m_textVIP, m_textNoVIP;

private:
    uint32_t m_level = 0;
};

class VIPPrivilegeItem : public UIWindowWidget {
public:
    static constexpr uint8_t kPrivilegeTourHangTime = 3;

    void ScriptGenerator() override;
    void SetData(const net::CSPrivilegeEntry& entry, uint32_t vipLevel);

    Engine::Ref<Engine::Text> m_textPrivilegeName;
    Engine::Ref<Engine::SceneObject> m_imgNew, m_imgUp;
};

class VIPPage : public ChildPageBase {
public:
    static constexpr int32_t kTextPrivilegeTitle = 21042791;
    static constexpr int32_t kTextGiftTitle = 21042792;
    static constexpr int32_t kTextPlayerVip = 21042793;
    static constexpr int32_t kTextNextNeeds = 21042794;
    static constexpr int32_t kTextTopLevel = 21042867;
    static constexpr int32_t kTextBuy = 21042798;
    static constexpr int32_t kTextBought = 20010114;
    static constexpr int32_t kTextFreeGot = 21041463;
    static constexpr int32_t kWelfareClickVip = 12;
    static constexpr int32_t kDailyActCenterGift = 2;
    static constexpr float kTabGroupWidth = 941;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnRefreshUI();
    void OnRefreshTab(uint32_t lv);
    // A tab shows the level it was made for.
    void OnClickTabItem(SwitchTabItem* tab);
    // The progress help shows the tip; a tap on the tip hides it.
    void OnClickProgressHelpBtn();
    void OnClickTipBtn();
    void RefreshTabRed();
    void RefreshFreeGiftRed();
    void OnClickGetFreeAwardBtn();
    void OnClickGetVipScoreBtn();
    void OnClickBuyBtn();
    const std::vector<VIPPageSwitchTab*>& Tabs() const { return m_tabItemList; }
    const std::vector<VIPPrivilegeItem*>& PrivilegeLines() const { return m_privilegeItems; }
    const std::vector<RewardItem*>& GiftItems() const { return m_rewardItems; }
    uint32_t SelectedLevel() const { return m_curSelectTabLv; }

    Engine::Ref<Engine::Slider> m_sliderPro;
    Engine::Ref<Engine::Text> m_textPro, m_textVipTips, m_textVip, m_textVipPrivilege, m_textVipGift, m_textPirce,
        m_textDiscount, m_textBuy;
    Engine::Ref<Engine::Button> m_btnGetVipScore, m_btnProgressHelp, m_btnTip, m_btnGetFreeAward, m_btnBuy;
    Engine::Ref<Engine::Transform> m_tfEffect1, m_tfEffect2, m_tfRedNode, m_tfPrivilegeListContent, m_tfReward, m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemVIPPrivilege, m_itemSwitchTab, m_goRedBuy;
    Engine::Ref<Engine::Image> m_imgPriceIcon;

private:
    void RefreshFreeGift();
    void RefreshProgress();
    void RefreshBuyBtn();

    std::vector<VIPPageSwitchTab*> m_tabItemList;
    std::vector<VIPPrivilegeItem*> m_privilegeItems;
    std::vector<RewardItem*> m_rewardItems;
    uint32_t m_curSelectTabLv = 0;
    bool m_isInit = false;
    bool m_isGetFree = false;
    const net::CSVipLevelCfgEntry* m_nowLvCfg = nullptr;
    const net::CSVipLevelCfgEntry* m_nextLvCfg = nullptr;
    const net::CSVipLevelCfgEntry* m_selectLvCfg = nullptr;
    const net::CSVipGiftCfgEntry* m_selectGiftCfg = nullptr;
    std::shared_ptr<WukGame::UIEffectGo> m_effect01, m_effect02;
};

}  // namespace KyvGame
