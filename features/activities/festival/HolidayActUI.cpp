/*
 * Runs the festival window: it builds a tab for each open activity, keeps the tabs' red dots
 * current and applies the festival's art. The controller listens for the show events, opens the
 * window asynchronously and then calls Init with the wanted kind. Before that, ScriptGenerator
 * must have found the nodes and BindMemberProperty must have bound the pages, since Init relies on
 * both. From then on, data events recompute single dots from the managers; the window keeps only
 * the list of bound kinds and the last state of each dot.
 */
#include "features/activities/festival/HolidayActUI.h"

#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/festival/HolidayCollectWordsUI.h"
#include "features/activities/festival/HolidayFestivalZlUI.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/activities/festival/HolidayTaskUI.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// An empty name keeps the picture already on the image, so a festival that sets only some sprites
// does not blank the others.
void SetFestSprite(Engine::Image* image, const std::string& name) {
    if (image && !name.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, name, false);
}

// Ties the activity that must be open to the kind used as page id and to the id of the tab's name
// text.
struct TabRow {
    int32_t activity;
    HolidayActType type;
    int32_t nameText;
};

// The row order is the tab order, and the first open row is the tab shown at the start. With only
// activities 54 and 69 open, the tabs are the pass and then consumption, and the pass shows first.
// A new row also needs a case in BindMemberProperty.
constexpr TabRow kTabRows[] = {
    {FestAct::kJiZi, HolidayActType::HolidayAct_FESTIVAL_EXCHANGE, 21042542},
    {FestAct::kZhanLing, HolidayActType::HolidayAct_FESTIVAL_ZL, 21042543},
    {FestAct::kLimitGift, HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT, 21042544},
    {FestAct::kMission, HolidayActType::HolidayAct_MISSION_ACT, 21042545},
    {FestAct::kRmbCumuCharge, HolidayActType::HolidayAct_CHARGE_RMB_GIFIT, 21042584},
    {FestAct::kCumuConsume, HolidayActType::HolidayAct_CONSUME_GIFT, 21042585},
};

}  // namespace

// ---- tab

void HolidayActTabItem::ScriptGenerator() {
    m_goRedNote = ShopUi::ObjectOf(FindChild("m_goRedNote"));
    m_imgLine = FindChildComponent<Engine::Image>("m_imgLine");
}

void HolidayActTabItem::SetLineShow(bool isShow) { WidgetUtil::SetActive(m_imgLine.get(), isShow); }

// Moves the dot out of its own tab to the given node; passing true asks for its position on screen
// to be kept.
void HolidayActTabItem::SetRedNodeParent(Engine::Transform* node) {
    if (m_goRedNote && node) m_goRedNote->transform()->SetParent(node, true);
}

// ---- window

void HolidayActUI::ScriptGenerator() {
    m_imgTopBg = FindChildComponent<Engine::Image>("StaticBgGroup/m_imgTopBg");
    m_imgBtmBg = FindChildComponent<Engine::Image>("StaticBgGroup/m_imgBtmBg");
    m_rectContainer = FindChild("m_rectContainer");
    // The paths must match the window's node tree exactly. A node that is not found leaves its
    // member null, which is why later code tests before use.
    const std::string c = "m_rectContainer/Content/";
    m_imgBg = FindChildComponent<Engine::Image>(c + "m_imgBg");
    m_textTitle = FindChildComponent<Engine::Text>(c + "m_textTitle");
    m_imgTxtTitle = FindChildComponent<Engine::Image>(c + "m_imgTxtTitle");
    m_tfActivityPanel = FindChild(c + "m_tfActivityPanel");
    m_scrollTab = FindChildComponent<Engine::ScrollRect>(c + "m_scrollTab");
    m_tfTabNode = FindChild(c + "m_scrollTab/Viewport/m_tfTabNode");
    m_tfRedNode = FindChild(c + "m_scrollTab/Viewport/m_tfTabNode/m_tfRedNode");
    m_imgBannelBottom = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBannelBottom");
    m_gotextTips = ShopUi::ObjectOf(FindChild("m_rectContainer/m_imgBannelBottom/m_gotextTips"));
    m_tfUIEffect = FindChild("m_rectContainer/m_tfUIEffect");
    m_imgBGLow = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBGLow");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    m_imgClose = FindChildComponent<Engine::Image>("m_rectContainer/m_btnClose/m_imgClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HolidayActUI::BindMemberProperty() {
    if (m_tfUIEffect) sortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfUIEffect);
    WidgetUtil::SetActive(m_gotextTips.get(), false);
    // The banner starts hidden and the tip text under it with it. SetArt still sets the banner's
    // sprite but does not show it.
    WidgetUtil::SetActive(m_imgBannelBottom.get(), false);
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityPanel.get(), this);
    const ActivityDataMgr& acts = ActivityDataMgr::Instance();
    for (const TabRow& row : kTabRows) {
        // CheckIsOpen asks here whether an earlier row has already bound this kind, because the
        // list is filled in this same loop. This stops a second page with the same id.
        if (!acts.IsActivtyOpen(row.activity) || CheckIsOpen(row.type)) continue;
        const int id = static_cast<int>(row.type);
        switch (row.type) {
            case HolidayActType::HolidayAct_FESTIVAL_EXCHANGE: m_switchPageMgr->BindChildPage<HolidayCollectWordsUI>(id, row.nameText); break;
            case HolidayActType::HolidayAct_FESTIVAL_ZL: m_switchPageMgr->BindChildPage<HolidayFestivalZlUI>(id, row.nameText); break;
            case HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT: m_switchPageMgr->BindChildPage<HolidayLevelLimitGiftUI>(id, row.nameText); break;
            case HolidayActType::HolidayAct_MISSION_ACT: m_switchPageMgr->BindChildPage<HolidayTaskUI>(id, row.nameText); break;
            case HolidayActType::HolidayAct_CHARGE_RMB_GIFIT: m_switchPageMgr->BindChildPage<HolidayTotalChargRMBGiftUI>(id, row.nameText); break;
            case HolidayActType::HolidayAct_CONSUME_GIFT: m_switchPageMgr->BindChildPage<HolidayLimitConsumeUI>(id, row.nameText); break;
            // Inside the switch, continue goes on with the next row of the loop, so a kind without
            // a page is not added to the list below.
            default: continue;
        }
        m_HolidayActTypes.push_back(row.type);
    }
    // With no open activity there is no first tab to create or style. The window still exists, and
    // Init accepts the empty list.
    if (m_HolidayActTypes.empty()) return;
    const int first = static_cast<int>(m_HolidayActTypes.front());
    // Creates the tabs with the first bound kind selected. The callback hides the separator line
    // on each tab it is given.
    m_switchPageMgr->CreatTabByType<HolidayActTabItem>(first, std::function<void(int, HolidayActTabItem*)>([](int, HolidayActTabItem* tab) {
                                                           if (tab) tab->SetLineShow(false);
                                                       }),
                                                       true);
    m_switchPageMgr->SetTabBg(FestMgr().ImgTabSelectStr, FestMgr().ImgTabNoSelectStr);
    m_switchPageMgr->SetTabTxtColor(FestMgr().ImgTabSelectColor, FestMgr().ImgTabNoSelectColor);
}

void HolidayActUI::RegisterEvent() {
    // This event refreshes two tabs, the level limit gift and consumption.
    AddUIEvent(IHolidayActUI_Event::UpdataLimitChargeData(), [this] {
        RefreshLimitGiftDot();
        RefreshConsumeDot();
    });
    AddUIEvent(IHolidayActUI_Event::UpdataLevelLimitGift(), [this] { RefreshLimitGiftDot(); });
    AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData(), [this] { RefreshCollectWordsDot(); });
    // An exchange depends on what the player carries, so gaining or spending an item can change
    // this dot without any festival push.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { RefreshCollectWordsDot(); });
    AddUIEvent(IHolidayActUI_Event::UpdataTotalChargeData(), [this] { RefreshRmbChargeDot(); });
    AddUIEvent(IHolidayActUI_Event::OnFestivalZlDataChange(), [this] { RefreshPassDot(); });
    AddUIEvent(IHolidayActUI_Event::UpdateTaskUI(), [this] { RefreshMissionDot(); });
    AddUIEvent(IHolidayActUI_Event::CloseHolidayActUI(), [this] { Close(); });
}

// With the list empty CheckIsOpen answers false, so a late dot refresh stops in SetTabDot before
// it touches the tabs.
void HolidayActUI::OnDestroy() { m_HolidayActTypes.clear(); }

// Open means that this window has bound a tab for the kind. It does not ask again whether the
// activity itself is running.
bool HolidayActUI::CheckIsOpen(HolidayActType type) const {
    return std::find(m_HolidayActTypes.begin(), m_HolidayActTypes.end(), type) != m_HolidayActTypes.end();
}

bool HolidayActUI::TabDot(HolidayActType type) const {
    auto it = m_tabDots.find(type);
    // A kind whose dot was never set counts as not shown. Using find keeps the lookup from adding
    // an entry.
    return it != m_tabDots.end() && it->second;
}

void HolidayActUI::Init(HolidayActType type) {
    // Without the page manager there are no tabs to work with, so the window closes instead of
    // showing an empty frame.
    if (!m_switchPageMgr) return Close();
    // A kind without a tab is ignored, and the tab chosen at creation stays selected.
    if (!m_HolidayActTypes.empty() && CheckIsOpen(type)) m_switchPageMgr->SwichPage(static_cast<int>(type));
    if (m_scrollTab) {
        // Scrolling starts only above the limit: exactly kTabsBeforeScroll tabs stay fixed, one
        // more makes the row scroll.
        m_scrollTab->horizontal = m_HolidayActTypes.size() > static_cast<size_t>(kTabsBeforeScroll);
        m_scrollTab->vertical = false;
    }
    RefreshLimitGiftDot();
    RefreshCollectWordsDot();
    RefreshRmbChargeDot();
    RefreshPassDot();
    RefreshMissionDot();
    RefreshConsumeDot();
    // Runs after the dots have their first state, and moves them all out of their tabs in one go.
    GatherDots();
    SetArt();
}

// Every dot change goes through here, so the stored state that TabDot reports and the dot on the
// tab change together. Kinds without a tab are dropped, which lets callers refresh without
// checking first.
void HolidayActUI::SetTabDot(HolidayActType type, bool shown) {
    if (!CheckIsOpen(type) || !m_switchPageMgr) return;
    m_tabDots[type] = shown;
    m_switchPageMgr->SetTabRedNode(static_cast<int>(type), shown);
}

void HolidayActUI::RefreshLimitGiftDot() {
    // The only dot answered by the welfare data; the other five ask the festival data manager.
    SetTabDot(HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT, WelfareDataMgr::Instance().CheckFestLevelLimitHasRedPoint());
}
void HolidayActUI::RefreshCollectWordsDot() { SetTabDot(HolidayActType::HolidayAct_FESTIVAL_EXCHANGE, FestMgr().CheckCanGetFestivalExchange()); }
void HolidayActUI::RefreshRmbChargeDot() { SetTabDot(HolidayActType::HolidayAct_CHARGE_RMB_GIFIT, FestMgr().CheckIsCanGetRmbChargeEntry()); }
// True as soon as one pass reward can be claimed: the first claimable index is then something
// other than -1.
void HolidayActUI::RefreshPassDot() { SetTabDot(HolidayActType::HolidayAct_FESTIVAL_ZL, FestMgr().IsShowFestivalZlRed()); }
void HolidayActUI::RefreshMissionDot() { SetTabDot(HolidayActType::HolidayAct_MISSION_ACT, FestMgr().CheckIsMissionHasRed()); }
void HolidayActUI::RefreshConsumeDot() { SetTabDot(HolidayActType::HolidayAct_CONSUME_GIFT, FestMgr().IsCumuConsumeHaveDoneActive()); }

void HolidayActUI::GatherDots() {
    if (!m_tfRedNode || !m_tfTabNode || !m_switchPageMgr) return;
    // The dots draw above every tab and scroll with them.
    m_tfRedNode->SetAsLastSibling();
    // Gives the tabs their final places now instead of at the next layout pass. The dots keep
    // their position when they move, so moving them earlier would fix them at outdated places.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_tfTabNode.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // A tab that is missing or of another class fails the cast and is passed over; its dot stays
    // where it is.
    for (HolidayActType type : m_HolidayActTypes)
        if (auto* tab = dynamic_cast<HolidayActTabItem*>(m_switchPageMgr->GetTabById(static_cast<int>(type)))) tab->SetRedNodeParent(m_tfRedNode.get());
}

void HolidayActUI::SetArt() {
    SetFestSprite(m_imgBannelBottom.get(), FestMgr().ImgBannerBottomStr);
    SetFestSprite(m_imgBg.get(), FestMgr().ImgBgFrameStr);
    SetFestSprite(m_imgBGLow.get(), FestMgr().ImgLowBgStr);
    SetFestSprite(m_imgTopBg.get(), FestMgr().ImgBgTopStr);
    SetFestSprite(m_imgBtmBg.get(), FestMgr().ImgBgBtmStr);
    const net::CSNotifyFestActCfg* cfg = FestMgr().FestActCfg();
    // The sprites above come from strings held apart from this record, so they are set even
    // without it. Only the title needs the configuration.
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textTitle.get(), cfg->EntranceName);
    // Picture and text exclude each other: IsTitlePic 1 shows the image and hides the text, 0 does
    // the reverse. The text is filled in either way.
    const bool pic = cfg->IsTitlePic != 0;
    WidgetUtil::SetActive(m_imgTxtTitle.get(), pic);
    WidgetUtil::SetActive(m_textTitle.get(), !pic);
    if (pic) SetFestSprite(m_imgTxtTitle.get(), cfg->TitlePic);
}

// ---- controller

void HolidayActUIController::RegUIMessage() {
    // The listeners are static functions that need no window, so the events can open one when none
    // exists yet.
    GameEvent::AddListener(IHolidayActUI_Event::ShowHolidayActUI(), &HolidayActUIController::ShowHolidayActUI);
    GameEvent::AddListener(IHolidayActUI_Event::ShowFestivalZlBuyUI(), &HolidayActUIController::ShowHolidayFestivalZlBuyUI);
    GameEvent::AddListener(IHolidayActUI_Event::ShowFestivalZlBuyLvUI(), &HolidayActUIController::ShowHolidayFestivalZlBuyLvUI);
}

// The kind is captured by value because the callback may run after this function has returned and
// its parameter is gone.
void HolidayActUIController::ShowHolidayActUI(HolidayActType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowFullWindowAsync<HolidayActUI>([type](HolidayActUI* w) {
            // The window pointer is tested because opening can end without a window; in that case
            // nothing is initialised.
            if (w) w->Init(type);
        });
}

void HolidayActUIController::ShowHolidayFestivalZlBuyUI() {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<HolidayFestivalZlBuyUI>([](HolidayFestivalZlBuyUI* w) {
            if (w) w->Init();
        }, false, true);
}

void HolidayActUIController::ShowHolidayFestivalZlBuyLvUI() {
    // At the top level there is nothing to buy; the tip has no text, so nothing shows.
    if (FestMgr().IsCheckMaxLevel()) return;
    // The callback calls OnInit for this window, where the pass purchase window above uses Init.
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<HolidayFestivalZlBuyLvUI>([](HolidayFestivalZlBuyLvUI* w) {
            if (w) w->OnInit();
        }, false, true);
}

}  // namespace KyvGame
