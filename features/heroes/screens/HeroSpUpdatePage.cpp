/*
 * Takes an Sp hero's special skill from its shown stage through material picking and the upgrade
 * request to the result popup. SetHero stores the hero and its stage, RefreshData turns that
 * stage's config row into material grids, and RefreshMaterial hands these grids to the slots, so
 * the confirm handler can read the picks straight from them. The success event and the roster
 * change may come in either order; m_sentStage and m_isNeedOpenUpSucUI join the two to decide when
 * the popup opens. The popup draws just the entry given to its Init.
 */
#include "features/heroes/screens/HeroSpUpdatePage.h"

#include <algorithm>
#include <any>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

// Swaps a held entry for the one the roster now has under the same HeroNO, so the page does not go
// on reading a replaced record. A hero the roster lacks keeps the entry passed in, and null stays
// null.
HeroDataEntryPtr RosterEntry(const HeroDataEntryPtr& hero) {
    if (!hero) return nullptr;
    HeroDataEntryPtr current = HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO);
    return current ? current : hero;
}

}  // namespace

void HeroSpUpdatePage::ScriptGenerator() {
    m_imgSkillLine0 = FindChildComponent<Engine::Image>("m_imgSkillLine0");
    m_imgSkillLine1 = FindChildComponent<Engine::Image>("m_imgSkillLine1");
    m_imgSkillLine2 = FindChildComponent<Engine::Image>("m_imgSkillLine2");
    m_imgSkillLine3 = FindChildComponent<Engine::Image>("m_imgSkillLine3");
    m_tfSkillContent = FindChild("m_tfSkillContent");
    m_tfMaterial = FindChild("m_tfMaterial");
    m_tfSkillTitle = FindChild("m_tfSkillTitle");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_btnConfirm");
    m_goMaxLv = ObjectAt(*this, "m_goMaxLv");
}

void HeroSpUpdatePage::BindMemberProperty() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void HeroSpUpdatePage::RegisterEvent() {
    // A pick redraws the slots only: RefreshData would build new grids and lose the pick just
    // made.
    AddUIEvent(IHeroUI_Event::OnSelectMaterial(), [this] { RefreshMaterial(); });
    AddUIEvent(IHeroUI_Event::OnSpHeroUpdateSkillSuc(), this, &HeroSpUpdatePage::OpenSpUpdateSkillUI);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), this, &HeroSpUpdatePage::OnRosterChange);
    // The raw pointer serves only for its HeroNO. The page keeps the roster's shared entry
    // instead, and a hero not found there leaves the page as it is.
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) {
        if (entry == nullptr) return;
        HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(entry->HeroNO);
        if (hero) SetHero(hero);
    });
}

void HeroSpUpdatePage::OnCreate() {
    // Copies the refs, so ScriptGenerator must have run before. The order matters: RefreshData
    // pairs position i with stage i + 1.
    m_skillLineItems = {m_imgSkillLine0, m_imgSkillLine1, m_imgSkillLine2, m_imgSkillLine3};
    if (m_tfSkillTitle) m_skillItemTitle = CreateWidgetByType<DetailSkillItem>(m_tfSkillTitle.get());
}

const std::array<Engine::Image*, 4> HeroSpUpdatePage::Lines() const {
    return {m_imgSkillLine0.get(), m_imgSkillLine1.get(), m_imgSkillLine2.get(), m_imgSkillLine3.get()};
}

void HeroSpUpdatePage::OnPageShowed(int, int) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing; the shared pointer inside can be null as well.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ShareData1());
    if (param == nullptr || !*param) return;
    HeroDataEntryPtr hero = (*param)->HeroData();
    if ((*param)->IsMyHeroDetail) hero = RosterEntry(hero);
    if (hero) SetHero(hero);
}

// The hero must not be null; callers check first. The sent stage starts at the hero's current one,
// so a stage left from the previous hero cannot mislead the comparison in OpenSpUpdateSkillUI.
void HeroSpUpdatePage::SetHero(const HeroDataEntryPtr& hero) {
    m_dataEntry = hero;
    m_sentStage = hero->HeroSpSkillLv;
    RefreshData();
}

// Rebuilds the whole page for the current stage. The grids are new objects, so picks made so far
// are gone after each full pass.
void HeroSpUpdatePage::RefreshData() {
    if (!m_dataEntry || !m_dataEntry->IsSp()) return;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    // Without the row of its stage the page keeps what it shows.
    const ResDef::SPHeroConfig* current = cfg.GetHeroSpSkillCfgByStage(m_dataEntry->HeroId, m_dataEntry->HeroSpSkillLv);
    if (current == nullptr) return;
    m_spHeroConfig = current;
    m_pickGridInfo.clear();
    // A grid keeps its position in CostHero, not its place in the vector: if the middle of three
    // entries has Type 0, the two grids carry indexes 0 and 2. Lookups must therefore compare
    // m_gridIndex.
    for (size_t i = 0; i < m_spHeroConfig->CostHero.size(); ++i)
        if (m_spHeroConfig->CostHero[i].Type != 0)
            m_pickGridInfo.push_back(std::make_shared<HeroStarUpGridInfo>(static_cast<int32_t>(i), m_spHeroConfig->CostHero[i]));
    // DetailSkillItem adds 1 to the index, so 3 asks for skill type 4. The last argument leaves
    // the stage badge off the title.
    if (m_skillItemTitle) m_skillItemTitle->RefreshData(m_dataEntry, kSpSkillIndex, false, false, false);
    for (size_t i = 0; i < m_skillLineItems.size(); ++i) {
        const ResDef::SPHeroConfig* row = cfg.GetHeroSpSkillCfgByStage(m_dataEntry->HeroId, static_cast<uint32_t>(i + 1));
        if (row == nullptr) continue;
        // Odd sprites mark a reached stage, even ones a stage still ahead: line i = 2 gets 05 from
        // stage 3 on and 06 before it.
        const size_t n = m_dataEntry->HeroSpSkillLv >= row->HeroJieJi ? 2 * i + 1 : 2 * i + 2;
        HeroUi::SetSprite(m_skillLineItems[i].get(), StringFormat::Format("yxlj_ljx_0{0}", n));
    }
    // The loop below indexes m_skillIconPos by badge, so the number of badges must not exceed
    // kStages.
    AdjustIconNum(&m_skillIconItems, static_cast<int>(kStages), m_tfSkillContent.get());
    for (size_t i = 0; i < m_skillIconItems.size(); ++i) {
        HeroSpSkillIconItem* badge = m_skillIconItems[i];
        if (badge == nullptr) continue;
        badge->UpdateData(m_dataEntry, static_cast<int32_t>(i + 1), true);
        badge->SetPos(m_skillIconPos[i].x, m_skillIconPos[i].y);
        badge->SetScale(skillIconScale);
    }
    RefreshMaterial();
}

void HeroSpUpdatePage::RefreshMaterial() {
    if (!m_dataEntry || !m_dataEntry->IsSp()) return;
    // The top stage is the one with no row after it: if a hero's rows end at stage 5, asking for 6
    // gives null and the materials and button give way to the max mark.
    const bool top = HeroConfigMgr::Instance().GetHeroSpSkillCfgByStage(m_dataEntry->HeroId, m_dataEntry->HeroSpSkillLv + 1) == nullptr;
    HeroUi::SetActive(m_goMaxLv.get(), top);
    HeroUi::SetActive(m_btnConfirm.get(), !top);
    HeroUi::SetActive(m_tfMaterial.get(), !top);
    AdjustIconNum(&m_listMaterialsItems, static_cast<int>(m_pickGridInfo.size()), m_tfMaterial.get());
    for (size_t i = 0; i < m_listMaterialsItems.size() && i < m_pickGridInfo.size(); ++i) {
        HeroStarLvUpMtItem* slot = m_listMaterialsItems[i];
        if (slot == nullptr) continue;
        // The owner goes in before RefreshItem, because without one the slot stops drawing before
        // its candidates, dots and count colour. This overload also lets Sp heroes serve as
        // material.
        slot->SetItemParentUI(this);
        slot->RefreshItem(m_dataEntry, m_pickGridInfo[i], m_dataEntry->HeroStarGrowUpConfig());
    }
}

// With no grids at all this is true, so a stage without a cost needs no picks.
bool HeroSpUpdatePage::IsEnoughUp() const {
    return std::all_of(m_pickGridInfo.begin(), m_pickGridInfo.end(), [](const HeroStarUpGridPtr& g) { return g->GetLeftSelectCount() == 0; });
}

// RefreshData returns early when the hero has no row for its stage and then leaves the former
// config and grids in place; comparing hero id and stage keeps those picks out of the request.
void HeroSpUpdatePage::OnClickConfirmBtn() {
    // The slots are those of the shown hero's stage, or the press has nothing to send.
    const bool slotsOfHero = m_dataEntry && m_spHeroConfig != nullptr && m_spHeroConfig->HeroID == m_dataEntry->HeroId &&
                             m_spHeroConfig->HeroJieJi == m_dataEntry->HeroSpSkillLv;
    if (!slotsOfHero || !IsEnoughUp()) return;
    std::vector<std::vector<int32_t>> heroes;
    std::vector<std::vector<HeroCostItem>> items;
    // Each grid adds one entry to both lists, even an empty one, so they stay parallel and as long
    // as the count sent along. Entries follow the vector's order and carry no grid index.
    for (const HeroStarUpGridPtr& gp : m_pickGridInfo) {
        const HeroStarUpGridInfo& g = *gp;
        heroes.emplace_back(g.m_selectHeroNoList.begin(), g.m_selectHeroNoList.end());
        std::vector<HeroCostItem> pairs;
        // Turns single picked units into counts: picks 7, 7, 9 with replacement ids 7 and 9 give
        // the pairs (7, 2) and (9, 1). An id of 0 is a blank place.
        for (uint32_t id : g.m_costCfg.ReplaceItemIDList) {
            if (id == 0) continue;
            const auto n = std::count(g.m_selectItemIDList.begin(), g.m_selectItemIDList.end(), id);
            if (n > 0) pairs.push_back({static_cast<int32_t>(id), static_cast<int32_t>(n)});
        }
        items.push_back(std::move(pairs));
    }
    m_sentStage = m_dataEntry->HeroSpSkillLv;
    HeroNetMgr::Instance().HeroSpUpdateSkillReq(m_dataEntry->HeroNO, heroes, static_cast<uint32_t>(m_pickGridInfo.size()), items);
}

// With stage 2 sent, a roster entry already at 3 opens the popup here; one still at 2 only sets
// the flag for OnRosterChange. The entry is fetched again first, as the held one may predate the
// rise.
void HeroSpUpdatePage::OpenSpUpdateSkillUI() {
    m_dataEntry = RosterEntry(m_dataEntry);
    // The hero record may come before the answer or after it.
    if (m_dataEntry && m_dataEntry->HeroSpSkillLv > m_sentStage) {
        OpenResultPopup();
        RefreshData();
        return;
    }
    m_isNeedOpenUpSucUI = true;
}

// The entry is swapped first because both the popup and the redraw read it. Clearing the flag
// makes one success open one popup; later roster changes just redraw.
void HeroSpUpdatePage::OnRosterChange() {
    m_dataEntry = RosterEntry(m_dataEntry);
    if (m_isNeedOpenUpSucUI) {
        m_isNeedOpenUpSucUI = false;
        OpenResultPopup();
    }
    RefreshData();
}

// The window arrives later, so the callback holds its own reference to the hero and does not
// depend on what the page shows by then.
void HeroSpUpdatePage::OpenResultPopup() {
    HeroDataEntryPtr hero = m_dataEntry;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroSpUpdateSucUI>([hero](HeroSpUpdateSucUI* w) {
            if (w) w->Init(hero);
        }, false, true);
}

std::vector<uint32_t> HeroSpUpdatePage::GetMaterialPickHeroNoList(int gridIndex) const {
    for (const HeroStarUpGridPtr& g : m_pickGridInfo)
        if (g->m_gridIndex == gridIndex) return g->m_selectHeroNoList;
    return {};
}

std::vector<uint32_t> HeroSpUpdatePage::GetCurTypeNeedFilterHeroMts(int gridIndex) const {
    return OtherGridsHeroNos(m_pickGridInfo, gridIndex);
}

std::map<uint32_t, uint32_t> HeroSpUpdatePage::GetCurTypeNeedFilterItemId(int gridIndex) const {
    return OtherGridsItemUnits(m_pickGridInfo, gridIndex);
}

void HeroSpUpdateSucUI::ScriptGenerator() {
    m_imgLastSkillIcon = FindChildComponent<Engine::Image>("bg/m_imgLastSkillIcon");
    m_imgNowSkillIcon = FindChildComponent<Engine::Image>("bg/m_imgNowSkillIcon");
    m_tfSkillIcon = FindChild("bg/m_tfSkillIcon");
    m_textDesc = FindChildComponent<Engine::Text>("bg/m_textDesc");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroSpUpdateSucUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HeroSpUpdateSucUI::OnCreate() {
    HeroUi::PlaySound(kSoundUpSuccess);
    if (m_tfSkillIcon) m_skillItemTitle = CreateWidgetByType<DetailSkillItem>(m_tfSkillIcon.get());
}

void HeroSpUpdateSucUI::Init(const HeroDataEntryPtr& dataEntry) {
    if (!dataEntry) return;
    const int32_t s = static_cast<int32_t>(dataEntry->HeroSpSkillLv);
    // Stage 3 shows the icons of 2 and 3. Stage 1 has no predecessor, so its own icon stands on
    // the left with the flag set to true.
    HeroUi::SetSprite(m_imgLastSkillIcon.get(), s > 1 ? UICommonCfg::GetSpSkillIconByStage(s - 1, false)
                                                      : UICommonCfg::GetSpSkillIconByStage(1, true));
    HeroUi::SetSprite(m_imgNowSkillIcon.get(), UICommonCfg::GetSpSkillIconByStage(s, false));
    if (const ResDef::SPHeroConfig* row = HeroConfigMgr::Instance().GetHeroSpSkillCfgByStage(dataEntry->HeroId, dataEntry->HeroSpSkillLv))
        HeroUi::SetText(m_textDesc.get(), row->UpSkillDesc);
    if (m_skillItemTitle) {
        m_skillItemTitle->RefreshData(dataEntry, HeroSpUpdatePage::kSpSkillIndex, false, false, true);
        m_skillItemTitle->HideTips();
    }
}

}  // namespace KyvGame
