#pragma once

// The shop window's daily featured page: the server's daily goods in one group, and the refresh
// area below it (free, paid, by advert, or buy everything).

#include <cstdint>
#include <map>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopGroups.h"
#include "ui/framework/SwitchPageMgr.h"

namespace KyvGame {

class ShopMainSaleSubPage : public ChildPageBase {
public:
    static constexpr int32_t kGateDailyShop = 340;
    static constexpr int32_t kAdRefresh = 16;                // AD_TYPE_REFRESH_JINGXUAN_SHOP
    static constexpr int32_t kPrivilegeRefreshCnt = 7;       // PRIVILEGE_SHOP_REFRESH_CNT
    static constexpr int32_t kPrivilegeOneKeyBuy = 26;       // PRIVILEGE_ONE_KEY_SHOP_BUY
    static constexpr int32_t kTextAdCooling = 21042920;
    static constexpr int32_t kTextFreeCooling = 21042919;
    static constexpr int32_t kTextNoAdLeft = 21042696;
    static constexpr int32_t kGroupDaily = 1;               // ShopSpecialGroupType.TYPE_DALIY_ITEM

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshPage();
    void RefreshCostBtn();
    void OnTimer();
    void OnClickCostBtn();
    void OnClickADBtn();
    void OnClickOneKeyBuyBtn();

    ShopGroupDaliyUI* Group() const;
    int ShowGroupCnt() const { return m_showGroupCnt; }
    bool IsHaveAd() const { return m_isHaveAd; }
    bool CostGrey() const { return m_costGrey; }

    Engine::Ref<Engine::Transform> m_rectGroupRoot;
    Engine::Ref<Engine::SceneObject> m_goEmpty, m_goBtnNode, m_goFreeCD, m_goFree, m_goCost, m_goRefreshText, m_goBan;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Button> m_btnAD, m_btnCost, m_btnOneKeyBuy;
    Engine::Ref<Engine::Image> m_imgADBuyIcon, m_imgCostType;
    Engine::Ref<Engine::Text> m_textADBuy, m_textTipText, m_textFreeCD, m_textPrice;
    Engine::Ref<Engine::Transform> m_goFreeCDRect, m_rectCost;

private:
    // Paid refreshes left today, with the refresh privilege.
    static int64_t PaidLeft(const net::CSShopRefreshItemNumNotify& r);
    static int64_t FreeLeft(const net::CSShopRefreshItemNumNotify& r);
    // Seconds until the next free (or advert) refresh, below zero once it is due.
    int64_t CoolingLeft(const net::CSShopRefreshItemNumNotify& r) const;
    void ShowCountdown(int64_t left);
    void RefreshDaliyItem();
    void RefreshADBtn(int32_t adLeft);
    void RefreshSort();
    void CheckHasGroup();
    void MakeDataDirty();

    // The type's group list, an empty one added on first request.
    std::vector<ShopGroupItemBase*>& GetGroupListSafely(int32_t type) { return m_dicAllGroup[type]; }
    std::map<int32_t, std::vector<ShopGroupItemBase*>> m_dicAllGroup;
    int m_showGroupCnt = 0;
    bool m_isHaveAd = false;
    bool m_isFreeAdInCd = false;
    bool m_costGrey = false;
    DateFormatParam m_dataFormatParam;
    ScopedGameTimer m_gameTimer;
    ScopedGameTimer m_onceGameTimer;
};

}  // namespace KyvGame
