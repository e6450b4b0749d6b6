#pragma once

// Gift bags: the reward cell of one bag line, the compact gold-offer picture, and the carousel group
// that shows real-money gift bags one to a page with page toggles, swipe paging and the countdown to
// the daily refresh. A page bought with a click runs the real-money road.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopGroups.h"
#include "ui/framework/EventTriggerBinding.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardItem;
}

namespace ResDef {
class ShopGoldConfig;
}

namespace KyvGame {

class GiftBagData;
class RewardItem;

// One reward of a gift bag: gold and diamonds as a currency icon, anything else as a reward icon
// without its own number; the count reads "x{n}" beside it.
class ShopGiftBagUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateUI(const net::CSBootyAwardItem& data);

    Engine::Ref<Engine::Transform> m_tfCurrencyRoot, m_tfRewardRoot;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textNum;
    RewardItem* m_rewardItem = nullptr;
};

// A gold offer in small: what it gives with its currency icon, and the offer's icon.
class ConfirmUIGoldItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateUI(const ResDef::ShopGoldConfig& data);

    Engine::Ref<Engine::Transform> m_rectNum;
    Engine::Ref<Engine::Image> m_imgMiniIcon, m_imgIcon;
    Engine::Ref<Engine::Text> m_textNum;
};

// One page of the carousel: the bag's rewards with plus signs between them, its value badge and price.
class ShopGroupGiftBagUIItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextRealMoney = 20010016;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void UpdateUI(const GiftBagData& data);
    void OnClickBuy();
    const GiftBagData* Data() const { return m_dataCache.get(); }
    const std::vector<ShopGiftBagUIItem*>& Cells() const { return m_items; }
    const std::vector<Engine::SceneObject*>& Separators() const { return m_splitItems; }

    Engine::Ref<Engine::SceneObject> m_itemAdd;
    Engine::Ref<Engine::Image> m_imgBkg;
    Engine::Ref<Engine::Transform> m_rectGreatRoot, m_rectItemLayout, m_rectBuyLayout;
    Engine::Ref<Engine::Text> m_textGreatVal, m_textTitle, m_textDesc, m_textBuyDesc, m_textPrice;
    // The page's own button.
    Engine::Ref<Engine::Button> m_btnBuy;
    const std::array<std::string, 3> m_bgs{"sh_bk_01", "sh_bk_02", "sh_bk_03"};

private:
    std::vector<ShopGiftBagUIItem*> m_items;
    std::vector<Engine::SceneObject*> m_splitItems;
    std::unique_ptr<GiftBagData> m_dataCache;
};

// The carousel of gift bags.
class ShopGroupGiftBagUI : public ShopGroupCommonUI {
public:
    static constexpr int32_t kTextTimeLabel = 20220008;
    static constexpr float kSnapSpeed = 3;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTimer() override;

    void UpdateUI(const std::vector<const GiftBagData*>& list);
    float GetNormalizedPosition(int page) const { return m_attrNormalizedRate * static_cast<float>(page); }
    Engine::Toggle* GetToggleByIndex(int page) const;
    void ToggleChange(int page, bool on);
    void AttrPageMoveTo(int page);
    void OnBeginDrag();
    void OnEndDrag();

    int ShownPage() const { return m_showAttrIndex; }
    int Count() const { return m_count; }
    bool Snapping() const { return m_bForceMove; }
    float PageRate() const { return m_attrNormalizedRate; }
    float SnapTarget() const { return m_nowNormalizePos; }
    const std::vector<ShopGroupGiftBagUIItem*>& Pages() const { return m_items; }

    // The carousel's own horizontal scroll view under the top node (the base's is the goods grid's).
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfContent, m_tfToggleParent;
    Engine::Ref<Engine::Toggle> m_toggleOne, m_toggleTwo, m_toggleThree;
    DateFormatParam m_dataFormatParam;

private:
    ShopGroupGiftBagUIItem* m_item = nullptr;
    std::vector<ShopGroupGiftBagUIItem*> m_items;
    int m_count = 0;
    bool m_bForceMove = false;
    float m_startMoveTime = 0;
    float m_oldNormalizePos = 0;
    float m_nowNormalizePos = 0;
    float m_attrNormalizedRate = 0.5f;
    int m_showAttrIndex = 0;
    Engine::Vector3 m_startDragPos{0, 0, 0};
    float m_moveDistance = 50;
    EventTriggerBinding m_dragTrigger;
};

}  // namespace KyvGame
