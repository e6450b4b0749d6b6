/*
 * Shows a purchase in up to two prize areas and runs the caller's action on confirm.
 * ScriptGenerator looks up the nodes, BindMemberProperty wires the two buttons, and Init copies
 * the award data, keeps the action and fills the areas through InitPrizeArea. The nodes must be
 * found before Init, because the areas are built under m_tfContent. Confirm runs the action and
 * closes, while close drops the window without running it.
 */
#include "features/summon/uppool/CommonBuyDialogUI.h"

#include <algorithm>

#include "core/text/TextConfigMgr.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

void CommonBuyDialogPrizeAreaItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("title/m_textTitle");
    m_tfItemContent = FindChild("scrollview/Viewport/m_tfItemContent");
}

void CommonBuyDialogPrizeAreaItem::Init(int32_t titleTextId, const net::CSBootyAwardList* prizeList) {
    ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(titleTextId));
    if (prizeList == nullptr) return;
    // The count comes with the message, so it is bounded by the array: a count of 12 for an array
    // of 10 gives 10, and a negative count gives 0.
    const int32_t count = std::clamp<int32_t>(prizeList->AwardItemCnt, 0, static_cast<int32_t>(prizeList->AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_itemList, count, m_tfItemContent.get());
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(m_itemList.size()); ++k)
        if (m_itemList[static_cast<size_t>(k)]) m_itemList[static_cast<size_t>(k)]->InitItem(&prizeList->AwardItem[static_cast<size_t>(k)], true, true);
}

void CommonBuyDialogUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgBg/m_imgTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_imgBg/m_btnClose");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_imgBg/m_btnConfirm");
    m_textComfirm = FindChildComponent<Engine::Text>("m_imgBg/m_btnConfirm/m_textComfirm");
    m_tfContent = FindChild("m_imgBg/m_tfContent");
    m_itemPrizeArea = FindChild("m_imgBg/m_tfContent/m_itemPrizeArea");
    // This node is the source object InitPrizeArea passes for the areas, so it is hidden itself
    // and the areas are switched on one by one.
    WidgetUtil::SetActive(m_itemPrizeArea.get(), false);
}

void CommonBuyDialogUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void CommonBuyDialogUI::Init(const CommonAwardData& data, std::function<void()> buyAction) {
    // A fresh copy is made on each Init, so the window does not depend on how long the caller
    // keeps its data.
    m_commonAwardData = std::make_unique<CommonAwardData>();
    data.CanGainList.CopyTo(m_commonAwardData->CanGainList);
    data.AllPrizeList.CopyTo(m_commonAwardData->AllPrizeList);
    m_buyAction = std::move(buyAction);
    InitPrizeArea();
}

void CommonBuyDialogUI::InitPrizeArea() {
    AdjustIconNum<CommonBuyDialogPrizeAreaItem>(&m_prizeItemList, 2, m_tfContent.get(),
                                                m_itemPrizeArea ? m_itemPrizeArea->sceneObject() : nullptr);
    if (m_prizeItemList.size() < 2 || !m_commonAwardData) return;
    const bool hasGain = m_commonAwardData->CanGainList.AwardItemCnt > 0;
    if (m_prizeItemList[0]) {
        // With nothing gained at once the first area is hidden and left unfilled; the area with
        // the full list at index 1 stays on regardless.
        m_prizeItemList[0]->gameObject()->SetActive(hasGain);
        if (hasGain) m_prizeItemList[0]->Init(kTextCanGain, &m_commonAwardData->CanGainList);
    }
    if (m_prizeItemList[1]) {
        m_prizeItemList[1]->gameObject()->SetActive(true);
        m_prizeItemList[1]->Init(kTextAllPrize, &m_commonAwardData->AllPrizeList);
    }
}

void CommonBuyDialogUI::OnClickConfirmBtn() {
    // Taken first: the window closes whatever the action does.
    std::function<void()> action = std::move(m_buyAction);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. A second
    // confirm then finds no action and just closes.
    m_buyAction = nullptr;
    if (action) action();
    Close();
}

}  // namespace KyvGame
