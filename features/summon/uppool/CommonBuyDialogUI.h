/*
 * Declares the dialog, the widget for one titled block of rewards, and the pair of lists that
 * feeds them. The dialog owns its data copy and hands each area a pointer to one of the two lists;
 * the area then sets up one reward item for each entry.
 */
#pragma once

// A confirmation window for buying a bundle: what the purchase gives at once and everything it
// unlocks, and the caller's buy action on confirm.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ItemBooty.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class RewardItem;

// Both lists are copied by Init. The count of CanGainList also decides whether its area is shown.
struct CommonAwardData {
    net::CSBootyAwardList CanGainList;
    net::CSBootyAwardList AllPrizeList;
};

class CommonBuyDialogPrizeAreaItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(int32_t titleTextId, const net::CSBootyAwardList* prizeList);
    const std::vector<RewardItem*>& Items() const { return m_itemList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfItemContent;

private:
    // Handed by address to AdjustIconNum on each Init, so the same list is carried from one fill
    // to the next.
    std::vector<RewardItem*> m_itemList;
};

class CommonBuyDialogUI : public UIWindow {
public:
    static constexpr int32_t kTextCanGain = 21042705;
    static constexpr int32_t kTextAllPrize = 21042706;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Init(const CommonAwardData& data, std::function<void()> buyAction);
    void OnClickConfirmBtn();
    void OnClickCloseBtn() { Close(); }
    const std::vector<CommonBuyDialogPrizeAreaItem*>& Areas() const { return m_prizeItemList; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgTitle;
    Engine::Ref<Engine::Button> m_btnClose, m_btnConfirm;
    Engine::Ref<Engine::Text> m_textComfirm;
    Engine::Ref<Engine::Transform> m_tfContent, m_itemPrizeArea;

private:
    void InitPrizeArea();

    // The areas and their items are given pointers into this object, which is why it is a member
    // and not a local of Init.
    std::unique_ptr<CommonAwardData> m_commonAwardData;
    std::function<void()> m_buyAction;
    std::vector<CommonBuyDialogPrizeAreaItem*> m_prizeItemList;
};

}  // namespace KyvGame
