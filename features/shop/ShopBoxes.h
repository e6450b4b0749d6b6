#pragma once

// Boxes: reward pools the player opens for a cost, for free once per refresh interval, or for an
// advert. The server keeps each pool's state; the draw-card data holds it and the shop reads it
// through its hooks. Three box tiles make the gift-box group; a tile opens the box window, which shows
// the cost or the free state with the free-refresh countdown; the card detail window lists the heroes
// of a box's reward table, greying those the player does not own.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopGroups.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSChouKaBootyPoolEntry;
}

namespace ResDef {
class BootyConfig;
class BootyPoolConfig;
class BuyBoxConfig;
}  // namespace ResDef

namespace KyvGame {

class RewardItem;

namespace ShopBoxText {
inline constexpr int32_t kFreeCountdown = 20220019;
}

inline constexpr int32_t kAdTypeNone = 0;

// What a box costs to open, from its first draw entry and the player's count of the paying item.
struct BoxCost {
    bool valid = false;       // the box has a draw entry to price it
    bool byItem = false;      // the item pays (else the currency)
    float itemNeed = 0;       // Discount x Cnt of the item
    int32_t itemHeld = 0;
    int32_t currencyNeed = 0; // Discount x CostCurrentyCnt, truncated
};
BoxCost BoxCostOf(const ResDef::BootyPoolConfig& cfg, int32_t itemHeld);

// One box tile.
class ShopGiftBoxUIItem : public UIEventItem<ShopGiftBoxUIItem> {
public:
    static constexpr int32_t kRedPointEffect = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void UpdateUI(const ResDef::BootyPoolConfig& cfg);
    void SetIdx(int index);
    void RefreshAD();
    void OnClickADBuy();
    void OnClickTile();
    // The tile countdown's steps; nothing starts it.
    void UpdateBossTime();
    void SetBossTimeText();
    void StopBossTimer();
    void SetTime() {}

    const ResDef::BootyPoolConfig* Config() const { return m_cfgCache; }
    int BoxIdx() const { return m_boxIdx; }
    int32_t AdType() const { return m_adType; }

    Engine::Ref<Engine::Text> m_textName, m_textTime, m_textTips, m_textPrice;
    Engine::Ref<Engine::Image> m_imgIcon, m_imgADBuyIcon, m_imgCostType;
    Engine::Ref<Engine::SceneObject> m_goTime, m_imgTips, m_goGet, m_goFree, m_goCostTypeParent;
    Engine::Ref<Engine::Button> m_btnADBuy, m_btnBuy;
    Engine::Ref<Engine::Transform> m_rectPriceLayout, m_tfRedPoint;

private:
    const ResDef::BootyPoolConfig* m_cfgCache = nullptr;
    int m_boxIdx = -1;
    int32_t m_adType = kAdTypeNone;
    UIEffectPtr m_goRedPoint;
    GameTimerHandle m_Timer;
    int64_t m_leftTime = 0;
};

// The three tiles of the group's template.
class ShopGroupGiftBoxUIItem : public UIWindowWidget {
public:
    static constexpr int kTileCount = 3;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Null changes nothing; tiles past the list keep what they showed.
    void UpdateUI(const std::vector<const ResDef::BootyPoolConfig*>* list);
    const std::vector<ShopGiftBoxUIItem*>& Tiles() const { return m_itemList; }

    Engine::Ref<Engine::SceneObject> m_itemGiftBox, m_itemGiftBox1, m_itemGiftBox2;

private:
    std::vector<ShopGiftBoxUIItem*> m_itemList;
};

// The gift-box group of a shop page.
class ShopGroupGiftBoxUI : public ShopGroupCommonUI {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void UpdateUI(const std::vector<const ResDef::BootyPoolConfig*>& list);
    ShopGroupGiftBoxUIItem* Item() const { return m_item; }

    Engine::Ref<Engine::Slider> m_sliderExp;
    Engine::Ref<Engine::Text> m_textExp, m_textLv;
    Engine::Ref<Engine::Button> m_btnTips;
    DateFormatParam m_dataFormatParam;

private:
    ShopGroupGiftBoxUIItem* m_item = nullptr;
};

// The box window: the box, its cost or free mark, the countdown to the next free open, and the advert
// alternative. Opening only checks that the player can pay and closes the window.
class ShopBoxUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Init(const ResDef::BootyPoolConfig& cfg, int boxIdx, int32_t adType);
    void RefreshBtn();
    void SetTime();
    void OnClickOpen();
    void OnClickAD() {}
    void OnServerDataChange();

    const net::CSChouKaBootyPoolEntry* ServerData() const { return m_srvData.get(); }
    int64_t LeftTime() const { return m_leftTime; }
    bool CountingDown() const { return !GameTimer::IsNull(m_Timer); }
    int BoxIdx() const { return m_boxIdx; }

    Engine::Ref<Engine::Image> m_imgBox, m_imgCost;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::Transform> m_rectContent, m_rectOpen;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goFree, m_goPassAdTips, m_goTime;
    Engine::Ref<Engine::Text> m_textTitle, m_textCost, m_textAdTip, m_textTime;
    Engine::Ref<Engine::Button> m_btnClose, m_btnOpen, m_btnAD;

private:
    void LoadServerData();
    void DrawTime();
    void StopTimer();

    const ResDef::BootyPoolConfig* m_cfgCache = nullptr;
    std::unique_ptr<net::CSChouKaBootyPoolEntry> m_srvData;
    GameTimerHandle m_Timer;
    int64_t m_leftTime = 0;
    int m_boxIdx = -1;
    int32_t m_adType = kAdTypeNone;
};

// The heroes of a box's card.
class ShopBoxCardDetailUI : public UIWindow {
public:
    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Init(const ResDef::BuyBoxConfig* box, const ResDef::BootyConfig* card);
    const std::vector<RewardItem*>& Cells() const { return m_rewardItemList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose, m_btnConfirm;
    Engine::Ref<Engine::Image> m_imgCardIcon;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::Transform> m_tfRewardRoot;
    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    std::vector<RewardItem*> m_rewardItemList;
};

}  // namespace KyvGame
