/*
 * Shows a hero's level, attributes and skills, with level-up and break controls for ordinary
 * heroes or link controls for Sp ones. UpdatePage reads the shared param, stores the entry in
 * m_dataEntry and redraws from it, then hands over to UpdateStateShow or RefreshSpLink. The click
 * handlers work on that stored entry and either send a request or open a window. Pressing the
 * level-up button runs a small state machine: quick offer first, then single clicks or a timed
 * repeat. UpdateStateShow sets m_canBreak and m_isMaxLevel, which the press handlers and
 * RefreshRed read, and it ends a press when the button goes away.
 */
#include "features/heroes/screens/HeroDetailPage.h"

#include <algorithm>
#include <any>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CostItem.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

namespace {

void RebuildLayout(Engine::Transform* t) {
    if (auto* rect = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::vector<ActorHelper::MoneyConsumed> MoneyOf(const ResDef::LevelUpConsumedConfig& row) {
    std::vector<ActorHelper::MoneyConsumed> out;
    // Zero entries are left out, so the currency check sees real costs only: type 1 at 500 and
    // type 2 at 0 give a list of one.
    for (const ResDef::MoneyConsumed& m : row.MoneyConsumedList)
        if (m.ConsumedNum > 0) out.push_back({static_cast<int32_t>(m.ConsumedMoneyType), m.ConsumedNum});
    return out;
}

void RebuildLayout(Engine::Component* c) {
    // The null test has to come before transform(), which is called on the component itself.
    if (c != nullptr) RebuildLayout(c->transform());
}

}  // namespace

void HeroDetailPage::ScriptGenerator() {
    m_btnInfo = FindChildComponent<Engine::Button>("HeroDeta/line/m_btnInfo");
    m_textLv = FindChildComponent<Engine::Text>("HeroDeta/m_textLv");
    m_textMaxLv = FindChildComponent<Engine::Text>("HeroDeta/m_textMaxLv");
    m_rectCurAttr = FindChild("HeroDeta/m_rectCurAttr");
    m_itemGroupAttr = HeroUi::ObjectAt(*this, "HeroDeta/m_rectCurAttr/m_itemGroupAttr");
    // Template for the attribute pairs that UpdatePage creates, so it is not shown itself.
    HeroUi::SetActive(m_itemGroupAttr.get(), false);
    m_rectSkill = FindChild("HeroDeta/m_rectSkill");
    m_goBtnParent = HeroUi::ObjectAt(*this, "HeroDeta/m_goBtnParent");
    m_goLevelUpPart = HeroUi::ObjectAt(*this, "HeroDeta/m_goBtnParent/m_goLevelUp");
    m_goSpPart = HeroUi::ObjectAt(*this, "HeroDeta/m_goBtnParent/m_goSp");
    m_btnLevelUp = FindChildComponent<WukGame::UIButton>("HeroDeta/m_goBtnParent/m_goLevelUp/m_btnLevelUp");
    m_textLevelUp = FindChildComponent<Engine::Text>("HeroDeta/m_goBtnParent/m_goLevelUp/m_btnLevelUp/m_textLevelUp");
    m_btnBreak = FindChildComponent<Engine::Button>("HeroDeta/m_goBtnParent/m_goLevelUp/m_btnBreak");
    m_btnUpMaxLv = FindChildComponent<Engine::Button>("HeroDeta/m_goBtnParent/m_goLevelUp/m_btnUpMaxLv");
    m_textUpMaxLv = FindChildComponent<Engine::Text>("HeroDeta/m_goBtnParent/m_goLevelUp/m_btnUpMaxLv/m_textUpMaxLv");
    m_rectCost = FindChild("HeroDeta/m_goBtnParent/m_goLevelUp/m_rectCost");
    m_textMaxLevel = FindChildComponent<Engine::Text>("HeroDeta/m_goBtnParent/m_goLevelUp/m_textMaxLevel");
    m_goBtnUpRedPoint = HeroUi::ObjectAt(*this, "HeroDeta/m_goBtnParent/m_goLevelUp/m_goBtnUpRedPoint");
    const std::string sp = "HeroDeta/m_goBtnParent/m_goSp/";
    m_tfSpHero = FindChild(sp + "m_tfSpHero");
    m_imgLinkState = FindChildComponent<Engine::Image>(sp + "m_imgLinkState");
    m_btnLinkTarget = FindChildComponent<Engine::Button>(sp + "m_btnLinkTarget");
    m_tfTargetHero = FindChild(sp + "m_btnLinkTarget/m_tfTargetHero");
    m_goEmptyTarget = HeroUi::ObjectAt(*this, sp + "m_btnLinkTarget/m_goEmptyTarget");
    m_tfTargetRed = FindChild(sp + "m_btnLinkTarget/m_tfTargetRed");
    m_btnLink = FindChildComponent<Engine::Button>(sp + "m_btnLink");
    m_goLinkMark = HeroUi::ObjectAt(*this, sp + "m_btnLink/m_goLinkMark");
    m_tfLinkRed = FindChild(sp + "m_btnLink/m_tfLinkRed");
    m_btnCancelLink = FindChildComponent<Engine::Button>(sp + "m_btnCancelLink");
}

void HeroDetailPage::BindMemberProperty() {
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] { OnClickInfo(); });
    // Takes pointer down and up instead of a click, because the time between the two decides
    // whether a press is a single level-up or a repeat.
    if (m_btnLevelUp)
        m_btnLevelUp->InitListener([this](Engine::PointerEventData&) { OnLevelUpDown(); }, [this](Engine::PointerEventData&) { OnLevelUpUp(); });
    if (m_btnBreak) m_btnBreak->onClick.AddListener([this] { OnClickBreak(); });
    if (m_btnUpMaxLv) m_btnUpMaxLv->onClick.AddListener([this] { OnClickUpMaxLv(); });
    if (m_btnLinkTarget) m_btnLinkTarget->onClick.AddListener([this] { OnClickLinkTarget(); });
    if (m_btnLink) m_btnLink->onClick.AddListener([this] { OnClickLink(); });
    if (m_btnCancelLink) m_btnCancelLink->onClick.AddListener([this] { OnClickCancelLink(); });
}

void HeroDetailPage::RegisterEvent() {
    // A bag change can alter the costs but not the hero, so the cost and button part alone is
    // redrawn.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { UpdateStateShow(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { UpdatePage(); });
    // Gold and experience decide whether heroes can level up, so the red notes are checked for the
    // whole roster, not just the hero shown. The roster may be null.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange(), [](uint32_t, uint32_t) {
        if (HeroDataMgr* roster = HeroRoleData::MainRoster()) roster->CheckHeroRedNoteState();
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerExpChange(), [](uint32_t, uint32_t) {
        if (HeroDataMgr* roster = HeroRoleData::MainRoster()) roster->CheckHeroRedNoteState();
    });
}

void HeroDetailPage::OnCreate() {
    const ParamConfigMgr& params = ParamConfigMgr::Instance();
    // The press timing comes from the param tables: clicks needed for the hold hint, the longest
    // gap between such clicks, the hold time, and the pause between repeats. OnLevelUpUp gives no
    // hint when the click count is 0.
    m_severalClicks = params.GetIntParam(ResDef::FuncIdDef::LevelUpClickSeveralTimes);
    m_clickWindow = params.GetFloatParam(ResDef::FuncIdDef::HowManyTimeClicks);
    m_holdTime = params.GetFloatParam(ResDef::FuncIdDef::HowManyTimeHoldButton);
    m_interval = params.GetFloatParam(ResDef::FuncIdDef::LevelUpIntervalSeconds);
    HeroUi::SetText(m_textLevelUp.get(), G::R(kLevelUpBtnText));
    HeroUi::SetActive(m_btnUpMaxLv.get(), false);
    if (m_tfSpHero) m_spHeroItem = CreateWidgetByType<HeroItem>(m_tfSpHero.get());
    if (m_tfTargetHero) m_targetHeroItem = CreateWidgetByType<HeroItem>(m_tfTargetHero.get());
    // Bind runs only if the widget was created, since the assignment inside the condition yields
    // the new pointer.
    if (m_goBtnUpRedPoint && (m_redUpLvIcon = CreateWidgetByType<RedNoteIcon>(m_goBtnUpRedPoint->transform())))
        m_redUpLvIcon->Bind(RedNoteNotify::RedHeroCanUpdateLvOrBreak, RedNoteType::All);
    if (m_tfLinkRed && (m_redLinkIcon = CreateWidgetByType<RedNoteIcon>(m_tfLinkRed.get())))
        m_redLinkIcon->Bind(RedNoteNotify::RedSpHeroCanLink, RedNoteType::All);
    if (m_tfTargetRed && (m_redTargetIcon = CreateWidgetByType<RedNoteIcon>(m_tfTargetRed.get())))
        m_redTargetIcon->Bind(RedNoteNotify::RedSpHeroCanLink, RedNoteType::All);
}

void HeroDetailPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

void HeroDetailPage::OnHidden() {
    // Animators are stopped on hiding so that they do not run on while the page is out of view.
    for (HeroDetailPageItemGroupAttr* pair : m_attrPairs)
        if (pair) pair->StopAnimator();
}

void HeroDetailPage::RefreshCurrentChildPage() {
    // Back to None, so the next press may offer the quick level-up again. The hero change event
    // calls UpdatePage directly and leaves this state alone.
    m_state = UpdateLevelBtnState::None;
    HeroUi::SetActive(m_btnUpMaxLv.get(), false);
    UpdatePage();
}

uint32_t HeroDetailPage::GetCanArrivalMaxLevel() const {
    // With 0 as the answer, OnLevelUpDown does not make the quick offer.
    if (!m_dataEntry || m_dataEntry->StarCfg() == nullptr) return 0;
    // The level allowed by the star, r, counts alone while it is below m. From there on the roster
    // limits it too: c is the level from the GongMing list plus HeroMaxDiffLv, and it lowers the
    // result, though never under m. With r 80, m 50 and a difference of 20, a list level of 45
    // gives 65, 20 gives 50, and 70 gives 80.
    const uint32_t r = HeroConfigMgr::Instance().GetCanArrialMaxLevel(m_dataEntry->HeroLv, m_dataEntry->StarCfg()->StarCanArrivalMaxLv);
    const uint32_t m = HeroUIntParam(ResDef::FuncIdDef::GongMingNeedMinLv);
    if (r < m) return r;
    const uint32_t c = HeroRoleData::RosterOrEmpty().GetMinLvFormGongMingListExpect(m_dataEntry->HeroNO) + HeroUIntParam(ResDef::FuncIdDef::HeroMaxDiffLv);
    return c < r ? std::max(m, c) : r;
}

void HeroDetailPage::UpdatePage() {
    // The pointer form of any_cast gives null when nothing or another type is shared, so the page
    // then stays as it is.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ShareData1());
    if (param == nullptr || !*param) return;
    HeroDataEntryPtr hero = (*param)->HeroData();
    // For the player's own hero the roster entry replaces the one in the param, so a redraw after
    // an event shows current values. A hero missing from the roster keeps the param's entry.
    if ((*param)->IsMyHeroDetail)
        if (HeroDataEntryPtr own = HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO)) hero = own;
    // Stored before the early return, so the handlers see the same empty entry and do nothing if
    // the hero is null.
    m_dataEntry = hero;
    m_isMyHeroDetail = (*param)->IsMyHeroDetail;
    if (!hero || hero->HeroId == 0) return;
    // Rebuilt from the hero's saved link on every update. A target picked but not yet linked is
    // therefore cleared, as SpLinkHeroNo is still 0.
    m_linkTarget = hero->IsSp() && hero->SpLinkHeroNo != 0 ? HeroRoleData::RosterOrEmpty().GetDataEntry(hero->SpLinkHeroNo) : nullptr;
    // Uses m_dataEntry, so it must follow the assignment above. OnLevelUpDown compares against
    // this stored value.
    m_reachable = GetCanArrivalMaxLevel();
    m_attrCfgs.clear();
    for (const ResDef::AttrDataConfig* cfg : AttrDataConfigMgr::Instance().GetAllShowAttrCfg())
        if (cfg->AttrPanelShowType == 1) m_attrCfgs.push_back(cfg);
    // Two attributes share a row and an odd one needs its own, so 7 attributes give (7 + 1) / 2 =
    // 4 rows.
    AdjustIconNum(&m_attrPairs, static_cast<int>((m_attrCfgs.size() + 1) / 2), m_rectCurAttr.get(), m_itemGroupAttr.get());
    AdjustIconNum(&m_skillItems, static_cast<int>(HeroConfigMgr::Instance().GetHeroSkillCount(hero->HeroId)), m_rectSkill.get());
    HeroUi::SetActive(m_goBtnParent.get(), (*param)->IsShowBtn());
    HeroUi::SetText(m_textLv.get(), std::to_string(hero->HeroLv));
    HeroUi::SetText(m_textMaxLv.get(), "/" + std::to_string(hero->StarCfg() ? hero->StarCfg()->StarCanArrivalMaxLv : 0));
    RebuildLayout(m_textLv.get());
    RebuildLayout(m_textMaxLv.get());
    // Rows are reused between heroes. With 7 attributes the second half of the fourth row gets no
    // update below, so the reset is what deals with its old content.
    for (HeroDetailPageItemGroupAttr* pair : m_attrPairs) pair->Reset();
    // Attribute 5 goes to row 2, half 1. The second bound keeps the index inside the rows that
    // were really created.
    for (size_t i = 0; i < m_attrCfgs.size() && i / 2 < m_attrPairs.size(); ++i) m_attrPairs[i / 2]->UpdateAttrItem(i % 2, hero, *m_attrCfgs[i]);
    // With three or more slots the awakening comes second: types 1, 3, 2, 4.
    for (size_t i = 0; i < m_skillItems.size(); ++i) {
        // With one or two slots the order is left as it is, since there is no third skill to swap
        // in.
        size_t index = i;
        if (m_skillItems.size() >= 3 && (i == 1 || i == 2)) index = i == 1 ? 2 : 1;
        m_skillItems[i]->RefreshData(hero, static_cast<int32_t>(index), false, true, true);
    }
    // The Sp part and the level-up part share the same place, and exactly one of them is active.
    HeroUi::SetActive(m_goSpPart.get(), hero->IsSp());
    HeroUi::SetActive(m_goLevelUpPart.get(), !hero->IsSp());
    if (hero->IsSp()) {
        RefreshSpLink();
    } else {
        UpdateStateShow();
    }
    // Comes after UpdateStateShow, because RefreshRed picks its check by m_canBreak.
    if (m_isMyHeroDetail) RefreshRed();
}

void HeroDetailPage::RefreshRed() {
    if (!m_dataEntry) return;
    // The same dot serves both buttons: at a break level it follows the break condition, otherwise
    // the level-up condition.
    HeroUi::SetActive(m_goBtnUpRedPoint.get(), m_canBreak ? m_dataEntry->CanUpBreak() : m_dataEntry->CheckUpLvCondition());
}

void HeroDetailPage::RefreshSpLink() {
    if (!m_dataEntry) return;
    // Linked and chosen are separate. A linked hero offers cancel; an unlinked one offers link,
    // and its target slot shows either the pick held in m_linkTarget or the empty mark.
    const bool linked = m_dataEntry->SpLinkHeroNo != 0;
    if (m_spHeroItem) m_spHeroItem->RefreshData(m_dataEntry);
    HeroUi::SetSprite(m_imgLinkState.get(), linked ? kLinkedSprite : kNotLinkedSprite);
    HeroUi::SetActive(m_btnCancelLink.get(), linked);
    HeroUi::SetActive(m_btnLink.get(), !linked);
    const bool chosen = m_linkTarget != nullptr;
    HeroUi::SetActive(m_tfTargetHero.get(), chosen);
    if (chosen && m_targetHeroItem) m_targetHeroItem->RefreshData(m_linkTarget);
    HeroUi::SetActive(m_goLinkMark.get(), chosen);
    HeroUi::SetActive(m_goEmptyTarget.get(), !chosen);
}

void HeroDetailPage::OnClickLinkTarget() {
    if (!m_dataEntry) return;
    if (m_dataEntry->SpLinkHeroNo != 0) {
        // Linked: the list moves to the linked hero.
        HeroDataEntryPtr linked = HeroRoleData::RosterOrEmpty().GetDataEntry(m_dataEntry->SpLinkHeroNo);
        if (auto* ui = GameEvent::Get<IHeroUI>(); ui != nullptr && linked) ui->OnHeroPlanPageItemClicked(linked.get());
        return;
    }
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    HeroDataEntryPtr sp = m_dataEntry;
    // The pick window can outlive this page. The token is tested inside the callback before any
    // member is touched, since the captured this would be dangling by then.
    std::weak_ptr<const void> alive = LivenessToken();
    mgr->ShowWindowAsync<HeroLinkUI>([this, alive, sp](HeroLinkUI* w) {
        if (w == nullptr) return;
        w->Init(sp, [this, alive](uint32_t heroNo) {
            if (alive.expired()) return;
            // The pick is held here only and nothing is sent. OnClickLink passes it on to the
            // confirm window.
            m_linkTarget = HeroRoleData::RosterOrEmpty().GetDataEntry(heroNo);
            RefreshSpLink();
        });
    }, false, true);
}

void HeroDetailPage::OnClickLink() {
    if (!m_dataEntry) return;
    if (!m_linkTarget) {
        CoreHooks::ShowTip(G::R(kNoLinkTargetTip));
        return;
    }
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window opens asynchronously and m_dataEntry or m_linkTarget may change meanwhile, so the
    // callback keeps its own shared pointers to the pair that was clicked.
    HeroDataEntryPtr sp = m_dataEntry, target = m_linkTarget;
    mgr->ShowWindowAsync<HeroSureLinkUI>([sp, target](HeroSureLinkUI* w) {
        if (w) w->Init(sp, target);
    }, false, true);
}

void HeroDetailPage::OnClickCancelLink() {
    UIManager* mgr = UISys::Mgr();
    if (!m_dataEntry || mgr == nullptr) return;
    HeroDataEntryPtr sp = m_dataEntry;
    mgr->ShowWindowAsync<HeroTryCancelLinkUI>([sp](HeroTryCancelLinkUI* w) {
        if (w) w->Init(sp);
    }, false, true);
}

void HeroDetailPage::OnClickRebirthBtn() {
    if (!m_dataEntry) return;
    const uint32_t level = HeroUIntParam(ResDef::FuncIdDef::HeroRebirthLevel);
    // The required level itself is enough: with a requirement of 50, level 49 gets the tip and
    // level 50 opens the window.
    if (m_dataEntry->HeroLv < level) {
        CoreHooks::ShowTip(G::R(kRebirthLevelTip, level));
        return;
    }
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    HeroDataEntryPtr hero = m_dataEntry;
    mgr->ShowWindowAsync<HeroRebirthUI>([hero](HeroRebirthUI* w) {
        if (w) w->SetData(hero);
    }, false, true);
}

void HeroDetailPage::UpdateStateShow() {
    if (!m_dataEntry || m_dataEntry->IsSp()) return;
    const ResDef::LevelUpConsumedConfig* next = HeroConfigMgr::Instance().GetNextBreakLevelUpConsumedCfg(static_cast<int32_t>(m_dataEntry->HeroLv));
    // A break is due when the next break row is for the hero's own level. If that row is for level
    // 20, a hero at 20 must break, while one at 19 can still level up.
    m_canBreak = next != nullptr && next->Level == m_dataEntry->HeroLv;
    if (!m_dataEntry->CheckMaxLevel()) {
        HeroUi::SetActive(m_textMaxLevel.get(), false);
        m_isMaxLevel = false;
        // The level-up button is about to be hidden, and a hidden button may not get its release,
        // so a running press is ended here.
        if (m_canBreak) StopPress();
        HeroUi::SetActive(m_btnBreak.get(), m_canBreak);
        if (m_canBreak) StopPress();
        HeroUi::SetActive(static_cast<Engine::Component*>(m_btnLevelUp.get()), !m_canBreak);
        HeroUi::SetActive(m_rectCost.get(), true);
        const ResDef::LevelUpConsumedConfig* row = m_dataEntry->LvUpCostCfg();
        const size_t money = row ? row->MoneyConsumedList.size() : 0;
        // A break adds one item cost after the currencies. Two currencies give two items on a
        // normal level and three on a break level.
        AdjustIconNum(&m_costItems, static_cast<int>(money + (m_canBreak ? 1 : 0)), m_rectCost.get());
        for (size_t i = 0; i < money && i < m_costItems.size(); ++i) {
            const ResDef::MoneyConsumed& m = row->MoneyConsumedList[i];
            // A zero cost hides its item but keeps its place, so item i still matches currency i
            // and the break item stays at index money.
            m_costItems[i]->Show(m.ConsumedNum != 0);
            if (m.ConsumedNum != 0) {
                const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(m.ConsumedMoneyType)) : 0u;
                m_costItems[i]->RefreshData(static_cast<ResDef::CurrencyType>(m.ConsumedMoneyType), owned, m.ConsumedNum);
            }
            m_costItems[i]->AddOutline();
        }
        // The bound on money covers the case that fewer cost items exist than were asked for.
        if (m_canBreak && row != nullptr && money < m_costItems.size()) {
            m_costItems[money]->Show(true);
            m_costItems[money]->RefreshData(row->BreakCostItemID, row->BreakCostItemNum);
            m_costItems[money]->AddOutline();
        }
        RebuildLayout(m_rectCost.get());
        return;
    }
    m_isMaxLevel = true;
    HeroUi::SetActive(m_btnBreak.get(), false);
    HeroUi::SetActive(m_rectCost.get(), false);
    HeroUi::SetActive(static_cast<Engine::Component*>(m_btnLevelUp.get()), false);
    // At the maximum level the button is gone, so the hold and repeat timers must not go on
    // sending requests.
    StopPress();
    HeroUi::SetActive(m_textMaxLevel.get(), true);
    const uint32_t diff = HeroUIntParam(ResDef::FuncIdDef::HeroMaxDiffLv);
    const uint32_t base = HeroRoleData::RosterOrEmpty().GetMinLvFormGongMingListExpect(m_dataEntry->HeroNO);
    // Tells whether the roster or the star holds the hero back. With a base of 80 and a difference
    // of 20, a hero at 90 is under the limit of 100, so the star is named as the cause. The text
    // also depends on whether another star can be gained, and a missing grading row counts as
    // none.
    if (m_dataEntry->HeroLv < base + diff) {
        const ResDef::HeroBaseConfig* cfg = m_dataEntry->BaseCfg();
        const ResDef::HeroGradingConfig* grading = cfg ? HeroConfigMgr::Instance().GetHeroGradingConfig(cfg->Grading) : nullptr;
        HeroUi::SetText(m_textMaxLevel.get(), G::R(grading && m_dataEntry->Star < grading->MaxStar ? kBelowResonanceText : kBelowResonanceMaxStarText));
    } else {
        // Names the base level that would lift the limit: at level 100 with a difference of 20 it
        // is 81, since 81 + 20 allows 101. In this branch HeroLv is at least diff, so the unsigned
        // subtraction cannot wrap.
        HeroUi::SetText(m_textMaxLevel.get(), G::R(kResonanceLimitText, m_dataEntry->HeroLv - diff + 1));
    }
}

// Clears both flags and both timers together, so a later release is ignored by OnLevelUpUp and no
// repeat stays behind.
void HeroDetailPage::StopPress() {
    m_pressing = false;
    m_longPress = false;
    m_holdTimer.Reset();
    m_repeatTimer.Reset();
}

// Returns false if there is no cost row, the currencies fall short or the request is refused. The
// repeat timer takes false as its signal to stop. The last request argument is 0 for one step and
// 1 for the quick level-up.
bool HeroDetailPage::SendLevelUp() {
    const ResDef::LevelUpConsumedConfig* row = m_dataEntry ? m_dataEntry->LvUpCostCfg() : nullptr;
    if (row == nullptr) return false;
    const std::vector<ActorHelper::MoneyConsumed> money = MoneyOf(*row);
    if (!ActorHelper::CheckMultiCurrencyEnough(money, true)) return false;
    return HeroNetMgr::Instance().ReqHeroLvUp(m_dataEntry->HeroNO, 0);
}

void HeroDetailPage::OnLevelUpDown() {
    if (!m_dataEntry) return;
    // Written as a sum because the levels are unsigned: a reachable level of 0 simply fails the
    // test, where a subtraction would wrap. With a gap of 5, level 10 and reachable 30, 15 is
    // below 30 and the text offers 20 levels.
    if (m_state == UpdateLevelBtnState::None && m_dataEntry->HeroLv + kQuickLevelGap < m_reachable) {
        // The first press far from the reachable level only offers the quick level-up.
        m_state = UpdateLevelBtnState::CanShowUpMaxLvBtn;
        // This press returns before m_pressing is set, so its release does nothing and no level is
        // bought.
        HeroUi::SetActive(m_btnUpMaxLv.get(), true);
        HeroUi::SetText(m_textUpMaxLv.get(), G::R(kQuickLevelText, m_reachable - m_dataEntry->HeroLv));
        return;
    }
    // The offer has been passed over. Later presses level up directly until the state returns to
    // None.
    m_state = UpdateLevelBtnState::HideUpMaxLvBtn;
    HeroUi::SetActive(m_btnUpMaxLv.get(), false);
    m_pressing = true;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Holding for m_holdTime turns the press into a long one and starts the repeat. A release
    // before that resets this timer, so the repeat does not start.
    m_holdTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("LevelUpHold", m_holdTime, [this] {
        if (!m_pressing) return;
        m_longPress = true;
        GameTimerMgr& t = GameTimerMgr::Instance();
        // The lower bound of 0.001 keeps the loop's interval above zero even if the param is 0 or
        // missing.
        m_repeatTimer = ScopedGameTimer(t, t.CreateLoopTimer("LevelUpRepeat", std::max(m_interval, 0.001f), [this] {
            // A break level never repeats.
            if (m_canBreak || !SendLevelUp()) StopPress();
        }));
    }));
}

void HeroDetailPage::OnLevelUpUp() {
    // Skips releases whose press only made the quick offer or was already ended by StopPress.
    if (!m_pressing) return;
    m_pressing = false;
    const float now = Engine::Time::time();
    // The first click has no earlier one to measure from, so the gap becomes 0 and falls inside
    // the window.
    if (m_lastClickTime == 0) m_lastClickTime = now;
    // The repeat has already sent its requests, so releasing a long press must not buy another
    // level.
    if (m_longPress) {
        StopPress();
        return;
    }
    m_holdTimer.Reset();
    if (m_isMaxLevel) {
        CoreHooks::ShowTip(G::R(kAtMaxTip));
        return;
    }
    // Counts quick clicks in a row; a slower one sets the count to 0. With three clicks needed and
    // a window of 0.5, first clicks at 10.0, 10.3 and 10.6 count 1, 2 and 3, and the third shows
    // the hint.
    m_clickCount = now - m_lastClickTime <= m_clickWindow ? m_clickCount + 1 : 0;
    if (m_severalClicks > 0 && m_clickCount >= m_severalClicks) {
        const ResDef::LevelUpConsumedConfig* row = m_dataEntry ? m_dataEntry->LvUpCostCfg() : nullptr;
        // Without the money the hint would be pointless, so the shortage is reported by the check
        // and the click ends here.
        if (row == nullptr || !ActorHelper::CheckMultiCurrencyEnough(MoneyOf(*row), true)) return;
        CoreHooks::ShowTip(G::R(kSeveralClicksTip));
        m_clickCount = 0;
        m_lastClickTime = 0;
    }
    m_lastClickTime = now;
    // The click that shows the hint still levels up like any other.
    SendLevelUp();
}

void HeroDetailPage::OnClickUpMaxLv() {
    if (!m_dataEntry) return;
    // Asks for the quick level-up with mode 1. The costs are not checked on this side first,
    // unlike in SendLevelUp.
    HeroNetMgr::Instance().ReqHeroLvUp(m_dataEntry->HeroNO, 1);
    m_state = UpdateLevelBtnState::HideUpMaxLvBtn;
    HeroUi::SetActive(m_btnUpMaxLv.get(), false);
}

void HeroDetailPage::OnClickBreak() {
    if (!m_dataEntry) return;
    // After a break further levels may be reachable, so the next press can make the quick offer
    // again.
    m_state = UpdateLevelBtnState::None;
    const ResDef::HeroStarGrowUpConfig* grow = m_dataEntry->HeroStarGrowUpConfig();
    if (grow == nullptr) return;
    // A hero with no star row has a cap of 0 and so takes the dialog path below.
    const uint32_t cap = m_dataEntry->StarCfg() ? m_dataEntry->StarCfg()->StarCanArrivalMaxLv : 0;
    if (m_dataEntry->HeroLv < cap) {
        const ResDef::LevelUpConsumedConfig* row = m_dataEntry->LvUpCostCfg();
        // Both costs must be met before the request goes out. The currencies come first, and if
        // they fall short the item is not checked, so one shortage is reported at a time.
        if (row != nullptr && ActorHelper::CheckMultiCurrencyEnough(MoneyOf(*row), true) &&
            ActorHelper::CheckItemEnough(row->BreakCostItemID, row->BreakCostItemNum, true))
            HeroNetMgr::Instance().ReqHeroLvUp(m_dataEntry->HeroNO, 0);
        return;
    }
    // At the star's cap the break waits for the next star: offer the star-up tab.
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    // Names the star to reach: a hero at star 3 is told about star 4.
    param->m_content = G::R(kBreakConfirmText, grow->StarLevel + 1);
    param->m_pivotType = WukGame::TextPivotType::Left;
    param->m_oneLineWidth = kBreakConfirmLineWidth;
    param->m_contentVLayTop = kBreakConfirmPadding;
    param->m_contentVLayBtm = kBreakConfirmPadding;
    param->SetButtonInfo(0, G::R(kBreakCancelText), std::string(), nullptr);
    // The button holds no pointer to this page. It raises an event that the area page answers by
    // switching to the star-up tab, so it works even if this page is gone.
    param->SetButtonInfo(1, G::R(kBreakToStarText), std::string(), [] {
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroDetailAreaChangeToStarPage();
    });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

void HeroDetailPage::OnClickInfo() {
    UIManager* mgr = UISys::Mgr();
    if (!m_dataEntry || mgr == nullptr) return;
    // Keeps the hero that was clicked, as the page may show another by the time the window is
    // ready.
    HeroDataEntryPtr hero = m_dataEntry;
    mgr->ShowWindowAsync<HeroAttrInfoUI>([hero](HeroAttrInfoUI* w) {
        if (w) w->Init(hero);
    }, false, true);
}

}  // namespace KyvGame
