/*
 * Runs the hero feature's main window, its hero tab and the controller that opens hero popups.
 * HeroMainUI binds pages to a SwitchPageMgr, records which tabs exist and passes jumps on to the
 * HeroPage. HeroPage lays the hero list and the detail area side by side under one root and slides
 * that root to show or hide the detail. Other screens reach the page through UI events, while
 * popups outside these classes are opened through HeroScreenHooks, which may be unset. Creation
 * order matters: lookups come first, then child widgets, then the calls that set their first
 * state.
 */
#include "features/heroes/screens/HeroMainUI.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

using ResDef::FuncType;

// The currency slots of a detail page: item id and money type (0: the bag's count of the item).
struct CurrencySlot {
    uint32_t itemId;
    int32_t moneyType;
};
// Tab events carry a plain int32_t, so the enum value is cast once here for the comparison in
// ChangeShowCurrency.
constexpr int32_t kEquipPage = static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP);
constexpr CurrencySlot kEquipCurrencies[] = {{99015, 17}, {99016, 18}, {99017, 19}};
constexpr CurrencySlot kOtherCurrencies[] = {{21001, 0}, {99008, 10}};

UIManager* Mgr() { return UISys::Mgr(); }

}  // namespace

// ---- HeroPage ----

void HeroPage::ScriptGenerator() {
    m_rectRoot = FindChildComponent<Engine::RectTransform>("m_rectRoot");
    m_imgHeroBg = FindChildComponent<Engine::Image>("m_imgHeroBg");
    m_tfPageNode = FindChild("m_rectRoot/m_tfPageNode");
    m_tfDetailNode = FindChild("m_rectRoot/m_tfDetailNode");
    // Same node as m_tfDetailNode, fetched as a RectTransform because OnCreate has to move it; the
    // plain Transform serves as parent for the detail page.
    m_rectDetail = FindChildComponent<Engine::RectTransform>("m_rectRoot/m_tfDetailNode");
    m_rectCurrency = FindChildComponent<Engine::RectTransform>("m_rectCurrency");
    Engine::Transform* item = FindChild("m_rectCurrency/m_itemCurrency");
    m_itemCurrency = item ? item->sceneObject() : nullptr;
    // This item is a template: CurrencyItem makes copies of it, and ChangeShowCurrency shows or
    // hides the copies, so the template itself stays hidden.
    HeroUi::SetActive(m_itemCurrency.get(), false);
    m_btnShowDetail = FindChildComponent<Engine::Button>("m_btnShowDetail");
    m_tfDetailRedNode = FindChild("m_btnShowDetail/m_tfDetailRedNode");
    if (m_btnShowDetail) m_btnShowDetail->onClick.AddListener([this] { ShowOrHideDetail(true); });
}

void HeroPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshRed(); });
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] { RefreshRed(); });
    // The lambda's parameters must match what the event sends, here the id of the detail tab that
    // was selected.
    AddUIEvent(IHeroUI_Event::OnChangeHeroDetailTab(), [this](int32_t tabId) { ChangeShowCurrency(tabId); });
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) { ChangeHero(entry); });
    // Lets other widgets open or close the detail area without holding a pointer to this page.
    AddUIEvent(IHeroUI_Event::OnShowHeroDetailEvent(), [this](bool isShow) { ShowOrHideDetail(isShow); });
}

void HeroPage::OnCreate() {
    if (m_tfDetailRedNode) m_redDetailNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfDetailRedNode.get(), true);
    m_planPage = CreateWidgetByType<HeroPlanPage>(m_tfPageNode.get());
    // Has to follow the creation of the icon, since RefreshRed does nothing while the icon is
    // null.
    RefreshRed();
    // Gold only; the detail page's own currencies join the bar's row.
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(TopDisplayMask(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD));
    // Must come after the currency bar is made. CurrencyItem picks a parent once and keeps the
    // item, so items made earlier would stay directly under m_rectCurrency instead of in the bar's
    // row.
    ChangeShowCurrency(0);
    // Parks the detail area 667 to the right inside m_rectRoot and keeps its y. When
    // ShowOrHideDetail moves the root to -667, the two offsets cancel (667 - 667 = 0) and the
    // detail comes into place.
    if (m_rectDetail) m_rectDetail->SetAnchoredPosition(Engine::Vector2{kDetailOffsetX, m_rectDetail->anchoredPosition().y});
    m_detailPage = CreateWidgetByType<HeroDetailAreaPage>(m_tfDetailNode.get());
    // Puts the nodes into the closed state, whatever the layout starts with, and calls ExitPanel
    // on the detail page just made.
    ShowOrHideDetail(false);
    // Without player data there is no roster to read, so the detail page is left without a hero.
    if (DataCenterSys::Instance().CurPlayerData() == nullptr || m_detailPage == nullptr) return;
    const std::vector<HeroDataEntryPtr> heroes = HeroRoleData::RosterOrEmpty().GetAllHeroList(true);
    // Gives the detail page a first hero in advance, because m_btnShowDetail only slides the area
    // in and passes no hero. An empty roster skips this.
    if (!heroes.empty()) m_detailPage->ShowHero(std::make_shared<HeroDetailUIParam>(heroes.front(), true));
}

void HeroPage::OnPageShowed(int oldShowType, int newShowType) {
    if (m_planPage) m_planPage->OnPageShowed(oldShowType, newShowType);
}

// Applies the whole state on each call, with no test for a change, so showing twice also calls
// EnterPanel twice. Currencies are visible only with the detail; the detail button and the tab
// strip only without it.
void HeroPage::ShowOrHideDetail(bool isShow) {
    m_isShowDetail = isShow;
    // The list and the detail are both children of this root, so one move shifts the list out to
    // the left and brings the detail in.
    if (m_rectRoot) m_rectRoot->SetAnchoredPosition(Engine::Vector2{isShow ? -kDetailOffsetX : 0.0f, 0});
    HeroUi::SetActive(m_rectCurrency.get(), isShow);
    if (m_planPage) m_planPage->ShowOrHidePageBtn(isShow);
    HeroUi::SetActive(m_btnShowDetail.get(), !isShow);
    // The strip belongs to HeroMainUI, which hands it over after binding the page, so it can still
    // be null during this page's own OnCreate.
    if (m_rectTab) HeroUi::SetActive(m_rectTab.get(), !isShow);
    if (m_detailPage) {
        if (isShow) {
            m_detailPage->EnterPanel();
        } else {
            m_detailPage->ExitPanel();
        }
    }
}

void HeroPage::JumpToPage(int32_t pageType) {
    // Only selects the detail tab; the caller must slide the area in first, as
    // HeroMainUI::JumpToPage does.
    if (m_detailPage) m_detailPage->JumpToPage(pageType);
}

void HeroPage::JumpToHero(uint32_t heroId) {
    if (m_planPage) m_planPage->JumpToHero(heroId);
}

void HeroPage::ShowHeroDetailPage(const HeroDetailUIParamPtr& param, const HeroDataEntryPtr& heroData) {
    if (m_detailPage == nullptr) return;
    // The hero is set before the area opens, so EnterPanel already runs with the new one. The
    // click event goes out last, when the detail is in place.
    m_detailPage->ShowHero(param);
    ShowOrHideDetail(true);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageItemClicked(heroData.get());
}

// Creates the item on first use and stores it through the reference into the caller's member;
// later calls return the same item. The result is null if the template or the parent row is
// missing.
HeroDetailAreaItemCurrency* HeroPage::CurrencyItem(HeroDetailAreaItemCurrency*& slot) {
    // Prefers the bar's layout node so the items line up with the gold display, and falls back to
    // the plain currency node when there is no bar.
    Engine::Transform* row = m_topCurrencyBar && m_topCurrencyBar->m_rectTrfLayout ? m_topCurrencyBar->m_rectTrfLayout : m_rectCurrency.get();
    if (slot == nullptr && m_itemCurrency && row)
        slot = CreateWidgetByTemplate<HeroDetailAreaItemCurrency>(m_itemCurrency.get(), row, true);
    return slot;
}

// The equip tab fills three slots with items 99015, 99016 and 99017. Any other tab id fills two,
// 21001 and 99008, and hides the third.
void HeroPage::ChangeShowCurrency(int32_t tabId) {
    const bool equip = tabId == kEquipPage;
    // All three slots are requested on every call, so the third item is created even when it is
    // hidden straight away.
    HeroDetailAreaItemCurrency* slots[] = {CurrencyItem(m_firstCurrency), CurrencyItem(m_secondCurrency),
                                           CurrencyItem(m_thridCurrency)};
    for (size_t i = 0; i < 3; ++i) {
        if (slots[i] == nullptr) continue;
        const bool shown = equip || i < 2;
        slots[i]->Show(shown);
        // Leaving here also guards the array access below: kOtherCurrencies has two entries, and
        // slot 2 must never index it.
        if (!shown) continue;
        const CurrencySlot& s = equip ? kEquipCurrencies[i] : kOtherCurrencies[i];
        slots[i]->InitItem(s.itemId, s.moneyType);
    }
}

std::vector<HeroDetailAreaItemCurrency*> HeroPage::CurrencyItems() const {
    // The list has three places in slot order; a slot whose item could not be created is a null
    // entry.
    return {m_firstCurrency, m_secondCurrency, m_thridCurrency};
}

void HeroPage::ChangeHero(HeroDataEntry* heroData) {
    if (heroData == nullptr) return;
    const ResDef::HeroBaseConfig* base = heroData->BaseCfg();
    // The sprite is set only when the name changes. As the stored name starts as kInitialBg, a
    // first hero with that background sets no sprite at all.
    if (base == nullptr || base->HeroBgImage == m_imgHeroBgStr) return;
    m_imgHeroBgStr = base->HeroBgImage;
    HeroUi::SetSprite(m_imgHeroBg.get(), m_imgHeroBgStr);
}

void HeroPage::RefreshRed() {
    // Binds to the same note each time it is called, from OnCreate and from both data events.
    if (m_redDetailNoteIcon) m_redDetailNoteIcon->Bind(RedNoteNotify::RedHeroDetail, RedNoteType::All);
}

void HeroPage::ForceUpdataActorModelLayer() {
    if (m_planPage) m_planPage->ForceUpdataActorModelLayer();
}

// ---- HeroMainUI ----

void HeroMainUI::ScriptGenerator() {
    m_tfPageNode = FindChild("m_tfPageNode");
    m_rectTabBG = FindChildComponent<Engine::RectTransform>("m_rectTabBG");
    m_rectTab = FindChild("m_rectTabBG/m_rectTab");
    Engine::Transform* tab = FindChild("m_rectTabBG/m_rectTab/m_itemSwitchTab");
    // Another template: the tabs are made from it by CreatTab, so it is hidden on the next line.
    m_itemSwitchTab = tab ? tab->sceneObject() : nullptr;
    HeroUi::SetActive(m_itemSwitchTab.get(), false);
    Engine::Transform* buttons = FindChild("m_goHeroBtn");
    m_goHeroBtn = buttons ? buttons->sceneObject() : nullptr;
    m_btnDecompose = FindChildComponent<Engine::Button>("m_goHeroBtn/m_btnDecompose");
    m_tfDecomposeRed = FindChild("m_goHeroBtn/m_btnDecompose/m_tfDecomposeRed");
    m_btnOneKeyStarUp = FindChildComponent<Engine::Button>("m_goHeroBtn/m_btnOneKeyStarUp");
    m_tfStarUpRed = FindChild("m_goHeroBtn/m_btnOneKeyStarUp/m_tfStarUpRed");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void HeroMainUI::BindMemberProperty() {
    // Relies on the fields that ScriptGenerator fills; a button that is still null here gets no
    // listener.
    if (m_btnDecompose) m_btnDecompose->onClick.AddListener([this] { OnClickDecomposeBtn(); });
    if (m_btnOneKeyStarUp) m_btnOneKeyStarUp->onClick.AddListener([this] { OnClickOneKeyStarUpBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

void HeroMainUI::RegisterEvent() {
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>& list) {
        // The list only says that the picture-book gate is concerned. RefreshOtherTabs asks
        // HeroFuncOpen again before it binds anything.
        if (list && list->ContainsKey(static_cast<int32_t>(FuncType::FUNC_TYPE_HERO_TUJIAN))) OnBookOpened();
    });
}

// Pages are bound first and the tabs are made afterwards in one CreatTab call, so a page bound
// before that call needs no later tab step. OnBookOpened does that extra work for a page that
// comes late.
void HeroMainUI::OnCreate() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTab.get(), m_tfPageNode.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchAction(oldId, newId); });
    m_switchPageMgr->BindChildPage<HeroPage>(static_cast<int>(HeroSubType::Hero), kHeroTabText);
    m_openPageType.push_back(HeroSubType::Hero);
    // Passes the whole strip with its background, not the inner m_rectTab, so opening the detail
    // hides both.
    if (HeroPage* page = Page()) page->SetRectTab(m_rectTabBG.get());
    RefreshOtherTabs();
    // The emoji page is optional: with the hook unset, no page is bound and the type stays out of
    // m_openPageType, so jumps to it are ignored.
    if (HeroScreenHooks::BindEmojiPage) {
        HeroScreenHooks::BindEmojiPage(*m_switchPageMgr, static_cast<int>(HeroSubType::Emoji));
        m_openPageType.push_back(HeroSubType::Emoji);
    }
    HeroUi::SetActive(m_btnOneKeyStarUp.get(), HeroFuncOpen(FuncType::FUNC_TYPE_ONE_CLICK_STAR_UP, false));
    if (m_tfStarUpRed) m_redOneKeyStarNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfStarUpRed.get(), true);
    if (m_redOneKeyStarNoteIcon) m_redOneKeyStarNoteIcon->Bind(RedNoteNotify::RedHeroOneKeyUpStar, RedNoteType::All);
    if (m_tfDecomposeRed) m_redDecomposeNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfDecomposeRed.get(), true);
    if (m_redDecomposeNoteIcon) m_redDecomposeNoteIcon->Bind(RedNoteNotify::RedCanDecomposeHero, RedNoteType::All);
    // Set before the tabs are made, so if CreatTab reports the Hero tab as selected,
    // OnSwitchAction sees no change and returns.
    m_curPageType = HeroSubType::Hero;
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(HeroSubType::Hero), m_itemSwitchTab.get(), true, true);
    m_switchPageMgr->SetTabNofityType(static_cast<int>(HeroSubType::Hero), RedNoteNotify::RedHeroPlanTab, false);
    m_switchPageMgr->SetTabNofityType(static_cast<int>(HeroSubType::Illustratedbook), RedNoteNotify::RedHeroIllIllustratedbook,
                                      false);
    m_switchPageMgr->SortTabs();
}

// Null before OnCreate has built the manager, so callers test the result.
HeroPage* HeroMainUI::Page() const { return m_switchPageMgr ? m_switchPageMgr->GetChildPage<HeroPage>() : nullptr; }

bool HeroMainUI::IsOpen(HeroSubType type) const {
    // Open means that the page has been bound in this window, not that the function's gate is open
    // at the moment.
    return std::find(m_openPageType.begin(), m_openPageType.end(), type) != m_openPageType.end();
}

void HeroMainUI::RefreshOtherTabs() {
    // Safe to repeat, as a page already listed is not bound twice. It uses m_switchPageMgr
    // unchecked, so the manager must exist.
    if (!HeroFuncOpen(FuncType::FUNC_TYPE_HERO_TUJIAN, false) || IsOpen(HeroSubType::Illustratedbook)) return;
    m_switchPageMgr->BindChildPage<HeroIllustratedBookPage>(static_cast<int>(HeroSubType::Illustratedbook), kBookTabText);
    m_openPageType.push_back(HeroSubType::Illustratedbook);
}

void HeroMainUI::OnBookOpened() {
    // Covers an event that arrives before OnCreate and one that repeats for a book already open.
    if (!m_switchPageMgr || IsOpen(HeroSubType::Illustratedbook)) return;
    RefreshOtherTabs();
    // RefreshOtherTabs may have bound nothing because the gate is still closed; then the tab row
    // is left alone.
    if (!IsOpen(HeroSubType::Illustratedbook)) return;
    // Opened while the window stands: its tab joins the row at once, in id order.
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemSwitchTab.get(), false, true);
    m_switchPageMgr->SortTabs();
    m_switchPageMgr->SetTabNofityType(static_cast<int>(HeroSubType::Hero), RedNoteNotify::RedHeroPlanTab, false);
    m_switchPageMgr->SetTabNofityType(static_cast<int>(HeroSubType::Illustratedbook), RedNoteNotify::RedHeroIllIllustratedbook,
                                      false);
}

void HeroMainUI::OnSwitchAction(int, int newId) {
    // Compares with the window's own record rather than the old id. The record is updated before
    // SwichPage runs, so a report of the same id from inside the switch ends here.
    if (newId == static_cast<int>(m_curPageType)) return;
    m_curPageType = static_cast<HeroSubType>(newId);
    OnSwitchCurPageType();
}

void HeroMainUI::OnSwitchCurPageType() {
    // The decompose and one-key buttons belong to the hero tab and are hidden on the others.
    HeroUi::SetActive(m_goHeroBtn.get(), m_curPageType == HeroSubType::Hero);
    m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
    if (m_curPageType != HeroSubType::Hero) return;
    if (HeroPage* page = Page(); page != nullptr && page->PlanPage() != nullptr) page->ForceUpdataActorModelLayer();
}

void HeroMainUI::ShowHeroDetailPage(const HeroDetailUIParamPtr& param, const HeroDataEntryPtr& heroData) {
    // A page can be bound but not yet created; the request is then dropped, not queued.
    if (HeroPage* page = Page(); page != nullptr && page->IsCreated()) page->ShowHeroDetailPage(param, heroData);
}

void HeroMainUI::JumpToPage(int32_t pageType) {
    HeroPage* page = Page();
    if (m_curPageType != HeroSubType::Hero || page == nullptr || !page->IsCreated()) return;
    // Opens the detail before choosing its tab, because HeroPage::JumpToPage does not slide it in.
    page->ShowOrHideDetail(true);
    page->JumpToPage(pageType);
}

void HeroMainUI::JumpToHero(uint32_t heroId) {
    HeroPage* page = Page();
    if (m_curPageType != HeroSubType::Hero || page == nullptr || !page->IsCreated()) return;
    page->JumpToHero(heroId);
}

// With pageType 1 the window switches to the hero tab and jumps to heroID. With 2 it switches to
// the picture book, if bound, and the JumpToHero call returns early because the current tab is not
// Hero.
void HeroMainUI::OnJumpMainShop(int32_t pageType, uint32_t heroID) {
    if (pageType == 0) return;
    const auto type = static_cast<HeroSubType>(pageType);
    if (IsOpen(type)) {
        // Both values are stored before the switch, so the page being shown can already read them.
        m_switchPageMgr->SetShareParam(0, pageType);
        m_switchPageMgr->SetShareParam(1, heroID);
        m_curPageType = type;
        OnSwitchCurPageType();
        JumpToHero(heroID);
        return;
    }
    // The result is not used: the call is made for its effect with true, whereas the plain gate
    // checks in this class pass false.
    if (type == HeroSubType::Illustratedbook) HeroFuncOpen(FuncType::FUNC_TYPE_HERO_TUJIAN, true);
}

void HeroMainUI::ShowDecomposePage() { OnClickDecomposeBtn(); }

void HeroMainUI::OnClickDecomposeBtn() {
    if (HeroScreenHooks::OpenDecomposeUI) {
        HeroScreenHooks::OpenDecomposeUI();
    } else {
        DLogger::Info("hero decomposition: no window yet");
    }
}

void HeroMainUI::OnClickOneKeyStarUpBtn() {
    if (HeroScreenHooks::OpenOneClickStarUpUI) {
        HeroScreenHooks::OpenOneClickStarUpUI();
    } else {
        DLogger::Info("one-key star-up: no window yet");
    }
}

void HeroMainUI::OnClickCloseBtn() {
    if (m_curPageType == HeroSubType::Hero) {
        HeroPage* page = Page();
        if (page == nullptr) return;
        // Works as a back step: with the detail open, the first press only closes the detail and
        // the next one closes the window.
        if (page->IsShowDetail()) {
            page->ShowOrHideDetail(false);
            return;
        }
    }
    Close();
}

// ---- HeroUIControll ----

void HeroUIControll::RegUIMessage() {
    // Each handler's parameters must match the arguments of its event; the controller passes
    // itself as the owner of the listeners.
    GameEvent::AddListener(IHeroUI_Event::ShowHeroUpLvUI(), this, &HeroUIControll::ShowHeroUpLvUI);
    GameEvent::AddListener(IHeroUI_Event::ShowHeroCallUI(), this, &HeroUIControll::ShowHeroCallUI);
    GameEvent::AddListener(IHeroUI_Event::ShowHeroOneKeyStarUpCongratUI(), this, &HeroUIControll::ShowHeroOneKeyStarUpCongratUI);
    GameEvent::AddListener(IHeroUI_Event::OnShowHeroLinkResult(), this, &HeroUIControll::OnShowHeroLinkResult);
}

void HeroUIControll::ShowHeroUpLvUI(uint32_t heroNO) {
    if (HeroScreenHooks::OpenHeroUpLvUI) {
        HeroScreenHooks::OpenHeroUpLvUI(heroNO);
    } else {
        DLogger::Info("hero {0} levelled up: no level-up popup yet", heroNO);
    }
}

void HeroUIControll::ShowHeroCallUI(uint32_t heroID) {
    // An unset hook is passed over silently here and in the one-key popup, while the level-up
    // popup leaves a log line.
    if (HeroScreenHooks::OpenHeroCallUI) HeroScreenHooks::OpenHeroCallUI(heroID);
}

void HeroUIControll::ShowHeroOneKeyStarUpCongratUI(const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& resData) {
    if (HeroScreenHooks::OpenOneKeyCongratUI) HeroScreenHooks::OpenOneKeyCongratUI(resData);
}

void HeroUIControll::OnShowHeroLinkResult(uint32_t spHeroNo, uint32_t targerHeroNo, bool isCancelLink) {
    if (UIManager* mgr = Mgr()) {
        mgr->ShowWindowAsync<HeroLinkResultUI>(
            [spHeroNo, targerHeroNo, isCancelLink](HeroLinkResultUI* w) {
                if (w) w->Init(spHeroNo, targerHeroNo, isCancelLink);
            },
            false, true);
    }
}

}  // namespace KyvGame
