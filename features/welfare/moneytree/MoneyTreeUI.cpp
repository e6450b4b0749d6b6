/*
 * Shows the current tier and lets the player buy its goods once it is full. Both welfare events
 * lead to RefreshUI, which takes its own copy of the tier, sets the texts and the buy state, and
 * either shows the progress at once or starts the count-up that OnUpdate carries on. An addition
 * is used up when it is shown, so a later refresh does not replay it.
 */
#include "features/welfare/moneytree/MoneyTreeUI.h"

#include <algorithm>
#include <string>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/Shop.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/CommonWidgetHooks.h"

namespace KyvGame {

namespace {

MoneyTreeData& Tree() { return WelfareDataMgr::Instance().MoneyTreeData; }

}  // namespace

void MoneyTreeUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_textValue = FindChildComponent<Engine::Text>("m_rectContent/m_textValue");
    // The cast gives null when the node is missing or of another kind; SetProgress then leaves the
    // bar alone.
    m_rectFill = dynamic_cast<Engine::RectTransform*>(FindChild("m_rectContent/Slider/m_rectFill"));
    m_textCurValue = FindChildComponent<Engine::Text>("m_rectContent/m_textCurValue");
    m_textMin = FindChildComponent<Engine::Text>("m_rectContent/m_textMin");
    m_textMax = FindChildComponent<Engine::Text>("m_rectContent/m_textMax");
    m_btnBuy = FindChildComponent<Engine::Button>("m_rectContent/m_btnBuy");
    m_textPrice = FindChildComponent<Engine::Text>("m_rectContent/m_btnBuy/m_textPrice");
    m_btnTip = FindChildComponent<Engine::Button>("m_rectContent/m_btnTip");
}

void MoneyTreeUI::BindMemberProperty() {
    // The full width has to be known before the first RefreshUI, since SetProgress moves the bar
    // by shares of it.
    if (m_rectFill) m_sliderImgWidth = m_rectFill->sizeDelta().x;
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnTip)
        m_btnTip->onClick.AddListener([] {
            if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommRuleUITakeTitle("", TextConfigMgr::Instance().GetText(MoneyTreeText::kRule));
        });
}

void MoneyTreeUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateMoneyTreeUI(), this, &MoneyTreeUI::RefreshUI);
    AddUIEvent(IWelfareUI_Event::UpdateMoneyTreeDiamondNum(), this, &MoneyTreeUI::RefreshUI);
}

void MoneyTreeUI::OnCreate() {
    // Stamping the tier and time makes NeedShowRedDot answer false for the rest of the local day
    // at this tier. A tier that is not full leaves the record untouched.
    if (Tree().NeedShowRedDot()) {
        MoneyTreeSaveData& save = ClientSaveData::Instance().GetSaveData<MoneyTreeSaveData>();
        save.LastDangWei = static_cast<int32_t>(Tree().CurDangWei());
        save.LastSaveTime = static_cast<int32_t>(TimeUtil::GetServerSeconds());
        save.Save();
    }
    CommonWidgetHooks::PlayUISound(kSoundFirstCharge);
    RefreshUI();
}

void MoneyTreeUI::OnDestroy() {
    // The stamp from OnCreate may have settled the red dot, so its holders are told to look again.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateMoneyTreeRedDot();
}

void MoneyTreeUI::ShowValue(uint32_t value) {
    ShopUi::SetText(m_textCurValue.get(), std::to_string(value));
    SetProgress(static_cast<float>(value));
}

void MoneyTreeUI::RefreshUI() {
    if (Tree().IsBuy() && Tree().IsMax()) return Close();
    if (Tree().IsNewDangWei()) {
        // Taken down before closing, or the next opening would close at once for the same tier.
        Tree().SetIsNewDangWei(false);
        return Close();
    }
    const net::CSMoneyTreeConfigEntry* cfg = Tree().GetCurMoneyTreeCfg();
    if (cfg == nullptr) {
        // Without a tier the count-up in OnUpdate pauses and a buy click sends nothing.
        m_moneyTreeCfg.reset();
        return;
    }
    m_moneyTreeCfg = std::make_unique<net::CSMoneyTreeConfigEntry>();
    cfg->CopyTo(*m_moneyTreeCfg);
    m_differenceVal = m_moneyTreeCfg->EndProgress - m_moneyTreeCfg->BeginProgree;
    m_targetVal = Tree().CurProgress();
    // An addition not yet shown starts the count-up. With progress 3500 and 1500 added, the window
    // shows 2000, waits 0.4 seconds and then counts to 3500.
    if (Tree().AddNum() != 0) {
        m_oldVal = Tree().GetOldProgress();
        ShowValue(m_oldVal);
        m_curTime = 0;
        m_delayTime = 0.4f;
        m_playProgressAnim = true;
        Tree().ResetAddNum();
    } else {
        ShowValue(Tree().CurProgress());
    }
    ShopUi::SetText(m_textMax.get(), std::to_string(m_moneyTreeCfg->EndProgress));
    ShopUi::SetText(m_textMin.get(), std::to_string(m_moneyTreeCfg->BeginProgree));
    m_goodsInfoEntry = ShopDataMgr::Instance().GetGoodInfo(m_moneyTreeCfg->GoodsID);
    if (m_goodsInfoEntry != nullptr) {
        ShopUi::SetText(m_textPrice.get(), ShopUi::MoneyPriceText(m_goodsInfoEntry->Price, m_goodsInfoEntry->ShowPrice1, m_goodsInfoEntry->ShowPrice2));
        ShopUi::SetText(m_textValue.get(), StringFormat::Format("{0}%", m_goodsInfoEntry->DiscountRate));
    } else {
        ShopUi::SetText(m_textPrice.get(), "");
    }
    // Kept for the click, so every push that changes the progress or the purchase has to come
    // through here again.
    m_canBuy = Tree().CurProgress() >= m_moneyTreeCfg->EndProgress && !Tree().IsBuy();
}

// A tier without range shows full; a value below the tier's start shows empty.
void MoneyTreeUI::SetProgress(float value) {
    if (m_rectFill == nullptr || m_moneyTreeCfg == nullptr) return;
    float share = 1.0f;
    if (m_differenceVal != 0)
        share = std::clamp((value - static_cast<float>(m_moneyTreeCfg->BeginProgree)) / static_cast<float>(m_differenceVal), 0.0f, 1.0f);
    // The bar is slid, not resized: a full share puts it at 0 and an empty one a whole width to
    // the left. The value 2000 in a tier of 1000 to 3000 gives a share of 0.5 and an offset of
    // minus half the width.
    m_rectFill->SetAnchoredPosition({(share - 1.0f) * m_sliderImgWidth, 0});
}

void MoneyTreeUI::OnUpdate() {
    if (!m_playProgressAnim || m_moneyTreeCfg == nullptr) return;
    const float dt = GameTime::deltaTime;
    // The frame that uses up the delay does not count yet; counting begins with the next one.
    if (m_delayTime > 0) {
        m_delayTime -= dt;
        return;
    }
    m_curTime += dt;
    // The difference is taken in signed 64 bits, so a target below the old value cannot wrap
    // around. From 2000 to 3500, 0.1 of the 0.3 seconds gives 0.1 * 1500 / 0.3 + 2000 = 2500.
    const float shown = m_curTime * static_cast<float>(static_cast<int64_t>(m_targetVal) - m_oldVal) / m_totalAnim + static_cast<float>(m_oldVal);
    uint32_t value = shown <= 0 ? 0 : static_cast<uint32_t>(shown);
    // A long frame may overshoot, so the value is pinned to the target and the count ends exactly
    // there.
    if (value >= m_targetVal) {
        value = m_targetVal;
        m_playProgressAnim = false;
    }
    ShowValue(value);
}

void MoneyTreeUI::OnClickBuyBtn() {
    if (!m_canBuy) return ShopUi::ShowTipText(Tree().IsBuy() ? MoneyTreeText::kBought : MoneyTreeText::kNotFull);
    // RefreshUI returns early without a tier and leaves m_canBuy as it was, so the tier and goods
    // are checked here again.
    if (m_moneyTreeCfg != nullptr && m_goodsInfoEntry != nullptr) ShopNetMgr::Instance().ChargeCheckReq(m_moneyTreeCfg->GoodsID);
}

}  // namespace KyvGame
