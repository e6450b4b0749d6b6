/*
 * Fills and drives a window that shows one charge tier. Init reads the player's progress record,
 * looks up the config entry of that tier, makes the page widget once and hands the entry to
 * RefreshUI; the two registered events run Init again whenever the data changes. RefreshUI keeps
 * pointers into the entry, and the button handlers and the hero bag check read them later, so the
 * entry must stay alive until the next refresh. Claims leave through WelfareNetMgr and purchases
 * through ShopNetMgr.
 */
#include "features/welfare/core/FirstChargeUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/util/StringFormat.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/SkillVideoPlayUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Activity type passed to ActivityDataMgr. kFuncHero has the same value but belongs to the
// function ids of CheckFuncOpen, so the two are not interchangeable.
constexpr int32_t kActFirstCharge = 2;
constexpr int32_t kFuncHero = 2;
constexpr int32_t kBootyTypeHero = 5;
constexpr int32_t kTextBagFullContent = 21041394;
constexpr int32_t kTextBagFullTitle = 21041395;
constexpr uint32_t kHeroSubTypeIllustratedbook = 2;
constexpr int kModelSortingOrder = 5;

// Null for a tier outside 1 to 3; RefreshUI then leaves the description image and both rich texts
// as they are.
const char* DescSprite(uint32_t tier) {
    switch (tier) {
        case 1: return "sc_img_jiuzhimo_wb";
        case 2: return "sc_img_haoli_wb";
        case 3: return "sc_img_xiaozhao_wb";
        default: return nullptr;
    }
}

}  // namespace

// ---- base

void BaseChargeWidget::CloseOwner() {
    if (m_ownerUI != nullptr) m_ownerUI->Close();
}

// Sums the heroes among the awards and compares them with the free slots. With a bag of 100, 98
// heroes held and 3 awarded, free is 2, so the dialog opens and the claim is held back. Before
// RefreshUI has set m_data there is nothing to compare and the answer is false.
bool BaseChargeWidget::CheckHeroCountIsMax() {
    if (m_data == nullptr) return false;
    // Without a hero roster nothing can be full.
    if (!PlayerDataHooks::HeroBagSize || !PlayerDataHooks::HeroCount) return false;
    // Widened to signed 64 bits before subtracting, so a bag holding more than its size gives a
    // negative number.
    const int64_t free = static_cast<int64_t>(PlayerDataHooks::HeroBagSize()) - PlayerDataHooks::HeroCount();
    int64_t heroes = 0;
    // The count comes with the message, so the loop is bounded by the array size as well. A
    // negative amount on a single award counts as zero and cannot offset other heroes.
    for (int32_t i = 0; i < m_data->AwardItemCnt && i < static_cast<int32_t>(m_data->AwardItem.size()); ++i)
        if (m_data->AwardItem[static_cast<size_t>(i)].AwardItemType == kBootyTypeHero)
            heroes += std::max(m_data->AwardItem[static_cast<size_t>(i)].AwardItemCnt, 0);
    if (free >= heroes) return false;
    TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<CommonButtonTipUIParam>(texts.GetText(kTextBagFullContent), texts.GetText(kTextBagFullTitle),
                                                          texts.GetText(CommonButtonTipUIParam::kConfirmText), [] {
                                                              // Runs when the player confirms, possibly after this
                                                              // widget is gone, so it captures nothing and finds
                                                              // the window through the manager. The window closes
                                                              // before the jump event is raised.
                                                              if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<FirstChargeUI>();
                                                              if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnJumpToOtherUI();
                                                          });
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
    // Also true when nobody handles ICommUI: the claim stays blocked even if no dialog could be
    // shown.
    return true;
}

// ---- widget

void FirstChargeWidget::ScriptGenerator() {
    // The strings are node paths below this widget and have to match the layout. Nodes inside
    // m_goNameBg need the full slash path.
    m_goModel = FindChild("m_goModel");
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_richTextTitle = FindChildComponent<WukGame::RichTextItem>("m_richTextTitle");
    m_richTextExtra = FindChildComponent<WukGame::RichTextItem>("m_richTextExtra");
    m_imgDesc = FindChildComponent<Engine::Image>("m_imgDesc");
    m_textDiscount = FindChildComponent<Engine::Text>("m_textDiscount");
    m_imgHeroIcon = FindChildComponent<Engine::Image>("m_imgHeroIcon");
    m_tfRewardRoot = FindChild("m_tfRewardRoot");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfRewardRoot/m_itemReward"));
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_btnCharge = FindChildComponent<Engine::Button>("m_btnCharge");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnCharge/m_textPrice");
    m_goNameBg = ShopUi::ObjectOf(FindChild("m_goNameBg"));
    m_imgQuality = FindChildComponent<Engine::Image>("m_goNameBg/m_imgQuality");
    m_textName = FindChildComponent<Engine::Text>("m_goNameBg/m_textName");
    m_imgProfession = FindChildComponent<Engine::Image>("m_goNameBg/m_imgProfession");
    m_btnVideo = FindChildComponent<Engine::Button>("m_btnVideo");
    m_btnPreView = FindChildComponent<Engine::Button>("m_btnPreView");
}

void FirstChargeWidget::BindMemberProperty() {
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnCharge) m_btnCharge->onClick.AddListener([this] { OnClickChargeBtn(); });
    if (m_btnVideo) m_btnVideo->onClick.AddListener([this] { OnClickVideoBtn(); });
    if (m_btnPreView) m_btnPreView->onClick.AddListener([this] { OnClickPreViewBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { CloseOwner(); });
    // This node is handed to AdjustIconNum as the pattern for the reward items, so it is not shown
    // itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

void FirstChargeWidget::OnCreate() {
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
    // AfterModelCreate is reached from here and directly from RefreshUI, so it must cope with
    // being run more than once for the same hero.
    if (m_ActorModel) m_ActorModel->SetModelCreateCallBack([this] { AfterModelCreate(); });
}

// The timer's callback captures this widget, so it must not outlive it.
void FirstChargeWidget::OnDestroy() { DestroyTimer(); }

void FirstChargeWidget::DestroyTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_enterTimer);
    // Clearing the handle lets DestroyTimer be called repeatedly without passing on an old timer.
    m_enterTimer = {};
}

// Runs on every data change, not just once, so each part is set or switched again from the new
// entry. A null entry or unknown goods closes the window.
void FirstChargeWidget::RefreshUI(const net::CSFirstChargeActCfgEntry* cfg) {
    if (cfg == nullptr) return CloseOwner();
    m_cfg = cfg;
    m_danWei = cfg->DangWei;
    ShopUi::SetSprite(m_imgTitle.get(), cfg->Title);
    if (m_richTextTitle) m_richTextTitle->UpdateLabel(cfg->MinTitle);
    // Assigned on each refresh, null included, so that the name plate and AfterModelCreate do not
    // go on using the hero of an earlier tier. It has to be set before AfterModelCreate, which
    // reads it.
    m_heroBaseConfig = cfg->HeroID != 0 ? HeroConfigMgr::Instance().GetHeroBaseConfig(cfg->HeroID) : nullptr;
    if (m_heroBaseConfig != nullptr) {
        AfterModelCreate();
    } else if (m_imgHeroIcon && !cfg->HeroIcon.empty()) {
        WukGame::UISpriteHelper::Instance().SetSprite(m_imgHeroIcon.get(), cfg->HeroIcon, true);
    }
    if (m_richTextExtra) m_richTextExtra->UpdateLabel(cfg->ShowText);
    WidgetUtil::SetActive(m_btnPreView.get(), cfg->HeroID != 0);
    // For tiers 1 to 3 a finished picture takes the place of both rich texts, although their
    // labels were filled above.
    if (const char* desc = DescSprite(cfg->DangWei)) {
        WidgetUtil::SetActive(m_imgDesc.get(), true);
        WidgetUtil::SetActive(m_richTextTitle.get(), false);
        WidgetUtil::SetActive(m_richTextExtra.get(), false);
        ShopUi::SetSprite(m_imgDesc.get(), desc);
    }
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(cfg->GoodsID);
    if (goods == nullptr) {
        // Keeps OnClickChargeBtn from buying with the m_goodsId of an earlier refresh.
        m_hasGoods = false;
        DLogger::Error("====>找不到商品信息=>{0}", cfg->GoodsID);
        return CloseOwner();
    }
    m_hasGoods = true;
    m_goodsId = goods->GoodsID;
    ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("{0}%", goods->DiscountRate));
    ShopUi::SetText(m_textPrice.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));

    // Points into the entry and is what CheckHeroCountIsMax reads when the player claims.
    m_data = &cfg->BootyList;
    // Keeps the count within the array: with 10 slots, a count of 12 becomes 10 and a count of -1
    // becomes 0.
    const int count = std::clamp<int>(cfg->BootyList.AwardItemCnt, 0, static_cast<int>(cfg->BootyList.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_items, count, m_tfRewardRoot.get(), m_itemReward.get());
    for (int i = 0; i < count && i < static_cast<int>(m_items.size()); ++i)
        if (m_items[static_cast<size_t>(i)] != nullptr)
            m_items[static_cast<size_t>(i)]->InitItem(&cfg->BootyList.AwardItem[static_cast<size_t>(i)], true, true);

    // The charge record decides which of the two buttons is visible. The claim state only decides
    // the grey look, so a tier that is paid and already claimed shows a grey get button.
    const bool charged = ShopDataMgr::Instance().CheckIsYHaveCharge(static_cast<int32_t>(cfg->GoodsID));
    WidgetUtil::SetActive(m_btnGet.get(), charged);
    WidgetUtil::SetActive(m_btnCharge.get(), !charged);
    if (m_btnGet)
        WukGame::UISpriteHelper::SetGray(m_btnGet.get(),
                                         WelfareDataMgr::Instance().IsCanGetRewardFirCharge(m_danWei) != FirstChargeState::Claimable);

    WidgetUtil::SetActive(m_goNameBg.get(), m_heroBaseConfig != nullptr);
    if (m_heroBaseConfig != nullptr) {
        ShopUi::SetText(m_textName.get(), m_heroBaseConfig->Name);
        ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(m_heroBaseConfig->ProfessionID));
        ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(m_heroBaseConfig->Grading), false));
    }
    WidgetUtil::SetActive(m_btnVideo.get(), cfg->VideoID != 0);
}

// Puts the hero on stage: loads the model, plays the entrance and sets a timer for the change to
// idle. Without a hero, an actor widget or a model config it returns and leaves the stage
// unchanged.
void FirstChargeWidget::AfterModelCreate() {
    if (m_heroBaseConfig == nullptr || m_ActorModel == nullptr) return;
    if (ModelConfigMgr::Instance().GetModelCfg(m_heroBaseConfig->ModelID) == nullptr) return;
    // The player's skin of the hero when one is worn; loaded only when it differs from the one shown.
    m_ActorModel->UpdateModel(m_heroBaseConfig, true);
    // A timer left from an earlier run would cut the new entrance short by switching to idle too
    // soon.
    DestroyTimer();
    // The returned length becomes the timer's delay, so idle starts when the entrance ends.
    const float length = m_ActorModel->UpdateDisplaySkeletonAnim("chuchang", false, true);
    m_enterTimer = GameTimerMgr::Instance().CreateOnceTimer("FirstChargePlayHeroEnter", length, [this] { ChangeHeroState(); });
    m_ActorModel->SetSortingOrder(kModelSortingOrder);
}

void FirstChargeWidget::ChangeHeroState() {
    // The one-shot timer has just fired, so its handle is dropped before anything could try to
    // destroy it.
    m_enterTimer = {};
    if (m_ActorModel) m_ActorModel->UpdateDisplaySkeletonAnim("idle", true, false);
}

// Asks for the claim state again at click time, since it may have changed after the last refresh.
// The bag check comes before the request, so with a full bag nothing is sent. After sending, the
// window closes without waiting for the reply.
void FirstChargeWidget::OnClickGetBtn() {
    switch (WelfareDataMgr::Instance().IsCanGetRewardFirCharge(m_danWei)) {
        case FirstChargeState::NotClaimable: return ShopUi::ShowTipText(kTextNotClaimable);
        case FirstChargeState::Claimed: return ShopUi::ShowTipText(kTextClaimed);
        case FirstChargeState::Claimable:
            if (CheckHeroCountIsMax()) return;
            WelfareNetMgr::Instance().SendFirstChargeGiftAwardReq(static_cast<int32_t>(m_danWei));
            CloseOwner();
            return;
        default: return;
    }
}

// A closed activity is reported first. Without goods from the last refresh it returns silently,
// and goods that have since left the shop's list give a tip with their id.
void FirstChargeWidget::OnClickChargeBtn() {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kActFirstCharge)) return ShopUi::ShowTipText(kTextActClosed);
    if (!m_hasGoods) return;
    if (ShopDataMgr::Instance().GetGoodInfo(m_goodsId) != nullptr) {
        ShopNetMgr::Instance().ChargeCheckReq(m_goodsId);
        return;
    }
    ShopUi::ShowTipText(kTextNoGoods, m_goodsId);
}

void FirstChargeWidget::OnClickVideoBtn() {
    if (m_cfg == nullptr) return;
    // Copied because the window opens asynchronously: the callback may run when this widget or its
    // config entry is no longer there.
    const uint32_t videoId = m_cfg->VideoID;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<SkillVideoPlayUI>([videoId](SkillVideoPlayUI* w) {
            if (w) w->TryPlayVideo(videoId);
        });
}

void FirstChargeWidget::OnClickPreViewBtn() {
    if (m_cfg == nullptr) return;
    // An unset hook counts as open.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncHero, true)) return;
    // The hero window's jump reads its page and hero after the jump's own id.
    const uint32_t params[] = {0, kHeroSubTypeIllustratedbook, m_cfg->HeroID};
    UIJumpTargets::Open("HeroMainUI", params);
}

// ---- window

void FirstChargeUI::ScriptGenerator() { m_tfItemNode = FindChild("m_tfItemNode"); }

// Charge data matters here because a completed purchase swaps the buy button for the get button.
void FirstChargeUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::RefreshFirstCharge(), this, &FirstChargeUI::Init);
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), this, &FirstChargeUI::Init);
}

// The progress record names the tier and the tier selects the config entry. If either is missing
// there is nothing to offer and the window closes.
void FirstChargeUI::Init() {
    WelfareDataMgr& data = WelfareDataMgr::Instance();
    const net::CSNotifyFirstChargeActData* progress = data.GetChargeActDataEntry();
    const net::CSFirstChargeActCfgEntry* cfg = progress ? data.GetChargeActCfgEntry(progress->DangWei) : nullptr;
    if (cfg == nullptr) {
        Close();
        return;
    }
    if (m_firstChargePage == nullptr && m_tfItemNode) {
        m_firstChargePage = CreateWidgetByType<FirstChargeWidget>(m_tfItemNode.get(), true);
        // Must come before the first RefreshUI, which may call CloseOwner; without an owner that
        // call does nothing.
        if (m_firstChargePage) m_firstChargePage->InitOwner(this);
    }
    if (m_firstChargePage) m_firstChargePage->RefreshUI(cfg);
    CommonWidgetHooks::PlayUISound(kSoundFirstCharge);
}

void FirstChargeUI::OnDestroy() {
    // Raised on destruction, so listeners hear of it whichever button or check closed the window.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnFirstChargeUIClose();
}

}  // namespace KyvGame
