/*
 * Shows one hero's name above a strip of tabs and swaps the child page under it, and also drives a
 * small widget that shows an owned amount. ShowHero is the centre: level-up, star-up and hero-pick
 * events lead to it, and it stores the param, builds the tabs on the first call, shares the param
 * with the pages and picks a tab the hero can use. The switch manager reports tab changes back
 * through a callback that keeps m_curPageType in step. Until the first ShowHero there is no switch
 * manager, so the other methods test for it.
 */
#include "features/heroes/screens/HeroDetailAreaPage.h"

#include <algorithm>
#include <climits>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroSpUpdatePage.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {
constexpr int32_t kSpTabText = 21042829;
constexpr int32_t kDetailTabText = 20180001;

// The star-up tab is for heroes whose grading grows in stars, Sp heroes apart.
bool StarUpTabAllowed(const HeroDataEntry& hero) {
    // A hero without a base row gets no grading row either, so the null test on grading also
    // guards the read of base->Grading in the return. InitStar 3 with MaxStar 5 passes, while
    // InitStar 5 with MaxStar 5 has no star to gain and fails.
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    return grading != nullptr && grading->InitStar < grading->MaxStar && base->Grading != 5;
}

}  // namespace

void HeroDetailAreaPage::ScriptGenerator() {
    m_rectTab = FindChild("HeroButtonDeta/m_rectTab");
    m_rectPage = FindChild("m_rectPage");
    Engine::Transform* tab = FindChild("HeroButtonDeta/m_rectTab/m_itemSwitchTab");
    m_itemSwitchTab = tab ? tab->sceneObject() : nullptr;
    // The item is the template that BuildTabs hands to CreatTab, so it stays hidden itself.
    HeroUi::SetActive(m_itemSwitchTab.get(), false);
    m_textName = FindChildComponent<Engine::Text>("m_textName");
}

void HeroDetailAreaPage::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) {
        if (entry == nullptr) return;
        // The event carries a raw pointer, while the param needs a shared one, so the entry is
        // looked up again by HeroNO in the manager it belongs to.
        HeroDataEntryPtr hero = entry->HeroDataMgrOf().GetDataEntry(entry->HeroNO);
        // A hero the tables lack has nothing to show.
        if (hero && hero->BaseCfg() != nullptr) ShowHero(std::make_shared<HeroDetailUIParam>(hero, true));
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RelayoutTabs(); });
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroUplv(), [this] {
        // Remembered until OnDestroy, which then asks for the level-up effect outside the page.
        m_isLvUp = true;
        ReshowFromRoster();
        HeroUi::PlaySound(kSoundLevelUp);
    });
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroStarUplv(), [this] { ReshowFromRoster(); });
    AddUIEvent(IHeroUI_Event::OnHeroDetailAreaChangeToStarPage(),
               [this] { JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP)); });
}

void HeroDetailAreaPage::OnCreate() { HeroUi::PlaySound(kSoundOpen); }

void HeroDetailAreaPage::OnDestroy() {
    if (auto* ui = GameEvent::Get<IHeroUI>()) {
        if (m_isLvUp) ui->ShowHeroUpLvOutsideEffect();
        ui->OnNoFightHeroEffectRefresh(nullptr);
    }
}

void HeroDetailAreaPage::EnterPanel() {
    m_inPanel = true;
    NotifySkinPage(true);
}

void HeroDetailAreaPage::ExitPanel() {
    m_inPanel = false;
    NotifySkinPage(false);
}

void HeroDetailAreaPage::NotifySkinPage(bool enter) {
    // Acts on the skin tab alone, and needs both the built tabs and a hook that has been set.
    if (m_curPageType != HeroDetailPageType::HEROPAGE_SKIN || !m_switchPageMgr || !HeroScreenHooks::EnterSkinPage) return;
    HeroScreenHooks::EnterSkinPage(*m_switchPageMgr, enter);
}

void HeroDetailAreaPage::RelayoutTabs() {
    if (auto* rect = Engine::RectTransform::Of(m_rectTab.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void HeroDetailAreaPage::ReshowFromRoster() {
    if (!m_param) return;
    // Fetches the roster's current entry for the same HeroNO, since the param may hold older data.
    // If the roster no longer has the hero, the page keeps what it shows.
    HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(m_param->HeroData()->HeroNO);
    if (hero) ShowHero(std::make_shared<HeroDetailUIParam>(hero, true));
}

void HeroDetailAreaPage::BindEquipTabRed(const HeroDataEntry& hero) {
    SwitchTabItem* tab = m_switchPageMgr ? m_switchPageMgr->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_EQUIP)) : nullptr;
    if (tab == nullptr || !tab->CheckRedNoteIcon()) return;
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    std::shared_ptr<RedNoteItem> equip = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedEquip);
    // The note is the child of the equipment note keyed by ProfessionID. A hero with IsFight
    // unset, or without a base row, passes null, so the note of the hero shown before is not kept.
    tab->SetRedNoteItem(hero.IsFight && base != nullptr && equip ? equip->GetDynamicChild(base->ProfessionID, "RedNoteDynamicItem") : nullptr);
}

void HeroDetailAreaPage::ShowHero(const HeroDetailUIParamPtr& param) {
    m_param = param;
    if (!param) return;
    const HeroDataEntryPtr hero = param->HeroData();
    HeroUi::SetText(m_textName.get(), hero->Name);
    // Read before BuildTabs, which creates the manager and would make this false.
    const bool first = !m_switchPageMgr;
    if (first) BuildTabs();
    // Pages read the hero from this shared param when they refresh, so it must be set before the
    // switch and the refresh below.
    m_switchPageMgr->SetShareParam(0, param);
    // A tab the hero cannot use, or one not built, gives way to a tab it can.
    const bool starUp = StarUpTabAllowed(*hero);
    // The tab stays the same from hero to hero where possible. With the Sp skill tab open, moving
    // to a hero that is not Sp falls back to the detail tab, as does a page type that was never
    // bound.
    const bool curUsable = m_switchPageMgr->ContainsChildPage(static_cast<int>(m_curPageType)) &&
                           !(m_curPageType == HeroDetailPageType::HEROPAGE_SPSKILL && !hero->IsSp()) &&
                           !(m_curPageType == HeroDetailPageType::HEROPAGE_STARUP && !starUp);
    if (!curUsable) m_curPageType = HeroDetailPageType::HEROPAGE_DETAIL;
    BindEquipTabRed(*hero);
    m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
    // Later calls may land on the page already open, so it is refreshed explicitly to take in the
    // new hero.
    if (!first) m_switchPageMgr->RefreshCurrentChildPage();
    if (SwitchTabItem* sp = m_switchPageMgr->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_SPSKILL)))
        sp->Show(hero->IsSp());
    if (SwitchTabItem* star = m_switchPageMgr->GetTabById(static_cast<int>(HeroDetailPageType::HEROPAGE_STARUP)))
        star->Show(starUp);
    // Showing or hiding tabs changes the strip's width, so the layout is rebuilt last.
    RelayoutTabs();
}

void HeroDetailAreaPage::BuildTabs() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTab.get(), m_rectPage.get(), this);
    // The page ids are the HeroDetailPageType values, which is why newId can be cast straight
    // back. ShowHero relies on m_curPageType being current when the next hero arrives.
    m_switchPageMgr->AddSwitchAction([this](int, int newId) {
        m_curPageType = static_cast<HeroDetailPageType>(newId);
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnChangeHeroDetailTab(newId);
    });
    m_switchPageMgr->BindChildPage<HeroDetailPage>(static_cast<int>(HeroDetailPageType::HEROPAGE_DETAIL), kDetailTabText);
    m_switchPageMgr->BindChildPage<HeroStarUpPage>(static_cast<int>(HeroDetailPageType::HEROPAGE_STARUP), HeroStarUpPage::kTabText);
    m_switchPageMgr->BindChildPage<HeroSpUpdatePage>(static_cast<int>(HeroDetailPageType::HEROPAGE_SPSKILL), kSpTabText);
    // These two pages are bound through hooks. With a hook unset the page is not bound here, and
    // ShowHero's ContainsChildPage test covers that case.
    if (HeroScreenHooks::BindEquipPage) HeroScreenHooks::BindEquipPage(*m_switchPageMgr, static_cast<int>(HeroDetailPageType::HEROPAGE_EQUIP));
    if (HeroScreenHooks::BindSkinPage) HeroScreenHooks::BindSkinPage(*m_switchPageMgr, static_cast<int>(HeroDetailPageType::HEROPAGE_SKIN));
    // The equipment tab needs its function open (with the not-open tip).
    m_switchPageMgr->SetTabCheckFunc(static_cast<int>(HeroDetailPageType::HEROPAGE_EQUIP),
                                     [] { return HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_EQUIP, true); });
    // Creates the tabs from the pages bound above. The dots below look tabs up by id, so they have
    // to come after it.
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemSwitchTab.get(), false, true);
    // Plain dots without a count.
    const std::pair<HeroDetailPageType, RedNoteNotify> dots[] = {
        {HeroDetailPageType::HEROPAGE_DETAIL, RedNoteNotify::RedHeroDetailTab},
        {HeroDetailPageType::HEROPAGE_STARUP, RedNoteNotify::RedHeroStarUp},
        {HeroDetailPageType::HEROPAGE_SPSKILL, RedNoteNotify::RedSpHeroCanUpdateSkill},
    };
    for (const auto& [page, note] : dots)
        if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(static_cast<int>(page)); tab != nullptr && tab->CheckRedNoteIcon())
            tab->SetNofityType(note, false);
}

void HeroDetailAreaPage::JumpToPage(int32_t pageType) {
    // A jump asked for before the first ShowHero is dropped, not remembered.
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(pageType);
}

void HeroDetailAreaItemCurrency::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
    m_btnCanBuy = FindChildComponent<Engine::Button>("m_btnCanBuy");
}

void HeroDetailAreaItemCurrency::BindMemberProperty() {
    if (m_btnCanBuy) m_btnCanBuy->onClick.AddListener([this] { OnClickCanBuy(); });
}

void HeroDetailAreaItemCurrency::RegisterEvent() {
    UIWindowWidget::RegisterEvent();
    // The count can come from the bag or from a currency, so changes to either refresh the number.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { RefreshNum(); });
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { RefreshNum(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshNum(); });
}

void HeroDetailAreaItemCurrency::InitItem(uint32_t itemId, int32_t type) {
    m_itemId = itemId;
    m_type = type;
    // Count and OnClickCanBuy read this config, so it is set before RefreshNum. An unknown item
    // leaves the icon as it was and makes the click do nothing.
    m_itemConfig = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
    if (m_itemConfig != nullptr) HeroUi::SetSprite(m_imgIcon.get(), m_itemConfig->IconName());
    RefreshNum();
}

int64_t HeroDetailAreaItemCurrency::Count() const {
    // The type decides the source: type 2 reads that currency from the player data, type 0 counts
    // the item in the bag. No player or no config gives 0.
    if (m_type > 0) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        return player != nullptr ? player->GetMoney(m_type) : 0;
    }
    return m_itemConfig != nullptr ? ActorHelper::GetItemCountByItemId(m_itemConfig->ItemID()) : 0;
}

void HeroDetailAreaItemCurrency::RefreshNum() {
    // A negative count is raised to 0 before the cast, as -1 would turn into 18446744073709551615.
    HeroUi::SetText(m_textNum.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max<int64_t>(Count(), 0)), "{0:0.00}", false));
}

void HeroDetailAreaItemCurrency::OnClickCanBuy() {
    if (m_itemConfig == nullptr) return;
    // Count is 64 bits wide and the tips window takes 32, so 3000000000 is passed as 2147483647
    // instead of wrapping.
    GetItemTipsUI::Open(m_itemConfig->ItemID(), static_cast<int32_t>(std::min<int64_t>(Count(), INT32_MAX)), nullptr);
}

}  // namespace KyvGame
