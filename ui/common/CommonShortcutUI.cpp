/*
 * Runs the small shortcut window that buys or uses an item without leaving the current screen. The
 * window is a frame with a theme and one child page, chosen by the Init variant: buying a prop,
 * using a prop, or using a stack of items. The pages keep a count within limits; typed text and
 * stepper presses both pass through RefreshInputCnt, which also redraws the field and the greying.
 * Buying and using end in a request through ItemShopNet or in the caller's callback. A share sends
 * its request first, and the WeChatShare event later adds the prop and closes the window.
 */
#include "ui/common/CommonShortcutUI.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/ui/Layout.h"
#include "session/player/ItemHelper.h"
#include "session/player/ItemShopNet.h"
#include "session/wechat/WXShare.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "protocol/schema/WeChat.h"

namespace KyvGame {

using ItemWidgetUtil::CurPlayer;
using ItemWidgetUtil::SetText;

namespace {

// Passed to the reward icon by ItemQuickUsePage as the type of the shown item.
constexpr int32_t kBootyItemTypeBox = 6;

void ShowTip(int32_t textId) { CoreHooks::ShowTip(CommonWidgetHooks::Text(textId)); }

void SetGray(Engine::SceneObject* go, bool gray) {
    if (go) WukGame::UISpriteHelper::SetGray(go, gray);
}

// Null when the hook is not set or has no row, so callers must check the result before reading it.
const ResDef::GoodsConfig* Goods(uint32_t itemId) {
    return CommonUiHooks::goodsConfig ? CommonUiHooks::goodsConfig(itemId) : nullptr;
}

// The share button of the prop pages: shown while the share activity can grant a prop.
void RefreshShareButton(Engine::Button* button, Engine::Text* text, uint32_t shareId) {
    const WXShareDataMgr& share = WXShareDataMgr::Instance();
    // The button follows the activity alone: a closed activity hides it and leaves the old text
    // untouched.
    const bool shown = share.CheckActivtyOpen(shareId);
    WidgetUtil::SetActive(button, shown);
    if (!shown) return;
    const net::CSWeChatShareConfigEntry* cfg = share.GetCSWeChatShareConfigEntry(shareId);
    if (cfg == nullptr) return;
    const net::CSWeChatShareEntry* used = share.GetCSWeChatShareEntry(shareId);
    // Shows the shares used and the limit. With no record for this share yet the used count is 0,
    // so a limit of 3 is passed as 0 and 3.
    SetText(text, CommonWidgetHooks::Text(PropQuickBuyPage::kShareText, std::to_string(used ? used->BattleShareCnt : 0u),
                                          std::to_string(cfg->BattleShareCnt)));
    // The text may have changed its width, so the button is laid out now instead of staying wrong
    // until a later layout pass.
    if (button) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(UIWindowBase::ComponentOf<Engine::RectTransform>(button));
}

// A share's reward: one prop of the share's battle parameter in the running battle.
void AddSharedProp(uint32_t shareId) {
    // Goes from share to battle parameter to goods row. A missing step or hook leaves a null that
    // the next step checks, so the reward is skipped without an error.
    const net::CSWeChatShareConfigEntry* cfg = WXShareDataMgr::Instance().GetCSWeChatShareConfigEntry(shareId);
    const ResDef::BattleParamConfig* param =
        cfg && ItemWidgetHooks::battleParam ? ItemWidgetHooks::battleParam(cfg->BattleParamID) : nullptr;
    const ResDef::GoodsConfig* goods = param ? Goods(static_cast<uint32_t>(param->CostItemID)) : nullptr;
    if (goods && ItemWidgetHooks::addBattleProp) ItemWidgetHooks::addBattleProp(goods->ItemID, 1, 1, goods->Func.ArrFuncParam[1]);
}

// Opens the share if the share manager exists, and sends the request in either case. Nothing is
// granted here: the pages add the prop when the WeChatShare event arrives.
void ShareForProp(uint32_t shareId) {
    if (WXShareMgr::HasInstance()) WXShareMgr::Instance().ShareByType(static_cast<uint32_t>(WXShareType::TYPE_ACTIVITY_SHARE));
    WXShareNetMgr::Instance().WeChatShareReq(shareId);
}

}  // namespace

// ---- CountStepper

void CountStepper::Bind(Engine::SceneObject* minus, Engine::SceneObject* add, std::weak_ptr<const void> alive,
                        std::function<void(int32_t)> onStep) {
    // Must be stored before BindOne runs, because the handlers made there copy the token.
    m_alive = std::move(alive);
    m_onStep = std::move(onStep);
    BindOne(minus, -1);
    BindOne(add, +1);
}

// Makes one object act as a step button: a click steps once, and holding it repeats the step until
// release. Both buttons share m_timer, so at most one repeat runs at a time.
void CountStepper::BindOne(Engine::SceneObject* go, int32_t step) {
    if (go == nullptr) return;
    auto* button = go->GetComponent<WukGame::WukButton>();
    // A template object without the button component gets one, so any object can serve as a step
    // button.
    if (button == nullptr) button = go->AddComponent<WukGame::WukButton>();
    button->durationThreshold = kPressDuration;
    // Pages bind again on a refill. Without clearing the old listeners, a second Bind would make
    // one click step twice.
    button->onClick().RemoveAllListeners();
    button->onLongPress().RemoveAllListeners();
    button->onLongPressCancel().RemoveAllListeners();
    // A local copy goes into the handlers, so they can test the token without first reading a
    // member of a stepper that may be gone.
    std::weak_ptr<const void> alive = m_alive;
    button->onClick().AddListener([this, alive, step] {
        if (!alive.expired() && m_onStep) m_onStep(step);
    });
    button->onLongPress().AddListener([this, alive, step] {
        // A repeat that is already running wins, so a second long press cannot start another timer
        // and lose the first.
        if (alive.expired() || !m_timer.IsNull()) return;
        // The loop timer ignores the game's time scale, so holding a button works at the same pace
        // while the battle is slowed or paused. The scoped handle keeps the timer tied to this
        // stepper.
        m_timer = ScopedGameTimer(GameTimerMgr::Instance(),
                                  GameTimerMgr::Instance().CreateUnscaleLoopTimer("CommBuyAddMinusTimer", kPressDuration, [this, alive, step] {
                                      if (!alive.expired() && m_onStep) m_onStep(step);
                                  }));
    });
    // Ends the repeat. If this were missed, the count would keep running up to its limit after
    // release.
    button->onLongPressCancel().AddListener([this, alive] {
        if (!alive.expired()) m_timer.Reset();
    });
}

// ---- PropQuickBuyPage

void PropQuickBuyPage::ScriptGenerator() {
    // The paths must match the template's node names exactly. The members are checked for null
    // where they are used, so a missing node costs its feature and not the page.
    m_goMultiMode = WidgetUtil::ObjectAt(*this, "m_goMultiMode");
    m_tfBuyPropNode = FindChild("m_goMultiMode/BuyPropList/Viewport/m_tfBuyPropNode");
    m_itemBuyProp = WidgetUtil::ObjectAt(*this, "m_goMultiMode/BuyPropList/Viewport/m_tfBuyPropNode/m_itemBuyProp");
    m_goSingleMode = WidgetUtil::ObjectAt(*this, "m_goSingleMode");
    m_btnShare = FindChildComponent<Engine::Button>("m_goSingleMode/Layout/m_btnShare");
    m_imgShare = FindChildComponent<Engine::Image>("m_goSingleMode/Layout/m_btnShare/m_imgShare");
    m_textShare = FindChildComponent<Engine::Text>("m_goSingleMode/Layout/m_btnShare/m_textShare");
    m_btnBuyConfirm = FindChildComponent<Engine::Button>("m_goSingleMode/Layout/m_btnBuyConfirm");
    m_textCoinNum = FindChildComponent<Engine::Text>("m_goSingleMode/Layout/m_btnBuyConfirm/m_textCoinNum");
    m_imgCoin = FindChildComponent<Engine::Image>("m_goSingleMode/Layout/m_btnBuyConfirm/m_textCoinNum/m_imgCoin");
    m_imgPropIcon = FindChildComponent<Engine::Image>("m_goSingleMode/m_imgPropIcon");
    m_goBtnMinusCnt = WidgetUtil::ObjectAt(*this, "m_goSingleMode/AddMinusGroup/m_goBtnMinusCnt");
    m_goBtnAddCnt = WidgetUtil::ObjectAt(*this, "m_goSingleMode/AddMinusGroup/m_goBtnAddCnt");
    m_inputBuyCnt = FindChildComponent<Engine::InputField>("m_goSingleMode/AddMinusGroup/m_inputBuyCnt");
    m_textPropDesc = FindChildComponent<Engine::Text>("m_textPropDesc");
}

void PropQuickBuyPage::BindMemberProperty() {
    m_curLyotEle = OwnComponent<Engine::LayoutElement>();
    // Button and input events can arrive after the page is destroyed; the handlers test this token
    // before they touch the page.
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnBuyConfirm) m_btnBuyConfirm->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickBuyConfirmBtn();
    });
    if (m_btnShare) m_btnShare->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickShareBtn();
    });
    if (m_inputBuyCnt) m_inputBuyCnt->onEndEdit.AddListener([this, alive](const std::string& text) {
        if (!alive.expired()) OnEndEdit(text);
    });
}

// The share result arrives as an event, possibly long after the press; the handler uses the share
// id stored by Init.
void PropQuickBuyPage::RegisterEvent() {
    AddUIEvent(ICommUI_Event::WeChatShare(), [this](uint32_t) { OnBattleAddProp(); });
}

// Stops the stepper with the page, since its repeat calls back into the page's count.
void PropQuickBuyPage::OnDestroy() { m_stepper.Stop(); }

// Battle consumables are bought one kind at a time with a count; other goods types use the list
// layout.
bool PropQuickBuyPage::IsMultiMode(ResDef::GoodsTypeDefine goodsType) {
    return goodsType != ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE;
}

void PropQuickBuyPage::Init(ResDef::GoodsTypeDefine goodsType, uint32_t itemId, uint32_t wxShareID) {
    // The type and item are stored before anything else, because RefreshInputCnt below reaches
    // RefreshCurrencyCnt, which reads both to find the price.
    m_curQuickBuyType = goodsType;
    m_curItemId = itemId;
    m_wxShareID = wxShareID;
    const bool multi = IsMultiMode(goodsType);
    WidgetUtil::SetActive(m_goSingleMode, !multi);
    WidgetUtil::SetActive(m_goMultiMode, multi);
    if (!multi) {
        if (m_curLyotEle) m_curLyotEle->SetPreferredHeight(SINGLE_MODE_HEIGHT);
        // The sum is made in 64 bits so that a negative step works on an unsigned count. From 1, a
        // step of -1 gives 0, which RefreshInputCnt turns back into SINGLE_BUY_CNT.
        m_stepper.Bind(m_goBtnMinusCnt, m_goBtnAddCnt, LivenessToken(), [this](int32_t step) {
            RefreshInputCnt(static_cast<uint32_t>(static_cast<int64_t>(m_curBuyCnt) + step));
        });
        // Sets the starting count and fills in the field, the greying and the price in one go.
        RefreshInputCnt(SINGLE_BUY_CNT);
    } else if (m_curLyotEle) {
        m_curLyotEle->SetPreferredHeight(MULTI_MODE_HEIGHT);
    }
    if (const ResDef::GoodsConfig* goods = Goods(itemId)) {
        SetText(m_textPropDesc, goods->FuncDesc);
        CommonWidgetHooks::SetSprite(m_imgPropIcon, goods->IconName_Man, false);
    }
    SetWXShareBtnActive();
}

// The one place where the count changes. Zero becomes SINGLE_BUY_CNT, a value up to MAX_BUY_CNT is
// taken, and a larger one is ignored, so a step past the limit changes nothing. The display is
// redrawn in each case, which also overwrites rejected input.
void PropQuickBuyPage::RefreshInputCnt(uint32_t inputCnt) {
    if (inputCnt == 0) {
        m_curBuyCnt = SINGLE_BUY_CNT;
    } else if (inputCnt <= MAX_BUY_CNT) {
        m_curBuyCnt = inputCnt;
    }
    if (m_inputBuyCnt) {
        std::string count = "x";
        count += std::to_string(m_curBuyCnt);
        // Set without notifying, so writing the field does not come back as another edit.
        m_inputBuyCnt->SetTextWithoutNotify(count);
    }
    // Grey marks the ends of the range: minus at 1 and add at MAX_BUY_CNT. The limits themselves
    // are kept by the checks above.
    SetGray(m_goBtnMinusCnt, m_curBuyCnt < 2);
    SetGray(m_goBtnAddCnt, m_curBuyCnt > MAX_BUY_CNT - 1);
    RefreshCurrencyCnt();
}

// Works out the price for the current count, so it has to run after each change of the count. The
// price comes from the shop row of the current item.
void PropQuickBuyPage::RefreshCurrencyCnt() {
    const ResDef::ShopItemConfig* row = nullptr;
    if (m_curQuickBuyType == ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE && ItemWidgetHooks::shopItemByItem)
        row = ItemWidgetHooks::shopItemByItem(m_curItemId, 1);
    if (row != nullptr) {
        m_currencyType = row->CurrencyType;
        // A negative price in the table counts as 0. A price of 30 with a count of 3 gives 90,
        // shown as x90.
        m_curNeedMoneyNum = static_cast<uint32_t>(std::max(row->CurrencyNum, 0)) * m_curBuyCnt;
        CommonWidgetHooks::SetSprite(m_imgCoin, UICommonCfg::GetCurrencyIconName(m_currencyType, false), false);
    } else {
        // Without a shop row the button shows x1. The confirm handler looks the row up again and
        // returns when there is none, so this placeholder is not charged.
        m_currencyType = 0;
        m_curNeedMoneyNum = 1;
    }
    std::string count = "x";
    count += std::to_string(m_curNeedMoneyNum);
    SetText(m_textCoinNum, count);
}

void PropQuickBuyPage::OnEndEdit(const std::string& val) {
    // The field shows the count behind an "x": an edit left as it was still parses.
    std::string_view text = val;
    if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) text.remove_prefix(1);
    // "x5" and "5" both give 5. Empty text or letters give no value, which is kept apart from a
    // typed 0.
    std::optional<int32_t> v = ItemWidgetUtil::ParseInt<int32_t>(text);
    if (!v) {
        // Unreadable text sets the count to the maximum, and the tip tells the player about the
        // input.
        RefreshInputCnt(MAX_BUY_CNT);
        ShowTip(kBadInputTip);
        return;
    }
    if (*v < 0) {
        // A negative number keeps the current count; the call is there to write that count back
        // into the field.
        RefreshInputCnt(m_curBuyCnt);
        return;
    }
    // Capped here because RefreshInputCnt ignores values above the limit: a typed number that is
    // too large becomes MAX_BUY_CNT instead of leaving the count as it was.
    RefreshInputCnt(std::min<uint32_t>(static_cast<uint32_t>(*v), MAX_BUY_CNT));
}

void PropQuickBuyPage::OnClickBuyConfirmBtn() {
    PlayerData* player = CurPlayer();
    if (player == nullptr) return;
    if (m_curQuickBuyType != ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE) return;
    const ResDef::ShopItemConfig* row = ItemWidgetHooks::shopItemByItem ? ItemWidgetHooks::shopItemByItem(m_curItemId, 1) : nullptr;
    if (row == nullptr) return;
    // Compares the player's currency with the total from RefreshCurrencyCnt, so the amount checked
    // is the amount on the button.
    if (!player->CheckCurrencyEnough(m_currencyType, m_curNeedMoneyNum, true)) return;
    // Sends the request and changes nothing on the page; the count stays as it is for another
    // purchase.
    ItemShopNet::Instance().BuyItemReq(row->ShopID, static_cast<int32_t>(m_curBuyCnt), 1);
}

void PropQuickBuyPage::OnClickShareBtn() { ShareForProp(m_wxShareID); }

void PropQuickBuyPage::SetWXShareBtnActive() { RefreshShareButton(m_btnShare, m_textShare, m_wxShareID); }

void PropQuickBuyPage::OnBattleAddProp() {
    AddSharedProp(m_wxShareID);
    // Refreshed after the reward, so the button shows the current share count or disappears if the
    // activity has closed.
    SetWXShareBtnActive();
}

// ---- PropQuickUsePage

void PropQuickUsePage::ScriptGenerator() {
    // This page attaches its click handlers here as well, right after finding the nodes.
    m_imgPropIcon = FindChildComponent<Engine::Image>("ImgBg/ImgIconBg/m_imgPropIcon");
    m_textPropDesc = FindChildComponent<Engine::Text>("ImgBg/m_textPropDesc");
    m_btnShare = FindChildComponent<Engine::Button>("Layout/m_btnShare");
    m_textShare = FindChildComponent<Engine::Text>("Layout/m_btnShare/m_textShare");
    m_btnUse = FindChildComponent<Engine::Button>("Layout/m_btnUse");
    std::weak_ptr<const void> alive = LivenessToken();
    // The action is tested at the time of the press, because Init sets it after this handler is
    // attached.
    if (m_btnUse) m_btnUse->onClick.AddListener([this, alive] {
        if (!alive.expired() && m_useAct) m_useAct();
    });
    if (m_btnShare) m_btnShare->onClick.AddListener([this, alive] {
        if (!alive.expired()) ShareForProp(m_wxShareID);
    });
}

void PropQuickUsePage::RegisterEvent() {
    AddUIEvent(ICommUI_Event::WeChatShare(), [this](uint32_t) { OnBattleAddProp(); });
}

void PropQuickUsePage::OnBattleAddProp() {
    AddSharedProp(m_wxShareID);
    SetWXShareBtnActive();
}

// Takes the new contents only when both the goods row and the action are given; otherwise the
// previous text, action and share id stay. The share button is refreshed in both cases.
void PropQuickUsePage::Init(const ResDef::GoodsConfig* cfg, const std::string& extraTxt, std::function<void()> clickAct,
                            uint32_t wxShareID) {
    if (cfg && clickAct) {
        SetText(m_textPropDesc, cfg->FuncDesc + extraTxt);
        // With no extra text the spacing goes back to 1, so a refill does not keep the wider
        // spacing of an earlier one.
        if (m_textPropDesc) m_textPropDesc->SetLineSpacing(extraTxt.empty() ? 1.0f : EXTRA_TXT_SPACING);
        CommonWidgetHooks::SetSprite(m_imgPropIcon, cfg->IconName_Man, false);
        m_useAct = std::move(clickAct);
        // Must be set before the refresh below, which reads it to decide whether the share button
        // is shown.
        m_wxShareID = wxShareID;
    }
    SetWXShareBtnActive();
}

void PropQuickUsePage::SetBtnCanUse(bool isCanUse) {
    if (m_btnUse == nullptr) return;
    m_btnUse->SetInteractable(isCanUse);
    if (!isCanUse) SetGray(m_btnUse->sceneObject(), true);
}

void PropQuickUsePage::SetWXShareBtnActive() { RefreshShareButton(m_btnShare, m_textShare, m_wxShareID); }

// ---- ItemQuickUsePage

void ItemQuickUsePage::ScriptGenerator() {
    m_goBosItemInfo = WidgetUtil::ObjectAt(*this, "Content/m_goBosItemInfo");
    m_tfItemNode = FindChild("Content/m_goBosItemInfo/m_tfItemNode");
    m_textItemName = FindChildComponent<Engine::Text>("Content/m_goBosItemInfo/m_textItemName");
    m_textItemType = FindChildComponent<Engine::Text>("Content/m_goBosItemInfo/m_textItemType");
    m_textItemNum = FindChildComponent<Engine::Text>("Content/m_goBosItemInfo/m_textItemNum");
    m_goBtnGroup = WidgetUtil::ObjectAt(*this, "Content/m_goBtnGroup");
    m_goBtnMinusCnt = WidgetUtil::ObjectAt(*this, "Content/m_goBtnGroup/AddMinusGroup/m_goBtnMinusCnt");
    m_goBtnAddCnt = WidgetUtil::ObjectAt(*this, "Content/m_goBtnGroup/AddMinusGroup/m_goBtnAddCnt");
    m_inputBuyCnt = FindChildComponent<Engine::InputField>("Content/m_goBtnGroup/AddMinusGroup/m_inputBuyCnt");
    m_textCntTips = FindChildComponent<Engine::Text>("Content/m_goBtnGroup/AddMinusGroup/m_textCntTips");
    m_btnMaxNum = FindChildComponent<Engine::Button>("Content/m_goBtnGroup/m_btnMaxNum");
    m_btnUse = FindChildComponent<Engine::Button>("Content/m_goBtnGroup/m_btnUse");
    m_textUse = FindChildComponent<Engine::Text>("Content/m_goBtnGroup/m_btnUse/m_textUse");
}

void ItemQuickUsePage::BindMemberProperty() {
    // The icon widget is made once here and filled again by each Init that has an item.
    if (m_tfItemNode) m_itemReward = CreateWidgetByType<RewardItem>(m_tfItemNode, true);
    // The template's own texts are remembered, because Init replaces them for composed items and
    // has to put them back for the next ordinary one.
    if (m_textUse) m_defaultUseText = m_textUse->text();
    if (m_textCntTips) m_defaultCntTips = m_textCntTips->text();
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnUse) m_btnUse->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickUseBtn();
    });
    if (m_btnMaxNum) m_btnMaxNum->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickMaxNumBtn();
    });
    if (m_inputBuyCnt) m_inputBuyCnt->onEndEdit.AddListener([this, alive](const std::string& text) {
        if (!alive.expired()) OnEndEdit(text);
    });
}

void ItemQuickUsePage::OnDestroy() { m_stepper.Stop(); }

// Blocks the press and greys the button together, so the look cannot disagree with what a press
// does.
void ItemQuickUsePage::SetUseEnabled(bool enabled) {
    if (m_btnUse == nullptr) return;
    m_btnUse->SetInteractable(enabled);
    SetGray(m_btnUse->sceneObject(), !enabled);
}

void ItemQuickUsePage::Init(const GoodsInfo* info, bool showInfo, bool isUseMax) {
    WidgetUtil::SetActive(m_goBosItemInfo, showInfo);
    // A refill is a new stack: nothing of the previous one stays.
    m_stepper.Stop();
    // A null item gives an id of 0, which later keeps OnClickUseBtn from sending a request.
    m_itemGID = info ? info->ItemGID() : 0;
    m_itemId = info ? info->ItemID() : 0;
    m_multiCnt = 1;
    m_curUseCnt = SINGLE_USE_CNT;
    // RefreshInputCnt can disable the button but does not enable it, so a refill has to start from
    // enabled.
    SetUseEnabled(true);
    SetText(m_textUse, m_defaultUseText);
    SetText(m_textCntTips, m_defaultCntTips);
    if (info == nullptr) {
        // With a limit of 0 and a multiplier of 1, the refresh below shows a count of
        // SINGLE_USE_CNT and greys the add button.
        MAX_USE_CNT = 0;
        RefreshInputCnt(0);
        return;
    }
    if (m_itemReward) m_itemReward->InitItem(info, kBootyItemTypeBox, false, true);
    SetText(m_textItemNum, std::to_string(info->ItemNum()));
    if (const ResDef::GoodsConfig* goods = Goods(info->ItemID())) {
        SetText(m_textItemType, goods->ItemTypeName);
        SetText(m_textItemName, UICommonCfg::GetQualityColorDesc(goods->Name, goods->Quality));
    }
    uint32_t multi = 0;
    // Also fills in multi, the number of items that one use takes. It stays 0 for items without
    // such a multiplier, and m_multiCnt then keeps its 1.
    const uint32_t usable = ItemHelper::GetItemCanUseCount(*info, multi);
    if (multi != 0) {
        m_multiCnt = multi;
        // Composed items get their own wording on the button and next to the count.
        SetText(m_textUse, CommonWidgetHooks::Text(kComposeUseText));
        SetText(m_textCntTips, CommonWidgetHooks::Text(kComposeCntTip));
    }
    // The limit must be in place before the first count is set, because RefreshInputCnt compares
    // against it.
    MAX_USE_CNT = usable;
    // A step down from 0 wraps to the largest unsigned value, which is above the limit, so the
    // count stays at 0.
    m_stepper.Bind(m_goBtnMinusCnt, m_goBtnAddCnt, LivenessToken(), [this](int32_t step) {
        RefreshInputCnt(static_cast<uint32_t>(static_cast<int64_t>(m_curUseCnt) + step));
    });
    // With nothing usable the first count is 0, whichever count was asked for.
    uint32_t first = isUseMax ? MAX_USE_CNT : SINGLE_USE_CNT;
    // Asking for one use would otherwise go past the zero case in RefreshInputCnt: 1 is above a
    // limit of 0 and would be ignored, leaving the button enabled.
    if (MAX_USE_CNT == 0 && m_multiCnt >= 2) first = 0;
    RefreshInputCnt(first);
}

// Sets the count and redraws it. Zero normally becomes SINGLE_USE_CNT; with a multiplier of 2 or
// more and a limit of 0 it stays 0 and the button is disabled, since the stack is too small for
// one use. Counts above the limit are ignored.
void ItemQuickUsePage::RefreshInputCnt(uint32_t inputCnt) {
    if (inputCnt == 0) {
        if (m_multiCnt >= 2 && MAX_USE_CNT == 0) {
            m_curUseCnt = 0;
            SetUseEnabled(false);
        } else {
            m_curUseCnt = SINGLE_USE_CNT;
        }
    } else if (inputCnt <= MAX_USE_CNT) {
        m_curUseCnt = inputCnt;
    }
    ShowCount();
}

// Writes the current count without changing it, so rejected input is replaced by the last good
// value. At a limit of 1 both step buttons are grey.
void ItemQuickUsePage::ShowCount() {
    if (m_inputBuyCnt) m_inputBuyCnt->SetTextWithoutNotify(std::to_string(m_curUseCnt));
    SetGray(m_goBtnMinusCnt, m_curUseCnt < 2);
    SetGray(m_goBtnAddCnt, m_curUseCnt >= MAX_USE_CNT);
}

void ItemQuickUsePage::OnEndEdit(const std::string& val) {
    // The field holds the bare number on this page, so no prefix has to be removed before parsing.
    std::optional<int32_t> v = ItemWidgetUtil::ParseInt<int32_t>(val);
    if (!v) {
        RefreshInputCnt(MAX_USE_CNT);
        ShowTip(PropQuickBuyPage::kBadInputTip);
        return;
    }
    if (*v < 0) {
        ShowCount();
        return;
    }
    // A number above the limit is lowered to it: with a limit of 4, typing 9 gives 4. A typed 0
    // goes through the zero case of RefreshInputCnt.
    RefreshInputCnt(std::min<uint32_t>(static_cast<uint32_t>(*v), MAX_USE_CNT));
}

void ItemQuickUsePage::OnClickUseBtn() {
    // A caller's callback replaces the request altogether. It receives the number of uses, not
    // multiplied by the items each use takes.
    if (m_useCallBack) {
        m_useCallBack(m_curUseCnt);
        return;
    }
    if (m_itemGID == 0 || m_curUseCnt == 0) return;
    // The request counts items, not uses: 2 uses with a multiplier of 5 ask for 10 items.
    ItemShopNet::Instance().ItemUseReq(m_itemGID, m_curUseCnt * m_multiCnt, m_itemId, 0, {});
    // The item tip is closed by name once the request is sent, so it does not keep offering a
    // stack that is being used.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow(std::string("ItemTipsUI"));
}

// ---- CommonShortcutUI

void CommonShortcutUI::Open(ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID) {
    UIManager* mgr = UISys::Mgr();
    // An open shortcut window is left as it is: a second Open neither refills it nor adds another.
    if (mgr == nullptr || mgr->GetUIWindowByType(UITypeName<CommonShortcutUI>()) != nullptr) return;
    mgr->ShowWindowAsync<CommonShortcutUI>(
        [type, itemId, wxShareID](CommonShortcutUI* ui) {
            // Runs when the window is ready, possibly after Open has returned, which is why the
            // arguments are captured by value.
            if (ui) ui->Init(type, itemId, wxShareID, CommonShortcutUITheme::THEME_01);
        },
        false, true);
}

void CommonShortcutUI::ScriptGenerator() {
    m_rectContent = FindChildComponent<Engine::RectTransform>("m_rectContent");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContent/m_imgBg");
    m_goImgTitleBg = WidgetUtil::ObjectAt(*this, "m_rectContent/m_goImgTitleBg");
    m_textQBuyTitle = FindChildComponent<Engine::Text>("m_rectContent/m_goImgTitleBg/m_textQBuyTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_tfPageNode = FindChild("m_rectContent/m_tfPageNode");
}

void CommonShortcutUI::BindMemberProperty() {
    m_vertLyOtGp = ComponentOf<Engine::VerticalLayoutGroup>(m_rectContent);
    m_rectTfCloseBtn = ComponentOf<Engine::RectTransform>(m_btnClose);
    std::weak_ptr<const void> alive = LivenessToken();
    // Checks the token first and the destroyed state second, because asking the window itself is
    // valid only while it exists.
    if (m_btnClose) m_btnClose->onClick.AddListener([this, alive] {
        if (!alive.expired() && !IsDestroyed()) Close();
    });
}

void CommonShortcutUI::RegisterEvent() {
    // A finished share closes the window. The child page listens to the same event on its own to
    // add the prop.
    AddUIEvent(ICommUI_Event::WeChatShare(), [this](uint32_t) {
        if (!IsDestroyed()) Close();
    });
}

void CommonShortcutUI::Init(ResDef::GoodsTypeDefine quickBuyType, uint32_t itemId, uint32_t wxShareID,
                            CommonShortcutUITheme theme) {
    m_curQuickBuyType = quickBuyType;
    // Just battle consumables get a page here; for another type the window opens with its theme
    // and no content.
    if (quickBuyType == ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE && m_tfPageNode) {
        auto* page = CreateWidgetByType<PropQuickBuyPage>(m_tfPageNode, true);
        if (page) page->Init(quickBuyType, itemId, wxShareID);
        m_curChildPage = page;
    }
    SetCurUITheme(theme);
}

void CommonShortcutUI::InitCommonUseUI(std::function<void()> action, const ResDef::GoodsConfig* cfg, bool isCanUse,
                                       const std::string& extraTxt, uint32_t wxShareID, CommonShortcutUITheme theme) {
    auto* page = m_tfPageNode ? CreateWidgetByType<PropQuickUsePage>(m_tfPageNode, true) : nullptr;
    if (page) {
        // Filled before SetBtnCanUse, so the page has its contents when the button's state is set.
        page->Init(cfg, extraTxt, std::move(action), wxShareID);
        page->SetBtnCanUse(isCanUse);
    }
    // The title names the item, but the title bar is visible only with the first theme.
    if (cfg) SetText(m_textQBuyTitle, cfg->Name);
    m_curChildPage = page;
    SetCurUITheme(theme);
}

void CommonShortcutUI::InitCommonUseUI(const GoodsInfo* info, CommonShortcutUITheme theme) {
    auto* page = m_tfPageNode ? CreateWidgetByType<ItemQuickUsePage>(m_tfPageNode, true) : nullptr;
    // The item details stay hidden, and the count starts at the largest usable number.
    if (page) page->Init(info, false, true);
    m_curChildPage = page;
    SetCurUITheme(theme);
}

// Applies one of the two looks: background, close button position, title bar and top padding. It
// needs the members found by ScriptGenerator and BindMemberProperty, and skips the close button or
// the layout group when it is missing.
void CommonShortcutUI::SetCurUITheme(CommonShortcutUITheme theme) {
    m_curTheme = theme;
    const bool first = theme == CommonShortcutUITheme::THEME_01;
    // Another theme value is remembered in m_curTheme but leaves the look as it was.
    if (!first && theme != CommonShortcutUITheme::THEME_02) return;
    CommonWidgetHooks::SetSprite(m_imgBg, first ? "common_img_tanchuan3ji" : "common_img_new_tanchuan02", false);
    if (m_rectTfCloseBtn) m_rectTfCloseBtn->SetAnchoredPosition({-33, first ? -30.0f : -20.0f});
    WidgetUtil::SetActive(m_goImgTitleBg, first);
    if (m_vertLyOtGp) {
        // The padding is read, changed and set back, so the other three sides keep the template's
        // values. The top is 70 with the title bar and 0 without it.
        Engine::RectOffset padding = m_vertLyOtGp->padding();
        padding.top = first ? 70 : 0;
        m_vertLyOtGp->SetPadding(padding);
    }
}

}  // namespace KyvGame
