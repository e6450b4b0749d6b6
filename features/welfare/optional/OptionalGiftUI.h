/*
 * Declares two windows and four kinds of list item built on a pack's configuration and its buy
 * state. Items keep plain pointers to the pack data and net records, so those must outlive the
 * item or be set again after an update. Data comes in through the Set methods, from the window to
 * its items. A pick in the choice window is sent to the server, and the chosen marks follow the
 * buy state that comes back.
 */
#pragma once

// The optional gift windows: the pack list (fixed reward, choice slots, price, buy count, buy button
// and the activity's countdown) and the choice window of one pack (its slots on top, the selected
// slot's candidates below; a pick sends the change request). Buying goes through the shop's
// real-money road with the pack id as goods id.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardItem;
class CSBuyDataEntry;
class CSCustomBagBootyEntry;
class CSItemBoxEntry;
}  // namespace net

namespace KyvGame {

class OptionalGiftData;
class RewardItemEx;

namespace OptionalGiftText {
inline constexpr int32_t kActClosed = 21041498;
inline constexpr int32_t kSoldOut = 21041499;
inline constexpr int32_t kChooseAll = 21041500;
inline constexpr int32_t kBuyCount = 21041501;
inline constexpr int32_t kConfirmDone = 21042561;
inline constexpr int32_t kConfirmNext = 21042562;
}  // namespace OptionalGiftText

class OptionalGiftExtraSelectItem : public UIEventItem<OptionalGiftExtraSelectItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetBoxId(OptionalGiftData* giftData, uint32_t itemBoxId);
    void SetData(const net::CSCustomBagBootyEntry* customBagBootyData);
    void OnClickAddBtn();
    // Adding and changing a choice both lead to the same choice window, so the two clicks share
    // one handler.
    void OnClickChangeBtn() { OnClickAddBtn(); }

    uint32_t ItemBoxId = 0;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnAdd, m_btnChange;

private:
    OptionalGiftData* m_giftData = nullptr;
    // Not owned, and null until SetData supplies an entry. A slot without a choice shows neither
    // the change button nor the reward icon.
    const net::CSCustomBagBootyEntry* m_customBagBootyData = nullptr;
    RewardItemEx* m_item = nullptr;
};

class OptionalGiftRewarItem : public UIEventItem<OptionalGiftRewarItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetGiftId(uint32_t giftId);
    // Refusals have an order: with the activity closed, even a sold-out pack answers that the
    // activity is closed, not that the limit is reached.
    void OnClickBuyConfirmBtn();
    const std::vector<OptionalGiftExtraSelectItem*>& Slots() const { return m_selectItemList; }

    Engine::Ref<Engine::Text> m_textGiftName, m_textCoinNum, m_textBuyCount;
    Engine::Ref<Engine::SceneObject> m_itemFixedReward, m_itemExtraSelect, m_imgGetFlag;
    Engine::Ref<Engine::Transform> m_tfExtraContent;
    Engine::Ref<Engine::Button> m_btnBuyConfirm;
    Engine::Ref<Engine::Image> m_imgCoin;

private:
    uint32_t m_giftId = 0;
    OptionalGiftData* m_giftData = nullptr;
    RewardItemEx* m_fixedItem = nullptr;
    // Choice slots only, in box order: a pack with boxes 70, 72 and 73, the first one fixed, gives
    // two entries, 72 and then 73.
    std::vector<OptionalGiftExtraSelectItem*> m_selectItemList;
};

class OptionalGiftUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateView();
    // An activity whose end time is 0 has no countdown, and the text stays empty.
    void SetActivityTime();
    void RefreshTime();
    void ClearTimer();
    const std::vector<OptionalGiftRewarItem*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_rectContent, m_tfRewardRowContent;
    Engine::Ref<Engine::Text> m_textActivityTime;
    Engine::Ref<Engine::SceneObject> m_scrollReward, m_itemRewarRow;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    // A pack that has only one of its two records still takes a row here, but hidden, so the size
    // can exceed the number of packs on screen.
    std::vector<OptionalGiftRewarItem*> m_itemList;
    uint32_t m_timer = 0;
    GameTimerHandle m_gameTimer;
};

class OptionalGiftSelectItem : public UIEventItem<OptionalGiftSelectItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(OptionalGiftData* giftData, uint32_t itemBoxId);
    void SetCustomBagBootyData(const net::CSCustomBagBootyEntry* customBagBootyData);
    void SetSelect(bool isSelect);
    const std::vector<uint32_t>& BootyIds() const { return m_bootyIDList; }

    OptionalGiftData* GiftData = nullptr;
    uint32_t ItemBoxId = 0;
    const net::CSItemBoxEntry* ItemBoxEntry = nullptr;
    int32_t ItemBoxType = 0;
    const net::CSCustomBagBootyEntry* CustomBagBootyData = nullptr;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgSelect;

private:
    std::vector<uint32_t> m_bootyIDList;
    RewardItemEx* m_item = nullptr;
};

class OptionalGiftCanSelectItem : public UIEventItem<OptionalGiftCanSelectItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(OptionalGiftData* giftData, const net::CSItemBoxEntry* itemBoxEntry, uint32_t bootyID);
    void SetIsSelect(const net::CSCustomBagBootyEntry* customBagBootyData);
    void OnClickCheckBtn();

    OptionalGiftData* GiftData = nullptr;
    const net::CSItemBoxEntry* ItemBoxEntry = nullptr;
    uint32_t BootyID = 0;
    // A candidate without an award keeps its row but shows no icon, so readers must allow for
    // null.
    const net::CSBootyAwardItem* BootyAwardItem = nullptr;
    bool IsSelect = false;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgSelectFlag;
    Engine::Ref<Engine::Button> m_btnCheck;

private:
    RewardItemEx* m_item = nullptr;
};

class OptionalGiftSelectUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // Opens on the first slot, even when the window was reached through another slot's button.
    void SetData(uint32_t giftId);
    void UpdateCanSelectItem(OptionalGiftSelectItem* item);
    // The request names pack, box, box type and candidate, for example 601, 60110, 1 and 60112.
    void OnClickCanSelectItem(OptionalGiftCanSelectItem* item);
    void UpdateSelectItemShow();
    void UpdateCanSelectItemState();
    // Keeps the selected slot when new buy state arrives, so a pick does not throw the player back
    // to the first slot.
    void OnUpdateOptionalGift();
    // While a slot is still empty this moves the selection to it; once every slot has a choice it
    // closes the window.
    void OnClickConfirmBtn();
    const std::vector<OptionalGiftSelectItem*>& Slots() const { return m_selectItemList; }
    const std::vector<OptionalGiftCanSelectItem*>& Candidates() const { return m_canBuyItems; }
    OptionalGiftSelectItem* Selected() const { return m_selectItem; }
    bool IsAllSelect() const { return m_isAllSelect; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfSelectReward, m_tfSelectContent;
    Engine::Ref<Engine::SceneObject> m_itemSelectNode, m_itemCanSelect;
    Engine::Ref<Engine::Button> m_btnClose, m_btnConfirm;
    Engine::Ref<Engine::Text> m_textConfirm;

private:
    uint32_t m_giftId = 0;
    OptionalGiftData* m_giftData = nullptr;
    const net::CSBuyDataEntry* m_buyDataEntry = nullptr;
    std::vector<OptionalGiftSelectItem*> m_selectItemList;
    std::vector<OptionalGiftCanSelectItem*> m_canBuyItems;
    OptionalGiftSelectItem* m_selectItem = nullptr;
    bool m_isAllSelect = true;
};

}  // namespace KyvGame
