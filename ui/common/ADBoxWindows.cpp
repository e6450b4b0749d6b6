/*
 * Fills and drives the reward windows that offer an advert or a purchase: an advert box, a
 * limited-time welfare offer, a supply box with a countdown, and a help box with its hero items.
 * Configuration and requests go through the function slots of AdvertHooks, which are tested before
 * use, so a window with an unset slot shows less or does nothing. In a window, ScriptGenerator
 * looks up the nodes, and BindMemberProperty then needs them to attach the buttons. The data is
 * filled in by Init, OnCreate or InitFrame, and events refresh parts of it later. Button listeners
 * hold a weak liveness token, because they can outlive their window.
 */
#include "ui/common/ADBoxWindows.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/DJson.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/DWukLib.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using ItemWidgetUtil::SetText;

// Empties the slots, after which the windows here find no configuration and send no requests until
// the slots are set again. A new slot has to be cleared here as well, or it keeps its old target
// across a reset.
void AdvertHooks::Reset() {
    getAdCfg = nullptr;
    getLimitedTimeDataCfg = nullptr;
    isCanWatchAD = nullptr;
    showAd = nullptr;
    supplyGift = nullptr;
    reqBuySupplyBox = nullptr;
    helpBox = nullptr;
    clearHelpBoxData = nullptr;
    reqBuyHelpBox = nullptr;
    reqCancleHelpBox = nullptr;
}

// Packs the type as text under the key "Extra": type 12 is stored as the string "12", not as a
// number. If serializing fails, the result is an empty string.
std::string AdExtraParam(int32_t adType) {
    WukGame::DJsonData data;
    data.AddDictData("Extra", std::to_string(adType));
    return WukGame::DJson::Serialize(data).value_or(std::string());
}

namespace {

// The quality whose names get a special colouring on top of the usual colour and outline.
constexpr int32_t kRainbow = 7;

// The count comes with the data and is not trusted as an index bound. With an array of ten slots,
// a count of 12 gives 10 and a count of -1 gives 0.
int AwardCount(const net::CSBootyAwardList& list) {
    return std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
}

// Without the hook nothing happens, and the caller is not told.
void ShowAd(int32_t adType) {
    if (AdvertHooks::showAd) AdvertHooks::showAd(adType, AdExtraParam(adType), false);
}

// The name of a reward in its quality's colours.
void ColourName(RewardItem& item, const net::CSBootyAwardItem& award) {
    // An award without display data keeps the name it already has.
    std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetBaseShowData(award);
    if (data == nullptr) return;
    const int q = data->Quality;
    item.SetName(UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(q), data->ItemName));
    item.SetNameOutLine(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(q)));
    // Comes after the ordinary colour and outline, which are set for this quality too.
    if (q == kRainbow) item.SetCaiSeNameColor(q);
}

// Brings the item list to the clamped award count, then initialises the items in the order of the
// awards. The loop is bounded by the list's real length as well, and skips null items, so it does
// not depend on AdjustIconNum having delivered all n. Items receive a pointer into `list`, not a
// copy of the award. `tmpl` may be null.
template <class T>
void FillAwards(UIWindowBase& owner, std::vector<T*>& items, const net::CSBootyAwardList& list, Engine::Transform* parent,
                Engine::SceneObject* tmpl, bool colourNames) {
    const int n = AwardCount(list);
    owner.AdjustIconNum(&items, n, parent, tmpl);
    for (int i = 0; i < n && i < static_cast<int>(items.size()); ++i) {
        T* item = items[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        item->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
        if (colourNames) ColourName(*item, list.AwardItem[static_cast<size_t>(i)]);
    }
}

// Attaches a listener that closes the window. The token is tested first, because `window` is a raw
// pointer that may only be touched while the token is alive; IsDestroyed then covers a window that
// still exists as an object but has been taken down. A null button is skipped.
template <class W>
void BindClose(W* window, Engine::Button* button) {
    std::weak_ptr<const void> alive = window->LivenessToken();
    if (button) button->onClick.AddListener([window, alive] {
        if (!alive.expired() && !window->IsDestroyed()) window->Close();
    });
}

// Like BindClose, but for an arbitrary action, and it tests the token alone. An action that closes
// its window therefore has to test IsDestroyed itself.
void Bind(UIWindowBase& owner, Engine::Button* button, std::function<void()> fn) {
    std::weak_ptr<const void> alive = owner.LivenessToken();
    if (button) button->onClick.AddListener([alive, fn] {
        if (!alive.expired()) fn();
    });
}

}  // namespace

// ---- ADBoxUI

void ADBoxUI::ScriptGenerator() {
    // The paths have to match the node names in the window's layout; renaming a node there means
    // changing it here.
    m_imgBox = FindChildComponent<Engine::Image>("Bg/bgImg1/m_imgBox");
    m_rectContent = FindChild("Bg/bgImg2/m_scrollReward/Viewport/m_rectContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "Bg/bgImg2/m_scrollReward/Viewport/m_rectContent/m_itemReward");
    m_textTitle = FindChildComponent<Engine::Text>("Bg/titleBg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_btnAD = FindChildComponent<Engine::Button>("Bg/m_btnAD");
    m_textAdTip = FindChildComponent<Engine::Text>("Bg/m_btnAD/Adrect/m_textAdTip");
    m_goTime = WidgetUtil::ObjectAt(*this, "Bg/m_goTime");
    m_textTime = FindChildComponent<Engine::Text>("Bg/m_goTime/m_textTime");
}

void ADBoxUI::BindMemberProperty() {
    // The template lies among the rewards in the scroll content, so it is switched off to keep it
    // from showing as a reward of its own.
    WidgetUtil::SetActive(m_itemReward, false);
    BindClose(this, m_btnClose);
    Bind(*this, m_btnAD, [this] {
        // The hook runs outside code that may already have taken the window down, hence the test
        // before closing.
        ShowAd(m_adType);
        if (!IsDestroyed()) Close();
    });
}

// Init may run before the reward list is available; this event then fills the window.
void ADBoxUI::RegisterEvent() { AddUIEvent(IHeroUI_Event::RefreshHeroBoxBootyList(), [this] { OnRefreshBootyList(); }); }

// The type is kept for the advert button. Without a configuration the refresh returns at once and
// the window shows no rewards.
void ADBoxUI::Init(int32_t adType) {
    m_adType = adType;
    m_adCfg = AdvertHooks::getAdCfg ? AdvertHooks::getAdCfg(adType) : nullptr;
    OnRefreshBootyList();
}

void ADBoxUI::OnRefreshBootyList() {
    if (!m_adCfg) return;
    // Negative ids become 0 before the cast; -1 would otherwise turn into 4294967295.
    std::shared_ptr<net::CSBootyAwardList> list =
        BoxNetMgr::Instance().GetBootyListByBootyID(static_cast<uint32_t>(std::max(m_adCfg->BootyParam[0], 0)));
    // `list` keeps the awards alive while RefreshAward works on the raw pointer.
    RefreshAward(list.get());
}

void ADBoxUI::RefreshAward(const net::CSBootyAwardList* bootyCfgList) {
    // A missing or empty list leaves the rewards already on show untouched instead of clearing
    // them.
    if (bootyCfgList == nullptr || AwardCount(*bootyCfgList) < 1) return;
    FillAwards(*this, m_rewardItems, *bootyCfgList, m_rectContent, m_itemReward, true);
    for (RewardItemEx* item : m_rewardItems) {
        if (item == nullptr) continue;
        // The callback is handed the clicked item, so it captures nothing and reads the award the
        // item holds at the time of the click.
        item->SetCallBack([](RewardItemEx* self) {
            if (self) BootyHelper::CommonClickFunc(&self->Data(), 0);
        });
    }
}

// ---- ADLimitedWelfareUI

void ADLimitedWelfareUI::ScriptGenerator() {
    m_rectTitle = FindChildComponent<Engine::RectTransform>("content/m_rectTitle");
    m_textTitle = FindChildComponent<Engine::Text>("content/m_rectTitle/m_textTitle");
    m_rectGo = FindChildComponent<Engine::RectTransform>("content/m_rectTitle/m_rectGo");
    m_goBtn = WidgetUtil::ObjectAt(*this, "content/m_rectTitle/m_rectGo/m_goBtn");
    m_btnGo = FindChildComponent<Engine::Button>("content/m_rectTitle/m_rectGo/m_goBtn/m_btnGo");
    m_goHasBuy = WidgetUtil::ObjectAt(*this, "content/m_rectTitle/m_rectGo/m_goHasBuy");
    m_btnClose = FindChildComponent<Engine::Button>("content/m_btnClose");
    m_btnConfirm = FindChildComponent<Engine::Button>("content/m_btnConfirm");
    m_tfPrize = FindChild("content/m_tfPrize");
}

void ADLimitedWelfareUI::BindMemberProperty() {
    BindClose(this, m_btnClose);
    Bind(*this, m_btnGo, [] {
        // The interface is looked up at the click and may be absent. This window stays open behind
        // the page.
        if (auto* welfare = GameEvent::Get<IWelfareUI>()) welfare->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(1));
    });
    // The window stays until the watch is reported.
    Bind(*this, m_btnConfirm, [] { ShowAd(kBootyAd); });
}

// A privilege change only touches the texts and the buy state, so the rewards are not rebuilt for
// it.
void ADLimitedWelfareUI::RegisterEvent() {
    AddUIEvent(IPrivilegeLogic_Event::OnPrivilegeDataChange(), [this] { RefreshText(); });
    AddUIEvent(IADLogic_Event::AdWatchNotify(), [this](ResDef::AdType type) { OnAdWatchNotify(static_cast<int32_t>(type)); });
}

// Fills itself on creation; unlike ADBoxUI, it needs no Init with an advert type.
void ADLimitedWelfareUI::OnCreate() { RefreshUI(); }

void ADLimitedWelfareUI::RefreshUI() {
    // The entry is kept in a member because RefreshText reads it again on later privilege events.
    m_bootyEntry = AdvertHooks::getLimitedTimeDataCfg ? AdvertHooks::getLimitedTimeDataCfg() : nullptr;
    if (!m_bootyEntry) return;
    RefreshText();
    // Passes no template node, and leaves the names without quality colours.
    FillAwards(*this, m_itemList, m_bootyEntry->BootyAwardList, m_tfPrize, nullptr, false);
}

// Also runs from the privilege event, possibly before there is an entry, in which case it does
// nothing.
void ADLimitedWelfareUI::RefreshText() {
    if (!m_bootyEntry) return;
    SetText(m_textTitle, m_bootyEntry->Desc);
    const bool adFree = PrivilegeDataMgr::Instance().HasPrivilege(kPassAdPrivilege, false);
    // Exactly one of the two nodes is active: the bought mark with the privilege, the button
    // without it.
    WidgetUtil::SetActive(m_goHasBuy, adFree);
    WidgetUtil::SetActive(m_goBtn, !adFree);
    // The new text and the switched nodes change sizes, so the layout is rebuilt from the inside
    // out: the text and the button group first, then the title row that contains both.
    if (m_textTitle && m_textTitle->rectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_textTitle->rectTransform());
    if (m_rectGo) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectGo);
    if (m_rectTitle) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectTitle);
}

// Adverts of other types are reported through the same event and must not close this window. The
// type matched is the one the confirm button passes to ShowAd.
void ADLimitedWelfareUI::OnAdWatchNotify(int32_t type) {
    if (type == kBootyAd && !IsDestroyed()) Close();
}

// ---- BattleSupplyBoxUI

void BattleSupplyBoxUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectGrid = FindChild("m_rectGrid");
    m_itemTemp = WidgetUtil::ObjectAt(*this, "m_itemTemp");
    m_rectTimeLayout = FindChildComponent<Engine::RectTransform>("m_rectTimeLayout");
    m_textTime = FindChildComponent<Engine::Text>("m_rectTimeLayout/m_textTime");
    m_btnWatch = FindChildComponent<Engine::Button>("btnNode/m_btnWatch");
    m_goPassAdTips = WidgetUtil::ObjectAt(*this, "btnNode/m_btnWatch/m_goPassAdTips");
    m_btnBuy = FindChildComponent<Engine::Button>("btnNode/m_btnBuy");
    m_imgCost = FindChildComponent<Engine::Image>("btnNode/m_btnBuy/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("btnNode/m_btnBuy/m_textCost");
    m_btnGet = FindChildComponent<Engine::Button>("btnNode/m_btnGet");
}

void BattleSupplyBoxUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemTemp, false);
    BindClose(this, m_btnClose);
    BindClose(this, m_btnWatch);
    Bind(*this, m_btnBuy, [this] {
        // The gift is fetched again at the click, so the price check and the id belong to the
        // current gift, not to the one shown when the window was filled.
        auto gift = AdvertHooks::supplyGift ? AdvertHooks::supplyGift() : nullptr;
        if (!gift) return;
        const PlayerData* player = ItemWidgetUtil::CurPlayer();
        // Without a player or enough currency no request is sent and the window stays open.
        if (player == nullptr || !player->CheckCurrencyEnough(static_cast<int32_t>(gift->MoneyType), gift->Money, true)) return;
        if (AdvertHooks::reqBuySupplyBox) AdvertHooks::reqBuySupplyBox(gift->GiftID);
        if (!IsDestroyed()) Close();
    });
    // Sends the same request as the buy button, but without the currency check.
    Bind(*this, m_btnGet, [this] {
        auto gift = AdvertHooks::supplyGift ? AdvertHooks::supplyGift() : nullptr;
        if (!gift) return;
        if (AdvertHooks::reqBuySupplyBox) AdvertHooks::reqBuySupplyBox(gift->GiftID);
        if (!IsDestroyed()) Close();
    });
}

void BattleSupplyBoxUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), [this] { RefreshPassAdTips(); });
    AddUIEvent(ICommUI_Event::AdCfgChg(), [this] { RefreshPassAdTips(); });
}

// The close notice goes out however the window ends, including when InitFrame finds no gift. The
// timer is stopped first, so it cannot tick during the notice.
void BattleSupplyBoxUI::OnDestroy() {
    StopTimer();
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnBattleSupplyBoxUIClose();
}

void BattleSupplyBoxUI::InitFrame() {
    auto gift = AdvertHooks::supplyGift ? AdvertHooks::supplyGift() : nullptr;
    // Without a gift there is nothing to offer, so the window closes before any field is filled.
    if (!gift) {
        Close();
        return;
    }
    CommonWidgetHooks::SetSprite(m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(gift->MoneyType), false), false);
    SetText(m_textCost, std::to_string(gift->Money));
    FillAwards(*this, m_rewardItems, gift->BootyList, m_rectGrid, m_itemTemp, false);
    // Signed: a gift already free gives a negative wait, not a huge one.
    m_recoverTime = static_cast<int64_t>(gift->FreeTime) - TimeUtil::GetServerSeconds();
    // Needs m_recoverTime to be set. With FreeTime 1000, a server time of 940 starts a countdown
    // from 60, while 1010 gives -10 and the gift is free at once.
    StartTimer();
}

// Formats the remaining seconds as hours, minutes and seconds and puts them into the countdown
// text.
void BattleSupplyBoxUI::ShowCountdown() {
    SetTimeText(CommonWidgetHooks::Text(kCountdownText,
                                        TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::HourMinSecType, " : ")));
}

// A wait of zero or less marks the gift as free and starts no timer. Otherwise the first value is
// shown at once, as the first tick comes a second later.
void BattleSupplyBoxUI::StartTimer() {
    if (m_recoverTime <= 0) {
        SetTimeText("");
        m_isFree = true;
        return;
    }
    m_isFree = false;
    ShowCountdown();
    // Done once at the start, after the text is set; the ticks do not rebuild the layout.
    if (m_rectTimeLayout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectTimeLayout);
    // A timer already running is kept: it counts m_recoverTime down, so it carries on from the new
    // value, and a second timer would make the time run twice as fast.
    if (!m_gameTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateLoopTimer("BattleSupplyBoxUI", 1.0f, [this, alive] {
                                      if (!alive.expired()) UpdateTime();
                                  }));
}

void BattleSupplyBoxUI::StopTimer() { m_gameTimer.Reset(); }

void BattleSupplyBoxUI::UpdateTime() {
    if (IsDestroyed()) return;
    // Counts ticks and does not ask the server time again. From 3 the window shows 3, 2, 1; the
    // tick that reaches 0 clears the text, marks the gift free and ends the timer.
    --m_recoverTime;
    if (m_recoverTime <= 0) {
        m_isFree = true;
        SetTimeText("");
        StopTimer();
        return;
    }
    ShowCountdown();
}

void BattleSupplyBoxUI::SetTimeText(const std::string& text) { SetText(m_textTime, text); }

// ---- HelpBoxHeroItem

void HelpBoxHeroItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    // The outline is a second component on the same node as the name text.
    m_nameOutline = FindChildComponent<Engine::Outline>("m_textName");
}

void HelpBoxHeroItem::BindMemberProperty() {
    // The icon is created under m_tfHero, so ScriptGenerator must have found that node before.
    m_heroItem = HeroItemIcon::Create(*this, m_tfHero);
}

// A null entry leaves the item as it was. A hero without configuration still shows its icon and
// count, with an empty name and quality 0.
void HelpBoxHeroItem::Init(const net::CSHelpGiftHeroEntry* entry) {
    if (entry == nullptr) return;
    if (m_heroItem) m_heroItem->RefreshData(entry->HeroID, false, false, false, false, 0);
    const ResDef::HeroBaseConfig* hero = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(entry->HeroID) : nullptr;
    const std::string name = hero ? hero->Name : std::string();
    const int quality = hero ? static_cast<int>(hero->Grading) : 0;
    // A line break before the first "-" past the name's start, built by appending (GCC 12 warns
    // falsely, -Wrestrict, about an insert into the copy).
    std::string shown;
    // The dash moves to the second line: "Ann-Bee" becomes "Ann", a line break and "-Bee". A dash
    // at position 0 is left alone, as the first line would be empty.
    if (const size_t dash = name.find('-'); dash != std::string::npos && dash > 0) {
        shown.append(name, 0, dash);
        shown += '\n';
        shown.append(name, dash, std::string::npos);
    } else {
        shown = name;
    }
    SetText(m_textName, UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(quality), shown));
    SetNameOutLine(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(quality)));
    if (quality == kRainbow && m_textName) UICommonCfg::SetCaiSeQualityColor(m_textName->transform(), quality);
    // Three heroes show as "x3".
    std::string count = "x";
    count += std::to_string(entry->HeroNum);
    SetText(m_textNum, count);
}

void HelpBoxHeroItem::SetNameOutLine(Engine::Color colour) {
    if (m_nameOutline) m_nameOutline->SetEffectColor(colour);
}

// ---- HelpBoxUI

void HelpBoxUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_imgFree = FindChildComponent<Engine::Image>("tfFree/m_imgFree");
    m_rectGridFree = FindChild("tfFree/m_imgFree/m_rectGridFree");
    m_imgCost = FindChildComponent<Engine::Image>("tfCost/m_imgCost");
    m_rectGridCost = FindChild("tfCost/m_imgCost/m_rectGridCost");
    m_itemTemp = WidgetUtil::ObjectAt(*this, "m_itemTemp");
    m_hlayBtn = FindChild("m_hlayBtn");
    m_btnWatch = FindChildComponent<Engine::Button>("m_hlayBtn/m_btnWatch");
    m_goPassAdTips = WidgetUtil::ObjectAt(*this, "m_hlayBtn/m_btnWatch/m_goPassAdTips");
    m_btnBuy = FindChildComponent<Engine::Button>("m_hlayBtn/m_btnBuy");
    m_textCost = FindChildComponent<Engine::Text>("m_hlayBtn/m_btnBuy/m_textCost");
    m_itemHero = WidgetUtil::ObjectAt(*this, "m_itemHero");
}

void HelpBoxUI::BindMemberProperty() {
    // Both templates are switched off: one serves the free awards, the other the heroes on the
    // paid side.
    WidgetUtil::SetActive(m_itemTemp, false);
    WidgetUtil::SetActive(m_itemHero, false);
    Bind(*this, m_btnWatch, [this] { OnClickWatch(); });
    Bind(*this, m_btnBuy, [this] { OnClickBuy(); });
    // The close button asks first, through OnClickClose, so it does not use BindClose.
    Bind(*this, m_btnClose, [this] { OnClickClose(); });
}

void HelpBoxUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), [this] { RefreshPassAdTips(); });
    AddUIEvent(ICommUI_Event::AdCfgChg(), [this] { RefreshPassAdTips(); });
}

// Announces the end of the window whichever way it came, also when InitFrame closed it for lack of
// a box.
void HelpBoxUI::OnDestroy() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnHelpBoxUIClose();
}

// Fills the free side from the award list and the paid side from the hero list. Without a box the
// window closes at once.
void HelpBoxUI::InitFrame() {
    auto box = AdvertHooks::helpBox ? AdvertHooks::helpBox() : nullptr;
    if (!box) {
        Close();
        return;
    }
    SetText(m_textCost, std::to_string(box->Money));
    FillAwards(*this, m_rewardFreeItems, box->FreeBooty, m_rectGridFree, m_itemTemp, true);
    // The count is capped at the array's length, so the index into HeroList stays in range.
    const int heroes = std::min<int>(box->HeroCnt, static_cast<int>(box->HeroList.size()));
    AdjustIconNum(&m_rewardCostItems, heroes, m_rectGridCost, m_itemHero);
    for (int i = 0; i < heroes && i < static_cast<int>(m_rewardCostItems.size()); ++i) {
        if (m_rewardCostItems[static_cast<size_t>(i)]) m_rewardCostItems[static_cast<size_t>(i)]->Init(&box->HeroList[static_cast<size_t>(i)]);
    }
    // Three or more heroes widen the paid panel to 320 and narrow the free one to 240; with up to
    // two, both are 280. The widths add up to 560 either way.
    const bool wide = heroes > 2;
    if (m_imgFree && m_imgFree->rectTransform()) m_imgFree->rectTransform()->SetSizeDelta({wide ? 240.0f : 280.0f, 230});
    if (m_imgCost && m_imgCost->rectTransform()) m_imgCost->rectTransform()->SetSizeDelta({wide ? 320.0f : 280.0f, 230});
    // The buy button is hidden once the box is marked as bought.
    WidgetUtil::SetActive(m_btnBuy, box->IsBuy == 0);
    WukGame::DWukAdLib::LoadAdReadyEvent("net.CSNotifyHelpBoxData");
}

void HelpBoxUI::OnClickWatch() {
    if (AdvertHooks::clearHelpBoxData) AdvertHooks::clearHelpBoxData();
}

void HelpBoxUI::OnClickBuy() {
    // Read again at the click; the box may be gone by then, and no request is sent.
    auto box = AdvertHooks::helpBox ? AdvertHooks::helpBox() : nullptr;
    if (!box) return;
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    // A negative price counts as 0; cast directly, -5 would become 4294967291 and the check would
    // ask for that much.
    if (player == nullptr || !player->CheckCurrencyEnough(box->MoneyType, static_cast<uint32_t>(std::max(box->Money, 0)), true)) return;
    if (AdvertHooks::reqBuyHelpBox) AdvertHooks::reqBuyHelpBox();
}

// Opens a confirmation instead of closing. Button 0 has no action of its own, so the box is kept;
// button 1 sends the cancel request. Its action captures nothing, so it stays valid even if this
// window is gone by then. The window itself is not closed here.
void HelpBoxUI::OnClickClose() {
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = CommonWidgetHooks::Text(kCloseTitle);
    param->m_content = CommonWidgetHooks::Text(kCloseContent);
    param->m_pivotType = static_cast<WukGame::TextPivotType>(1);
    param->SetButtonInfo(0, CommonWidgetHooks::Text(kKeepText), "cm_btn_mid_red", nullptr);
    param->SetButtonInfo(1, CommonWidgetHooks::Text(kCancelText), "cm_btn_mid_blue", [] {
        if (AdvertHooks::reqCancleHelpBox) AdvertHooks::reqCancleHelpBox();
    });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

}  // namespace KyvGame
