/*
 * Runs the equipment window: the line-up hero of a profession, a row of equipment positions, and
 * tab pages for enhancing, tempering and the bag. Profession and position are the window's state;
 * they are packed into a shared parameter which the bag page reads when it refreshes, so the
 * parameter has to be rebuilt before the page is. An equipment update redraws positions, dots and
 * page from the data managers. The bag page sorts the items that fit the position, marks the best
 * one, shows them in rows and sends the wear request.
 */
#include "features/equipment/equip/EquipBagUi.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// The tab ids as plain integers: they name the pages in the switcher and the growth dots hidden in
// OnDestroy.
constexpr int32_t kBag = static_cast<int32_t>(EquipTabType::Bag);
constexpr int32_t kEnhance = static_cast<int32_t>(EquipTabType::Enhance);
constexpr int32_t kTempering = static_cast<int32_t>(EquipTabType::Tempering);

struct EquipCurrencySlot {
    uint32_t itemId;
    int32_t type;
};
constexpr EquipCurrencySlot kBagCurrencies[] = {{99015, 17}, {99016, 18}, {99017, 19}};
constexpr int32_t kBagCurrencyMask = 8;

// Null both without a main roster and without a line-up hero of the profession, so callers need
// one check for the two cases.
HeroDataEntryPtr LineUpHero(int32_t profession) {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    return roster ? roster->GetPlanHeroByProfrssion(static_cast<uint32_t>(profession)) : nullptr;
}

void ShowLockTip(int32_t pos) { CoreHooks::ShowTip(G::R(EquipBagUi::kPosLockedText, EquipConfigMgr::Instance().UnlockLevel(pos))); }

}  // namespace

// ---- position selector ----

void EquipSelecterItem::ScriptGenerator() {
    m_imgSelected = FindChildComponent<Engine::Image>("m_imgSelected");
    m_tfEffect = FindChild("m_tfEffect");
    m_tfEquipItem = FindChild("m_tfEquipItem");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void EquipSelecterItem::BindMemberProperty() {
    if (m_tfEquipItem) m_equipItem = CreateWidgetByType<EquipItem>(m_tfEquipItem.get());
    // The handler looks up m_ClickAction at the time of the click, so SetData can replace the
    // action on each refresh without adding another listener.
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
            if (m_ClickAction) m_ClickAction(this);
        });
}

// Called again on every list refresh. Position, action, level and profession are stored before the
// icon check, so selecting still works without an icon widget; a null hero config gives profession
// 0.
void EquipSelecterItem::SetData(const HeroBaseConfig* heroCfg, int32_t equipPosType, std::function<void(EquipSelecterItem*)> onClick,
                                uint32_t heroLevel) {
    PosType = equipPosType;
    m_ClickAction = std::move(onClick);
    m_heroLevel = heroLevel;
    m_profession = heroCfg ? static_cast<int32_t>(heroCfg->ProfessionID) : 0;
    if (m_equipItem == nullptr) return;
    m_equipItem->SetData(heroCfg, equipPosType, heroLevel);
    m_equipItem->BindClick([this](EquipItem*) { OnClickIcon(); });
}

// Reached through the icon's own click, not the selector button. A locked position shows its
// unlock level, one with position data opens the tips, and one without does nothing.
void EquipSelecterItem::OnClickIcon() {
    if (m_equipItem == nullptr) return;
    if (m_equipItem->IssLock) return ShowLockTip(PosType);
    if (EquipPosEntryPtr slot = m_equipItem->EquipPosData()) EquipTipsUi::Open(slot, false);
}

// The first tap on a position therefore selects it through the button, and the next one reaches
// the icon and runs OnClickIcon. Deselecting has to turn the raycast target on again, or the
// position could not be selected a second time.
void EquipSelecterItem::SetSelect(bool isSelect) {
    HeroUi::SetActive(m_imgSelected.get(), isSelect);
    // The selected position lets taps through to the equipment icon under its button.
    if (Engine::Graphic* target = m_btnClick ? m_btnClick->targetGraphic() : nullptr) target->SetRaycastTarget(!isSelect);
}

bool EquipSelecterItem::Selected() const { return HeroUi::IsActive(m_imgSelected.get()); }

void EquipSelecterItem::ShowUpLvlEffect() {
    // The effect is created on the first play and kept, so later calls skip straight to the
    // replay.
    if (!m_goEffect && m_tfEffect) {
        m_goEffect = CreateUIEffect(kEffectUpLvl, m_tfEffect.get(), nullptr);
        if (auto* layer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffect)) layer->ResetLayer();
    }
    // Switched off and on again so that the effect restarts even if it is still active from an
    // earlier play.
    HeroUi::SetActive(m_tfEffect.get(), false);
    HeroUi::SetActive(m_tfEffect.get(), true);
    ++m_effectPlays;
}

void EquipSelecterItem::BindRedNoteIcon(const std::shared_ptr<RedNoteBaseItem>& node, int32_t note) {
    if (m_equipItem) m_equipItem->BindRedNoteIcon(node, static_cast<RedNoteType>(note));
}

// ---- window ----

void EquipBagUi::Open(int32_t profession, EquipTabType tab, int32_t posType) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window arrives later through the callback, so the arguments are captured by value; the
    // caller's frame may be gone by then.
    mgr->ShowWindowAsync<EquipBagUi>([profession, tab, posType](EquipBagUi* w) {
        if (w) w->Init(profession, static_cast<int32_t>(tab), posType);
    });
}

void EquipBagUi::ScriptGenerator() {
    m_rectHero = FindChild("m_rectHero");
    m_goModel = FindChild("m_rectHero/m_goModel");
    m_goTopLayer = HeroUi::ObjectAt(*this, "m_rectHero/m_goTopLayer");
    m_tfStarNode = FindChild("m_rectHero/m_goTopLayer/m_tfStarNode");
    m_imgGrading = FindChildComponent<Engine::Image>("m_rectHero/m_goTopLayer/m_imgGrading");
    m_textSelectHeroName = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/m_textSelectHeroName");
    m_textProfession = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/profession/m_textProfession");
    m_imgTypeicon = FindChildComponent<Engine::Image>("m_rectHero/m_goTopLayer/profession/m_imgTypeicon");
    m_rectDragHero = FindChild("m_rectHero/m_goTopLayer/m_rectDragHero");
    m_goChangeHeroBtn = HeroUi::ObjectAt(*this, "m_rectHero/m_goTopLayer/m_goChangeHeroBtn");
    m_btnPreHero = FindChildComponent<Engine::Button>("m_rectHero/m_goTopLayer/m_goChangeHeroBtn/m_btnPreHero");
    m_btnNextHero = FindChildComponent<Engine::Button>("m_rectHero/m_goTopLayer/m_goChangeHeroBtn/m_btnNextHero");
    m_tfEquipContent = FindChild("m_rectHero/m_tfEquipContent");
    m_itemEquipSelecter = HeroUi::ObjectAt(*this, "m_rectHero/m_tfEquipContent/m_itemEquipSelecter");
    // The selector, tab and currency objects serve as templates and are switched off here, which
    // leaves only the items made from them in view.
    HeroUi::SetActive(m_itemEquipSelecter.get(), false);
    m_tfPage = FindChild("m_tfPage");
    m_rectTabContent = FindChild("m_rectTabContent");
    m_itemSwitchTab = HeroUi::ObjectAt(*this, "m_itemSwitchTab");
    HeroUi::SetActive(m_itemSwitchTab.get(), false);
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
    m_rectCurrency = FindChild("m_rectCurrency");
    m_itemCurrency = HeroUi::ObjectAt(*this, "template/m_itemCurrency");
    HeroUi::SetActive(m_itemCurrency.get(), false);
}

void EquipBagUi::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnPreHero) m_btnPreHero->onClick.AddListener([this] { OnClickPreHero(); });
    if (m_btnNextHero) m_btnNextHero->onClick.AddListener([this] { OnClickNextHero(); });
}

void EquipBagUi::RegisterEvent() {
    // Redraws the row and the current page while hero and selected position stay as they are.
    AddUIEvent(IEquipUI_Event::OnEquipDataUpdate(), [this] { RefreshEquipList(); });
    AddUIEvent(IEquipUI_Event::OnOneKeyEquipGrowUpSuc(),
               [this](const std::shared_ptr<net::CSEquipOneKeyUpPosLevelRes>& res) { OnOneKeyUp(res); });
}

void EquipBagUi::OnCreate() {
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get());
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    // The bar shows gold; the three equipment currencies join its row.
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kBagCurrencyMask);
    // The extra currencies go into the bar's own layout when it has one, and directly under
    // m_rectCurrency otherwise.
    Engine::Transform* row = m_topCurrencyBar && m_topCurrencyBar->m_rectTrfLayout ? m_topCurrencyBar->m_rectTrfLayout : m_rectCurrency.get();
    for (const EquipCurrencySlot& s : kBagCurrencies) {
        if (!m_itemCurrency || row == nullptr) break;
        if (auto* item = CreateWidgetByTemplate<HeroDetailAreaItemCurrency>(m_itemCurrency.get(), row, true)) {
            item->InitItem(s.itemId, s.type);
            m_currencies.push_back(item);
        }
    }
    // Pages are bound here but the tabs are not made yet: that waits for Init, which knows the tab
    // to start on.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfPage.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchPage(oldId, newId); });
    m_switchPageMgr->BindChildPage<EquipUpPosLevelPage>(kEnhance, EquipUpPosLevelPage::kTabText);
    m_switchPageMgr->BindChildPage<EquipCuiLianPage>(kTempering, EquipCuiLianPage::kTabText);
    m_switchPageMgr->BindChildPage<EquipBagPage>(kBag, EquipBagPage::kTabText);
}

void EquipBagUi::OnDestroy() {
    // Leaving the window hides today's growth dots.
    EquipDataMgr::Instance().HideEquipShowRed(kEnhance);
    EquipDataMgr::Instance().HideEquipShowRed(kTempering);
}

void EquipBagUi::Init(int32_t profession, int32_t trgetPage, int32_t posType) {
    m_nowSelectoProfession = profession;
    m_targetPage = trgetPage;
    m_curPosType = posType;
    // Comes before the page switch because, on a new window, it fills the shared parameter that
    // the page reads when it is shown.
    ShowProfession(profession);
    // Tabs are made once: if Init runs again on the same window, TabCount is above 0 and only the
    // page is switched.
    if (m_switchPageMgr && m_switchPageMgr->TabCount() == 0 && m_itemSwitchTab)
        m_switchPageMgr->CreatTab<SwitchTabItem>(m_targetPage, m_itemSwitchTab.get(), false, true);
    BindTabReds();
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(m_targetPage);
}

void EquipBagUi::OnSwitchPage(int32_t, int32_t newTab) { m_targetPage = newTab; }

const HeroBaseConfig* EquipBagUi::HeroCfg() const { return m_dataEntry ? m_dataEntry->BaseCfg() : nullptr; }

// 0 stands for no hero, matching the null config from HeroCfg.
uint32_t EquipBagUi::HeroLevel() const { return m_dataEntry ? m_dataEntry->HeroLv : 0; }

void EquipBagUi::ShowProfession(int32_t profession) {
    m_nowSelectoProfession = profession;
    HeroDataEntryPtr hero = LineUpHero(profession);
    if (!hero) {
        // No line-up hero of the profession: an empty state.
        m_dataEntry.reset();
        HeroUi::SetActive(m_goModel.get(), false);
        HeroUi::SetText(m_textSelectHeroName.get(), "");
        // Nothing of the hero shown before stays.
        if (m_starItemGroup) m_starItemGroup->UpdateInfo(StarItemShowParam{}, 0, 0);
        HeroUi::SetActive(m_imgGrading.get(), false);
        HeroUi::SetActive(m_imgTypeicon.get(), false);
        HeroUi::SetText(m_textProfession.get(), "");
        // Needed without a hero too: positions, dots and shared parameter must follow the new
        // profession.
        RefreshEquipList();
        return;
    }
    InitActorModel(hero);
}

void EquipBagUi::InitActorModel(const HeroDataEntryPtr& entry) {
    // The hero already shown is left alone, and the list is not refreshed either. ShowProfession
    // resets m_dataEntry for an empty profession, so returning to the same hero from there passes
    // this check and draws everything again.
    if (m_dataEntry && m_dataEntry->HeroNO == entry->HeroNO) return;
    // Set before the calls below, since the stars, the hero config and the level are all read
    // through m_dataEntry.
    m_dataEntry = entry;
    const HeroBaseConfig* base = entry->BaseCfg();
    RefreshSelectHeroDetail();
    HeroUi::SetText(m_textSelectHeroName.get(), entry->Name);
    HeroUi::SetActive(m_imgGrading.get(), true);
    HeroUi::SetActive(m_imgTypeicon.get(), true);
    if (base != nullptr) {
        HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), true));
        HeroUi::SetSprite(m_imgTypeicon.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
        HeroUi::SetText(m_textProfession.get(), base->HeroPositioning);
        const ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID);
        if (model != nullptr) {
            // A model row with an empty ModelDetailFile hides the model node and skips both
            // loading and scaling.
            const bool shown = !model->ModelDetailFile.empty();
            HeroUi::SetActive(m_goModel.get(), shown);
            if (shown && m_ActorModel) {
                // The hero's worn skin decides the model.
                m_ActorModel->UpdateModel(base, true);
                m_ActorModel->SetSortingOrder(5);
            }
            if (shown && m_goModel) {
                const float s = model->UIScale;
                // A negative x scale mirrors the model: UIScale 1.2 with IsOutHorTurn 1 gives
                // (-1.2, 1.2, 1.2).
                m_goModel->SetLocalScale({model->IsOutHorTurn == 1 ? -s : s, s, s});
            }
        }
    }
    RefreshEquipList();
}

void EquipBagUi::RefreshSelectHeroDetail() {
    if (!m_dataEntry || m_starItemGroup == nullptr) return;
    StarItemShowParam star;
    star.ShowStar = m_dataEntry->Star;
    star.ChildAlignment = Engine::TextAnchor::MiddleLeft;
    m_starItemGroup->UpdateInfo(star, 0, 0);
}

void EquipBagUi::OnClickPreHero() { StepProfession(-1); }

void EquipBagUi::OnClickNextHero() { StepProfession(1); }

void EquipBagUi::StepProfession(int32_t dir) {
    // Professions without a line-up hero are passed over; with none anywhere else the window stays.
    int32_t profession = m_nowSelectoProfession;
    // The bound makes the walk end where it began when no other profession has a hero. If there
    // were three professions and the window stood at 2, stepping forward would try 3, 1 and then 2
    // itself.
    for (int32_t i = 0; i < kProfessionCount; ++i) {
        // Professions count from 1 and wrap at both ends: back from 1 gives kProfessionCount,
        // forward from kProfessionCount gives 1.
        profession = dir < 0 ? (profession <= 1 ? kProfessionCount : profession - 1)
                             : (profession >= kProfessionCount ? 1 : profession + 1);
        if (LineUpHero(profession)) break;
    }
    ShowProfession(profession);
}

void EquipBagUi::RefreshEquipList() {
    AdjustIconNum<EquipSelecterItem>(&m_equipList, kEquipPosCount, m_tfEquipContent.get(), m_itemEquipSelecter.get());
    const HeroBaseConfig* cfg = HeroCfg();
    for (size_t i = 0; i < m_equipList.size(); ++i) {
        EquipSelecterItem* item = m_equipList[i];
        // Positions count from 1 and the list from 0, so the item at index 0 is position 1.
        const int32_t pos = static_cast<int32_t>(i) + 1;
        item->SetData(cfg, pos, [this](EquipSelecterItem* s) { SelectPos(s); }, HeroLevel());
        // The whole position: a wearable item or a growth it can take.
        item->BindRedNoteIcon(EquipDataMgr::PositionNode(m_nowSelectoProfession, pos), static_cast<int32_t>(RedNoteType::Note));
        const bool selected = pos == m_curPosType;
        item->SetSelect(selected);
        // SelectPos compares against this pointer to ignore a repeated tap and to find the item
        // whose mark it must clear, so it has to follow the mark set here.
        if (selected) m_curSelectEquip = item;
    }
    BindTabReds();
    RebuildShareParam();
    if (m_switchPageMgr) {
        // Counts the refreshes the window asks for, here and in SelectPos, whatever the page does
        // with them.
        ++m_pageRefreshes;
        m_switchPageMgr->RefreshCurrentChildPage();
    }
}

// Changes the marks of the old and the new item without rebuilding the row. A tap on the item
// already selected returns at once and does not refresh the page.
void EquipBagUi::SelectPos(EquipSelecterItem* item) {
    if (item == nullptr || item == m_curSelectEquip) return;
    if (m_curSelectEquip) m_curSelectEquip->SetSelect(false);
    item->SetSelect(true);
    m_curSelectEquip = item;
    m_curPosType = item->PosType;
    RebuildShareParam();
    if (m_switchPageMgr) {
        ++m_pageRefreshes;
        m_switchPageMgr->RefreshCurrentChildPage();
    }
    // The bag tab's dot belongs to the selected position, so it must be bound again after a
    // change; the other two tabs depend on the profession alone.
    BindTabReds();
}

void EquipBagUi::RebuildShareParam() {
    if (!m_switchPageMgr) return;
    const HeroBaseConfig* cfg = HeroCfg();
    EquipBagShareParam param;
    // Without a hero config the window's own profession is used, so the bag page can still list
    // items; the hero level is then 0.
    param.Profession = cfg ? static_cast<int32_t>(cfg->ProfessionID) : m_nowSelectoProfession;
    param.PosType = m_curPosType;
    param.HeroLevel = HeroLevel();
    // The parameter is a set of plain values, not a link to the window: pages see a new profession
    // or position only after this has run again.
    m_switchPageMgr->SetShareParam(0, param);
}

void EquipBagUi::BindTabReds() {
    // On a new window the first call comes from ShowProfession, before there are tabs, and ends
    // here. Init therefore calls this again once they exist.
    if (!m_switchPageMgr || m_switchPageMgr->TabCount() == 0) return;
    // Children 2 and 3 of this node, which hangs under the profession, drive the enhance and
    // tempering dots. The bag tab takes child 1 of the selected position, the same node the bag
    // page binds to its wear button.
    std::shared_ptr<RedNoteBaseItem> any = EquipDataMgr::Child(EquipDataMgr::ProfessionNode(m_nowSelectoProfession),
                                                               static_cast<uint64_t>(EquipRedType::RedAnyEquipCanGrow));
    m_switchPageMgr->SetTabNofityType(kBag, EquipDataMgr::Child(EquipDataMgr::PositionNode(m_nowSelectoProfession, m_curPosType), 1));
    m_switchPageMgr->SetTabNofityType(kEnhance, EquipDataMgr::Child(any, 2));
    m_switchPageMgr->SetTabNofityType(kTempering, EquipDataMgr::Child(any, 3));
}

void EquipBagUi::OnOneKeyUp(const std::shared_ptr<net::CSEquipOneKeyUpPosLevelRes>& res) {
    if (!res) return;
    // The count in the reply is kept within its list before it is used as a bound: -1 becomes 0,
    // and 12 with a list of 8 becomes 8.
    const int32_t n = std::clamp<int32_t>(res->UpPosCnt, 0, static_cast<int32_t>(res->UpPosTypeList.size()));
    for (EquipSelecterItem* item : m_equipList)
        for (int32_t i = 0; i < n; ++i)
            if (res->UpPosTypeList[static_cast<size_t>(i)] == item->PosType) item->ShowUpLvlEffect();
}

// ---- bag page ----

void BagEquipGroupItem::ScriptGenerator() { m_tfContent = FindChild("m_tfContent"); }

// Shows the items from realIdx to endIdx, both included: 4 to 6 gives 6 - 4 + 1 = 3 items, and an
// end before the start gives none.
void BagEquipGroupItem::SetValue(const std::vector<EquipEntryPtr>& equipList, int32_t realIdx, int32_t endIdx, uint32_t maxFightValGid) {
    const int count = std::max(0, endIdx - realIdx + 1);
    AdjustIconNum<EquipItem>(&m_itemList, count, m_tfContent.get());
    // Also bounded by the widgets that are really there, in case fewer than count could be made.
    for (int i = 0; i < count && i < static_cast<int>(m_itemList.size()); ++i) {
        const EquipEntryPtr& entry = equipList[static_cast<size_t>(realIdx + i)];
        EquipItem* item = m_itemList[static_cast<size_t>(i)];
        HeroUi::SetScale(item->transform(), 0.8f);
        item->SetData(*entry);
        // MarkedItem gives 0 for no mark, which relies on bag items having gids other than 0.
        item->SetUpArrowVisible(entry->EquipGID == maxFightValGid);
        // The pointer is captured by value because entry is a reference into the page's list, and
        // that list is replaced on each refresh.
        item->BindClick([entry](EquipItem*) { EquipTipsUi::Open(entry, false); });
    }
}

void EquipBagPage::ScriptGenerator() {
    m_textProfession = FindChildComponent<Engine::Text>("imgTitleBg/m_textProfession");
    m_imgProfessionIcon = FindChildComponent<Engine::Image>("imgTitleBg/m_textProfession/m_imgProfessionIcon");
    m_scrollEquip = FindChild("m_scrollEquip");
    m_tfBagGroupContent = FindChild("m_scrollEquip/Viewport/m_tfBagGroupContent");
    m_itemBagEquipGroup = HeroUi::ObjectAt(*this, "m_scrollEquip/Viewport/m_tfBagGroupContent/m_itemBagEquipGroup");
    HeroUi::SetActive(m_itemBagEquipGroup.get(), false);
    m_btnEquipMaster = FindChildComponent<Engine::Button>("m_btnEquipMaster");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_btnDecompose = FindChildComponent<Engine::Button>("Btns/m_btnDecompose");
    m_btnWear = FindChildComponent<Engine::Button>("Btns/m_btnWear");
    m_tfWeariRedNote = FindChild("Btns/m_btnWear/m_tfWeariRedNote");
    m_goNoEquip = HeroUi::ObjectAt(*this, "m_goNoEquip");
}

void EquipBagPage::BindMemberProperty() {
    if (m_btnEquipMaster) m_btnEquipMaster->onClick.AddListener([this] { OnClickMaster(); });
    if (m_btnDecompose) m_btnDecompose->onClick.AddListener([this] { OnClickDecompose(); });
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
}

void EquipBagPage::OnCreate() {
    if (m_scrollEquip) {
        m_list = CreateWidget<UIRecycleListViewWidget<BagEquipGroupItem>>(m_scrollEquip->sceneObject());
        // The list starts with no rows. RefreshCurrentChildPage sets the real count later, and
        // BuildRow supplies a row when the list asks for it.
        if (m_list && m_list->LoopRectView())
            m_list->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int row) { return BuildRow(row); });
    }
    if (m_tfWeariRedNote) m_oneKeyWearRedItem = CreateWidgetByType<RedNoteIcon>(m_tfWeariRedNote.get());
}

// The window refreshes only the current page, so a page coming into view reads the shared
// parameter again to catch what changed while another tab was open.
void EquipBagPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

void EquipBagPage::SortBag(std::vector<EquipEntryPtr>& list) {
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    // Rowless items sort last and tie among themselves, so the order is a strict weak one.
    std::stable_sort(list.begin(), list.end(), [&cfg](const EquipEntryPtr& a, const EquipEntryPtr& b) {
        const EquipBaseConfig* ca = cfg.GetEquipBaseConfig(a->EquipID);
        const EquipBaseConfig* cb = cfg.GetEquipBaseConfig(b->EquipID);
        if (!ca || !cb) return ca != nullptr && cb == nullptr;
        // Level outranks fight value: a level 5 item worth 100 comes before a level 4 item worth
        // 900. Items equal in both keep their incoming order, as the sort is stable.
        if (ca->EquipLevel != cb->EquipLevel) return ca->EquipLevel > cb->EquipLevel;
        return a->FightVal > b->FightVal;
    });
}

// Returns the gid of the strongest item, or 0 for no mark. On equal values the earlier item wins,
// so the order left by SortBag decides; an item with a fight value of 0 or less is never marked,
// as best starts at 0.
uint32_t EquipBagPage::MarkedItem(const std::vector<EquipEntryPtr>& list, const EquipPosEntryPtr& worn) {
    int32_t best = 0;
    uint32_t gid = 0;
    for (const EquipEntryPtr& e : list)
        if (e->FightVal > best) {
            best = e->FightVal;
            gid = e->EquipGID;
        }
    // The item has to beat the worn one, not just equal it: against a worn 120, a best of 120
    // gives 0 and a best of 130 gives its gid. An empty list gives 0 either way.
    if (worn && worn->EquipData.FightVal >= best) return 0;
    return gid;
}

// Rounds up so that a part-filled row counts: at 4 items to a row, 9 items give (9 + 3) / 4 = 3
// rows, and no items give 0.
int EquipBagPage::RowCount() const { return (static_cast<int>(m_equipList.size()) + m_equipGroupCount - 1) / m_equipGroupCount; }

void EquipBagPage::RefreshCurrentChildPage() {
    m_bagShareParam = EquipBagShareParam::From(ShareData1());
    // With no parameter in the slot the page keeps its present look, and the wear and master
    // buttons do nothing, as both check m_bagShareParam.
    if (!m_bagShareParam) return;
    const HeroProfessionConfig* prof = HeroConfigMgr::Instance().GetHeroProfessionCfgByID(static_cast<uint32_t>(m_bagShareParam->Profession));
    if (prof == nullptr) return;
    HeroUi::SetText(m_textProfession.get(), prof->ProfessionName);
    HeroUi::SetSprite(m_imgProfessionIcon.get(), prof->ProfessionIcon);
    EquipDataMgr& data = EquipDataMgr::Instance();
    m_equipList = data.GetProfessionAndPosTypeEquipEntry(static_cast<uint32_t>(m_bagShareParam->Profession), m_bagShareParam->PosType);
    SortBag(m_equipList);
    m_maxFightEquipGid = MarkedItem(m_equipList, data.GetEquipPosEntry(m_bagShareParam->Profession, m_bagShareParam->PosType));
    if (m_list && m_list->LoopRectView()) {
        // The list is sorted again, best first: it starts again from the top.
        m_list->LoopRectView()->SetListItemCount(RowCount(), true);
        // The row count can stay the same while the items or the mark differ, so the visible rows
        // are refreshed as well.
        m_list->LoopRectView()->RefreshAllShownItem();
    }
    HeroUi::SetActive(m_goNoEquip.get(), m_equipList.empty());
    if (m_oneKeyWearRedItem)
        m_oneKeyWearRedItem->Bind(EquipDataMgr::Child(EquipDataMgr::PositionNode(m_bagShareParam->Profession, m_bagShareParam->PosType), 1),
                                  RedNoteType::All);
}

Engine::LoopListViewItem* EquipBagPage::BuildRow(int index) {
    const int count = static_cast<int>(m_equipList.size());
    // Refuses rows that would start past the last item: at 4 to a row with 9 items, row 2 starts
    // at 8 and is built, row 3 would start at 12 and gives null.
    if (index < 0 || m_list == nullptr || index * m_equipGroupCount >= count) return nullptr;
    BagEquipGroupItem* row = m_list->CreateItem(m_itemBagEquipGroup.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    // The last row ends at the last item: in the same example row 2 covers 8 to min(11, 8), a
    // single item.
    row->SetValue(m_equipList, index * m_equipGroupCount, std::min(index * m_equipGroupCount + m_equipGroupCount - 1, count - 1), m_maxFightEquipGid);
    return row->LoopItem();
}

// Works on the whole profession and not on the selected position: both the check and the request
// take the profession alone. When the check fails the player gets a tip and no request is sent.
void EquipBagPage::OnClickWear() {
    if (!m_bagShareParam) return;
    if (!EquipDataMgr::Instance().CheckEquip(static_cast<uint32_t>(m_bagShareParam->Profession)))
        return CoreHooks::ShowTip(G::R(kNoEquipText));
    EquipNetMgr::Instance().EquipOneKeyWearReq(m_bagShareParam->Profession);
}

void EquipBagPage::OnClickDecompose() { EquipDecomposeUI::Open(DecomposeTabType::Equip); }

void EquipBagPage::OnClickMaster() {
    if (m_bagShareParam) EquipMasterUI::Open(m_bagShareParam->Profession, EquipMasterType::Quality);
}

}  // namespace KyvGame
