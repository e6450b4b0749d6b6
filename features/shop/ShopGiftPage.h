#pragma once

// The shop's gift page and its two groups that are not grids: the month-card banner and the target
// gift, one at a time with arrows through the gifts of its type. No window binds the gift page.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopHooks.h"
#include "ui/framework/SwitchPageMgr.h"

namespace net {
class CSTargetGiftEntry;
}

namespace WukGame {
class UIEffectWidget;
}

namespace KyvGame {

class GiftBagData;

enum class ShopGroupTargetGiftType : int32_t { Separate = 0, Assemble = 1 };

class ShopGroupTargetGiftUI : public ShopGroupItemBase {
public:
    static constexpr uint32_t kArrowEffect = 135;
    static constexpr int32_t kTextTimeUp = 20310002;
    static constexpr int32_t kTextTimeLeft = 20310008;
    static constexpr int32_t kTextNoGift = 20410004;
    static constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void InitByType(uint32_t type);
    void RefreshByType(uint32_t type);
    void InitByGiftID(uint32_t giftID);
    void RefreshByGiftID(uint32_t giftID);
    void SetScroll(Engine::ScrollRect* scroll);
    void Disable();
    // Reach time, then goods id; a missing entry first.
    static bool ShopGroupTargetGiftComparsion(const net::CSTargetGiftEntry* a, const net::CSTargetGiftEntry* b);

    void OnClickLeft();
    void OnClickRight();
    void OnClickBuyBtn();
    void Tick();

    ShopGroupTargetGiftType Mode() const { return m_shopGroupTargetGiftType; }
    // Looked up by id each time: the welfare data replaces its gifts on every notification.
    const net::CSTargetGiftEntry* CurEntry() const;
    int CurIndex() const { return m_curIndex; }
    int64_t RecoverTime() const { return m_recoverTime; }
    bool TimerRunning() const { return !m_gameTimer.IsNull(); }
    const UIEffectPtr& LeftArrowEffect() const { return m_leftEffect; }
    const UIEffectPtr& RightArrowEffect() const { return m_rightEffect; }
    const std::vector<std::unique_ptr<ITargetGiftAwardCell>>& AwardItems() const { return m_awardItemList; }

    Engine::Ref<Engine::Image> m_imgBG, m_imgRole, m_imgTitle, m_imgCurrencyType;
    Engine::Ref<Engine::Transform> m_tfStyleTitleTextParent, m_rectScrollView, m_tfContent, m_tfLeftEff, m_tfRightEff;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgHasBuy;
    Engine::Ref<Engine::Text> m_textDiscount, m_textPrice, m_textTime;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnLeft, m_btnRight;

private:
    void TryGetLastestValidTargetGiftByType();
    void FetchList();
    void RefreshContent();
    void RefreshArrows();
    void StartTimer();
    void StopTimer();
    void ShowTime();
    bool Valid(uint32_t giftId) const;
    void Select(int index);

    ShopGroupTargetGiftType m_shopGroupTargetGiftType = ShopGroupTargetGiftType::Separate;
    uint32_t m_giftType = 0;
    // Gift ids, sorted.
    std::vector<uint32_t> m_giftList;
    int m_curIndex = -1;
    uint32_t m_curGiftId = 0;
    const GiftBagData* m_curGiftBagData = nullptr;
    int64_t m_recoverTime = kNoLimit;
    ScopedGameTimer m_gameTimer;
    // The target-gift feature's own reward cells, made through ShopHooks::MakeTargetGiftAwardCell.
    std::vector<std::unique_ptr<ITargetGiftAwardCell>> m_awardItemList;
    WukGame::UIEffectWidget* m_btnLEffWidget = nullptr;
    WukGame::UIEffectWidget* m_btnREffWidget = nullptr;
    UIEffectPtr m_leftEffect, m_rightEffect;
};

// The month-card banner: its price, and a click that asks the month-card feature for its buy window.
class ShopGroupTxzUI : public ShopGroupItemBase {
public:
    static constexpr int32_t kGateYueKa = 303;
    static constexpr int32_t kTextPerMonth = 20270002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateUI();
    void OnClick();

    Engine::Ref<Engine::Button> m_btnSelf, m_btnBuy;
    Engine::Ref<Engine::Text> m_textPrice;
};

class ShopGiftSubPage : public ChildPageBase {
public:
    static constexpr int32_t kGroupTxz = 1;         // ShopGiftGroupType.TYPE_TXZ
    static constexpr int32_t kGroupGiftBag = 2;     // TYPE_GIFT_BAG
    static constexpr int32_t kGroupTargetGift = 3;  // TYPE_TARGET_GIFT

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshPage();
    void RefreshTXZ();
    void RefreshTargetGift();
    bool HasTXZ() const { return m_hasTXZ; }
    int CurTargetGiftTotalCount() const { return m_curTargetGiftTotalCount; }
    const std::vector<ShopGroupItemBase*>& Groups(int32_t type) { return GetGroupListSafely(type); }

    Engine::Ref<Engine::Transform> m_rectGroupRoot;
    Engine::Ref<Engine::SceneObject> m_goEmpty;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;

private:
    void RefreshSort();
    void CheckHasGroup();

    // The type's group list, an empty one added on first request.
    std::vector<ShopGroupItemBase*>& GetGroupListSafely(int32_t type) { return m_dicAllGroup[type]; }
    std::map<int32_t, std::vector<ShopGroupItemBase*>> m_dicAllGroup;
    bool m_isTargetGiftDirty = true;
    int m_curTargetGiftTotalCount = 0;
    bool m_hasTXZ = false;
};

}  // namespace KyvGame
