#pragma once

// The target-gift popup: one granted offer a page (rewards, discount, description, price, time left)
// with its purchase; paged by hand from the main screen, or walked through the queue of newly granted
// gifts when the popup queue opens it.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardItem;
class CSTargetGiftEntry;
}  // namespace net

namespace KyvGame {

class RewardItemEx;

class PointItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(int index) { m_index = index; }
    void SetSelect(int index);
    int Index() const { return m_index; }

    Engine::Ref<Engine::SceneObject> m_goSelect, m_goNoSelect;

private:
    int m_index = 1;
};

// One reward slot, also used by the shop's target-gift group.
class TargetGiftUIAwardItem : public UIEventItem<TargetGiftUIAwardItem> {
public:
    TargetGiftUIAwardItem();
    ~TargetGiftUIAwardItem() override;
    void BindMemberProperty() override;
    void UpdateAward(const net::CSBootyAwardItem& award, bool showBoxEffect);
    void OnClickItemBtn();

private:
    std::unique_ptr<net::CSBootyAwardItem> m_bootyAwardItem;
    RewardItemEx* m_awardItem = nullptr;
};

class TargetGiftUI : public UIWindow {
public:
    static constexpr int32_t kTextEnded = 20310002;
    static constexpr int32_t kTextLeft = 20310008;
    static constexpr int32_t kTextBought = 20410004;
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr uint32_t kSoundFirstCharge = 294;
    static constexpr uint32_t kEffectRedPoint = 4;
    static constexpr uint32_t kEffectBg1 = 268;
    static constexpr uint32_t kEffectBg2 = 269;
    static constexpr uint32_t kEffectBtn = 267;
    static constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

    ModalType GetModalType() const override { return ModalType::NormalType; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(uint32_t giftID, bool isAuto);
    void Refresh(uint32_t giftID);
    void TryClose();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnClickBuyBtn();
    void UpdateShopData();
    void UpdateLeftTime();

    uint32_t GiftID() const { return m_giftID; }
    int CurIndex() const { return m_curIndex; }
    const std::vector<uint32_t>& GiftIds() const { return m_targetGiftIdList; }
    const std::vector<PointItem*>& Points() const { return m_pointItemList; }
    const std::vector<TargetGiftUIAwardItem*>& Awards() const { return m_awardItemList; }
    int64_t RecoverTime() const { return m_recoverTime; }

    Engine::Ref<Engine::Button> m_btnEmptyClose, m_btnClose, m_btnBuy, m_btnLeft, m_btnRight;
    Engine::Ref<Engine::Transform> m_tfEffectNode1, m_tfEffectNode2, m_tfEffectbtnBuy, m_tfAwardNode, m_tfPointContent;
    Engine::Ref<Engine::Text> m_textDiscountTwo, m_textPrice, m_textLeftTime, m_textDesc;
    Engine::Ref<Engine::Image> m_imgCurrencyType, m_imgsmallbg;
    Engine::Ref<Engine::SceneObject> m_itemAward, m_goLeftPoint, m_goRightPoint, m_itemPoint;

private:
    void InitEffect();

    UIEffectPtr m_effBtnLeftRedPoint, m_effBtnRightRedPoint;
    UIEffectPtr m_effGo1, m_effGo2, m_btnEffGo;
    // The gift shown, looked up afresh: a new notification replaces the welfare module's records.
    const net::CSTargetGiftEntry* CurEntry() const;
    void SetCurIndex(uint32_t giftID);
    void RefreshPoint();
    void RefreshPointActive();
    void CheckLeftRedPoint();
    void CheckRightRedPoint();
    bool Viewed(uint32_t giftID) const;
    void StartTimer();
    void UpdateLeftTimeShow();
    void StopTimer();
    void ShowPaging(bool show);
    void Page(int index);

    bool m_isAuto = false;
    std::vector<uint32_t> m_targetGiftIdList;
    int m_curIndex = 0;
    uint32_t m_giftID = 0;
    int64_t m_recoverTime = 0;
    GameTimerHandle m_gameTimer;
    std::vector<TargetGiftUIAwardItem*> m_awardItemList;
    std::vector<PointItem*> m_pointItemList;
};

// Opens the target-gift popup; the welfare controller calls it on the event that names it.
class TargetGiftUIController {
public:
    static void ShowTargetGiftUI(uint32_t giftID, bool isAuto);
};

}  // namespace KyvGame
