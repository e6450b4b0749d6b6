/*
 * Runs a hero list screen: a profession-filtered list, one selected hero with its model and
 * figures, and a row of plan heads. Card clicks, plan heads, tabs, drags and the previous and next
 * buttons end in InitActorModel, which swaps m_dataEntry and redraws what depends on it.
 * UpdateHeroBox refills m_heroes from the roster and filter, and list indexes refer to that
 * vector, so a roster or filter change must refill it before positions are used. Game events lead
 * back to RefreshPage. Entering the plan goes to the server through HeroNetMgr, after a confirm
 * window when a weaker hero would replace a stronger one.
 */
#include "features/heroes/screens/HeroPlanPage.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/NumberFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroGongMingPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroZhenRongUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "config/mgr/HeroConfigMgr.h"
#include "ui/common/UIActorWidget.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "ui/common/StarItemGroup.h"
#include "config/schema/Model.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Shop.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/util/StringFormat.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/Layout.h"
#include "engine/Debug.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "session/player/ActorHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

// Fills the node references by their path in the prefab. The other methods test these references
// before use, so this has to run before BindMemberProperty and OnCreate, which would otherwise
// skip the parts they find missing.
void HeroPlanPage::ScriptGenerator() {
    m_rectLeft = FindChildComponent<Engine::RectTransform>("m_rectLeft");
    m_rectHero = FindChildComponent<Engine::RectTransform>("m_rectHero");
    m_scrollHeroRect = FindChild("m_rectLeft/m_scrollHeroRect");
    // The row template that BuildRow hands to the recycling list. OnCreate hides it once the list
    // exists.
    m_itemGroup = HeroUi::ObjectAt(*this, "m_rectLeft/m_scrollHeroRect/Content/m_itemGroup");
    m_rectGongMing = HeroUi::ObjectAt(*this, "m_rectLeft/m_rectGongMing");
    m_btnGongMing = FindChildComponent<Engine::Button>("m_rectLeft/m_rectGongMing/m_btnGongMing");
    m_tfGongMing = FindChild("m_rectLeft/m_rectGongMing/m_btnGongMing/m_tfGongMing");
    m_btnDecomposeNew = FindChildComponent<Engine::Button>("m_rectHero/m_btnDecomposeNew");
    const std::string count = "m_rectLeft/HeroTabPlan/HeroAllCount/";
    m_btnZhenRong = FindChildComponent<Engine::Button>(count + "m_btnZhenRong");
    m_textHeroCount = FindChildComponent<Engine::Text>(count + "m_textHeroCount");
    m_btnAddHeroCount = FindChildComponent<Engine::Button>(count + "m_btnAddHeroCount");
    m_tfZhenRongRed = FindChild(count + "m_btnZhenRong/m_tfZhenRongRed");
    m_tfRaceTabNode = FindChild("m_rectLeft/m_tfRaceTabNode");
    m_itemRaceHeroTab = HeroUi::ObjectAt(*this, "m_rectLeft/m_tfRaceTabNode/m_itemRaceHeroTab");
    // The tab is a template that InitRaceTabNode passes to AdjustIconNum; hidden, it does not show
    // up as an extra tab without a profession.
    HeroUi::SetActive(m_itemRaceHeroTab.get(), false);
    m_textSelectHeroName = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/m_textSelectHeroName");
    m_textProfession = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/m_textProfession");
    m_goChangeHeroBtn = FindChild("m_rectHero/m_goTopLayer/m_goChangeHeroBtn");
    m_btnPreHero = FindChildComponent<Engine::Button>("m_rectHero/m_goTopLayer/m_goChangeHeroBtn/m_btnPreHero");
    m_btnNextHero = FindChildComponent<Engine::Button>("m_rectHero/m_goTopLayer/m_goChangeHeroBtn/m_btnNextHero");
    m_btnChangeBattleState = FindChildComponent<Engine::Button>("m_rectHero/m_goTopLayer/m_btnChangeBattleState");
    m_textChangeBattleState = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/m_btnChangeBattleState/m_textChangeBattleState");
    m_rectZhanLi = FindChild("m_rectHero/m_goTopLayer/m_rectZhanLi");
    m_textSelectHeroFightValue = FindChildComponent<Engine::Text>("m_rectHero/m_goTopLayer/m_rectZhanLi/m_textSelectHeroFightValue");
    m_tfHeroFightPlan = FindChild("m_rectHero/m_goTopLayer/m_tfHeroFightPlan");
    m_goChangeBattleRed = FindChild("m_rectHero/m_goTopLayer/m_btnChangeBattleState/m_goChangeBattleRed");
    m_rectDragHero = FindChild("m_rectHero/m_goTopLayer/m_rectDragHero");
    m_goEffectNode = HeroUi::ObjectAt(*this, "m_rectHero/m_goEffectNode");
    m_goModel = HeroUi::ObjectAt(*this, "m_rectHero/m_goModel");
    m_imgModel = FindChildComponent<Engine::Image>("m_rectHero/m_imgModel");
    m_tfStarNode = FindChild("m_rectHero/m_goTopLayer/m_tfStarNode");
    m_imgGrading = FindChildComponent<Engine::Image>("m_rectHero/m_goTopLayer/m_imgGrading");
    m_imgTypeicon = FindChildComponent<Engine::Image>("m_rectHero/m_goTopLayer/m_imgTypeicon");
}

// Creates the model and star widgets and connects the buttons. A node missing from the prefab
// costs just its own function, because each connection is guarded separately.
void HeroPlanPage::BindMemberProperty() {
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel->transform(), true);
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_btnGongMing) m_btnGongMing->onClick.AddListener([this] { OnClickGongMingBtn(); });
    if (m_btnDecomposeNew) m_btnDecomposeNew->onClick.AddListener([this] { OnClickDecomposeNewBtn(); });
    if (m_btnZhenRong) m_btnZhenRong->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroZhenRongUI>(nullptr, false, true);
    });
    if (m_btnAddHeroCount) m_btnAddHeroCount->onClick.AddListener([this] { OnClickAddHeroCountBtn(); });
    if (m_btnChangeBattleState) m_btnChangeBattleState->onClick.AddListener([this] { OnClickChangeBattleStateBtn(); });
    if (m_btnPreHero) m_btnPreHero->onClick.AddListener([this] { OnClickPreHeroBtn(); });
    if (m_btnNextHero) m_btnNextHero->onClick.AddListener([this] { OnClickNextHeroBtn(); });
    if (Engine::Transform* all = FindChild("m_rectLeft/m_tfRaceTabNode/m_switchAll")) {
        m_switchAll = CreateWidget<SwitchTabItem>(all->sceneObject());
        if (m_switchAll) {
            m_switchAll->ClickSoundName = 5;
            // The all tab lies outside the profession tabs, so it is bound with index -1 and
            // passes null, which OnClickSwitchRaceTab turns into filter 0, meaning no filter.
            m_switchAll->BindClickEvent([this](SwitchTabItem*) { OnClickSwitchRaceTab(nullptr); }, -1);
            // Matches the initial m_CurAttrType of 0.
            m_switchAll->SetState(true);
        }
    }
}

// Connects game events to the page. Changes that may replace roster entries go through
// AfterMainPlayerHeroChange, which renews the held entry first; changes to surrounding data need
// just RefreshPage.
void HeroPlanPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { AfterMainPlayerHeroChange(); });
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroStarUplv(), [this] { AfterMainPlayerHeroChange(); });
    AddUIEvent(IActorLogicEvent_Event::OnGainZhenRongPrizeStatus(), [this] { RefreshPage(); });
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] { RefreshPage(); });
    // The bag size depends on a privilege.
    AddUIEvent(IPrivilegeLogic_Event::OnPrivilegeDataChange(), [this] { RefreshPage(); });
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageItemClicked(), [this](HeroDataEntry* entry) {
        // The clicked entry serves only for its number. The entry selected is looked up in the
        // current roster, and InitActorModel ignores the result if the number is gone.
        if (entry != nullptr) InitActorModel(HeroRoleData::RosterOrEmpty().GetDataEntry(entry->HeroNO));
    });
    AddUIEvent(IHeroUI_Event::OnMainPlayerHeroUplv(), [this] { OnHeroUpLv(); });
    AddUIEvent(IHeroUI_Event::OnChangeHeroDetailTab(), [this](int32_t tab) {
        // Kept as well as passed on, because RefreshHeroFightPlanItem needs the tab again when it
        // sets up the heads later.
        m_curheroDetailTab = tab;
        for (HeroPlanHeroItem* head : m_heroFightPlanList)
            if (head) head->OnHeroDetailTabChg(tab == static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP));
    });
    AddUIEvent(IHeroUI_Event::OnCenterOnHeroPage(), [this] { OnCenterOnHeroPage(); });
    AddUIEvent(IHeroUI_Event::SetHeroModel(), [this](uint32_t modelId) { SetHeroModel(modelId); });
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), [this] {
        // With false the selection stays untouched: a skin change alters how the cards look, not
        // which heroes are listed.
        UpdateHeroBox(false);
        RefreshHeroFightPlanItem();
    });
}

// Sizes the two halves, builds the list, the tabs and the red notes, then fills the page once. The
// list view has to be initialised before RefreshPage, since UpdateHeroBox skips the rows while
// there is no view.
void HeroPlanPage::OnCreate() {
    // The left half is 667 wide; the right half takes the rest of the screen.
    if (UIManager* mgr = UISys::Mgr()) {
        const Engine::Vector2 root = mgr->GetCanvasRectTransformWidthAndHeight();
        if (m_rectLeft) m_rectLeft->SetSizeDelta(Engine::Vector2{kLeftWidth, root.y});
        // On a canvas 1624 wide the right half becomes 1624 - 667 = 957 wide; its height delta is
        // kept.
        if (m_rectHero) m_rectHero->SetSizeDelta(Engine::Vector2{root.x - kLeftWidth, m_rectHero->sizeDelta().y});
    }
    if (m_scrollHeroRect) {
        m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<HeroPlanPageItemGroup>>(m_scrollHeroRect->sceneObject());
        // Starts with 0 rows; UpdateHeroBox sets the real count later, and the view then calls
        // BuildRow for the rows it needs.
        if (m_recycleListViewWidget && m_recycleListViewWidget->LoopRectView())
            m_recycleListViewWidget->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int row) { return BuildRow(row); });
    }
    HeroUi::SetActive(m_itemGroup.get(), false);
    if (m_goChangeBattleRed) m_redBetterToFightNoteIcon = CreateWidgetByType<RedNoteIcon>(m_goChangeBattleRed.get());
    if (m_tfZhenRongRed) m_redZhenRongIcon = CreateWidgetByType<RedNoteIcon>(m_tfZhenRongRed.get());
    if (m_tfGongMing) m_redGongMingIcon = CreateWidgetByType<RedNoteIcon>(m_tfGongMing.get());
    // These two notes are bound once here, while the better-to-fight note is bound and given its
    // value in RefreshSelectHeroDetail.
    if (m_redGongMingIcon) m_redGongMingIcon->Bind(RedNoteNotify::RedHeroGongMing, RedNoteType::All);
    if (m_redZhenRongIcon) m_redZhenRongIcon->Bind(RedNoteNotify::RedHeroZhenRong, RedNoteType::All);
    InitRaceTabNode();
    InitPlanTabNode();
    // No hero is selected yet, so this first refresh also selects the first listed hero and shows
    // its model.
    RefreshPage();
    // The resonance area only while its function is open.
    HeroUi::SetActive(m_rectGongMing.get(), HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false));
    if (m_goEffectNode) {
        // The effect is created once under this node. OnHeroUpLv plays it by switching the node
        // off and on, so the node stays inactive until a level-up.
        CreateUIEffect(kEffectHeroPageUpdate, m_goEffectNode->transform(), nullptr);
        if (auto* layer = ComponentOf<WukGame::UIEffectSortingLayer>(m_goEffectNode)) layer->ResetLayer();
    }
    HeroUi::SetActive(m_goEffectNode.get(), false);
    if (m_rectDragHero) {
        m_dragTrigger.Attach(m_rectDragHero->sceneObject());
        // The trigger delivers the base event type, while the drag handlers need the pointer
        // position, hence the cast; an event of another type is ignored.
        m_dragTrigger.Add(Engine::EventTriggerType::BeginDrag, [this](Engine::BaseEventData& d) {
            if (auto* p = dynamic_cast<Engine::PointerEventData*>(&d)) OnScrollBeginDrag(*p);
        });
        m_dragTrigger.Add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData& d) {
            if (auto* p = dynamic_cast<Engine::PointerEventData*>(&d)) OnScrollEndDrag(*p);
        });
        m_dragTrigger.Add(Engine::EventTriggerType::PointerClick, [this](Engine::BaseEventData&) { OnTapHero(); });
    }
}

// Drops the filter before anything is drawn: InitRaceTabNode lights the tabs by m_CurAttrType and
// RefreshPage filters by it. The selected hero stays selected as long as the roster still lists
// it.
void HeroPlanPage::OnPageShowed(int /*oldShowType*/, int /*newShowType*/) {
    m_CurAttrType = 0;
    if (m_switchAll) m_switchAll->SetState(true);
    InitRaceTabNode();
    RefreshPage();
}

void HeroPlanPage::OnScrollBeginDrag(const Engine::PointerEventData& data) {
    // Held until the drag ends, when its x is compared with the end position; the y plays no part
    // in the decision.
    m_startDragPos = Engine::Vector3{data.position.x, data.position.y, 0};
}

void HeroPlanPage::OnScrollEndDrag(const Engine::PointerEventData& data) { OnDragHero(m_startDragPos.x, data.position.x); }

void HeroPlanPage::OnTapHero() {
    // The animation is chosen by HeroId, not by the HeroNO that the page uses to tell roster
    // entries apart.
    if (m_dataEntry && m_ActorModel) m_ActorModel->OnClickHeroRandomPlayAnim(m_dataEntry->HeroId);
}

// The level-up timer and the drag handlers hold callbacks that capture this page, so both are
// released here.
void HeroPlanPage::OnDestroy() {
    SetModelIdleAnim();
    m_effectLvUpTimer.Reset();
    m_dragTrigger.Clear();
}

void HeroPlanPage::ForceUpdataActorModelLayer() {
    // The same order that ShowModel gives the model, for callers that need it applied again.
    if (m_ActorModel) m_ActorModel->SetSortingOrder(5);
}

void HeroPlanPage::SetModelIdleAnim() {
    if (m_ActorModel) m_ActorModel->SetModelIdleAnim();
}

// Changes the look only: m_dataEntry stays, so the texts, the plan state and the buttons still
// belong to the selected hero. Selecting another hero later replaces this look through ShowModel.
void HeroPlanPage::SetHeroModel(uint32_t modelId) {
    if (modelId != 0) {
        if (m_ActorModel) m_ActorModel->UpdateModel(UIActorModelType::Hero, modelId, true);
        return;
    }
    // The hero's own look again, in the skin it wears.
    if (m_dataEntry && m_dataEntry->BaseCfg() && m_ActorModel) m_ActorModel->UpdateModel(m_dataEntry->BaseCfg(), true);
}

// Shows the badges, then either the static picture or the animated model. Without a base config
// nothing changes; without a model config just the two badges do. The two branches switch
// m_imgModel and m_goModel in opposite ways so that one hero is not drawn twice.
void HeroPlanPage::ShowModel(const HeroDataEntry& hero) {
    const ResDef::HeroBaseConfig* cfg = hero.BaseCfg();
    if (cfg == nullptr) return;
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(cfg->Grading), true), true);
    HeroUi::SetSprite(m_imgTypeicon.get(), UICommonCfg::GetHeroProfessionIcon(cfg->ProfessionID));
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(cfg->ModelID);
    if (model == nullptr) return;
    if (model->ModelDetailFile.empty()) {
        // No animated model: the static picture at its scale and offset.
        HeroUi::SetActive(m_imgModel.get(), true);
        HeroUi::SetActive(m_goModel.get(), false);
        HeroUi::SetSprite(m_imgModel.get(), model->StaticImageName, true);
        if (Engine::Transform* t = m_imgModel ? m_imgModel->transform() : nullptr) {
            // Scale and offset come from the model row, so pictures of different sizes can be
            // placed by config. They are set again for each hero, since the same image object is
            // reused.
            t->SetLocalScale(Engine::Vector3{model->UIScale, model->UIScale, model->UIScale});
            t->SetLocalPosition(Engine::Vector3{model->ModelUIHorOffset, model->ModelUIVerOffset, 0});
        }
        return;
    }
    HeroUi::SetActive(m_goModel.get(), true);
    HeroUi::SetActive(m_imgModel.get(), false);
    // The hook may be unset, so it is tested before the call. While it reports the skin panel, the
    // actor widget keeps the model it is showing, for instance one set through SetHeroModel.
    if (m_ActorModel && !(HeroScreenHooks::IsInSkinPanel && HeroScreenHooks::IsInSkinPanel())) {
        // By the base config, so that the worn skin's model shows.
        m_ActorModel->UpdateModel(cfg, true);
        m_ActorModel->UpdateDisplaySkeletonAnim("idle", true, false);
        m_ActorModel->SetSortingOrder(5);
    }
    if (Engine::Transform* root = m_goModel ? m_goModel->transform() : nullptr) {
        const float scale = model->UIScale;
        // A negative x scale mirrors the model: with UIScale 1.2 and IsOutHorTurn 1 the root gets
        // (-1.2, 1.2, 1.2). The y and z stay positive, so it is not turned upside down.
        root->SetLocalScale(Engine::Vector3{model->IsOutHorTurn == 1 ? -scale : scale, scale, scale});
    }
}

// There is no minimum distance: from x 300 to 301 already means next, and from 300 to 299
// previous. Equal positions do nothing, so a purely vertical drag keeps the hero.
void HeroPlanPage::OnDragHero(float startX, float endX) {
    if (endX > startX) {
        OnClickNextHeroBtn();
    } else if (endX < startX) {
        OnClickPreHeroBtn();
    }
}

// Called when the selection changes, so that the effect of the former hero does not run on over
// the new one. Clearing the flag lets the new hero's first level-up play at once.
void HeroPlanPage::StopUpdateEffect() {
    m_isUpdateEffectInCd = false;
    HeroUi::SetActive(m_goEffectNode.get(), false);
    // A timer left running would hide the effect and end the cool-down too early if the new hero
    // levelled up in the meantime.
    m_effectLvUpTimer.Reset();
}

void HeroPlanPage::OnHeroUpLv() {
    if (m_isUpdateEffectInCd) return;
    m_isUpdateEffectInCd = true;
    // Off and on again restarts the effect.
    HeroUi::SetActive(m_goEffectNode.get(), false);
    HeroUi::SetActive(m_goEffectNode.get(), true);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The callback captures a raw page pointer, so it checks this token first and touches no
    // member once the page is gone.
    std::weak_ptr<const void> alive = LivenessToken();
    m_effectLvUpTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("OnHeroUpLv", kUpdateEffectCd, [this, alive] {
        if (alive.expired()) return;
        m_isUpdateEffectInCd = false;
        HeroUi::SetActive(m_goEffectNode.get(), false);
    }));
}

// Matches the number of heads to the number of profession rows and pairs them by position: head i
// stands for professions[i]. It is safe to repeat, as existing heads are set up again with the
// current detail tab and selection.
void HeroPlanPage::RefreshHeroFightPlanItem() {
    if (!m_tfHeroFightPlan) return;
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    AdjustIconNum(&m_heroFightPlanList, static_cast<int>(professions.size()), m_tfHeroFightPlan.get());
    const bool equip = m_curheroDetailTab == static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP);
    // Bounded by both lists, because the heads and the profession rows are separate vectors and
    // the index is used in both.
    for (size_t i = 0; i < m_heroFightPlanList.size() && i < professions.size(); ++i) {
        if (m_heroFightPlanList[i] == nullptr) continue;
        m_heroFightPlanList[i]->InitProfess(professions[i]->ProfessionID, equip, [this](const HeroDataEntryPtr& hero) { AfterClickHeroItem(hero); }, true);
        if (m_dataEntry) m_heroFightPlanList[i]->RefreshSelectState(m_dataEntry.get());
    }
}

void HeroPlanPage::AfterClickHeroItem(const HeroDataEntryPtr& hero) {
    if (!hero) return;
    // The filter hides this hero. With profession 2 filtered and a head of profession 3 clicked,
    // m_CurAttrType becomes 3 and the tabs are lit to match; a hero without base config falls back
    // to the full list.
    if (!IndexOf(hero->HeroNO)) {
        const ResDef::HeroBaseConfig* cfg = hero->BaseCfg();
        m_CurAttrType = cfg ? cfg->ProfessionID : 0;
        if (m_switchAll) m_switchAll->SetState(m_CurAttrType == 0);
        InitRaceTabNode();
        // Must come before InitActorModel, which looks up the hero's index in m_heroes. The
        // argument is false because true would first select the front hero of the new list and
        // announce it for nothing.
        UpdateHeroBox(false);
    }
    InitActorModel(HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO));
}

// Builds one tab per profession row and lights the one that matches the filter. With filter 0 no
// profession tab is lit unless a row has ID 0.
void HeroPlanPage::InitRaceTabNode() {
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    AdjustIconNum<SwitchTabItem>(&m_raceabList, static_cast<int>(professions.size()), m_tfRaceTabNode.get(), m_itemRaceHeroTab.get());
    // Kept parallel to m_raceabList: entry i is the profession of tab i, which is how
    // OnClickSwitchRaceTab translates a pressed tab. Without the clear, repeated calls would
    // append stale entries.
    m_tabProfession.clear();
    for (size_t i = 0; i < m_raceabList.size() && i < professions.size(); ++i) {
        const ResDef::HeroProfessionConfig& row = *professions[i];
        m_tabProfession.push_back(row.ProfessionID);
        SwitchTabItem* tab = m_raceabList[i];
        tab->ClickSoundName = 5;
        HeroUi::SetSprite(tab->FindChildComponent<Engine::Image>("m_icon"), UICommonCfg::GetHeroProfessionIcon(row.ProfessionID));
        HeroUi::SetText(tab->FindChildComponent<Engine::Text>("m_professsionText"), row.ProfessionName);
        tab->SetRedNote(false);
        tab->BindClickEvent([this](SwitchTabItem* t) { OnClickSwitchRaceTab(t); }, static_cast<int32_t>(i));
        tab->SetState(row.ProfessionID == m_CurAttrType);
    }
}

// Turns the pressed tab into a filter through its position: with m_tabProfession {1, 2, 3}, the
// tab at position 2 gives profession 3. Null or an unknown tab gives 0, the full list.
void HeroPlanPage::OnClickSwitchRaceTab(SwitchTabItem* tab) {
    const auto it = std::find(m_raceabList.begin(), m_raceabList.end(), tab);
    const size_t i = static_cast<size_t>(it - m_raceabList.begin());
    m_CurAttrType = tab != nullptr && it != m_raceabList.end() && i < m_tabProfession.size() ? m_tabProfession[i] : 0;
    if (m_switchAll) m_switchAll->SetState(m_CurAttrType == 0);
    // For the all tab the argument is null, which equals no tab here, so the profession tabs all
    // go dark.
    for (SwitchTabItem* t : m_raceabList) t->SetState(t == tab);
    UpdateHeroBox(true);
    // A tab press always selects the first hero of the filtered list.
    SelectIndex(0);
}

// The list comes first, because it may choose a new m_dataEntry that the steps after it read. The
// details are refreshed here even when the selection stays, since InitActorModel returns early for
// the same hero although its fight value or plan state may have changed.
void HeroPlanPage::RefreshPage() {
    UpdateHeroBox(true);
    UpdateHeroCount();
    RefreshHeroFightPlanItem();
    RefreshSelectHeroDetail();
    HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    if (m_dataEntry) roster.CheckSelectHeroRed(m_dataEntry.get());
}

// Refills m_heroes from the roster, applies the filter and resizes the list view. With isCheckData
// set, a selection that is no longer listed moves to the first hero; callers that select a hero
// themselves, or only need a redraw, pass false.
void HeroPlanPage::UpdateHeroBox(bool isCheckData) {
    m_heroes = HeroRoleData::RosterOrEmpty().GetAllHeroList(true);
    if (m_CurAttrType != 0) {
        // Entries without a base config have no profession to compare, so they drop out as soon as
        // a filter is on.
        std::erase_if(m_heroes, [this](const HeroDataEntryPtr& h) {
            const ResDef::HeroBaseConfig* cfg = h ? h->BaseCfg() : nullptr;
            return cfg == nullptr || cfg->ProfessionID != m_CurAttrType;
        });
    }
    // An empty list keeps the selection as it is.
    if (isCheckData && !m_heroes.empty() && (!m_dataEntry || !IndexOf(m_dataEntry->HeroNO))) {
        m_nowSelectIndex = 0;
        InitActorModel(m_heroes.front());
    }
    // Placed after the data and selection work, so both are up to date even without a list widget.
    if (m_recycleListViewWidget == nullptr || m_recycleListViewWidget->LoopRectView() == nullptr) return;
    Engine::LoopListView* view = m_recycleListViewWidget->LoopRectView();
    // Rounds up to whole rows of three: 7 heroes give (7 + 2) / 3 = 3 rows, 6 give 8 / 3 = 2, and
    // none give 2 / 3 = 0.
    view->SetListItemCount(static_cast<int>((m_heroes.size() + COUNT_IN_GROUP - 1) / COUNT_IN_GROUP), true);
    // The row count can stay equal while the heroes in the rows differ, so the visible rows are
    // redrawn too.
    view->RefreshAllShownItem();
}

// The list view's callback for one row of up to three cards. It reads m_heroes at the moment of
// the call, so the row count must have been set from the same contents.
Engine::LoopListViewItem* HeroPlanPage::BuildRow(int row) {
    const int count = static_cast<int>(m_heroes.size());
    // With 7 heroes row 2 starts at index 6 and is built, while row 3 would start at 9 and yields
    // null.
    if (row < 0 || count == 0 || COUNT_IN_GROUP * row >= count || m_recycleListViewWidget == nullptr || !m_itemGroup) return nullptr;
    HeroPlanPageItemGroup* group = m_recycleListViewWidget->CreateItem(m_itemGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    group->InitGroupScroll(ComponentOf<Engine::ScrollRect>(m_scrollHeroRect));
    if (group->gameObject()) group->gameObject()->SetName("HeroPlanItemGroup_" + std::to_string(row));
    for (int k = 0; k < COUNT_IN_GROUP; ++k) {
        // Row and slot give the list index: row 2 covers 6, 7 and 8. With 7 heroes just slot 0 has
        // a hero, and the other two slots are hidden.
        const int h = COUNT_IN_GROUP * row + k;
        HeroPlanPageItem* card = group->GetItem(k);
        if (card == nullptr) continue;
        if (h >= count) {
            group->HideItem(k);
            continue;
        }
        const HeroDataEntryPtr& hero = m_heroes[static_cast<size_t>(h)];
        if (card->gameObject()) card->gameObject()->SetName("HeroPlanItem_" + std::to_string(k));
        card->UpdateItem(h);
        card->UpdateItemInfo(hero, true, CheckIsGongMingHero(*hero));
        if (m_dataEntry) card->RefreshSelectState(m_dataEntry.get());
        // Rows are recycled, so a slot hidden for a short last row has to be shown again when the
        // row is reused for a full one.
        group->ShowItem(k);
    }
    return group->LoopItem();
}

// Goes from the indexes of the shown items to the items and on to their row widgets. Heroes
// scrolled out of view are therefore absent; use m_heroes for the complete list.
std::vector<HeroPlanPageItemGroup*> HeroPlanPage::Rows() const {
    std::vector<HeroPlanPageItemGroup*> rows;
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (HeroPlanPageItemGroup* row = m_recycleListViewWidget->CreateItem(view->GetShownItemByItemIndex(index))) rows.push_back(row);
    return rows;
}

void HeroPlanPage::AfterMainPlayerHeroChange() {
    // The roster may hold new entries: the selection follows its number.
    if (m_dataEntry) {
        // InitActorModel would not take over the new object, as it returns early for an equal
        // HeroNO. If the number has left the roster, the old entry stays until RefreshPage selects
        // the first listed hero.
        if (HeroDataEntryPtr same = HeroRoleData::RosterOrEmpty().GetDataEntry(m_dataEntry->HeroNO)) m_dataEntry = same;
    }
    RefreshPage();
    // The hero may have changed place in the list, say from index 4 to 2, without being selected
    // anew. Previous and next step from this index, so it has to follow; if the filter hides the
    // hero, the old index is kept.
    if (m_dataEntry) m_nowSelectIndex = IndexOf(m_dataEntry->HeroNO).value_or(m_nowSelectIndex);
}

// The index can lie beyond the end after the list has shrunk, for example 5 in a list of 3, so it
// is checked here and falls back to the first hero.
HeroDataEntryPtr HeroPlanPage::GetNowSelectHeroEntry() const {
    if (m_heroes.empty()) return nullptr;
    const bool inside = m_nowSelectIndex >= 0 && m_nowSelectIndex < static_cast<int>(m_heroes.size());
    return m_heroes[inside ? static_cast<size_t>(m_nowSelectIndex) : 0];
}

// Returns false for two equal heroes, as a strict ordering has to. At level 10, hero number 7
// comes before number 5.
bool HeroPlanPage::SortItem(const HeroDataEntry& a, const HeroDataEntry& b) {
    if (a.HeroLv != b.HeroLv) return a.HeroLv > b.HeroLv;
    return a.HeroNO > b.HeroNO;
}

// The position within the filtered m_heroes, not within the roster. An empty result can thus also
// mean that the hero is owned but hidden by the filter, a case AfterClickHeroItem relies on.
std::optional<int> HeroPlanPage::IndexOf(uint32_t heroNo) const {
    for (size_t i = 0; i < m_heroes.size(); ++i)
        if (m_heroes[i]->HeroNO == heroNo) return static_cast<int>(i);
    return std::nullopt;
}

// Shows the roster's total against the bag size, independent of the profession filter.
void HeroPlanPage::UpdateHeroCount() {
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    const int32_t bag = roster.BagSize();
    HeroUi::SetText(m_textHeroCount.get(), std::to_string(roster.GetHeroAllCnt()) + "/" + std::to_string(bag));
    // m_oldHeroCnt holds the last bag size, not a number of heroes. The first fill is silent
    // because there is no earlier size to compare with; after that, a change from 100 to 110 plays
    // the sound, and a newly gained hero does not.
    if (!m_isInitSetHeroCount && bag != m_oldHeroCnt) HeroUi::PlaySound(kSoundBagGrown);
    m_isInitSetHeroCount = false;
    m_oldHeroCnt = bag;
}

std::string HeroPlanPage::GetFightValueText(float value) {
    // 99998 is still written out in full; 99999 already takes the short form, where 9.9999 rounds
    // to 10.0.
    if (value < 99999) return std::to_string(static_cast<int64_t>(value));
    // The client's "0.0" form rounds halves away from zero (102500 reads 10.3), unlike printf.
    std::string tenThousands;
    // If the formatter refuses the pattern, the unrounded number is used, so the text still shows
    // a value.
    if (!NumberFormat::TryFormat(FormatArg(value / 10000.0f), "0.0", tenThousands)) tenThousands = NumberFormat::ToText(FormatArg(value / 10000.0f));
    return TextConfigMgr::Instance().GetText(kTextTenThousands, tenThousands);
}

// Writes the texts, the stars and the plan note of m_dataEntry, but leaves the model alone. That
// lets RefreshPage call it often without restarting the hero's animation.
void HeroPlanPage::RefreshSelectHeroDetail() {
    if (!m_dataEntry) return;
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    HeroUi::SetText(m_textSelectHeroFightValue.get(), GetFightValueText(static_cast<float>(m_dataEntry->FightVal)));
    // The new number may need a different width, so the layout around it is rebuilt right away.
    if (auto* rect = Engine::RectTransform::Of(m_rectZhanLi.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    HeroUi::ShowStarRow(m_starItemGroup, m_dataEntry->Star, Engine::TextAnchor::MiddleLeft);
    HeroUi::SetText(m_textChangeBattleState.get(),
                    TextConfigMgr::Instance().GetText(roster.CheckHeroIsFight(m_dataEntry->HeroNO) ? kTextInPlan : kTextNotInPlan));
    // Better to fight: the plan hero of its profession is another, weaker hero. The page alone writes the note.
    const ResDef::HeroBaseConfig* own = m_dataEntry->BaseCfg();
    // An empty plan place gives no note, since better needs an existing plan hero. With 5000 in
    // the plan, a selected hero of 6200 turns the note on, while one of 5000 does not.
    const HeroDataEntryPtr planHero = own ? roster.GetFightHeroDataByProfession(own->ProfessionID) : nullptr;
    const bool better = planHero && planHero->HeroNO != m_dataEntry->HeroNO &&
                        static_cast<uint64_t>(planHero->FightVal) < static_cast<uint64_t>(m_dataEntry->FightVal);
    if (m_redBetterToFightNoteIcon) m_redBetterToFightNoteIcon->Bind(RedNoteNotify::RedHeroBetterToFight, RedNoteType::All);
    if (auto note = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroBetterToFight)) note->SelfNote(better);
    if (const ResDef::HeroBaseConfig* cfg = m_dataEntry->BaseCfg()) {
        HeroUi::SetText(m_textSelectHeroName.get(), cfg->Name);
        HeroUi::SetText(m_textProfession.get(), cfg->HeroPositioning);
    }
}

// An index outside the list counts as 0. With an empty list the method leaves before
// m_nowSelectIndex is written, so index and selection stay as they are.
void HeroPlanPage::SelectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_heroes.size())) index = 0;
    if (m_heroes.empty()) return;
    m_nowSelectIndex = index;
    InitActorModel(GetNowSelectHeroEntry());
}

// Steps through the filtered list and wraps around: with 5 heroes, index 0 goes to 4. With fewer
// than two heroes there is nowhere to step.
void HeroPlanPage::OnClickPreHeroBtn() {
    if (m_heroes.size() < 2) return;
    SelectIndex(m_nowSelectIndex == 0 ? static_cast<int>(m_heroes.size()) - 1 : m_nowSelectIndex - 1);
}

void HeroPlanPage::OnClickNextHeroBtn() {
    if (m_heroes.size() < 2) return;
    // Wraps at the end: with 5 heroes, index 4 goes to 0. Comparing with >= also brings an index
    // left over from a longer list back to the start.
    SelectIndex(m_nowSelectIndex + 1 >= static_cast<int>(m_heroes.size()) ? 0 : m_nowSelectIndex + 1);
}

// Puts the selected hero into the plan place of its profession. The button does not take heroes
// out: for a hero already in the plan it just plays the sound.
void HeroPlanPage::OnClickChangeBattleStateBtn() {
    HeroUi::PlaySound(kSoundEnterPlan);
    if (!m_dataEntry) return;
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    if (roster.CheckHeroIsFight(m_dataEntry->HeroNO)) return;
    const ResDef::HeroBaseConfig* cfg = m_dataEntry->BaseCfg();
    const uint32_t profession = cfg ? cfg->ProfessionID : 0;
    // Stays 0 when no plan hero shares the profession; the request then names no hero to replace.
    uint32_t oldNo = 0;
    for (const HeroDataEntryPtr& plan : roster.GetFightPlanEntry()) {
        const ResDef::HeroBaseConfig* planCfg = plan ? plan->BaseCfg() : nullptr;
        if (planCfg == nullptr || planCfg->ProfessionID != profession) continue;
        // Equal strength does not ask: 4800 against 5000 opens the window, 5000 against 5000 sends
        // the request directly.
        if (m_dataEntry->FightVal < plan->FightVal) {
            // A weaker hero replacing a stronger one asks first.
            HeroDataEntryPtr oldHero = plan, newHero = m_dataEntry;
            if (UIManager* mgr = UISys::Mgr())
                mgr->ShowWindowAsync<HeroPlanChangeSurePl>([oldHero, newHero](HeroPlanChangeSurePl* w) {
                    if (w) w->Init(oldHero, newHero);
                }, false, true);
            // Nothing is sent from here in this case; the window's OnClickUp sends the request if
            // the player confirms.
            return;
        }
        oldNo = plan->HeroNO;
    }
    HeroNetMgr::Instance().ReqHeroPlanEnter(oldNo, m_dataEntry->HeroNO);
}

// Looks up the purchase after those already made: with 2 bought it asks for the row of number 3.
// The result can be null, which callers have to check.
const ResDef::LadderPriceConfig* HeroPlanPage::BagPriceRow(int32_t ladderId, int32_t bought) {
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladderId, bought + 1);
    if (price == nullptr) Engine::Debug::LogError(StringFormat::Format("hero bag: no price row of ladder {0}", ladderId));
    return price;
}

// Offers the next bag enlargement in a confirm window. The price comes from the ladder by the
// number of earlier purchases, and the added room from a parameter; the request goes out only from
// the confirm button.
void HeroPlanPage::OnClickAddHeroCountBtn() {
    const ParamConfigMgr& params = ParamConfigMgr::Instance();
    const int32_t room = params.GetIntParam(kParamBagAddValue);
    const int32_t ladder = params.GetIntParam(kParamBagAddCostId);
    const int32_t bought = HeroRoleData::RosterOrEmpty().BuyBagSizeCnt();
    const ResDef::LadderPriceConfig* price = BagPriceRow(ladder, bought);
    if (price == nullptr) return;
    // Num is used as the purchase limit: with Num 5, the fifth purchase is still offered at 4
    // bought, and at 5 the tip appears instead.
    if (bought >= price->Num) {
        CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextBagUsedUp));
        return;
    }
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = texts.GetText(kTextBagTitle);
    const std::string icon = "[icon_" + UICommonCfg::GetCurrencyIconName(price->CurrencyType, false) + "]";
    param->m_content = texts.GetText(kTextBagConfirm, icon, price->CurrencyNum, room);
    param->ShowDamiond = 1;
    param->SetButtonInfo(0, texts.GetText(kTextCancel), std::string(), nullptr);
    // The confirm callback runs later, so it gets currency and cost by value and depends neither
    // on the price row nor on this page.
    const int32_t currency = price->CurrencyType;
    // A negative price counts as 0; cast directly, -1 would become 4294967295.
    const uint32_t cost = static_cast<uint32_t>(std::max(price->CurrencyNum, 0));
    param->SetButtonInfo(1, texts.GetText(kTextConfirm), std::string(), [currency, cost] {
        // Checked when the button is pressed rather than when the window opens, because the
        // balance can change in between.
        if (ActorHelper::CheckCurrencyEnough(currency, cost, true)) HeroNetMgr::Instance().SendHeroBuyBagLimit();
    });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

// Hides the reset button for a hero whose IsSp is true and while nothing is selected.
// InitActorModel calls it after replacing m_dataEntry, since it reads the new hero there.
void HeroPlanPage::RefreshResetBtn() { HeroUi::SetActive(m_btnDecomposeNew.get(), m_dataEntry && !m_dataEntry->IsSp()); }

void HeroPlanPage::ShowOrHidePageBtn(bool isShow) { HeroUi::SetActive(m_goChangeHeroBtn.get(), isShow); }

// Searches the filtered list by HeroId and takes the first match in list order if several entries
// share it. A hero the filter hides is not found, and the selection stays.
void HeroPlanPage::JumpToHero(uint32_t heroId) {
    for (const HeroDataEntryPtr& e : m_heroes) {
        if (e->HeroId != heroId) continue;
        InitActorModel(e);
        return;
    }
}

// The single place where a different hero becomes the selection. An equal HeroNO returns early, so
// repeated clicks neither restart the model nor send the event again; refreshing the same hero's
// data is left to RefreshPage.
void HeroPlanPage::InitActorModel(const HeroDataEntryPtr& hero) {
    if (!hero || (m_dataEntry && m_dataEntry->HeroNO == hero->HeroNO)) return;
    // Set before the calls below, because RefreshResetBtn and RefreshSelectHeroDetail read the
    // member rather than the parameter.
    m_dataEntry = hero;
    RefreshResetBtn();
    StopUpdateEffect();
    HeroRoleData::RosterOrEmpty().CheckSelectHeroRed(hero.get());
    // A hero the filter hides has no index; the old one then stays as the point from which
    // previous and next step.
    if (std::optional<int> index = IndexOf(hero->HeroNO)) m_nowSelectIndex = *index;
    // Sent after entry and index are in place, so a listener that asks the page for its selection
    // gets the new hero.
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(hero.get());
    RefreshSelectHeroDetail();
    ShowModel(*hero);
}

// The selection is made first, so the page already shows the hero when the detail area opens. If
// the parent is not a HeroPage, only the selection happens.
void HeroPlanPage::SelectHero(const HeroDataEntryPtr& hero) {
    if (!hero) return;
    InitActorModel(hero);
    if (auto* page = dynamic_cast<HeroPage*>(Parent())) page->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
}

void HeroPlanPage::OnClickGongMingBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroGongMingPage>(nullptr, false, true);
}

bool HeroPlanPage::CheckIsGongMingHero(const HeroDataEntry& hero) const {
    if (!HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false)) return false;
    const auto& list = HeroRoleData::RosterOrEmpty().GetHeroGongMingList();
    // The first five together form the group, so a shorter list has no resonance heroes at all.
    // The check also keeps begin() + 5 within the list.
    if (list.size() < 5) return false;
    return std::any_of(list.begin(), list.begin() + 5, [&hero](const HeroDataEntryPtr& h) { return h && h->HeroNO == hero.HeroNO; });
}

void HeroPlanPage::OnClickDecomposeNewBtn() {
    UIManager* mgr = UISys::Mgr();
    if (!m_dataEntry || mgr == nullptr) return;
    // The entry and its resonance state are taken now and travel with the callback, so the window
    // describes the hero that was selected at the click even if the selection moves on while it
    // loads.
    HeroDataEntryPtr hero = m_dataEntry;
    const bool gongMing = CheckIsGongMingHero(*hero);
    mgr->ShowWindowAsync<HeroDecomposeDetialUI>([hero, gongMing](HeroDecomposeDetialUI* w) {
        if (w) w->SetData(hero, gongMing);
    }, false, true);
}

}  // namespace KyvGame

namespace KyvGame {

// Fills the references of the confirm window by path. The two fight values sit under nodes named
// "Fight" and "Fight (1)", so these names must match the prefab exactly.
void HeroPlanChangeSurePl::ScriptGenerator() {
    m_btnUp = FindChildComponent<Engine::Button>("m_bg/m_btnUp");
    m_btnClose = FindChildComponent<Engine::Button>("m_bg/m_btnClose");
    m_textOldFight = FindChildComponent<Engine::Text>("m_bg/Fight/m_textOldFight");
    m_textNewFight = FindChildComponent<Engine::Text>("m_bg/Fight (1)/m_textNewFight");
    m_tfHeroOld = FindChild("m_bg/m_tfHeroOld");
    m_tfHeroNew = FindChild("m_bg/m_tfHeroNew");
    m_itemHero = HeroUi::ObjectAt(*this, "m_bg/m_itemHero");
    HeroUi::SetActive(m_itemHero.get(), false);
}

void HeroPlanChangeSurePl::BindMemberProperty() {
    if (m_btnUp) m_btnUp->onClick.AddListener([this] { OnClickUp(); });
    // Closing sends nothing, so the plan stays as it was.
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Has to be called once the window exists, as the page does from its ShowWindowAsync callback,
// because it needs the nodes found in ScriptGenerator. Asking AdjustIconNum for one head per side
// means that a second call does not add further heads. A null entry leaves its fight text empty.
void HeroPlanChangeSurePl::Init(const HeroDataEntryPtr& oldData, const HeroDataEntryPtr& newData) {
    m_oldData = oldData;
    m_newData = newData;
    AdjustIconNum<HeroPlanHeroItem>(&m_oldHeroItem, 1, m_tfHeroOld.get());
    AdjustIconNum<HeroPlanHeroItem>(&m_newHeroItem, 1, m_tfHeroNew.get());
    if (!m_oldHeroItem.empty() && oldData) m_oldHeroItem[0]->RefreshData(oldData);
    if (!m_newHeroItem.empty() && newData) m_newHeroItem[0]->RefreshData(newData);
    HeroUi::SetText(m_textOldFight.get(), oldData ? std::to_string(oldData->FightVal) : std::string());
    HeroUi::SetText(m_textNewFight.get(), newData ? std::to_string(newData->FightVal) : std::string());
}

// Confirms the change and closes the window, also when there is no new hero to send.
void HeroPlanChangeSurePl::OnClickUp() {
    if (m_newData) {
        const ResDef::HeroBaseConfig* cfg = m_newData->BaseCfg();
        uint32_t oldNo = 0;
        // The hero to replace is looked up again in the current plan instead of taken from
        // m_oldData, as the plan may have changed while the window was open. If no plan hero
        // shares the profession any more, 0 is sent, as on the page.
        for (const HeroDataEntryPtr& plan : HeroRoleData::RosterOrEmpty().GetFightPlanEntry()) {
            const ResDef::HeroBaseConfig* planCfg = plan ? plan->BaseCfg() : nullptr;
            if (cfg != nullptr && planCfg != nullptr && planCfg->ProfessionID == cfg->ProfessionID) oldNo = plan->HeroNO;
        }
        HeroNetMgr::Instance().ReqHeroPlanEnter(oldNo, m_newData->HeroNO);
    }
    Close();
}

}  // namespace KyvGame
