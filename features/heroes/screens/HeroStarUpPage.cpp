/*
 * Draws a hero's star-up tab and sends the star-up request. UpdatePage is the entry for every
 * redraw: it reads the shown hero from the shared parameter, and below the top star
 * RefreshNoMaxStar fills the cost, materials, attribute and skill parts. The picks live in
 * m_pickGridInfo, which the slots, the completeness check and the request share, so they survive a
 * redraw until ClearGrids runs. Depending on the hero's star, the materials area shows either pick
 * slots or the stage widget, and m_isShowStage carries that choice to the button. Events for hero,
 * bag and pick changes lead back to UpdatePage.
 */
#include "features/heroes/screens/HeroStarUpPage.h"

#include <algorithm>
#include <any>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroSkillTips.h"
#include "features/heroes/screens/HeroStarUpStage.h"
#include "features/heroes/screens/HeroStarUpSucceedUI.h"
#include "protocol/schema/HeroGrowth.h"
#include "session/player/ActorHelper.h"
#include "ui/common/CostItem.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Strips each plain space from the configured name, so "Max HP" becomes "MaxHP" before it goes
// into a row's text. Other kinds of white space stay.
std::string AttrNameNoSpaces(int32_t attrId) {
    std::string name = AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(attrId);
    std::erase(name, ' ');
    return name;
}

// The next star's change as a share of star 3's value; 0 when any of the three is 0.
float GrowthPercent(float now, float next, float third) {
    // The zero test on the third value prevents a division by zero. Callers pass 0 for a missing
    // star config, so a missing next star gives 0 instead of a large negative change. With 2 now,
    // 2.5 next and 4 at star 3 the result is 0.5 / 4 * 100 = 12.5.
    if (now == 0 || next == 0 || third == 0) return 0;
    return (next - now) / third * 100.0f;
}

}  // namespace

// ---- rows ----

void HeroStarDescAttrSubItem::ScriptGenerator() {
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrValue = FindChildComponent<Engine::Text>("m_textAttrValue");
}

void HeroStarAttrDescItem::ScriptGenerator() {
    m_tfDoubleAttr = HeroUi::ObjectAt(*this, "m_tfDoubleAttr");
    m_goOneAttr = HeroUi::ObjectAt(*this, "m_goOneAttr");
    m_textAttrDesc = FindChildComponent<Engine::Text>("m_goOneAttr/m_textAttrDesc");
}

void HeroStarAttrDescItem::BindMemberProperty() {
    // A path that is not found is skipped, so m_subItems can hold fewer than two widgets; ShowSub
    // therefore checks its index.
    for (std::string_view path : {"m_tfDoubleAttr/m_itemSubAttr0", "m_tfDoubleAttr/m_itemSubAttr1"})
        if (Engine::Transform* t = FindChild(path))
            if (auto* sub = CreateWidget<HeroStarDescAttrSubItem>(t->sceneObject(), true)) m_subItems.push_back(sub);
}

// Hides both layouts of the row before a refill. ShowSub and ShowOne switch on just the part they
// write, so a reused row shows no text from its last use.
void HeroStarAttrDescItem::ResetAll() {
    HeroUi::SetActive(m_tfDoubleAttr.get(), false);
    HeroUi::SetActive(m_goOneAttr.get(), false);
    for (HeroStarDescAttrSubItem* sub : m_subItems) sub->Show(false);
}

void HeroStarAttrDescItem::ShowSub(size_t index, const std::string& text) {
    // RefreshAttrRows passes the index of each begin attribute, however many there are; with two
    // sub items, index 2 and above is dropped here.
    if (index >= m_subItems.size()) return;
    HeroUi::SetActive(m_tfDoubleAttr.get(), true);
    m_subItems[index]->Show(true);
    // The caller's text already joins the name and the value in one string, so it goes whole into
    // the name field.
    HeroUi::SetText(m_subItems[index]->m_textAttrName.get(), text);
}

void HeroStarAttrDescItem::ShowOne(const std::string& text) {
    HeroUi::SetActive(m_goOneAttr.get(), true);
    HeroUi::SetText(m_textAttrDesc.get(), text);
}

void HeroStarUpSkillItem::ScriptGenerator() {
    m_btnSkill = FindChildComponent<Engine::Button>("m_btnSkill");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_scrollRect/m_textSkillDesc");
    m_goLevelChange = HeroUi::ObjectAt(*this, "m_goLevelChange");
    m_textAttrNowLv = FindChildComponent<Engine::Text>("m_goLevelChange/m_textAttrNowLv");
    m_textAttrNewLv = FindChildComponent<Engine::Text>("m_goLevelChange/m_textAttrNewLv");
    m_goStarArrowImg = HeroUi::ObjectAt(*this, "m_goLevelChange/m_goStarArrowImg");
}

void HeroStarUpSkillItem::BindMemberProperty() {
    if (m_btnSkill) m_btnSkill->onClick.AddListener([this] { OnClickSkill(); });
}

void HeroStarUpSkillItem::OnClickSkill() {
    // The tips window opens at the button's position, or at the item's own transform when the
    // button is missing. Before RefreshData has supplied a hero and a skill, a press does nothing.
    Engine::Transform* at = m_btnSkill && m_btnSkill->transform() ? m_btnSkill->transform() : transform();
    if (m_entry && m_skillinfo && at) OpenHeroSkillTips(*m_entry, at->position(), m_skillinfo);
}

// Shows what the next star does to one skill: the frame and icon come from the skill the hero
// unlocks for the config's skill type, the texts from the star config itself. The level change is
// hidden first, so a null hero leaves none on screen.
void HeroStarUpSkillItem::RefreshData(const HeroDataEntryPtr& entry, const ResDef::HeroStarGrowUpConfig& cfg) {
    HeroUi::SetActive(m_goLevelChange.get(), false);
    m_entry = entry;
    if (!entry) return;
    m_skillinfo = HeroConfigMgr::Instance().GetUnlockSkillInfoBySkillType(entry->HeroId, cfg.StarUpSkillUpType);
    // Without a matching skill the three images keep their sprites, while the description, name
    // and level change below are still written from cfg.
    if (m_skillinfo != nullptr) {
        HeroUi::SetSprite(m_imgBg.get(), UICommonCfg::GetSkillBgKuang(static_cast<int>(cfg.StarUpSkillUpType)));
        HeroUi::SetSprite(m_imgMask.get(), UICommonCfg::GetSkillBgMask(static_cast<int>(cfg.StarUpSkillUpType)));
        HeroUi::SetSprite(m_imgIcon.get(), m_skillinfo->SkillIconName);
    }
    HeroUi::SetText(m_textSkillDesc.get(), cfg.UnlockSkillDesc);
    // The description sits in a scroll rect, and its new height would otherwise count only from
    // the next layout pass. The rebuild must follow the text change, since it measures the new
    // text.
    if (auto* rect = Engine::RectTransform::Of(m_textSkillDesc ? m_textSkillDesc->transform() : nullptr))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    HeroUi::SetText(m_textName.get(), cfg.UnlockSkillName);
    HeroUi::ShowSkillLvChange(cfg.UnlockSkillLvChange, m_textAttrNowLv.get(), m_textAttrNewLv.get(), m_goStarArrowImg.get());
}

// ---- page ----

void HeroStarUpPage::ScriptGenerator() {
    // Fills the references that BindMemberProperty reads to build widgets and attach the button,
    // so this must run first.
    m_goNoMaxStar = HeroUi::ObjectAt(*this, "m_goNoMaxStar");
    m_goMaxStar = HeroUi::ObjectAt(*this, "m_goMaxStar");
    m_tfCurStar = FindChild("m_tfCurStar");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goArrow");
    m_tfNextStar = FindChild("m_tfNextStar");
    m_rectCost = FindChild("m_goNoMaxStar/m_rectCost");
    m_btnStarUp = FindChildComponent<Engine::Button>("m_goNoMaxStar/m_btnStarUp");
    m_textStarUp = FindChildComponent<Engine::Text>("m_goNoMaxStar/m_btnStarUp/m_textStarUp");
    m_goRedNode = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_btnStarUp/m_goRedNode");
    m_goAttrData = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_goAttrData");
    m_tfAttrContent = FindChild("m_goNoMaxStar/m_goAttrData/m_tfAttrContent");
    m_itemAttrDesc = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_goAttrData/m_tfAttrContent/m_itemAttrDesc");
    // This object is the template that RefreshAttrRows hands to AdjustIconNum for its rows; it is
    // hidden so that the template does not appear as a row.
    HeroUi::SetActive(m_itemAttrDesc.get(), false);
    m_tfMaterial = FindChild("m_goNoMaxStar/m_tfMaterial");
    m_goStage = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_goStage");
    m_goStageHint = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_goStageHint");
    m_goSkill = HeroUi::ObjectAt(*this, "m_goNoMaxStar/m_goSkill");
    m_tfSkillGroup = FindChild("m_goNoMaxStar/m_goSkill/m_tfSkillGroup");
}

void HeroStarUpPage::BindMemberProperty() {
    if (m_btnStarUp) m_btnStarUp->onClick.AddListener([this] { OnClickStarUpBtn(); });
    if (m_rectCost) {
        m_costItem = CreateWidgetByType<CostItem>(m_rectCost.get());
        if (m_costItem) m_costItem->AddOutline();
    }
    if (m_goRedNode) m_redStarUpNoteIcon = CreateWidgetByType<RedNoteIcon>(m_goRedNode->transform(), true);
    if (m_tfCurStar) m_starCurItemGroup = CreateWidgetByType<StarItemGroup>(m_tfCurStar.get());
    if (m_tfNextStar) m_starNextItemGroup = CreateWidgetByType<StarItemGroup>(m_tfNextStar.get());
    m_tfSkillNodes.clear();
    if (m_tfSkillGroup)
        for (int i = 0; i < m_tfSkillGroup->childCount(); ++i) m_tfSkillNodes.emplace_back(m_tfSkillGroup->GetChild(i));
}

void HeroStarUpPage::RegisterEvent() {
    // The picks are dropped before the redraw because they name heroes by number, and the roster
    // they were chosen from has changed.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] {
        ClearGrids();
        UpdatePage();
    });
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroStarUplv(), [this] { UpdatePage(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { UpdatePage(); });
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) {
        if (entry == nullptr) return;
        // The entry is looked up again by number, so the page holds the roster's own object.
        // UpdatePage then takes its hero from the shared parameter, which has the last word on who
        // is shown.
        if (HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(entry->HeroNO)) m_curHeroData = hero;
        ClearGrids();
        UpdatePage();
    });
    // No ClearGrids here: the picks are held in the grids, and a clear would lose them before they
    // are drawn.
    AddUIEvent(IHeroUI_Event::OnSelectMaterial(), [this] { UpdatePage(); });
    AddUIEvent(IHeroUI_Event::OnStarSucceedUIClose(), [this](const std::shared_ptr<net::CSBootyAwardList>& list) {
        UIManager* mgr = UISys::Mgr();
        // Awards that arrive before the success window exists are parked in m_pendingAwards; the
        // window's load callback in OnStarUpSuccessUIPop collects them.
        if (mgr == nullptr || mgr->GetWindow<HeroStarUpSucceedUI>() == nullptr) m_pendingAwards = list;
    });
}

void HeroStarUpPage::OnCreate() {
    m_pd = HeroCurPlayer();
    m_baseAttrList.clear();
    for (const ResDef::AttrDataConfig* cfg : AttrDataConfigMgr::Instance().GetAllShowAttrCfg())
        if (cfg->AttrPanelShowType == 1) m_baseAttrList.push_back(cfg);
}

void HeroStarUpPage::OnDestroy() {
    m_pd = nullptr;
    // The slots hold their grid by weak pointer, so once the last shared owner lets go, their
    // PickedList gives null instead of a dangling list.
    m_pickGridInfo.clear();
    m_tfSkillNodes.clear();
    m_baseAttrList.clear();
    m_tmpUnlockSkillCfg.clear();
    m_starLvUpDescs.clear();
    m_starLvUpMts.clear();
    m_starLvUpSkills.clear();
}

void HeroStarUpPage::OnPageShowed(int, int) { UpdatePage(); }

// Starts the choice afresh: manual picks are lost, and the redraw fills the grids for copies of
// the hero again.
void HeroStarUpPage::RefreshCurrentChildPage() {
    ClearGrids();
    UpdatePage();
}

void HeroStarUpPage::UpdatePage() {
    // The pointer form of any_cast gives null on an empty or different value instead of throwing,
    // so a page opened without its parameter just skips the redraw.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ShareData1());
    if (param == nullptr || !*param) return;
    HeroDataEntryPtr shown = (*param)->HeroData();
    if (!shown) return;
    // The parameter may hold an older object for the same hero; the roster's entry is used for the
    // star and config lookups below. A hero no longer in the roster leaves the page as it is.
    HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(shown->HeroNO);
    if (!hero) return;
    // Picks were made for one hero's costs, so a switch to another hero drops them before
    // m_curHeroData is replaced. The comparison needs the old value, hence the order.
    if (m_curHeroData && m_curHeroData->HeroNO != hero->HeroNO) ClearGrids();
    m_curHeroData = hero;
    const ResDef::HeroBaseConfig* base = hero->BaseCfg();
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    // A hero whose grading config is missing counts as being at the top: the max-star panel shows
    // and the button stays off.
    const bool belowMax = grading != nullptr && hero->Star < grading->MaxStar;
    HeroUi::SetActive(m_goNoMaxStar.get(), belowMax);
    HeroUi::SetActive(m_goMaxStar.get(), !belowMax);
    HeroUi::ShowStarRow(m_starCurItemGroup, hero->Star, Engine::TextAnchor::MiddleRight);
    HeroUi::SetActive(m_goArrow.get(), belowMax);
    HeroUi::SetActive(m_tfNextStar.get(), belowMax);
    m_isValidBtnClick = belowMax;
    if (belowMax) RefreshNoMaxStar();
}

// Fills the panel for a hero that can still gain a star. The grids and m_isShowStage must be
// settled before RefreshMaterialItems, which creates one slot per grid and chooses its layout by
// that flag.
void HeroStarUpPage::RefreshNoMaxStar() {
    const ResDef::HeroStarGrowUpConfig* next = m_curHeroData->HeroStarGrowUpNxtConfig();
    if (next == nullptr) return;
    ResetPickUpList(*next);
    const ResDef::HeroBaseConfig* base = m_curHeroData->BaseCfg();
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    // A StartMinStar of 0 turns stages off for the grading. With a StartMinStar of 6, a hero at
    // star 5 uses the material slots and one at star 6 uses the stage widget.
    m_isShowStage = grading != nullptr && grading->StartMinStar != 0 && m_curHeroData->Star >= grading->StartMinStar;
    const bool showCost = !m_isShowStage && next->CostItemID != 0;
    if (m_costItem) {
        m_costItem->Show(showCost);
        if (showCost) m_costItem->RefreshData(next->CostItemID, next->CostNum);
    }
    m_isValidBtnClick = grading != nullptr && m_curHeroData->Star < grading->MaxStar;
    HeroUi::SetText(m_textStarUp.get(), G::R(m_isValidBtnClick ? kTabText : kMaxStarBtnText));
    HeroUi::SetActive(m_rectCost.get(), m_isValidBtnClick);
    HeroUi::SetActive(m_btnStarUp.get(), m_isValidBtnClick);
    // A first setting only: RefreshAttrRows may hide this panel again when no growth attribute has
    // a row.
    HeroUi::SetActive(m_goAttrData.get(), m_isValidBtnClick);
    HeroUi::SetActive(m_tfNextStar.get(), m_isValidBtnClick);
    RefreshMaterialItems(*next);
    if (m_curHeroData->HeroStarGrowUpConfig() != nullptr) {
        HeroUi::ShowStarRow(m_starNextItemGroup, m_curHeroData->Star + 1, Engine::TextAnchor::MiddleLeft);
        RefreshAttrRows();
    }
    RefreshSkillItems();
}

// Adds grids without replacing existing ones, so picks outlast a redraw. Entries of types 1, 4 and
// 0 give two grids on the first call, and a second call adds none because the list is already long
// enough.
void HeroStarUpPage::ResetPickUpList(const ResDef::HeroStarGrowUpConfig& nextCfg) {
    for (size_t p = 0; p < nextCfg.HeroStarUpCostList.size(); ++p) {
        const ResDef::HeroStarUpCostEntryCfg& entry = nextCfg.HeroStarUpCostList[p];
        if (entry.Type == 0) continue;
        if (m_pickGridInfo.size() < p + 1) m_pickGridInfo.push_back(std::make_shared<HeroStarUpGridInfo>(static_cast<int32_t>(p), entry));
    }
}

void HeroStarUpPage::RefreshMaterialItems(const ResDef::HeroStarGrowUpConfig& nextCfg) {
    if (m_isShowStage) {
        HeroUi::SetActive(m_tfMaterial.get(), false);
        HeroUi::SetActive(m_goStage.get(), true);
        const bool all = m_curHeroData->HeroStarUpStageIsActivateAll();
        // Overrides the visibility set in RefreshNoMaxStar: in stage mode the button appears only
        // once all stages are active, and the hint takes its place until then.
        HeroUi::SetActive(m_btnStarUp.get(), all && m_isValidBtnClick);
        HeroUi::SetActive(m_goStageHint.get(), !all);
        if (m_heroStarUpStageItem == nullptr && m_goStage) m_heroStarUpStageItem = CreateWidgetByType<HeroStarUpStageItem>(m_goStage->transform());
        if (m_heroStarUpStageItem) m_heroStarUpStageItem->Init(m_curHeroData);
    } else {
        HeroUi::SetActive(m_goStage.get(), false);
        HeroUi::SetActive(m_goStageHint.get(), false);
        HeroUi::SetActive(m_tfMaterial.get(), true);
        HeroUi::SetActive(m_btnStarUp.get(), m_isValidBtnClick);
        AdjustIconNum(&m_starLvUpMts, static_cast<int>(m_pickGridInfo.size()), m_tfMaterial.get());
        // Both sizes bound the loop, as AdjustIconNum may leave a different number of slots than
        // there are grids.
        for (size_t i = 0; i < m_starLvUpMts.size() && i < m_pickGridInfo.size(); ++i) {
            HeroStarUpGridInfo& grid = *m_pickGridInfo[i];
            // Only an empty grid is filled, which keeps a player's partial choice. A grid emptied
            // by hand is filled again on the next redraw.
            if (grid.CostType() == HeroCostMtType::COST_SELF && grid.m_selectHeroNoList.empty()) AutoFillSelf(grid);
            // The owner is set before the refresh, because the slot asks it for the other grids'
            // picks when it lists candidates. Passing the shared pointer, not a reference, selects
            // the overload that binds the pick list.
            m_starLvUpMts[i]->SetItemParentUI(this);
            m_starLvUpMts[i]->RefreshItem(m_curHeroData, m_pickGridInfo[i], &nextCfg);
        }
    }
    if (m_redStarUpNoteIcon) m_redStarUpNoteIcon->Bind(RedNoteNotify::RedHeroStarUp, RedNoteType::All);
}

// Picks copies of the hero until the grid is full, leaving out the hero being raised, heroes in a
// fight plan and those already in other grids. With a cost of 2 and three copies, one of them in a
// fight plan, the other two are taken; with too few copies the grid stays partly filled.
void HeroStarUpPage::AutoFillSelf(HeroStarUpGridInfo& grid) {
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    const std::vector<uint32_t> others = GetCurTypeNeedFilterHeroMts(grid.m_gridIndex);
    for (const HeroDataEntryPtr& h : roster.GetEntryByStarLvAndHeroIdAndGrading(m_curHeroData->HeroId, grid.m_costCfg.Star, grid.m_costCfg.Grading)) {
        if (grid.GetLeftSelectCount() == 0) break;
        if (!h || h->HeroNO == m_curHeroData->HeroNO || roster.CheckHeroIsInFightPlan(h->HeroNO)) continue;
        if (std::find(others.begin(), others.end(), h->HeroNO) != others.end()) continue;
        grid.AddHeroNo(h->HeroNO);
    }
}

void HeroStarUpPage::RefreshAttrRows() {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const ResDef::StarQualityConfig* now = cfg.GetStarQualityCfg(m_curHeroData->Star);
    if (now == nullptr) return;
    const ResDef::StarQualityConfig* next = cfg.GetStarQualityCfg(m_curHeroData->Star + 1);
    const ResDef::StarQualityConfig* third = cfg.GetStarQualityCfg(3);
    // Row 0 holds the begin attributes, row 1 the level cap, and growth rows start at index 2.
    // With 4 begin and 3 growth entries this gives 4 / 2 + 1 + 3 = 6 rows, of which 2 to 4 carry
    // growth. Two or more begin entries are needed for the last growth index to fit.
    const size_t rows = now->BeginAttrList.size() / 2 + 1 + now->GrowAttrList.size();
    AdjustIconNum(&m_starLvUpDescs, static_cast<int>(rows), m_tfAttrContent.get(), m_itemAttrDesc.get());
    // The rows are indexed directly below, so a shorter list ends the refresh here.
    if (m_starLvUpDescs.size() < rows) return;
    for (HeroStarAttrDescItem* row : m_starLvUpDescs) row->ResetAll();
    // Row 0 is filled and then hidden: this page never shows the begin attributes.
    for (size_t k = 0; k < now->BeginAttrList.size(); ++k) {
        const ResDef::ResAttrImpactData& a = now->BeginAttrList[k];
        if (a.DataType == 0) continue;
        const float diff = (next ? next->BeginAttrList[k].Value : 0.0f) - a.Value;
        m_starLvUpDescs[0]->ShowSub(k, G::R(kBeginAttrText, AttrNameNoSpaces(a.DataType), diff));
    }
    m_starLvUpDescs[0]->Show(false);
    if (next != nullptr) {
        m_starLvUpDescs[1]->ShowOne(G::R(kLevelCapText, next->StarCanArrivalMaxLv));
    } else {
        m_starLvUpDescs[1]->Show(false);
    }
    bool anyGrowth = false;
    for (size_t i = 0; i < now->GrowAttrList.size(); ++i) {
        // The same index i is read from the current, next and third star configs, so their growth
        // lists must keep the same attributes in the same order.
        HeroStarAttrDescItem* row = m_starLvUpDescs[2 + i];
        const ResDef::ResAttrImpactData& a = now->GrowAttrList[i];
        if (a.DataType < 1) {
            row->Show(false);
            continue;
        }
        anyGrowth = true;
        const float p = GrowthPercent(a.Value, next ? next->GrowAttrList[i].Value : 0.0f, third ? third->GrowAttrList[i].Value : 0.0f);
        row->ShowOne(G::R(kGrowAttrText, AttrNameNoSpaces(a.DataType), p));
    }
    // Without a single growth attribute the whole panel is hidden, including the level cap row
    // filled above.
    HeroUi::SetActive(m_goAttrData.get(), anyGrowth && m_isValidBtnClick);
}

void HeroStarUpPage::RefreshSkillItems() {
    const ResDef::HeroStarGrowUpConfig* cfg =
        HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(m_curHeroData->HeroId, m_curHeroData->Star + 1, 0);
    // The skill part appears only when the next star's config names a skill type; 0 means that
    // this star changes no skill.
    const bool show = cfg != nullptr && cfg->StarUpSkillUpType != 0;
    HeroUi::SetActive(m_goSkill.get(), show);
    if (!show) return;
    AdjustIconNum(&m_starLvUpSkills, 1, m_tfSkillGroup.get());
    if (!m_starLvUpSkills.empty()) m_starLvUpSkills[0]->RefreshData(m_curHeroData, *cfg);
}

bool HeroStarUpPage::IsEnoughStarUp() const {
    const ResDef::HeroStarGrowUpConfig* next = m_curHeroData ? m_curHeroData->HeroStarGrowUpNxtConfig() : nullptr;
    return next != nullptr && GridsCoverCosts(*next, m_pickGridInfo);
}

void HeroStarUpPage::OnClickStarUpBtn() {
    if (!m_isValidBtnClick) {
        CoreHooks::ShowTip(G::R(kMaxStarTip));
        return;
    }
    if (!m_curHeroData) return;
    // Kept by value, since the hero's star may already have risen when the reply arrives, and the
    // success window is given the star from before.
    const uint32_t sentStar = m_curHeroData->Star;
    // The reply can come after the page is gone. The lambda tests this weak pointer before it
    // touches the page.
    std::weak_ptr<bool> life = m_life;
    auto onSuccess = [this, life, sentStar] {
        if (!life.expired()) OnStarUpSuccessUIPop(sentStar);
    };
    HeroNetMgr& net = HeroNetMgr::Instance();
    if (m_isShowStage) {
        if (m_curHeroData->HeroStarUpStageIsActivateAll()) {
            // Stage mode sends empty lists, as nothing is picked in grids there.
            net.ReqHeroStarLvUp(m_curHeroData->HeroNO, {}, 0, {}, onSuccess, 0);
        } else {
            CoreHooks::ShowTip(G::R(kMaxStarTip));
        }
        return;
    }
    // The cost item before the materials: a short item opens its get-item window.
    if (const ResDef::HeroStarGrowUpConfig* next = m_curHeroData->HeroStarGrowUpNxtConfig())
        SendGridStarUp(m_curHeroData->HeroNO, *next, m_pickGridInfo, onSuccess, 0);
}

void HeroStarUpPage::OnStarUpSuccessUIPop(uint32_t sentStar) {
    // Cleared before the window is requested, so awards left from an earlier star-up cannot appear
    // in this one.
    m_pendingAwards = nullptr;
    HeroDataEntryPtr hero = m_curHeroData;
    std::weak_ptr<bool> life = m_life;
    if (UIManager* mgr = UISys::Mgr(); mgr && hero) {
        mgr->ShowWindowAsync<HeroStarUpSucceedUI>([this, life, hero, sentStar](HeroStarUpSucceedUI* w) {
            if (w == nullptr) return;
            // The window loads asynchronously, so the hero is fetched again when it is ready; the
            // captured entry serves if the roster no longer has it.
            HeroDataEntryPtr current = HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO);
            w->InitUI(current ? current : hero, sentStar);
            // The window is filled even if the page has closed meanwhile, but the parked awards
            // belong to the page and are read only while it lives. The exchange empties the field,
            // so they are handed over once.
            if (!life.expired() && m_pendingAwards) w->InitAwardData(std::exchange(m_pendingAwards, nullptr));
        }, false, true);
    }
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnMainPlayerHeroStarUplv();
}

std::vector<uint32_t> HeroStarUpPage::GetMaterialPickHeroNoList(int gridIndex) const {
    // Searches by the stored index, not the position in the list: cost types 1, 0 and 4 give grids
    // at positions 0 and 1 with indexes 0 and 2. An unknown index gives an empty list, and the
    // result is a copy, so changing it does not alter the picks.
    for (const HeroStarUpGridPtr& g : m_pickGridInfo)
        if (g->m_gridIndex == gridIndex) return g->m_selectHeroNoList;
    return {};
}

// Keeps one hero from paying for two slots: AutoFillSelf skips the numbers returned here.
std::vector<uint32_t> HeroStarUpPage::GetCurTypeNeedFilterHeroMts(int gridIndex) const {
    return OtherGridsHeroNos(m_pickGridInfo, gridIndex);
}

std::map<uint32_t, uint32_t> HeroStarUpPage::GetCurTypeNeedFilterItemId(int gridIndex) const {
    return OtherGridsItemUnits(m_pickGridInfo, gridIndex);
}

}  // namespace KyvGame
