#pragma once

// The rate-up event's exclusive sale page: a column of gift tiers (free with an advert, real money or
// currency), each limited in purchases, sold-out tiers last, beside the featured hero and the diamonds.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/kit/WukText.h"

namespace net {
class CSLevelLimitGiftCfgEntry;
}

namespace ResDef {
class SaleGiftResConfig;
}

namespace KyvGame {

class CurrencyDisplayBlock;
class RewardItem;

class UpPoolSaleGiftUIItem : public UIWindowWidget {
public:
    static constexpr uint32_t CUR_TYPE = 34;
    static constexpr int32_t kAdType = 15;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const net::CSLevelLimitGiftCfgEntry& entry);
    void UpdateSaleGiftData();
    void UpdateData(uint32_t bought);
    void RefreshRes(uint32_t resId);
    void OnClickBuyBtn();
    void OnClickADBuyBtn();
    bool IsCanBuy() const { return m_isCanBuy; }

    Engine::Ref<WukGame::WukImage> m_dimgBg;
    Engine::Ref<Engine::Image> m_imgCurrency, m_imgADBuyIcon;
    Engine::Ref<Engine::Text> m_textName, m_textLeft, m_textCost, m_textDiscount, m_textADBuy;
    Engine::Ref<Engine::Transform> m_tfRewardRoot, m_tfOtherRewardRoot, m_rectCost;
    Engine::Ref<Engine::SceneObject> m_goCurrency, m_goDiscount, m_goSoldOut, m_goRedPoint;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnADBuy;

private:
    const net::CSLevelLimitGiftCfgEntry* m_cacheEntry = nullptr;
    std::vector<RewardItem*> m_rewardItems;
    std::vector<RewardItem*> m_otherRewardItemList;
    bool m_isCanBuy = false;
    uint32_t m_goodType = 0;
};

class UpPoolSaleGiftUI : public ChildPageBase {
public:
    static constexpr int32_t kTextRule = 20720003;
    static constexpr int32_t kShowDiamondMask = 16;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitGiftItem();
    void RefreshAllData();
    void OnClickRuleBtn();
    void OnClickGoSommonBtn();
    // The sale's date range on the time text; the page shows its countdown there instead.
    void SetActivityTime();
    const std::vector<UpPoolSaleGiftUIItem*>& Cards() const { return m_superGiftUIItem; }
    // The tiers in card order: sold out last, then by tier (a sorted copy of the welfare list).
    const std::vector<const net::CSLevelLimitGiftCfgEntry*>& Order() const { return m_order; }
    const ResDef::SaleGiftResConfig* ResConfig() const { return m_resConfig; }

    Engine::Ref<WukGame::WukImage> m_dimgBigBg, m_dimgHero, m_dimgTitleLabel;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgProfession;
    Engine::Ref<Engine::Transform> m_rectContainer, m_rectCurrency, m_tfRewardContent;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::Button> m_btnRule, m_btnGoSommon;
    Engine::Ref<Engine::Image> m_imgBtnGoSommon;
    Engine::Ref<Engine::Text> m_textActiveTime, m_textName;
    Engine::Ref<Engine::SceneObject> m_itemGiftTemp;

private:
    void SortList();

    std::vector<UpPoolSaleGiftUIItem*> m_superGiftUIItem;
    std::vector<const net::CSLevelLimitGiftCfgEntry*> m_order;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    const ResDef::SaleGiftResConfig* m_resConfig = nullptr;
    UpPoolCountdown m_countdown;
};

}  // namespace KyvGame
