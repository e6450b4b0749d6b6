/*
 * Draws a small hero head for a profession's fight-plan slot, or for a hero or HeroId given
 * directly. InitProfess stores the slot's settings, looks up the plan hero and its red note, and
 * then redraws; RefreshData with an entry skips the lookup and draws that hero. Both meet in
 * RefreshUI, which shows or hides the parts and leaves their contents to RefreshCurrent. The
 * highlight follows an event that names the selected hero, and a click hands the held hero to the
 * stored callback.
 */
#include "features/heroes/screens/HeroPlanHeroItem.h"

#include <optional>
#include <string>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "ui/common/StarItemGroup.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

void HeroPlanHeroItem::ScriptGenerator() {
    m_imgRange = FindChildComponent<Engine::Image>("m_imgRange");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_goSelected = HeroUi::ObjectAt(*this, "m_imgMask/m_goSelected");
    m_imgIccn = FindChildComponent<Engine::Image>("m_imgMask/m_imgIccn");
    m_imgAttr = FindChildComponent<Engine::Image>("m_tfAttrNode/m_imgAttr");
    m_textlevel = FindChildComponent<Engine::Text>("m_textlevel");
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_tfStarNode = FindChild("m_tfStarNode");
    m_tfHeroRed = FindChild("m_tfHeroRed");
    m_tfSpSkillIcon = FindChild("m_tfSpSkillIcon");
}

void HeroPlanHeroItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClick(); });
    if (m_tfHeroRed) m_redStarUpNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfHeroRed);
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode);
    if (m_tfSpSkillIcon) {
        m_spSkillIconItem = CreateWidgetByType<HeroSpSkillIconItem>(m_tfSpSkillIcon);
        if (m_spSkillIconItem) m_spSkillIconItem->SetScale(0.4f);
    }
    // The highlight starts off and is turned on only through SelectShown.
    HeroUi::SetActive(m_goSelected, false);
}

void HeroPlanHeroItem::RegisterEvent() {
    // Every head listens to the same event and compares the hero with its own, so choosing one
    // hero also clears the highlight of the others.
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) { RefreshSelectState(entry); });
}

void HeroPlanHeroItem::InitProfess(uint32_t professionId, bool isEquip, AfterClick afterClick, bool isShowSelectImg) {
    m_professionId = professionId;
    m_isEquip = isEquip;
    m_afterClick = std::move(afterClick);
    m_isShowSelectImg = isShowSelectImg;
    // The lookup must run before the redraw, which draws the hero it finds, and after the equip
    // flag is stored, which decides the red note it binds.
    UpdateProfessData();
    RefreshUI();
}

void HeroPlanHeroItem::UpdateProfessData() {
    m_nowSelectHero = HeroRoleData::RosterOrEmpty().GetFightHeroDataByProfession(m_professionId);
    SetActiveRedPoint(m_nowSelectHero);
}

// Switching the tab repeats the lookup and binds the red note of the new tab; the pictures are not
// redrawn here.
void HeroPlanHeroItem::OnHeroDetailTabChg(bool isEquip) {
    m_isEquip = isEquip;
    UpdateProfessData();
}

// Compares by HeroNO, so another copy of the same hero is not highlighted. A slot without a hero,
// or one set up without the highlight, gives false.
bool HeroPlanHeroItem::SelectShown() const { return m_isShowSelectImg && m_nowSelectHero && m_nowSelectHero->HeroNO == m_selectHeroNo; }

void HeroPlanHeroItem::RefreshUI() {
    // A slot without a plan hero goes back to its empty look, so a reused head never shows a hero who
    // left the plan.
    const bool shown = m_nowSelectHero != nullptr;
    HeroUi::SetActive(m_imgIccn, shown);
    HeroUi::SetActive(m_textlevel, shown);
    HeroUi::SetActive(m_imgGrading, shown);
    HeroUi::SetActive(m_tfStarNode, shown);
    // Only switched off here, because not every hero has this icon; RefreshSpState decides it for
    // a shown hero.
    if (!shown) HeroUi::SetActive(m_tfSpSkillIcon, false);
    HeroUi::SetActive(m_goSelected, SelectShown());
    if (shown) RefreshCurrent();
}

void HeroPlanHeroItem::RefreshData(const HeroDataEntryPtr& entry) {
    m_nowSelectHero = entry;
    RefreshUI();
}

void HeroPlanHeroItem::RefreshCurrent() {
    const HeroDataEntryPtr& hero = m_nowSelectHero;
    if (!hero) return;
    HeroUi::SetText(m_textlevel, std::to_string(hero->HeroLv));
    if (const ResDef::HeroBaseConfig* base = hero->BaseCfg())
        HeroUi::SetSprite(m_imgGrading, UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), false));
    // The HeroId overload, which sets only the head and the profession icon and does not touch the
    // held hero.
    RefreshData(hero->HeroId, false);
    SetColorQuality(hero->Star, false);
    RefreshStar(hero->Star);
    RefreshSpState(hero);
}

void HeroPlanHeroItem::RefreshData(uint32_t heroId, bool /*bBigItem*/) {
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    // The worn skin's head; a skin or model without its row leaves the head as it was.
    const uint32_t skin = HeroHooks::WearingSkinId ? HeroHooks::WearingSkinId(heroId) : 0;
    if (skin != 0) {
        std::optional<std::string> pic = HeroHooks::SkinHeadPic ? HeroHooks::SkinHeadPic(heroId, skin) : std::nullopt;
        // A worn skin without a picture does not fall back to the model head, since that branch is
        // taken only for skin 0.
        if (pic) HeroUi::SetSprite(m_imgIccn, *pic);
    } else if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID)) {
        HeroUi::SetSprite(m_imgIccn, model->HeadImgName);
    }
    HeroUi::SetSprite(m_imgAttr, UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
}

// Works from a HeroId alone and leaves the held hero as it is, so a click still reports the hero
// set earlier, or null if there was none.
void HeroPlanHeroItem::RefreshRankData(uint32_t heroId, bool bBigItem) {
    RefreshData(heroId, bBigItem);
    HeroUi::SetActive(m_textlevel, false);
    HeroUi::SetActive(m_imgGrading, false);
}

// The star level picks the quality row, and one sprite of that row serves both the frame and the
// mask. Without a row, both keep their sprites.
void HeroPlanHeroItem::SetColorQuality(uint32_t starLv, bool /*bBigItem*/) {
    const ResDef::StarQualityConfig* quality = HeroConfigMgr::Instance().GetStarQualityCfg(starLv);
    if (quality == nullptr) return;
    HeroUi::SetSprite(m_imgRange, quality->StarQualityHeadBgImg);
    HeroUi::SetSprite(m_imgMask, quality->StarQualityHeadBgImg);
}

void HeroPlanHeroItem::RefreshStar(uint32_t star) {
    if (m_starItemGroup == nullptr) return;
    StarItemShowParam p;
    p.ShowStar = star;
    p.StarSpacingX = kStarSpacingX;
    m_starItemGroup->UpdateInfo(p, 0, 0);
}

void HeroPlanHeroItem::RefreshSpState(const HeroDataEntryPtr& entry) {
    // A null entry counts as not SP, so the icon is hidden, and the entry is read below only when
    // it exists.
    const bool sp = entry && entry->IsSp();
    HeroUi::SetActive(m_tfSpSkillIcon, sp);
    if (sp && m_spSkillIconItem) m_spSkillIconItem->UpdateData(entry, static_cast<int32_t>(entry->HeroSpSkillLv), false);
}

void HeroPlanHeroItem::SetActiveRedPoint(const HeroDataEntryPtr& entry) {
    if (!entry || m_redStarUpNoteIcon == nullptr) return;
    RedNoteMgr& notes = RedNoteMgr::Instance();
    std::shared_ptr<RedNoteItem> note;
    // The key picks the child note: by HeroNO each hero has its own, while on the equip tab it
    // becomes the ProfessionID, so heroes of one profession share a note.
    uint64_t key = entry->HeroNO;
    if (m_isEquip) {
        const ResDef::HeroBaseConfig* base = entry->BaseCfg();
        note = notes.GetRedNoteItem(RedNoteNotify::RedEquip);
        key = base ? base->ProfessionID : 0;
    } else {
        note = notes.GetRedNoteItem(RedNoteNotify::RedHeroPlanPageItem);
    }
    if (note) m_redStarUpNoteIcon->Bind(note->GetDynamicChild(key, "RedNoteDynamicItem"), RedNoteType::All);
}

void HeroPlanHeroItem::RefreshSelectState(const HeroDataEntry* entry) {
    // An event without a hero keeps the last selection and its highlight.
    if (entry == nullptr) return;
    // Remembered and not just compared, so that a later RefreshUI with another hero can work out
    // the highlight again.
    m_selectHeroNo = entry->HeroNO;
    HeroUi::SetActive(m_goSelected, SelectShown());
}

void HeroPlanHeroItem::OnClick() {
    // The hero is null for an empty slot, so the callback must be ready for that.
    if (m_afterClick) m_afterClick(m_nowSelectHero);
}

}  // namespace KyvGame
