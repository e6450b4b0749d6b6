/*
 * Draws a hero's head card with its frame, stars, grading, profession, level and special-skill
 * badge, and arranges such cards in rows. The RefreshData overloads build on each other: the one
 * by hero id draws the config defaults, and the ones taking an entry or a star level call it first
 * and then write their own values over them. The star level also picks the frame. Child widgets
 * are created while binding, so a refresh has to come after that. The group maps one row of a hero
 * list to its fixed set of cards.
 */
#include "features/heroes/screens/HeroItem.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {
constexpr float kSpBadgeScale = 0.4f;
constexpr const char* kNoProfessionHead = "xkp_yxjy";
}  // namespace

void HeroItem::ScriptGenerator() {
    m_imgRange = FindChildComponent<Engine::Image>("m_imgRange");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_imgIccn = FindChildComponent<Engine::Image>("m_imgMask/m_imgIccn");
    m_tfAttrNode = FindChild("m_tfAttrNode");
    m_imgAttr = FindChildComponent<Engine::Image>("m_tfAttrNode/m_imgAttr");
    m_textlevel = FindChildComponent<Engine::Text>("m_textlevel");
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_tfStarNode = FindChild("m_tfStarNode");
    m_imgKuang = FindChildComponent<Engine::Image>("m_imgKuang");
    m_tfSpSkillIcon = FindChild("m_tfSpSkillIcon");
    Engine::Transform* shadow = FindChild("m_goShadowMask");
    // The node may be missing from a layout, so it is tested before its object is taken; the
    // member is then null.
    m_goShadowMask = shadow ? shadow->sceneObject() : nullptr;
    Engine::Transform* pick = FindChild("m_goPick");
    m_goPick = pick ? pick->sceneObject() : nullptr;
    m_tfRedNode = FindChild("m_tfRedNode");
    Engine::Transform* fight = FindChild("m_goOnFightTips");
    m_goOnFightTips = fight ? fight->sceneObject() : nullptr;
}

void HeroItem::BindMemberProperty() {
    // A plain always-on dot, shown only through SetRedNodeActive.
    if (m_tfRedNode) {
        m_redDot = CreateWidgetByType<RedNoteIcon>(m_tfRedNode.get(), true);
        if (m_redDot) m_redDot->ShowRedNode(true);
        HeroUi::SetActive(m_tfRedNode.get(), false);
    }
    HeroUi::SetActive(m_goOnFightTips.get(), false);
    // Drops whatever offset the layout had, so the card sits on its anchor in the parent it was
    // created under.
    if (rectTransform()) rectTransform()->SetAnchoredPosition(Engine::Vector2{0, 0});
    // RefreshStar hands this group on to draw the stars, so it has to exist before the first
    // refresh.
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_tfSpSkillIcon) {
        m_spSkillIconItem = CreateWidgetByType<HeroSpSkillIconItem>(m_tfSpSkillIcon.get());
        if (m_spSkillIconItem) m_spSkillIconItem->SetScale(kSpBadgeScale);
    }
}

// Draws a hero from config alone; the two unnamed flags have no effect. An unknown hero id is
// still stored, but nothing is drawn for it. A missing grading row ends the method before the
// stars and the isSeven layout, with head, badge and profession icon already set.
void HeroItem::RefreshData(uint32_t heroId, bool, bool isShowGrading, bool isSeven, bool, uint32_t skinId) {
    m_heroID = heroId;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    if (skinId != 0) {
        // A nonzero skin takes its head picture from the hook. If the hook is not set or returns
        // no picture, the present head stays; there is no fallback to the model's head.
        if (HeroHooks::SkinHeadPic) {
            if (std::optional<std::string> pic = HeroHooks::SkinHeadPic(heroId, skinId)) RefreshData(*pic);
        }
    } else if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID)) {
        RefreshData(model);
    }
    RefreshSpState(base);
    HeroUi::SetSprite(m_imgAttr.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    ShowOrHideGrading(isShowGrading, base->Grading);
    const ResDef::HeroGradingConfig* grading = cfg.GetHeroGradingConfig(base->Grading);
    if (grading == nullptr) return;
    RefreshStar(static_cast<int32_t>(grading->InitStar));
    if (isSeven) {
        // Anchors from {0, 0} to {1, 1} with a size delta of zero make the card fill its parent.
        // The stars, grading and profession icon are then scaled and moved to suit. A later call
        // with isSeven false does not undo this, so a card laid out this way keeps the layout.
        if (Engine::RectTransform* rt = rectTransform()) {
            rt->SetAnchorMin(Engine::Vector2{0, 0});
            rt->SetAnchorMax(Engine::Vector2{1, 1});
            rt->SetSizeDelta(Engine::Vector2{0, 0});
        }
        if (m_tfStarNode) {
            HeroUi::SetScale(m_tfStarNode.get(), 0.4f);
            m_tfStarNode->SetLocalPosition(Engine::Vector3{4, -25, 1});
        }
        if (m_imgGrading) HeroUi::SetScale(m_imgGrading->transform(), 0.6f);
        if (m_tfAttrNode) {
            HeroUi::SetScale(m_tfAttrNode.get(), 0.5f);
            m_tfAttrNode->SetLocalPosition(Engine::Vector3{-85, 30, 1});
        }
    }
}

void HeroItem::RefreshData(const std::string& headPic) { HeroUi::SetSprite(m_imgIccn.get(), headPic); }

void HeroItem::RefreshData(const ResDef::ModelConfig* model) {
    if (model != nullptr) HeroUi::SetSprite(m_imgIccn.get(), model->HeadImgName);
}

// Draws an owned hero. A null entry changes nothing, and the previous hero stays on the card.
void HeroItem::RefreshData(const HeroDataEntryPtr& heroData) {
    if (!heroData) return;
    m_heroData = heroData;
    // Has to come first, because it draws the config's initial star and default badge and hides
    // the grading. The lines below replace these with the entry's own: with an initial star of 3
    // and an entry at 5, the card ends with 5. In the reverse order the defaults would win.
    RefreshData(heroData->HeroId, false, false, false, false, heroData->SkinId);
    RefreshSpState(heroData);
    HeroUi::SetText(m_textlevel.get(), std::to_string(heroData->HeroLv));
    SetLevelVisible(IsShowLevelText);
    HeroUi::SetActive(m_tfStarNode.get(), true);
    RefreshStar(static_cast<int32_t>(heroData->Star));
    if (const ResDef::HeroBaseConfig* base = heroData->BaseCfg()) {
        // The call by id above hid the grading, so it is switched on again here.
        HeroUi::SetActive(m_imgGrading.get(), true);
        HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), false));
    }
}

// Both config rows are looked up before anything is drawn, so an unknown hero or grading leaves
// the card wholly unchanged.
void HeroItem::RefreshDataByHeroId(uint32_t heroId) {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    const ResDef::HeroGradingConfig* grading = cfg.GetHeroGradingConfig(base->Grading);
    if (grading == nullptr) return;
    RefreshData(heroId, static_cast<int32_t>(grading->InitStar), std::string(), true, 1.0f, grading->Grading);
}

// A hero id of 0 skips the head and the grading but still applies the stars, the frame and the
// icon's visibility, which allows a card without a hero. The string and the float are ignored.
void HeroItem::RefreshData(uint32_t heroId, int32_t starLv, const std::string&, bool isShowIcon, float, uint32_t grading) {
    if (heroId != 0) {
        RefreshData(heroId, false, false, false, false, 0);
        // Comes after the call by id, which hides the grading.
        ShowOrHideGrading(true, grading);
    }
    RefreshStar(starLv);
    HeroUi::SetActive(m_imgIccn.get(), isShowIcon);
}

void HeroItem::RefreshStar(int32_t starLv) {
    // Zero and negative levels keep the present stars and frame. The test also guards the cast
    // below, where -1 would become 4294967295.
    if (starLv <= 0) return;
    HeroUi::ShowStarRow(m_starItemGroup, static_cast<uint32_t>(starLv), Engine::TextAnchor::MiddleRight);
    SetColorQuality(starLv, false);
}

// Frame, range and mask share the head background of the star's quality. The second flag has no
// effect, and a level without a config row leaves the sprites alone.
void HeroItem::SetColorQuality(int32_t starLv, bool) {
    const ResDef::StarQualityConfig* q =
        starLv > 0 ? HeroConfigMgr::Instance().GetStarQualityCfg(static_cast<uint32_t>(starLv)) : nullptr;
    if (q == nullptr) return;
    HeroUi::SetSprite(m_imgKuang.get(), q->StarQualityHeadBgImg);
    HeroUi::SetSprite(m_imgRange.get(), q->StarQualityHeadBgImg);
    HeroUi::SetSprite(m_imgMask.get(), q->StarQualityHeadBgImg);
}

void HeroItem::ShowOrHideGrading(bool isShow, uint32_t grading) {
    HeroUi::SetActive(m_imgGrading.get(), isShow);
    // Set even when hiding, so the right grading is there if the image is switched on later.
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(grading), false));
}

void HeroItem::ShowOrHideProfessionIcon(bool show) { HeroUi::SetActive(m_tfAttrNode.get(), show); }

// Replaces the head picture with a fixed sprite; the node of the profession icon is left as it is.
void HeroItem::ShowHeroNoProfessionIcon() { HeroUi::SetSprite(m_imgIccn.get(), kNoProfessionHead); }

// Used when there is only config: the grading decides whether the badge shows, and the badge gets
// its default data. The overload below does the same for an entry and passes the hero's own skill
// level. Both fill the badge only when it is shown.
void HeroItem::RefreshSpState(const ResDef::HeroBaseConfig* cfg) {
    if (!m_tfSpSkillIcon || m_spSkillIconItem == nullptr || cfg == nullptr) return;
    const bool sp = cfg->Grading == HeroDataEntry::kSpGrading;
    HeroUi::SetActive(m_tfSpSkillIcon.get(), sp);
    if (sp) m_spSkillIconItem->UpdateDefualtData(cfg);
}

void HeroItem::RefreshSpState(const HeroDataEntryPtr& heroData) {
    if (!m_tfSpSkillIcon || m_spSkillIconItem == nullptr || !heroData) return;
    const bool sp = heroData->IsSp();
    HeroUi::SetActive(m_tfSpSkillIcon.get(), sp);
    if (sp) m_spSkillIconItem->UpdateData(heroData, static_cast<int32_t>(heroData->HeroSpSkillLv), false);
}

// Changes the stage on an existing badge without showing it; a stage of 0 or less is ignored.
void HeroItem::SetSpState(int32_t stage) {
    if (stage > 0 && m_spSkillIconItem) m_spSkillIconItem->SetStage(stage);
}

void HeroItem::HideSpState() { HeroUi::SetActive(m_tfSpSkillIcon.get(), false); }

// Also switches the text on, regardless of IsShowLevelText, which only the refresh from an entry
// consults.
void HeroItem::SetLevelText(uint32_t heroLv) {
    HeroUi::SetText(m_textlevel.get(), std::to_string(heroLv));
    HeroUi::SetActive(m_textlevel.get(), true);
}

void HeroItem::SetLevelVisible(bool visible) { HeroUi::SetActive(m_textlevel.get(), visible); }
void HeroItem::SetPick(bool on) { HeroUi::SetActive(m_goPick.get(), on); }
void HeroItem::SetShadowMaskOn(bool on) { HeroUi::SetActive(m_goShadowMask.get(), on); }
void HeroItem::SetGray(bool gray) { WukGame::UISpriteHelper::SetGray(gameObject(), gray); }
void HeroItem::SetRedNodeActive(bool on) { HeroUi::SetActive(m_tfRedNode.get(), on); }
void HeroItem::SetOnFightTipsShow(bool on) { HeroUi::SetActive(m_goOnFightTips.get(), on); }

// Can be called repeatedly: the new callback replaces the old one, while the listener is added
// only the first time. A second listener would run the callback twice for one click.
void HeroItem::SetCallBack(std::function<void(HeroItem*)> callback) {
    m_clickAction = std::move(callback);
    if (m_btnSelf || !gameObject()) return;
    // An existing button is reused, and one is added only when the card has none.
    Engine::Button* button = gameObject()->GetComponent<Engine::Button>();
    if (button == nullptr) button = gameObject()->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    m_btnSelf = button;
    // The button can hold the listener longer than the card lives. The token is held weakly, so it
    // does not keep the card alive, and it has to be tested before m_clickAction, which is itself
    // a member of the card.
    std::weak_ptr<const void> alive = LivenessToken();
    button->onClick.AddListener([this, alive] {
        if (!alive.expired() && m_clickAction) m_clickAction(this);
    });
}

// The cards are created once while binding, under itemRoot or, if that is missing, under the group
// itself. GetItem returns null until then.
void HeroItemGroup::BindMemberProperty() {
    Engine::Transform* root = FindChild("itemRoot");
    AdjustIconNum(&m_heroItemList, m_groupMaxItemCnt, root ? root : transform());
}

HeroItem* HeroItemGroup::GetItem(int index) const {
    // The test for negative values comes before the cast, which would turn them into huge indexes.
    return index >= 0 && index < static_cast<int>(m_heroItemList.size()) ? m_heroItemList[static_cast<size_t>(index)] : nullptr;
}

void HeroItemGroup::ShowItem(int index) {
    if (HeroItem* item = GetItem(index)) item->Show(true);
}

void HeroItemGroup::HideItem(int index) {
    if (HeroItem* item = GetItem(index)) item->Show(false);
}

// Shows one row of the list and hides the places past its end. With 5 cards to a group and 12
// heroes, row 2 starts at index 10, so the first two cards show heroes 10 and 11 and the other
// three are hidden. A negative row hides the whole group.
void HeroItemGroup::FillRow(const std::vector<HeroDataEntryPtr>& heroes, int row) {
    for (int i = 0; i < m_groupMaxItemCnt; ++i) {
        const size_t at = static_cast<size_t>(row * m_groupMaxItemCnt + i);
        if (row >= 0 && at < heroes.size()) {
            ShowItem(i);
            if (HeroItem* item = GetItem(i)) item->RefreshData(heroes[at]);
        } else {
            HideItem(i);
        }
    }
}

void HerokuangDecorate::ScriptGenerator() {
    Engine::Transform* mask = FindChild("m_goMask");
    m_goMask = mask ? mask->sceneObject() : nullptr;
    Engine::Transform* yellow = FindChild("m_goYellow");
    m_goYellow = yellow ? yellow->sceneObject() : nullptr;
}

// Levels 5 and 6 show the yellow decoration; 4 and 7 do not. The result tells the caller whether
// it is on.
bool HerokuangDecorate::RefreshKuang(int32_t qualityLv) {
    const bool yellow = qualityLv == 5 || qualityLv == 6;
    HeroUi::SetActive(m_goYellow.get(), yellow);
    return yellow;
}

void HerokuangDecorate::ActiveMask(bool on) { HeroUi::SetActive(m_goMask.get(), on); }

}  // namespace KyvGame
