/*
 * Connects the fetter page, its cards and the level-up window to their scene nodes, buttons and
 * events. ScriptGenerator resolves the nodes first, and the later hooks work on what it found,
 * checking for null where a node is used directly. A card keeps what SetData gives it, and its
 * buttons read that state when pressed. A condition row takes its hero from the main roster and
 * compares that hero's level with the target.
 */
#include "features/heroes/screens/HeroFetterScreens.h"

#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// ---- page ----

void HeroFetterPage::ScriptGenerator() {
    // Paths start at this widget and name each parent on the way down, so moving or renaming a
    // node in the layout needs the same change here.
    m_tfAttrRoot = FindChild("m_tfAttrRoot");
    m_itemAttrTemp = HeroUi::ObjectAt(*this, "m_tfAttrRoot/m_itemAttrTemp");
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
    m_rectContentNode = FindChild("m_rectContentNode");
    m_itemHeroFetter = HeroUi::ObjectAt(*this, "m_rectContentNode/m_itemHeroFetter");
    m_goOutsideAttrTip = HeroUi::ObjectAt(*this, "m_goOutsideAttrTip");
    m_rectContent = FindChild("m_goOutsideAttrTip/m_rectContent");
    m_textContent = FindChildComponent<Engine::Text>("m_goOutsideAttrTip/m_rectContent/m_textContent");
}

void HeroFetterPage::BindMemberProperty() {
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
}

void HeroFetterPage::OnCreate() {
    HeroUi::SetActive(m_goOutsideAttrTip.get(), false);
    HeroUi::SetActive(m_itemHeroFetter.get(), false);
    // The rule text is fixed, so it is set once here and later presses only toggle the tip.
    HeroUi::SetText(m_textContent.get(), G::R(kRuleTipText));
}

// Closes the tip each time the page is shown, so one left open earlier does not reappear.
void HeroFetterPage::OnPageShowed(int, int) { HeroUi::SetActive(m_goOutsideAttrTip.get(), false); }

void HeroFetterPage::OnClickRuleBtn() {
    // activeInHierarchy also needs the parents to be active, so the toggle follows what is really
    // on screen rather than the tip's own flag.
    const bool shown = m_goOutsideAttrTip && m_goOutsideAttrTip->activeInHierarchy();
    HeroUi::SetActive(m_goOutsideAttrTip.get(), !shown);
    // The layout is rebuilt right after the toggle, so the tip takes its size from the text at
    // once instead of at a later layout pass.
    if (auto* rect = Engine::RectTransform::Of(m_rectContent.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- card ----

void HeroFetterItem::ScriptGenerator() {
    m_textTitleDec = FindChildComponent<Engine::Text>("m_textTitleDec");
    m_tfHeroContent = FindChild("m_tfHeroContent");
    m_itemHeroPlanPageItem = HeroUi::ObjectAt(*this, "m_tfHeroContent/m_itemHeroPlanPageItem");
    m_btnLevelup = FindChildComponent<Engine::Button>("m_btnLevelup");
    m_goLVRed = HeroUi::ObjectAt(*this, "m_btnLevelup/m_goLVRed");
    m_imgMoneyIcon = FindChildComponent<Engine::Image>("m_btnLevelup/m_imgMoneyIcon");
    m_textMoneyNum = FindChildComponent<Engine::Text>("m_btnLevelup/m_textMoneyNum");
    m_imgItemIcon = FindChildComponent<Engine::Image>("m_btnLevelup/m_imgItemIcon");
    m_textItemNum = FindChildComponent<Engine::Text>("m_btnLevelup/m_textItemNum");
    m_goReward = HeroUi::ObjectAt(*this, "m_goReward");
    m_btnReward = FindChildComponent<Engine::Button>("m_goReward/m_btnReward");
    m_btnActivate = FindChildComponent<Engine::Button>("m_btnActivate");
    m_btnNotActivate = FindChildComponent<Engine::Button>("m_btnNotActivate");
    m_tfRed = FindChild("m_tfRed");
    m_tfAttrDecRoot = FindChild("m_tfAttrDecRoot");
    m_itemAttrDesc = HeroUi::ObjectAt(*this, "m_tfAttrDecRoot/m_itemAttrDesc");
}

void HeroFetterItem::BindMemberProperty() {
    // The name is read at the moment of the press, so the tip follows the latest SetData even
    // though the listener is bound once.
    if (m_btnNotActivate)
        m_btnNotActivate->onClick.AddListener([this] { CoreHooks::ShowTip(G::R(kNotLockTip, m_fetterName)); });
    if (m_btnLevelup) m_btnLevelup->onClick.AddListener([this] {
        // A card without data opens no window; SetData with an empty optional puts it back into
        // that state.
        if (!m_cacheData) return;
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroFetterLvUpUI>(nullptr, false, true);
    });
}

void HeroFetterItem::OnCreate() {
    HeroUi::SetActive(m_itemAttrDesc.get(), false);
    HeroUi::SetActive(m_itemHeroPlanPageItem.get(), false);
}

// An empty optional means the fetter is not activated: type falls back to 0 and level to 1. The
// name is a separate argument so that such a card still has a title and its tip can name the
// fetter.
void HeroFetterItem::SetData(const std::optional<HeroFetterData>& data, std::string fetterName) {
    m_cacheData = data;
    m_fetterName = std::move(fetterName);
    m_fetterType = data ? data->FetterType : 0;
    m_fetterLv = data ? data->FetterLv : 1;
    m_isActivated = data.has_value();
    // Reads the member, because the parameter was moved from above.
    HeroUi::SetText(m_textTitleDec.get(), m_fetterName);
}

// ---- condition row ----

void HeroFetterLvUpHeroItem::ScriptGenerator() {
    m_itemHero = HeroUi::ObjectAt(*this, "m_itemHero");
    m_textTargetLv = FindChildComponent<Engine::Text>("m_textTargetLv");
}

// Shows the hero's card and, below max level, whether its level meets the target. With a target of
// 30, a hero at level 30 gets kEnoughText and one at 29 gets kNotEnoughText. Nothing changes when
// there is no main roster.
void HeroFetterLvUpHeroItem::Init(uint32_t heroId, uint32_t targetLv, bool isMaxLv) {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return;
    HeroDataEntryPtr hero = roster->GetMaxDataEntryByID(heroId);
    // An entry with HeroId 0 counts as no hero, just like null; the roster's inactive entry then
    // stands in so that the card can still be drawn.
    if (!hero || hero->HeroId == 0) hero = roster->GetNoActiveHeroDataEntry(heroId);
    // The card is created once and reused, so calling Init again updates it instead of stacking a
    // second one.
    if (m_card == nullptr && m_itemHero) m_card = CreateWidgetByType<HeroPlanPageItem>(m_itemHero->transform());
    if (m_card && hero) m_card->UpdateItemInfo(hero, true, false);
    // Set before the early return below, so the level text is hidden at max level, where no
    // further target exists.
    HeroUi::SetActive(m_textTargetLv.get(), !isMaxLv);
    if (isMaxLv || !hero) return;
    // The text is built in two steps: the level goes into the target phrase, and that phrase goes
    // into the enough or not-enough wording.
    const std::string target = G::R(kTargetLevelText, targetLv);
    HeroUi::SetText(m_textTargetLv.get(), G::R(hero->HeroLv >= targetLv ? kEnoughText : kNotEnoughText, target));
}

void HeroFetterEffectItem::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_textEffectDesc = FindChildComponent<Engine::Text>("m_textEffectDesc");
    m_goHave = HeroUi::ObjectAt(*this, "m_goHave");
}

// ---- level-up window ----

void HeroFetterLvUpUI::ScriptGenerator() {
    m_textFetterName = FindChildComponent<Engine::Text>("bg/m_textFetterName");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_goLevelUp = HeroUi::ObjectAt(*this, "bg/m_goLevelUp");
    m_textCurLv = FindChildComponent<Engine::Text>("bg/m_goLevelUp/m_textCurLv");
    m_textNextLv = FindChildComponent<Engine::Text>("bg/m_goLevelUp/m_textNextLv");
    m_scrollEffect = FindChildComponent<Engine::ScrollRect>("bg/m_scrollEffect");
    m_tfEffectRoot = FindChild("bg/m_scrollEffect/m_tfEffectRoot");
    m_itemEffectTemp = HeroUi::ObjectAt(*this, "bg/m_scrollEffect/m_tfEffectRoot/m_itemEffectTemp");
    m_tfConditionRoot = FindChild("bg/m_tfConditionRoot");
    m_itemConditionTemp = HeroUi::ObjectAt(*this, "bg/m_tfConditionRoot/m_itemConditionTemp");
    m_goCostRoot = HeroUi::ObjectAt(*this, "bg/m_goCostRoot");
    m_tfCostItemRoot = FindChild("bg/m_goCostRoot/m_tfCostItemRoot");
    m_itemCostTemp = HeroUi::ObjectAt(*this, "bg/m_goCostRoot/m_tfCostItemRoot/m_itemCostTemp");
    m_imgCurrencyIcon = FindChildComponent<Engine::Image>("bg/m_goCostRoot/m_imgCurrencyIcon");
    // The path must match the node name letter by letter, including this spelling.
    m_textCurrecnyNum = FindChildComponent<Engine::Text>("bg/m_goCostRoot/m_textCurrecnyNum");
    m_btnLvUp = FindChildComponent<Engine::Button>("bg/m_btnLvUp");
    m_goLVRed = HeroUi::ObjectAt(*this, "bg/m_btnLvUp/m_goLVRed");
    m_goMaxLv = HeroUi::ObjectAt(*this, "bg/m_goMaxLv");
}

void HeroFetterLvUpUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_itemCostTemp) m_costItem = CreateWidgetByType<RewardItem>(m_itemCostTemp->transform());
    // Takes the row height from the effect template. sizeDelta().y equals the real height only
    // while the template is not stretched vertically by its anchors; without a RectTransform the
    // height stays 0.
    if (m_itemEffectTemp)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_itemEffectTemp->transform())) m_effectItemY = rect->sizeDelta().y;
}

void HeroFetterLvUpUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { Refresh(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { Refresh(); });
}

// Zero marks an unused slot and is skipped, while order and duplicates are kept: {101, 0, 103, 0,
// 0} gives {101, 103}. The returned reference points at a member that the next call overwrites, so
// copy it to keep it longer.
const std::vector<uint32_t>& HeroFetterLvUpUI::GetHeroList(const std::array<uint32_t, 5>& heroIds) {
    m_ids.clear();
    for (uint32_t id : heroIds)
        if (id != 0) m_ids.push_back(id);
    return m_ids;
}

}  // namespace KyvGame
