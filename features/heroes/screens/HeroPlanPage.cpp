#include "features/heroes/screens/HeroPlanPage.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroGongMingPage.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroZhenRongUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void HeroPlanPage::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_btnGongMing = FindChildComponent<Engine::Button>("m_tfPageBtn/m_btnGongMing");
    m_tfPageBtn = FindChild("m_tfPageBtn");
    m_btnDecomposeNew = FindChildComponent<Engine::Button>("m_rectHero/m_btnDecomposeNew");
    m_btnZhenRong = FindChildComponent<Engine::Button>("HeroTabPlan/HeroAllCount/m_btnZhenRong");
}

void HeroPlanPage::BindMemberProperty() {
    if (m_btnGongMing) m_btnGongMing->onClick.AddListener([this] { OnClickGongMingBtn(); });
    if (m_btnDecomposeNew) m_btnDecomposeNew->onClick.AddListener([this] { OnClickDecomposeNewBtn(); });
    if (m_btnZhenRong) m_btnZhenRong->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroZhenRongUI>(nullptr, false, true);
    });
}

void HeroPlanPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshList(); });
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageItemClicked(), [this](HeroDataEntry* entry) {
        if (entry != nullptr) m_dataEntry = HeroRoleData::RosterOrEmpty().GetDataEntry(entry->HeroNO);
        RefreshResetBtn();
    });
}

void HeroPlanPage::OnCreate() { RefreshList(); }

void HeroPlanPage::RefreshList() {
    m_heroes = HeroRoleData::RosterOrEmpty().GetAllHeroList(true);
    const int rows = static_cast<int>((m_heroes.size() + HeroItemGroup::m_groupMaxItemCnt - 1) / HeroItemGroup::m_groupMaxItemCnt);
    AdjustIconNum(&m_rows, rows, m_tfContent ? m_tfContent.get() : transform());
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        HeroItemGroup* row = m_rows[static_cast<size_t>(r)];
        if (row == nullptr) continue;
        row->FillRow(m_heroes, r);
        for (HeroItem* icon : row->m_heroItemList) {
            if (icon == nullptr) continue;
            icon->SetOnFightTipsShow(icon->HeroData() && icon->HeroData()->IsFight);
            icon->SetCallBack([this](HeroItem* item) { OnHeroClicked(item->HeroData().get()); });
        }
    }
    // A selected hero that left the roster is dropped; the entry of the same number replaces it.
    if (m_dataEntry) m_dataEntry = HeroRoleData::RosterOrEmpty().GetDataEntry(m_dataEntry->HeroNO);
    RefreshResetBtn();
}

void HeroPlanPage::RefreshResetBtn() { HeroUi::SetActive(m_btnDecomposeNew.get(), m_dataEntry && !m_dataEntry->IsSp()); }

void HeroPlanPage::ShowOrHidePageBtn(bool isShow) { HeroUi::SetActive(m_tfPageBtn.get(), !isShow); }

void HeroPlanPage::JumpToHero(uint32_t heroId) {
    for (const HeroDataEntryPtr& e : m_heroes) {
        if (e->HeroId != heroId) continue;
        SelectHero(e);
        return;
    }
}

void HeroPlanPage::OnHeroClicked(HeroDataEntry* entry) {
    if (entry == nullptr) return;
    if (HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(entry->HeroNO)) SelectHero(hero);
}

void HeroPlanPage::SelectHero(const HeroDataEntryPtr& hero) {
    if (!hero) return;
    m_dataEntry = hero;
    RefreshResetBtn();
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(hero.get());
    if (auto* page = dynamic_cast<HeroPage*>(Parent())) page->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
}

void HeroPlanPage::OnClickGongMingBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroGongMingPage>(nullptr, false, true);
}

bool HeroPlanPage::IsGongMingHero(const HeroDataEntry& hero) const {
    if (!HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false)) return false;
    const auto& list = HeroRoleData::RosterOrEmpty().GetHeroGongMingList();
    if (list.size() < 5) return false;
    return std::any_of(list.begin(), list.begin() + 5, [&hero](const HeroDataEntryPtr& h) { return h && h->HeroNO == hero.HeroNO; });
}

void HeroPlanPage::OnClickDecomposeNewBtn() {
    UIManager* mgr = UISys::Mgr();
    if (!m_dataEntry || mgr == nullptr) return;
    HeroDataEntryPtr hero = m_dataEntry;
    const bool gongMing = IsGongMingHero(*hero);
    mgr->ShowWindowAsync<HeroDecomposeDetialUI>([hero, gongMing](HeroDecomposeDetialUI* w) {
        if (w) w->SetData(hero, gongMing);
    }, false, true);
}

}  // namespace KyvGame
