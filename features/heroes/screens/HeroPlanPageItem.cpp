/*
 * Fills one hero card and a three-card row, and turns a press on a card into a UI event or a
 * window. ScriptGenerator finds the nodes that BindMemberProperty then hangs widgets and the click
 * listener on, so the lookups have to come first. A card is filled either from a roster entry,
 * kept in m_heroData, or from a hero id, kept in m_heroCfg, and both paths share the star, sprite
 * and special-skill helpers. Selection arrives as an event carrying the chosen hero, which a card
 * compares with its own hero number to switch its frame. The row forwards indexes and scroll view
 * to its cards.
 */
#include "features/heroes/screens/HeroPlanPageItem.h"

#include <memory>
#include <optional>
#include <string>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "ui/common/StarItemGroup.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Colours come as bare hex strings such as "fffef1" and are parsed on the spot; a missing label is
// skipped.
void SetTextColour(Engine::Text* text, const char* colour) {
    if (text) text->SetColor(UICommonCfg::ParseColor(colour));
}

}  // namespace

void HeroPlanPageItem::ScriptGenerator() {
    m_btnHeroInfo = FindChildComponent<Engine::Button>("m_btnHeroInfo");
    // All other parts lie below the button node, so their paths carry its name as a prefix. The
    // portrait sits one level deeper, under Heromask.
    const std::string root = "m_btnHeroInfo/";
    m_imgBG = FindChildComponent<Engine::Image>(root + "m_imgBG");
    m_goSelected = HeroUi::ObjectAt(*this, root + "m_goSelected");
    m_imgIcon = FindChildComponent<Engine::Image>(root + "Heromask/m_imgIcon");
    m_imgAttricon = FindChildComponent<Engine::Image>(root + "m_imgAttricon");
    m_textLv = FindChildComponent<Engine::Text>(root + "m_textLv");
    m_tfStarNode = FindChild(root + "m_tfStarNode");
    m_tfFight = FindChild(root + "m_tfFight");
    m_tfHeroRed = FindChild(root + "m_tfHeroRed");
    m_imgGrading = FindChildComponent<Engine::Image>(root + "m_imgGrading");
    m_tfSpSkillIcon = FindChild(root + "m_tfSpSkillIcon");
    m_imgSpLinkState = FindChildComponent<Engine::Image>(root + "m_imgSpLinkState");
}

// A widget is created only where its node was found. The red-dot and skill-icon pointers otherwise
// stay null, which SetActiveRedPoint and RefreshSpState test before use.
void HeroPlanPageItem::BindMemberProperty() {
    if (m_btnHeroInfo) m_btnHeroInfo->onClick.AddListener([this] { OnClickHeroInfoBtn(); });
    if (m_tfHeroRed) m_redStarUpNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfHeroRed.get());
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_tfSpSkillIcon) {
        m_spSkillIconItem = CreateWidgetByType<HeroSpSkillIconItem>(m_tfSpSkillIcon.get());
        if (m_spSkillIconItem) m_spSkillIconItem->SetScale(0.6f);
    }
    IsItemCanClick = true;
}

void HeroPlanPageItem::RegisterEvent() {
    // The announcement reaches a card whether or not it is the chosen one, so the previously
    // chosen card also learns that it has to drop its frame.
    AddUIEvent(IHeroUI_Event::OnHeroPlanPageHeroChange(), [this](HeroDataEntry* entry) { RefreshSelectState(entry); });
}

// The icon stays hidden until one of the RefreshSpState overloads finds a special hero.
void HeroPlanPageItem::OnCreate() { HeroUi::SetActive(m_tfSpSkillIcon.get(), false); }

void HeroPlanPageItem::UpdateItemInfo(const HeroDataEntryPtr& entry, bool bfightPlan, bool isGongMing) {
    // The entry is stored before the null test: a null entry empties Hero() and blocks selection,
    // while the drawn parts keep their last look.
    m_heroData = entry;
    m_showBtn = bfightPlan;
    if (!entry) return;
    // A star without a quality row leaves the background unchanged.
    if (const ResDef::StarQualityConfig* quality = HeroConfigMgr::Instance().GetStarQualityCfg(entry->Star))
        HeroUi::SetSprite(m_imgBG.get(), quality->StarQualityCardBgImg);
    const ResDef::HeroBaseConfig* base = entry->BaseCfg();
    if (base) HeroUi::SetSprite(m_imgAttricon.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    HeroUi::SetSprite(m_imgIcon.get(), entry->Icon);
    if (base) HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), false));
    HeroUi::SetText(m_textLv.get(), std::to_string(entry->HeroLv));
    SetActiveRedPoint(entry);
    RefreshStar(entry->Star);
    HeroUi::SetActive(m_tfFight.get(), entry->IsFight && bfightPlan);
    // m_selectHeroNo holds the last announced number, so a card refilled with another hero gets
    // the right frame without a new announcement.
    HeroUi::SetActive(m_goSelected.get(), m_selectHeroNo == entry->HeroNO);
    // A special hero shows the mark in both states and only the sprite differs: link number 3
    // gives the linked one, 0 the not-linked one. Its level keeps its own colour whatever
    // isGongMing says.
    if (entry->IsSp()) {
        SetTextColour(m_textLv.get(), kColourOwnLevel);
        HeroUi::SetActive(m_imgSpLinkState.get(), true);
        HeroUi::SetSprite(m_imgSpLinkState.get(), entry->SpLinkHeroNo != 0 ? kSpriteLinked : kSpriteNotLinked);
    } else {
        // Other heroes show the mark only as the target of a link. It has to be switched off
        // explicitly, because the card may have shown a special hero before.
        HeroUi::SetActive(m_imgSpLinkState.get(), entry->IsLinkTarget);
        if (entry->IsLinkTarget) HeroUi::SetSprite(m_imgSpLinkState.get(), kSpriteLinked);
        // The levels of heroes outside the resonance five follow the resonance: green.
        SetTextColour(m_textLv.get(), isGongMing ? kColourOwnLevel : kColourSharedLevel);
    }
    RefreshSpState(entry);
}

void HeroPlanPageItem::UpdateItemInfo(uint32_t heroid, uint32_t star, uint32_t level, bool /*ShowName*/, bool showFight) {
    // The id overload runs first because it sets m_heroCfg; an unknown id ends the call before
    // star, level or in-plan mark are touched.
    UpdateItemInfo(heroid);
    if (m_heroCfg == nullptr) return;
    if (const ResDef::StarQualityConfig* quality = HeroConfigMgr::Instance().GetStarQualityCfg(star))
        HeroUi::SetSprite(m_imgBG.get(), quality->StarQualityCardBgImg);
    RefreshStar(star);
    HeroUi::SetActive(m_textLv.get(), level != 0);
    // The number is put into the kTextLevel text here, whereas the roster overload writes the bare
    // number.
    if (level != 0) SetLvLabel(TextConfigMgr::Instance().GetText(kTextLevel, level));
    HeroUi::SetActive(m_tfFight.get(), showFight);
}

void HeroPlanPageItem::UpdateItemInfo(uint32_t heroid) {
    m_heroCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(heroid);
    if (m_heroCfg == nullptr) return;
    // Both skin hooks may be unset. Without WearingSkinId the skin counts as 0 and the model's
    // card image is used.
    const uint32_t skin = HeroHooks::WearingSkinId ? HeroHooks::WearingSkinId(heroid) : 0;
    if (skin != 0) {
        // The model image belongs to skin 0 only: a worn skin that yields no picture leaves the
        // portrait as it was.
        std::optional<std::string> pic = HeroHooks::SkinCardPic ? HeroHooks::SkinCardPic(heroid, skin) : std::nullopt;
        if (pic) HeroUi::SetSprite(m_imgIcon.get(), *pic);
    } else if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(m_heroCfg->ModelID)) {
        HeroUi::SetSprite(m_imgIcon.get(), model->CardImageName);
    }
    if (const ResDef::AttrDataConfig* attr =
            AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(m_heroCfg->ProfessionID)))
        HeroUi::SetSprite(m_imgAttricon.get(), attr->smallIcon, true);
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(m_heroCfg->Grading), false));
    RefreshSpState(m_heroCfg);
}

// Selection is read back from the frame itself. A card filled only from configs has no roster
// entry and so does not count as selected.
bool HeroPlanPageItem::SelectShown() const { return m_heroData && HeroUi::IsActive(m_goSelected.get()); }

void HeroPlanPageItem::RefreshSelectState(const HeroDataEntry* entry) {
    // A null announcement changes neither the remembered number nor the frame.
    if (entry == nullptr || !m_heroData) return;
    m_selectHeroNo = entry->HeroNO;
    HeroUi::SetActive(m_goSelected.get(), m_heroData->HeroNO == m_selectHeroNo);
}

void HeroPlanPageItem::SetActiveRedPoint(const HeroDataEntryPtr& entry) {
    if (!entry || m_redStarUpNoteIcon == nullptr) return;
    std::shared_ptr<RedNoteItem> note = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroPlanPageItem);
    // The note is a child keyed by hero number, so refilling the card with another hero binds the
    // dot to that hero's note.
    if (note) m_redStarUpNoteIcon->Bind(note->GetDynamicChild(entry->HeroNO, "RedNoteDynamicItem"), RedNoteType::All);
}

void HeroPlanPageItem::ShowOrHideRed(bool show) { HeroUi::SetActive(m_tfHeroRed.get(), show); }

void HeroPlanPageItem::RefreshStar(uint32_t star) {
    HeroUi::ShowStarRow(m_starItemGroup, star, Engine::TextAnchor::MiddleRight);
}

void HeroPlanPageItem::RefreshSpState(const HeroDataEntryPtr& entry) {
    const bool sp = entry && entry->IsSp();
    HeroUi::SetActive(m_tfSpSkillIcon.get(), sp);
    if (sp && m_spSkillIconItem) m_spSkillIconItem->UpdateData(entry, static_cast<int32_t>(entry->HeroSpSkillLv), false);
}

void HeroPlanPageItem::RefreshSpState(const ResDef::HeroBaseConfig* cfg) {
    // A config row has no roster entry to ask, so the grading decides: 5 shows the icon, 4 hides
    // it.
    const bool sp = cfg != nullptr && cfg->Grading == 5;
    HeroUi::SetActive(m_tfSpSkillIcon.get(), sp);
    if (sp && m_spSkillIconItem) m_spSkillIconItem->UpdateDefualtData(cfg);
}

void HeroPlanPageItem::SetLvLabel(const std::string& text) { HeroUi::SetText(m_textLv.get(), text); }

void HeroPlanPageItem::CancelClick() { SetCanClick(false); }

void HeroPlanPageItem::SetCanClick(bool canClick) {
    IsItemCanClick = canClick;
    // The flag stops direct calls to OnClickHeroInfoBtn, the button state stops presses; both are
    // set so that they agree.
    if (m_btnHeroInfo) m_btnHeroInfo->SetInteractable(canClick);
}

void HeroPlanPageItem::InitScroll(Engine::ScrollRect* scroll) {
    // The first non-null scroll view is kept, and later calls do not replace it.
    if (m_scrollRect == nullptr) m_scrollRect = scroll;
}

// The effect is switched off and unregistered, but the card keeps its reference to it.
void HeroPlanPageItem::DelEffectObj() {
    if (WukGame::UIEffectGo::IsNull(m_effectObj)) return;
    m_effectObj->SetActive(false);
    m_effectObj->RemoveCheckClipEffect();
}

// This only takes an effect away, from a hero that cannot level up; it does not switch one on.
void HeroPlanPageItem::SetFightEffect() {
    if (m_heroData && !m_heroData->CanUpLv()) DelEffectObj();
}

// The argument is ignored: the card judges its own hero, so null may be passed.
void HeroPlanPageItem::SetNoFightEffect(HeroPlanPageItem* /*item*/) {
    if (m_heroData && !m_heroData->CanUpLv()) DelEffectObj();
}

void HeroPlanPageItem::OnClickHeroInfoBtn() {
    if (!IsItemCanClick) return;
    switch (m_buttonLogicType) {
        case HeroPlanPageItemButtonLogicType::HeroPage:
            if (auto* ui = GameEvent::Get<IHeroUI>()) {
                // The selected hero's card opens the detail area; another card selects its hero.
                if (SelectShown()) {
                    ui->OnShowHeroDetailEvent(true);
                } else if (m_heroData) {
                    ui->OnHeroPlanPageItemClicked(m_heroData.get());
                }
            }
            break;
        case HeroPlanPageItemButtonLogicType::WorldBossHeroSettingPage:
            // The press resets the host page and passes no hero.
            if (auto* ui = GameEvent::Get<IWorldBossUI>()) ui->ResetWorldBossHeroSettingPage();
            break;
        case HeroPlanPageItemButtonLogicType::DrawCardDisplayShowAllUI: {
            // A roster entry wins over the config hero. The id is copied into the callback, which
            // therefore does not touch the card when the window arrives later.
            const uint32_t heroId = m_heroData ? m_heroData->HeroId : m_heroCfg ? m_heroCfg->HeroID : 0;
            UIManager* mgr = UISys::Mgr();
            if (mgr == nullptr) break;
            mgr->ShowWindowAsync<HeroPictureBookDetailUI>([heroId](HeroPictureBookDetailUI* w) {
                if (w == nullptr) return;
                HeroConfigMgr& cfg = HeroConfigMgr::Instance();
                const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(heroId);
                if (base == nullptr) return;
                const ResDef::HeroGradingConfig* grading = cfg.GetHeroGradingConfig(base->Grading);
                auto entry = std::make_shared<HeroDataEntry>();
                // The window gets a temporary entry built from configs, with the grading's initial
                // star, or 0 without a grading row. The local shared pointer keeps it alive while
                // the event below runs.
                entry->UpdateNoActiveHero(heroId, 1, grading ? grading->InitStar : 0, false);
                w->InitUI(static_cast<int32_t>(ColorQuality::None), 0, entry, true);
                if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageItemClicked(entry.get());
            }, false, false);
            break;
        }
    }
}

// ---- row

void HeroPlanPageItemGroup::BindMemberProperty() {
    Engine::Transform* root = FindChild("itemRoot");
    // Without an "itemRoot" child the row's own transform serves as the parent.
    AdjustIconNum(&m_itemList, m_groupMaxItemCnt, root ? root : transform());
}

HeroPlanPageItem* HeroPlanPageItemGroup::GetItem(int i) const {
    // The sign is tested before the cast, so -1 gives null instead of wrapping to a huge index.
    return i >= 0 && i < static_cast<int>(m_itemList.size()) ? m_itemList[static_cast<size_t>(i)] : nullptr;
}

void HeroPlanPageItemGroup::ShowItem(int i) {
    if (HeroPlanPageItem* item = GetItem(i)) item->Show(true);
}

void HeroPlanPageItemGroup::HideItem(int i) {
    if (HeroPlanPageItem* item = GetItem(i)) item->Show(false);
}

void HeroPlanPageItemGroup::UpdateGroupItem(int index, const HeroDataEntryPtr& entry) {
    if (index < 0 || index >= m_groupMaxItemCnt) return;
    ShowItem(index);
    // The fixed flags let the in-plan mark show and draw the level of a hero that is not special
    // in the shared colour.
    if (HeroPlanPageItem* item = GetItem(index)) item->UpdateItemInfo(entry, true, false);
}

void HeroPlanPageItemGroup::OnClickNoFightItem(HeroPlanPageItem* card) {
    // World boss mode raises its own event and returns, so the click reset is not raised there.
    if (m_isInWorldBossPlan) {
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnClickWorldBossPlanUIBoxItem(card);
        return;
    }
    if (auto* ui = GameEvent::Get<IHeroUI>()) {
        ui->ResetHeroClickPage();
        ui->OnNoFightHeroEffectRefresh(card);
    }
}

void HeroPlanPageItemGroup::CheckEffectState(HeroPlanPageItem* card) {
    for (HeroPlanPageItem* item : m_itemList)
        if (item) item->SetNoFightEffect(card);
}

void HeroPlanPageItemGroup::InitGroupScroll(Engine::ScrollRect* scroll) {
    for (HeroPlanPageItem* item : m_itemList)
        if (item) item->InitScroll(scroll);
}

}  // namespace KyvGame
