/*
 * Builds a tabbed welfare window from a table of rows that each hub supplies. OnCreate tests every
 * row, binds and creates the pages that pass, sets the tab dots and then picks the starting page.
 * Later, events lead to RefreshTabRed, which runs the row's own dot rule again, and SwitchPage
 * changes the page or remembers the request. SuperWelfareNewUI also listens to page switches to
 * choose its background.
 */
#include "features/welfare/core/WelfareHubUI.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/cards/GameClubMainUI.h"
#include "features/welfare/cards/PrivilegeCardPage.h"
#include "features/welfare/cards/VIPPage.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/events/HeroRecruitActPage.h"
#include "features/welfare/pages/GrowFundPage.h"
#include "features/welfare/signin/SignInPages.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/RoleProfile.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// Wraps the page class in a plain function, so that a row can carry it as data and OnCreate can
// bind it without knowing the type.
template <class Page>
std::function<void(SwitchPageMgr&, int32_t, const std::string&)> BindPage() {
    return [](SwitchPageMgr& mgr, int32_t type, const std::string& name) { mgr.BindChildPage<Page>(type, name); };
}

// With no hook installed every function counts as open.
bool HubFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// A tab whose dot follows a node of the red-dot tree, without a count.
std::function<void(SwitchTabItem&)> NoteRed(RedNoteNotify id) {
    return [id](SwitchTabItem& tab) { tab.SetNofityType(id, false); };
}


}  // namespace

void WelfareHubUI::ScriptGenerator() {
    m_rectTabContent = FindChild("m_rectContent/m_scrollTab/m_rectTabViewpoint/m_rectTabContent");
    m_itemTab = ShopUi::ObjectOf(FindChild("m_rectContent/m_itemTab"));
    m_tfActivityNodeContent = FindChild("m_rectContent/m_tfActivityNodeContent");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

bool WelfareHubUI::HasTab(int32_t type) const { return m_switchPageMgr && m_switchPageMgr->GetTabById(type) != nullptr; }

void WelfareHubUI::OnCreate() {
    // The template is hidden itself; it serves as the source that CreateTab makes the tabs from.
    WidgetUtil::SetActive(m_itemTab.get(), false);
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfActivityNodeContent.get(), this);
    // Runs before the loop because creating a tab already switches to its page, and a switch
    // listener added later would miss those switches.
    OnPageMgrCreated();
    const auto [selected, notSelected] = TabIconSuffixes();
    for (const Row& row : Rows()) {
        const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(row.func));
        // The row's extra check runs only if the function and activity are open, and a missing
        // extra counts as passed. The config must exist too, since its name and icon are read
        // below.
        const bool pass = HubFuncOpen(row.func) && ActivityDataMgr::Instance().IsActivtyOpen(row.activity) && (!row.extra || row.extra()) && cfg != nullptr;
        if (pass && row.bindPage) {
            // The page has to be bound before CreateTab, which switches to it.
            row.bindPage(*m_switchPageMgr, row.type, cfg->FuncName);
            // Made with a switch to it, so every bound page is created while the window opens.
            CreateTab(row.type);
            // An icon named zjm_btn_vip with the endings _liang and _an gives zjm_btn_vip_liang
            // when selected and zjm_btn_vip_an when not.
            if (HasTab(row.type)) m_switchPageMgr->SetTabIcon(row.type, cfg->FuncIcon + selected, cfg->FuncIcon + notSelected);
            // Types are listed in row order, so the first row that passes becomes the default
            // start page.
            m_curShowTypes.push_back(row.type);
        } else if (pass && row.listWithoutPage) {
            m_curShowTypes.push_back(row.type);
        }
    }
    RefreshTabReds();
    if (!m_curShowTypes.empty()) {
        int32_t start = m_curShowTypes.front();
        // A requested page wins over the first listed one and is then forgotten. If it has no tab,
        // the request stays in m_targetPageType and the first listed type is used.
        if (m_targetPageType != 0 && HasTab(m_targetPageType)) {
            start = m_targetPageType;
            m_targetPageType = 0;
        }
        // A start type without a tab has no page: the switch is ignored.
        if (HasTab(start)) m_switchPageMgr->SwichPage(start);
    }
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
}

void WelfareHubUI::RefreshTabReds() {
    if (!m_switchPageMgr) return;
    for (const Row& row : Rows())
        if (SwitchTabItem* tab = row.red ? m_switchPageMgr->GetTabById(row.type) : nullptr) row.red(*tab);
}

// Rows is built anew on every call, so the rule that runs reflects the current state. A row
// without a dot rule is passed over.
void WelfareHubUI::RefreshTabRed(int32_t type) {
    if (!m_switchPageMgr) return;
    for (const Row& row : Rows())
        if (SwitchTabItem* tab = row.type == type && row.red ? m_switchPageMgr->GetTabById(row.type) : nullptr) row.red(*tab);
}

void WelfareHubUI::SwitchPage(int32_t type) {
    // Stored first and cleared only after a real switch. SwitchPage(2) in a window without tab 2
    // therefore leaves TargetPageType at 2 and the shown page unchanged. BeforeSwitch runs in both
    // cases.
    m_targetPageType = type;
    BeforeSwitch(type);
    if (!HasTab(type)) return;
    m_switchPageMgr->SwichPage(type);
    m_targetPageType = 0;
}

void HeroWelfareMainUI::CreateTab(int32_t type) { m_switchPageMgr->CreatTab<HeroWelfareTabItem>(type, m_itemTab.get(), true, false); }

void HeroWelfareMainUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::SignInSucc(), [this] { RefreshTabRed(2); });
    AddUIEvent(IWelfareUI_Event::OnHeroRecruitActDataChange(), [this] { RefreshTabRed(1); });
    AddUIEvent(IWelfareUI_Event::UpdateGameClubData(), [this] { RefreshTabRed(PageKey(HeroWelfarePageType::GameClubPage)); });
    // Other red nodes raise this event too, so it is filtered down to the game club's node.
    AddUIEvent(ICommUI_Event::UpdateRedData(), [this](net::RedNodeType type, int32_t, bool) {
        if (type == net::RedNodeType::RedNodeTypeWXGameCircle) RefreshTabRed(PageKey(HeroWelfarePageType::GameClubPage));
    });
}

std::vector<WelfareHubUI::Row> HeroWelfareMainUI::Rows() const {
    // Decides two fields of the game club row together. In the mini-game the page is bound and
    // gets a tab; elsewhere there is no page, the type is merely listed, and its dot rule has no
    // tab to run on.
    const bool mini = WebGLMiniGame::MiniGameLib::IsMiniGame();
    return {{PageKey(HeroWelfarePageType::HeroRecruitActPage), 604, 37, nullptr, false, BindPage<HeroRecruitActPage>(),
             [](SwitchTabItem& tab) { tab.SetRedNote(WelfareDataMgr::Instance().CheckHeroRecruitRed()); }},
            {PageKey(HeroWelfarePageType::SignInPage), 307, 10, nullptr, false, BindPage<SignInPage>(), [](SwitchTabItem& tab) { tab.SetRedNote(WelfareDataMgr::Instance().IsCanSignIn(false)); }},
            {PageKey(HeroWelfarePageType::GameClubPage), 623, 67, nullptr, !mini, mini ? BindPage<GameClubMainUI>() : nullptr,
             [](SwitchTabItem& tab) { tab.SetRedNote(GameClubDataMgr::Instance().CheckHaveRedPoint()); }}};
}

void SuperWelfareNewUI::CreateTab(int32_t type) { m_switchPageMgr->CreatTab<SuperWelfareNewTabItem>(type, m_itemTab.get(), true, false); }

void SuperWelfareNewUI::ScriptGenerator() {
    // The base finds the shared tab, content and close widgets; the background is this hub's own
    // addition.
    WelfareHubUI::ScriptGenerator();
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
}

void SuperWelfareNewUI::RegisterEvent() {
    auto privilege = [this] { RefreshTabRed(PageKey(SuperWelfareNewPageType::PrivilegeCardPage)); };
    AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), privilege);
    // These two events carry arguments that the refresh does not need, so small adapters drop
    // them.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [privilege](const std::shared_ptr<FuncOpenTypeList>&) { privilege(); });
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [privilege](ResDef::FuncType) { privilege(); });
    auto growFund = [this] { RefreshTabRed(PageKey(SuperWelfareNewPageType::GrowFundPage)); };
    AddUIEvent(IWelfareUI_Event::RefreshGrowFundRed(), growFund);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), growFund);
    AddUIEvent(IWelfareUI_Event::UpdateGrowFundData(), growFund);
    AddUIEvent(IWelfareUI_Event::OnCollectActDataChange(), [this] { RefreshTabRed(PageKey(SuperWelfareNewPageType::CollectAct)); });
}

std::vector<WelfareHubUI::Row> SuperWelfareNewUI::Rows() const {
    // The privilege tab needs a card to show.
    auto hasCards = [] { return !PrivilegeCardDataMgr::Instance().GetPrivilegeCardList().empty(); };
    // Fields run in the order type, function, activity, extra check, list without page, page, dot
    // rule. Both seven-day sign-in rows use the same page class under different types, so the type
    // is what tells them apart.
    return {{PageKey(SuperWelfareNewPageType::PrivilegeCardPage), 326, 20, hasCards, false, BindPage<PrivilegeCardPage>(), NoteRed(RedNoteNotify::RedYueKa)},
            {PageKey(SuperWelfareNewPageType::VIPPage), 376, 44, nullptr, false, BindPage<VIPPage>(), NoteRed(RedNoteNotify::RedVIP)},
            {PageKey(SuperWelfareNewPageType::NoviceSevenDaySignIn), 632, 85, nullptr, false, BindPage<SevenDaySignInPage>(), NoteRed(RedNoteNotify::RedNoviceSevenDaySignIn)},
            {PageKey(SuperWelfareNewPageType::SevenDaySignIn), 631, 83, nullptr, false, BindPage<SevenDaySignInPage>(), NoteRed(RedNoteNotify::RedSevenDaySignIn)},
            {PageKey(SuperWelfareNewPageType::CollectAct), 706, 86, nullptr, false, BindPage<HeroRecruitActPage>(), NoteRed(RedNoteNotify::RedCollectAct)},
            {PageKey(SuperWelfareNewPageType::GrowFundPage), 359, 27, nullptr, false, BindPage<GrowFundPage>(), [](SwitchTabItem& tab) {
                 const GrowfundDataMgr& fund = GrowfundDataMgr::Instance();
                 // Either condition alone lights the dot. Unlike the other tabs here, this one is
                 // computed on refresh, which is why RegisterEvent listens to three growth fund
                 // events.
                 tab.SetRedNote(fund.NoBuyGrowRed() || fund.CheckCanGrowFundGetAward());
             }}};
}

void SuperWelfareNewUI::OnPageMgrCreated() {
    if (!m_switchPageMgr) return;
    m_switchToken = m_switchPageMgr->AddSwitchAction([this](int, int newType) { OnTabSwitched(newType); });
    // A separate flag is kept because m_switchToken starts at 0, so its value alone does not tell
    // whether an action was added.
    m_hasSwitchToken = true;
}

void SuperWelfareNewUI::OnDestroy() {
    // The action captures this, so it is removed before the window goes. Clearing the flag below
    // makes a second call do nothing.
    if (m_switchPageMgr && m_hasSwitchToken) m_switchPageMgr->RemoveSwitchAction(m_switchToken);
    m_hasSwitchToken = false;
}

void SuperWelfareNewUI::OnTabSwitched(int newType) {
    // Stays in place for other pages, and for the collect page too while no round config has
    // arrived.
    std::string bg = kDefaultBg;
    if (newType == PageKey(SuperWelfareNewPageType::CollectAct))
        if (const net::CSCollectActBaseEntry* round = WelfareDataMgr::Instance().GetCollectActRoundCfg()) bg = round->ActBgIcon;
    m_bgName = bg;
    ShopUi::SetSprite(m_imgBg.get(), bg);
}

void SuperWelfareNewUI::BeforeSwitch(int32_t type) {
    // Raised before the tab check in SwitchPage, so it goes out even when the privilege tab does
    // not exist. This hub listens to the same event and refreshes that tab's dot.
    if (type == PageKey(SuperWelfareNewPageType::PrivilegeCardPage))
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdatePrivilegeCard();
}

}  // namespace KyvGame
