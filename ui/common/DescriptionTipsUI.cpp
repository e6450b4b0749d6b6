/*
 * Fills and drives the pop-up windows that explain a skill, plus the battle skill icon that can
 * open one of them. Each window and row first resolves its child widgets by path in
 * ScriptGenerator, and BindMemberProperty and the refresh methods then work on those pointers, so
 * the lookup has to come first. A refresh takes a hero snapshot and a config row, sizes its row
 * list with AdjustIconNum, fills the rows and usually ends in a scale-in animation. Hero and skill
 * data come through optional hooks, and an unset hook is treated as no data. DescriptionTips picks
 * the window by skill type and refreshes it once it has loaded.
 */
#include "ui/common/DescriptionTipsUI.h"

#include "config/mgr/HeroConfigMgr.h"
#include "core/util/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using ItemWidgetUtil::SetText;

namespace {

// Text colours as hex strings for ParseColor: kLocked marks a row whose condition is not met yet.
// Rows that list star steps or stages use kReachedStep once met, while the single unlock row uses
// kReachedUnlock.
constexpr const char* kLocked = "6e6e6e";
constexpr const char* kReachedStep = "129434";
constexpr const char* kReachedUnlock = "595959";
// Values of SkillUnlockType: they decide whether SkillUnlockNeed is compared with the hero's level
// or with the hero's stars.
constexpr uint32_t kUnlockByLevel = 1;
constexpr uint32_t kUnlockByStar = 2;
// Compared with SkillType, not with SkillUnlockType, although it continues the numbering of the
// two constants above.
constexpr uint32_t kArousal = 3;
constexpr float kPopTime = 0.3f;

void Colour(Engine::Text* text, const char* hex) {
    if (text) text->SetColor(UICommonCfg::ParseColor(hex));
}

// Forces the layout pass at once instead of waiting for the engine's own. A null transform, or one
// that is not a RectTransform, is skipped, so the overloads below can be handed widgets whose
// lookup failed.
void Rebuild(Engine::Transform* t) {
    if (auto* rect = t ? Engine::RectTransform::Of(t) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
void Rebuild(const Engine::Component* c) {
    if (c) Rebuild(c->transform());
}
void Rebuild(const Engine::SceneObject* go) {
    if (go) Rebuild(go->transform());
}

std::string SkillTypeName(uint32_t type) { return HeroConfigMgr::Instance().GetSkillLvUpSkillTypeName(type); }

// Frame and mask are chosen by the skill type alone; only the icon is specific to the skill.
// Shared by the general, awakening and talent windows so that a type looks the same in each.
void SkillLook(Engine::Image* frame, Engine::Image* mask, Engine::Image* icon, uint32_t type, const std::string& iconName) {
    CommonWidgetHooks::SetSprite(frame, UICommonCfg::GetSkillBgKuang(static_cast<int>(type)), false);
    CommonWidgetHooks::SetSprite(mask, UICommonCfg::GetSkillBgMask(static_cast<int>(type)), false);
    CommonWidgetHooks::SetSprite(icon, iconName, false);
}

// Scale 0 to 1 in 0.3 s on unscaled time, with an ease-out-back.
void PopIn(Engine::Transform* t) {
    // The scale is set to zero first because the tween starts from the current scale. OutBack runs
    // slightly past 1 before settling. The tween works on the transform itself, so a window that
    // calls this kills its tweens in OnDestroy.
    if (t == nullptr) return;
    t->SetLocalScale({0, 0, 0});
    Engine::Tweens::LocalScale(t, {1, 1, 1}, kPopTime).SetUpdate(true).SetEase(Engine::Ease::OutBack);
}

// The listener captures the window by reference, which does not keep it alive. The weak token is
// therefore tested first, and the short-circuit keeps IsDestroyed from being called on a window
// that is already gone.
void CloseOnClick(UIWindow& window, Engine::Button* button) {
    if (button == nullptr) return;
    std::weak_ptr<const void> alive = window.LivenessToken();
    button->onClick.AddListener([&window, alive] {
        if (!alive.expired() && !window.IsDestroyed()) window.Close();
    });
}

void KillTweens(const Engine::Component* c) {
    if (c) Engine::Tweens::KillAll(c->transform());
}

// A row of `stars` stars, spaced -14 and centred; the holder takes the row's width.
void ShowStars(StarItemGroup* group, Engine::Transform* node, uint32_t stars) {
    // A null group means the star node was not found in MakeStars; the row then simply shows no
    // stars.
    if (group == nullptr) return;
    StarItemShowParam p;
    p.ShowStar = stars;
    p.StarSpacingX = -14;
    p.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    group->UpdateInfo(p, 0, 0);
    // The width is read only after UpdateInfo, since it depends on the number of stars just laid
    // out. The holder's height is kept as it was.
    if (auto* rect = node ? Engine::RectTransform::Of(node) : nullptr)
        rect->SetSizeDelta({group->GetParentCurrentWidth(), rect->sizeDelta().y});
}

// Returns null when the node is missing, which ShowStars accepts. The widget is created through
// the owner, and callers keep just a plain pointer to it.
StarItemGroup* MakeStars(UIWindowBase& owner, Engine::Transform* node) {
    return node ? owner.CreateWidgetByType<StarItemGroup>(node, true) : nullptr;
}

}  // namespace

// ---- DescSkillUnlockLvItem

void DescSkillUnlockLvItem::ScriptGenerator() {
    m_goSkillDamgeType = WidgetUtil::ObjectAt(*this, "m_goSkillDamgeType");
    m_imgSkillDamgeType = FindChildComponent<Engine::Image>("m_goSkillDamgeType/m_imgSkillDamgeType");
    m_textSkillDamgeType = FindChildComponent<Engine::Text>("m_goSkillDamgeType/m_textSkillDamgeType");
    m_tfText = FindChild("m_tfText");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_tfText/m_textSkillDesc");
}

// Fills the single unlock row of the general tips. The description turns grey while the hero's
// star or level, whichever the config names, is below SkillUnlockNeed. With unlock by star and a
// need of 4, a 3-star hero gives 4 > 3 and the locked colour; at 4 stars the reached colour is
// used.
void DescSkillUnlockLvItem::Init(const SkillTipHero& entry, const ResDef::SkillLvUpConfig* curCfg) {
    if (curCfg == nullptr) return;
    SetText(m_textSkillDesc, curCfg->SkillDesc);
    WidgetUtil::SetActive(m_goSkillDamgeType, true);
    // The head of this row is text only, so the icon beside it is switched off while their common
    // parent stays on.
    WidgetUtil::SetActive(m_imgSkillDamgeType, false);
    SetText(m_textSkillDamgeType, CommonWidgetHooks::Text(kHeadText));
    uint32_t reached = 0;
    bool known = true;
    if (curCfg->SkillUnlockType == kUnlockByStar) {
        reached = entry.Star;
    } else if (curCfg->SkillUnlockType == kUnlockByLevel) {
        reached = entry.HeroLv;
    } else {
        // Any other unlock type has nothing to compare with, so the row takes the reached colour
        // whatever the need says.
        known = false;
    }
    Colour(m_textSkillDesc, known && curCfg->SkillUnlockNeed > reached ? kLocked : kReachedUnlock);
    // The text is laid out before the node that contains it, so the parent measures the new text
    // height.
    Rebuild(m_textSkillDesc);
    Rebuild(m_tfText);
}

// A world-boss skill has no unlock condition here, so no hero is needed and the text takes the
// reached colour straight away.
void DescSkillUnlockLvItem::Init(const ResDef::WorldBossSkill& skill) {
    SetText(m_textSkillDesc, skill.Desc);
    Colour(m_textSkillDesc, kReachedUnlock);
    WidgetUtil::SetActive(m_goSkillDamgeType, true);
    WidgetUtil::SetActive(m_imgSkillDamgeType, false);
    SetText(m_textSkillDamgeType, "技能效果");
    Rebuild(m_textSkillDesc);
    Rebuild(m_tfText);
}

// ---- DescriptionTipsUI

void DescriptionTipsUI::ScriptGenerator() {
    // The two prefixes must match the prefab's hierarchy exactly. The buff icon, name and
    // description all sit under m_goBuffTitle, so switching that object off hides the three
    // together.
    const std::string head = "m_rectDesc/m_rectImgBg/m_imgSkillBg/m_goHeroskill";
    const std::string text = "m_rectDesc/m_rectImgBg/m_imgSkillBg/TextDesc/m_goBuffTitle";
    m_imgBigBg = FindChildComponent<Engine::Image>("m_imgBigBg");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectDesc = FindChildComponent<Engine::RectTransform>("m_rectDesc");
    m_rectImgBg = FindChildComponent<Engine::RectTransform>("m_rectDesc/m_rectImgBg");
    m_imgSkillBg = FindChildComponent<Engine::Image>("m_rectDesc/m_rectImgBg/m_imgSkillBg");
    m_goHeroskill = WidgetUtil::ObjectAt(*this, head);
    m_imgMask = FindChildComponent<Engine::Image>(head + "/m_imgMask");
    m_imgIcon = FindChildComponent<Engine::Image>(head + "/m_imgMask/m_imgIcon");
    m_goUnlock = WidgetUtil::ObjectAt(*this, head + "/m_imgMask/m_imgIcon/m_goUnlock");
    m_imgBg = FindChildComponent<Engine::Image>(head + "/m_imgBg");
    m_textSkilName = FindChildComponent<Engine::Text>(head + "/m_textSkilName");
    m_textSkilTypeDes = FindChildComponent<Engine::Text>(head + "/m_textSkilTypeDes");
    m_goArousal = WidgetUtil::ObjectAt(*this, head + "/m_goArousal");
    m_goStar = WidgetUtil::ObjectAt(*this, head + "/m_goArousal/content/m_goStar");
    m_tfStarNode = FindChild(head + "/m_goArousal/content/m_goStar/m_tfStarNode");
    m_tfSkillDescNode = FindChild("m_rectDesc/m_rectImgBg/m_imgSkillBg/m_tfSkillDescNode");
    m_itemSkillDesc = WidgetUtil::ObjectAt(*this, "m_rectDesc/m_rectImgBg/m_imgSkillBg/m_tfSkillDescNode/m_itemSkillDesc");
    m_goBuffTitle = WidgetUtil::ObjectAt(*this, text);
    m_goSkillDamgeType = WidgetUtil::ObjectAt(*this, text + "/m_goSkillDamgeType");
    m_imgBuffIcon = FindChildComponent<Engine::Image>(text + "/m_goSkillDamgeType/m_imgBuffIcon");
    m_textBuffName = FindChildComponent<Engine::Text>(text + "/m_goSkillDamgeType/m_textBuffName");
    m_textBuffDes = FindChildComponent<Engine::Text>(text + "/m_textBuffDes");
    m_lyelTxtBuffDesc = FindChildComponent<Engine::LayoutElement>(text + "/m_textBuffDes");
}

void DescriptionTipsUI::BindMemberProperty() {
    // Needs m_tfStarNode from ScriptGenerator.
    m_starItemGroup = MakeStars(*this, m_tfStarNode);
    // The row object in the prefab serves as the template AdjustIconNum works from; it is hidden
    // so that it does not show up as an extra row.
    WidgetUtil::SetActive(m_itemSkillDesc, false);
    WidgetUtil::SetActive(m_imgBigBg, true);
    CloseOnClick(*this, m_btnClose);
}

void DescriptionTipsUI::OnDestroy() {
    // The pop-in may still be running when the window closes within its 0.3 s, and it would go on
    // writing to this transform.
    KillTweens(m_rectDesc);
    // Drops the row pointers only; the vector does not own the widgets and deletes nothing.
    m_skillDescItems.clear();
    // Called whenever this window is destroyed, not just after a world-boss skill was shown, so
    // the hook has to cope with nothing being selected.
    if (DescriptionTipsHooks::deselectWorldBossSkills) DescriptionTipsHooks::deselectWorldBossSkills();
}

// Fills the general tips from one config row and pops them in. The position argument is unused.
// The text of the unlock row comes from a second lookup by hero and skill type, so it can belong
// to a different config row than the name and icon.
void DescriptionTipsUI::RefreshDesc(const SkillTipHero& entry, Engine::Vector3, const ResDef::SkillLvUpConfig* skillCfg) {
    // A skill without config is an empty tip.
    if (skillCfg == nullptr) return;
    Rebuild(m_rectImgBg);
    CommonWidgetHooks::SetSprite(m_imgSkillBg, UICommonCfg::GetHeroGradingSkillBg(entry.Grading), false);
    if (!skillCfg->BuffName.empty()) {
        WidgetUtil::SetActive(m_goBuffTitle, true);
        CommonWidgetHooks::SetSprite(m_imgBuffIcon, skillCfg->BuffIconName, false);
        SetText(m_textBuffName, skillCfg->BuffName);
    } else {
        WidgetUtil::SetActive(m_goBuffTitle, false);
    }
    // Set even without a buff name; in that case the text stays invisible because its parent
    // m_goBuffTitle was just switched off.
    SetText(m_textBuffDes, skillCfg->BuffDesc);
    SetText(m_textSkilName, skillCfg->SkillName);
    // Hidden first for every type, so a window refreshed with another skill does not keep the star
    // panel; RefreshArousal turns it on again when the skill is still locked.
    WidgetUtil::SetActive(m_goArousal, false);
    if (skillCfg->SkillType == kArousal) RefreshArousal(entry, skillCfg);
    const ResDef::SkillLvUpConfig* unlock =
        ItemWidgetHooks::skillBySkillType ? ItemWidgetHooks::skillBySkillType(entry.HeroID, skillCfg->SkillType) : nullptr;
    // One row when a config was found, otherwise none, which also removes a row left from an
    // earlier refresh.
    AdjustIconNum(&m_skillDescItems, unlock ? 1 : 0, m_tfSkillDescNode, m_itemSkillDesc);
    if (unlock && !m_skillDescItems.empty() && m_skillDescItems[0]) m_skillDescItems[0]->Init(entry, unlock);
    SkillLook(m_imgBg, m_imgMask, m_imgIcon, skillCfg->SkillType, skillCfg->SkillIconName);
    SetText(m_textSkilTypeDes, SkillTypeName(skillCfg->SkillType));
    PopIn(m_rectDesc);
}

// Shows either the lock with the stars still required or the skill type text, not both. The config
// is looked up again by hero ID, so the second parameter is unused. Without a config the method
// returns early and leaves the lock and the type text as they were.
void DescriptionTipsUI::RefreshArousal(const SkillTipHero& entry, const ResDef::SkillLvUpConfig*) {
    const ResDef::SkillLvUpConfig* cfg =
        ItemWidgetHooks::skillBySkillType ? ItemWidgetHooks::skillBySkillType(entry.HeroID, kArousal) : nullptr;
    if (cfg == nullptr) return;
    // Meeting the need exactly is enough: with unlock by star and a need of 3, a 3-star hero has
    // it unlocked and a 2-star hero sees three stars. An unlock type other than star or level
    // counts as locked.
    const bool unlocked = (cfg->SkillUnlockType == kUnlockByStar && entry.Star >= cfg->SkillUnlockNeed) ||
                          (cfg->SkillUnlockType == kUnlockByLevel && entry.HeroLv >= cfg->SkillUnlockNeed);
    WidgetUtil::SetActive(m_goUnlock, !unlocked);
    WidgetUtil::SetActive(m_goArousal, !unlocked);
    if (!unlocked) ShowStars(m_starItemGroup, m_tfStarNode, cfg->SkillUnlockNeed);
    WidgetUtil::SetActive(m_textSkilTypeDes, unlocked);
    // The star holder's width has just changed, so the inner object is laid out before the panel
    // around it.
    Rebuild(m_goStar);
    Rebuild(m_goArousal);
}

void DescriptionTipsUI::RefreshWorldBossDesc(const ResDef::WorldBossSkill& skill) {
    // BindMemberProperty switched this backdrop on; the world-boss variant goes without it. It
    // also uses fixed background and frame sprites, as there is no hero grading or skill type to
    // choose them by, and it has no pop-in.
    WidgetUtil::SetActive(m_imgBigBg, false);
    Rebuild(m_rectImgBg);
    CommonWidgetHooks::SetSprite(m_imgSkillBg, "com_tips_daojudikuang4", false);
    CommonWidgetHooks::SetSprite(m_imgBg, "yx_jinengkuang", false);
    // The icon goes into the mask image itself here, while the hero skills put it into m_imgIcon
    // beneath the mask.
    CommonWidgetHooks::SetSprite(m_imgMask, skill.Icon, false);
    AdjustIconNum(&m_skillDescItems, 1, m_tfSkillDescNode, m_itemSkillDesc);
    if (!m_skillDescItems.empty() && m_skillDescItems[0]) m_skillDescItems[0]->Init(skill);
    SetText(m_textSkilName, skill.Name);
}

// Replaces the description with the caller's text; an empty string means no override and keeps
// what is shown.
void DescriptionTipsUI::SetDescManually(const std::string& desc) {
    if (desc.empty()) return;
    // Counted in UTF-16 units, colour tags left out.
    if (m_lyelTxtBuffDesc && Utf8ToUtf16(UICommonCfg::RemoveColorFormat(desc)).size() < DEFAULT_DESC_LENGTH)
        m_lyelTxtBuffDesc->SetEnabled(false);
    SetText(m_textBuffDes, desc);
}

void DescriptionTipsUI::SetSkillNameManually(const std::string& skillName) {
    if (!skillName.empty()) SetText(m_textSkilName, skillName);
}

void DescriptionTipsUI::SetDescTipsYPos(float y) {
    // The x offset is reset to 0 as well, so the card is centred on its anchor horizontally
    // whatever the prefab had.
    if (m_rectDesc) m_rectDesc->SetAnchoredPosition({0, y});
}

// ---- DescriptionArousalSkillItem and tips

void DescriptionArousalSkillItem::ScriptGenerator() {
    m_tfSkillDamgeType = FindChild("m_tfSkillDamgeType");
    m_textSkillName = FindChildComponent<Engine::Text>("m_tfSkillDamgeType/m_textSkillName");
    m_goStar = WidgetUtil::ObjectAt(*this, "m_tfSkillDamgeType/m_goStar");
    m_tfStarNode = FindChild("m_tfSkillDamgeType/m_goStar/m_tfStarNode");
    m_tfText = FindChild("m_tfText");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_tfText/m_textSkillDesc");
}

void DescriptionArousalSkillItem::BindMemberProperty() { m_starItemGroup = MakeStars(*this, m_tfStarNode); }

// One star-up step of an awakening skill. The stars appear only while the step is out of reach: at
// 3 stars, a step with StarLevel 4 is grey and shows four stars, while a step with StarLevel 3 is
// coloured as reached and has its star holder hidden.
void DescriptionArousalSkillItem::RefreshSkill(const SkillTipHero& entry, const ResDef::HeroStarGrowUpConfig* step) {
    if (step == nullptr) return;
    SetText(m_textSkillName, step->UnlockSkillName);
    SetText(m_textSkillDesc, step->UnlockSkillDesc);
    const bool locked = entry.Star < step->StarLevel;
    Colour(m_textSkillDesc, locked ? kLocked : kReachedStep);
    WidgetUtil::SetActive(m_goStar, locked);
    if (locked) ShowStars(m_starItemGroup, m_tfStarNode, step->StarLevel);
    Rebuild(m_goStar);
    Rebuild(m_textSkillDesc);
}

void DescriptionArousalTipsUI::ScriptGenerator() {
    const std::string card = "m_rectDesc/m_rectImgBg/m_imgSkillBg/";
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectDesc = FindChildComponent<Engine::RectTransform>("m_rectDesc");
    m_rectImgBg = FindChildComponent<Engine::RectTransform>("m_rectDesc/m_rectImgBg");
    m_imgSkillBg = FindChildComponent<Engine::Image>("m_rectDesc/m_rectImgBg/m_imgSkillBg");
    m_imgMask = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgMask");
    m_imgIcon = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgMask/m_imgIcon");
    m_imgBg = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgBg");
    m_textSkilName = FindChildComponent<Engine::Text>(card + "m_goHeroskill/m_textSkilName");
    m_tfSkillDescNode = FindChild(card + "m_tfSkillDescNode");
    m_itemSkillDesc = WidgetUtil::ObjectAt(*this, card + "m_tfSkillDescNode/m_itemSkillDesc");
}

void DescriptionArousalTipsUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemSkillDesc, false);
    CloseOnClick(*this, m_btnClose);
}

// Ends the tween PopIn started on this same transform in RefreshDesc.
void DescriptionArousalTipsUI::OnDestroy() { KillTweens(m_rectDesc); }

// Lists the star-up steps the hook returns for this hero and skill type, one row each in the order
// given. A null config leaves the window untouched, without the pop-in.
void DescriptionArousalTipsUI::RefreshDesc(const SkillTipHero& entry, const ResDef::SkillLvUpConfig* skillCfg) {
    if (skillCfg == nullptr) return;
    Rebuild(m_rectImgBg);
    SetText(m_textSkilName, skillCfg->SkillName);
    CommonWidgetHooks::SetSprite(m_imgSkillBg, UICommonCfg::GetHeroGradingSkillBg(entry.Grading), false);
    const std::vector<const ResDef::HeroStarGrowUpConfig*> steps =
        ItemWidgetHooks::starGrowUpList ? ItemWidgetHooks::starGrowUpList(entry.HeroID, skillCfg->SkillType)
                                        : std::vector<const ResDef::HeroStarGrowUpConfig*>{};
    // An unset hook or a hero without steps gives an empty list, and so zero rows.
    AdjustIconNum(&m_skillList, static_cast<int>(steps.size()), m_tfSkillDescNode, m_itemSkillDesc);
    // Bounded by both sizes because the row list is filled by AdjustIconNum and need not match the
    // request; a null row is skipped.
    for (size_t i = 0; i < steps.size() && i < m_skillList.size(); ++i) {
        if (m_skillList[i]) m_skillList[i]->RefreshSkill(entry, steps[i]);
    }
    SkillLook(m_imgBg, m_imgMask, m_imgIcon, skillCfg->SkillType, skillCfg->SkillIconName);
    PopIn(m_rectDesc);
}

// ---- Talent tips

void DescGeniusSkillUnlockLvItem::ScriptGenerator() {
    m_goSkillDamgeType = WidgetUtil::ObjectAt(*this, "m_goSkillDamgeType");
    m_imgSkillDamgeType = FindChildComponent<Engine::Image>("m_goSkillDamgeType/m_imgSkillDamgeType");
    m_textSkillDamgeType = FindChildComponent<Engine::Text>("m_goSkillDamgeType/m_textSkillDamgeType");
    m_goStar = WidgetUtil::ObjectAt(*this, "m_goSkillDamgeType/m_goStar");
    m_tfStarNode = FindChild("m_goSkillDamgeType/m_goStar/m_tfStarNode");
    m_tfText = FindChild("m_tfText");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_tfText/m_textSkillDesc");
}

void DescGeniusSkillUnlockLvItem::BindMemberProperty() { m_starItemGroup = MakeStars(*this, m_tfStarNode); }

// Like the awakening row, but with an icon chosen by the step's GainUpType and the level name of
// the step in the head. The star holder lies inside that head, so locked steps show icon, name and
// required stars side by side.
void DescGeniusSkillUnlockLvItem::Init(const SkillTipHero& entry, const ResDef::HeroStarGrowUpConfig* step) {
    if (step == nullptr) return;
    CommonWidgetHooks::SetSprite(m_imgSkillDamgeType,
                                 HeroConfigMgr::Instance().GetSkillDamageTypeIconName(static_cast<uint32_t>(step->GainUpType)), false);
    SetText(m_textSkillDesc, step->UnlockSkillDesc);
    SetText(m_textSkillDamgeType, step->UnlockSkillLvName);
    const bool locked = entry.Star < step->StarLevel;
    WidgetUtil::SetActive(m_goStar, locked);
    if (locked) ShowStars(m_starItemGroup, m_tfStarNode, step->StarLevel);
    Colour(m_textSkillDesc, locked ? kLocked : kReachedStep);
    Rebuild(m_textSkillDesc);
    Rebuild(m_goStar);
    // Laid out last, after the description inside it has its new size.
    Rebuild(m_tfText);
}

void DescSkillCardTipsUI::ScriptGenerator() {
    const std::string card = kCard;
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfContent = FindChild("m_tfContent");
    m_imgSkillBg = FindChildComponent<Engine::Image>("m_tfContent/m_imgSkillBg");
    m_textSkilName = FindChildComponent<Engine::Text>(card + "m_goHeroskill/m_textSkilName");
    m_textSkilTypeDes = FindChildComponent<Engine::Text>(card + "m_goHeroskill/m_textSkilTypeDes");
    m_imgMask = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgMask");
    m_imgIcon = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgMask/m_imgIcon");
    m_imgBg = FindChildComponent<Engine::Image>(card + "m_goHeroskill/m_imgBg");
    m_goSkillContentHeightAuto = WidgetUtil::ObjectAt(*this, card + "m_goSkillContentHeightAuto");
    m_tfSkillDescNodeHeightAuto = FindChild(card + "m_goSkillContentHeightAuto/m_tfSkillDescNodeHeightAuto");
}

void DescSkillCardTipsUI::BindMemberProperty() { CloseOnClick(*this, m_btnClose); }

// PopCard animates the transform of the background image, so the tween is killed there and not on
// m_tfContent.
void DescSkillCardTipsUI::OnDestroy() { KillTweens(m_imgSkillBg); }

// First half of filling the card; derived windows call it, then build their rows, then call
// ShowLook.
void DescSkillCardTipsUI::ShowHead(const SkillTipHero& entry, const ResDef::SkillLvUpConfig& skillCfg) {
    SetText(m_textSkilName, skillCfg.SkillName);
    CommonWidgetHooks::SetSprite(m_imgSkillBg, UICommonCfg::GetHeroGradingSkillBg(entry.Grading), false);
}

void DescSkillCardTipsUI::ShowLook(const ResDef::SkillLvUpConfig& skillCfg) {
    SkillLook(m_imgBg, m_imgMask, m_imgIcon, skillCfg.SkillType, skillCfg.SkillIconName);
    // Has to follow the rows: the layout is rebuilt from the row container outwards to the card
    // background, each level measuring what the one before has settled.
    Rebuild(m_tfSkillDescNodeHeightAuto);
    Rebuild(m_goSkillContentHeightAuto);
    Rebuild(m_imgSkillBg);
}

void DescSkillCardTipsUI::PopCard() { PopIn(m_imgSkillBg ? m_imgSkillBg->transform() : nullptr); }

void DescriptionGeniusTipsUI::ScriptGenerator() {
    // The base lookup fills the widgets common to the talent cards; only the scrolling container
    // and the row template are specific to this window.
    DescSkillCardTipsUI::ScriptGenerator();
    const std::string card = kCard;
    m_goSkillContent = WidgetUtil::ObjectAt(*this, card + "m_goSkillContent");
    m_tfSkillDescNode = FindChild(card + "m_goSkillContent/Viewport/m_tfSkillDescNode");
    m_itemSkillDesc = WidgetUtil::ObjectAt(*this, card + "m_goSkillContent/Viewport/m_tfSkillDescNode/m_itemSkillDesc");
}

void DescriptionGeniusTipsUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemSkillDesc, false);
    // The base call is what connects the close button.
    DescSkillCardTipsUI::BindMemberProperty();
}

void DescriptionGeniusTipsUI::OnDestroy() {
    m_skillDescItems.clear();
    DescSkillCardTipsUI::OnDestroy();
}

// Fills the talent card with one row per star-up step. The position and the stage are both unused,
// so the complete list is shown whatever stage is passed. With a null config the card still pops
// in, with its contents left as they are.
void DescriptionGeniusTipsUI::RefreshDesc(const SkillTipHero& entry, Engine::Vector3, const ResDef::SkillLvUpConfig* skillCfg,
                                          int32_t) {
    if (skillCfg != nullptr) {
        ShowHead(entry, *skillCfg);
        const std::vector<const ResDef::HeroStarGrowUpConfig*> steps =
            ItemWidgetHooks::starGrowUpList ? ItemWidgetHooks::starGrowUpList(entry.HeroID, skillCfg->SkillType)
                                            : std::vector<const ResDef::HeroStarGrowUpConfig*>{};
        // With no steps, neither container is switched and the row list is not resized.
        if (!steps.empty()) {
            // Up to three steps sit in the container that grows with its content; a fourth
            // switches to the scrolling one. The containers exclude each other, and the rows are
            // placed under the node of the one that is visible.
            const bool scrolling = steps.size() > 3;
            WidgetUtil::SetActive(m_goSkillContent, scrolling);
            WidgetUtil::SetActive(m_goSkillContentHeightAuto, !scrolling);
            AdjustIconNum(&m_skillDescItems, static_cast<int>(steps.size()),
                          scrolling ? m_tfSkillDescNode : m_tfSkillDescNodeHeightAuto, m_itemSkillDesc);
            for (size_t i = 0; i < steps.size() && i < m_skillDescItems.size(); ++i) {
                if (m_skillDescItems[i]) m_skillDescItems[i]->Init(entry, steps[i]);
            }
        }
        SetText(m_textSkilTypeDes, SkillTypeName(skillCfg->SkillType));
        ShowLook(*skillCfg);
    }
    PopCard();
}

// ---- Special talent tips

void DescSpGeniusSkillUnlockLvItem::ScriptGenerator() {
    m_tfSkillIcon = FindChild("m_tfSkillIcon");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_goLine = WidgetUtil::ObjectAt(*this, "m_goLine");
}

// One stage of the special skill. A stage is reached once HeroSpSkillLv equals its HeroJieJi: at
// level 2, stage 2 has the reached colour and stage 3 is grey. The icon is left to the hook, and
// without the hook the row has text only.
void DescSpGeniusSkillUnlockLvItem::RefreshData(const SkillTipHero& entry, const ResDef::SPHeroConfig* config, bool isShowLine) {
    if (config == nullptr) return;
    WidgetUtil::SetActive(m_goLine, isShowLine);
    if (DescriptionTipsHooks::showSpSkillIcon) DescriptionTipsHooks::showSpSkillIcon(*this, m_tfSkillIcon, entry, config->HeroJieJi);
    SetText(m_textDesc, config->UpSkillDesc);
    Colour(m_textDesc, entry.HeroSpSkillLv < config->HeroJieJi ? kLocked : kReachedStep);
}

void DescriptionSpGeniusTipsUI::ScriptGenerator() {
    DescSkillCardTipsUI::ScriptGenerator();
    m_itemDesc = WidgetUtil::ObjectAt(*this, std::string(kCard) + "m_goSkillContentHeightAuto/m_tfSkillDescNodeHeightAuto/m_itemDesc");
}

void DescriptionSpGeniusTipsUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemDesc, false);
    DescSkillCardTipsUI::BindMemberProperty();
}

void DescriptionSpGeniusTipsUI::OnDestroy() {
    // The rows are forgotten first, then the base class stops the card's animation.
    m_skillDescItems.clear();
    DescSkillCardTipsUI::OnDestroy();
}

// A non-zero stage shows just that stage; zero shows the whole list without its first entry. The
// position is unused, and a null config still pops the card in unfilled.
void DescriptionSpGeniusTipsUI::RefreshDesc(const SkillTipHero& entry, Engine::Vector3,
                                            const ResDef::SkillLvUpConfig* skillCfg, uint32_t stage) {
    if (skillCfg != nullptr) {
        ShowHead(entry, *skillCfg);
        const std::vector<const ResDef::SPHeroConfig*> all =
            ItemWidgetHooks::spSkillCfgs ? ItemWidgetHooks::spSkillCfgs(entry.HeroID) : std::vector<const ResDef::SPHeroConfig*>{};
        std::vector<const ResDef::SPHeroConfig*> list;
        if (stage != 0) {
            for (const ResDef::SPHeroConfig* c : all) {
                // Takes the first entry with this stage and stops, so there is at most one row. A
                // stage not found leaves the list empty, and the card then shows no rows.
                if (c && c->HeroJieJi == stage) {
                    list.push_back(c);
                    break;
                }
            }
            SetText(m_textSkilTypeDes, SkillTypeName(skillCfg->SkillType));
        } else {
            // The size check guards begin() + 1, which is invalid on an empty vector. Four entries
            // give three rows, and a single entry gives none.
            if (all.size() > 1) list.assign(all.begin() + 1, all.end());
            // While the hero has no special skill level, the type line explains how to unlock the
            // skill instead of naming its type.
            SetText(m_textSkilTypeDes, entry.HeroSpSkillLv != 0 ? SkillTypeName(skillCfg->SkillType) : skillCfg->SkillUnlockDesc);
        }
        AdjustIconNum(&m_skillDescItems, static_cast<int>(list.size()), m_tfSkillDescNodeHeightAuto, m_itemDesc);
        for (size_t i = 0; i < list.size() && i < m_skillDescItems.size(); ++i) {
            // The dividing line goes under every row but the last: with three rows, rows 0 and 1
            // have it and row 2 does not.
            if (m_skillDescItems[i]) m_skillDescItems[i]->RefreshData(entry, list[i], i + 1 < list.size());
        }
        ShowLook(*skillCfg);
    }
    PopCard();
}

// ---- GamePlaySkillItem

void GamePlaySkillItem::ScriptGenerator() {
    m_imgmask = FindChildComponent<Engine::Image>("m_imgmask");
    m_imgIccn = FindChildComponent<Engine::Image>("m_imgmask/m_imgIccn");
    m_imgKuang = FindChildComponent<Engine::Image>("m_imgKuang");
    m_textLevel = FindChildComponent<Engine::Text>("m_textLevel");
    m_button = OwnComponent<Engine::Button>();
}

void GamePlaySkillItem::BindMemberProperty() {
    WidgetUtil::SetActive(m_textLevel, false);
    // The listener captures this, so the token tells it whether the widget still exists before any
    // member is touched.
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_button) m_button->onClick.AddListener([this, alive] {
        if (!alive.expired()) ShowDescTipsUI();
    });
}

// Reads m_iscircle to choose between the round and the other frame and mask, so callers set that
// flag first.
void GamePlaySkillItem::FillLook(const ResDef::GamePlayGongFaCfg& cfg) {
    CommonWidgetHooks::SetSprite(m_imgIccn, cfg.GongFaIcon, false);
    CommonWidgetHooks::SetSprite(m_imgKuang, UICommonCfg::GetPlaySkillQualityImgName(cfg.GongFaQuality, m_iscircle), false);
    CommonWidgetHooks::SetSprite(m_imgmask, UICommonCfg::GetPlaySkillQualityMaskImgName(cfg.GongFaQuality, m_iscircle), false);
}

// Plain display form: the button is made non-interactable and the count hidden. An unknown id
// clears the stored config but leaves the previous sprites in place.
void GamePlaySkillItem::RefreshData(uint32_t skillId) {
    m_gpSkillCfg = ItemWidgetHooks::gongFaConfig ? ItemWidgetHooks::gongFaConfig(skillId) : nullptr;
    m_iscircle = false;
    if (m_gpSkillCfg == nullptr) return;
    if (m_button) m_button->SetInteractable(false);
    FillLook(*m_gpSkillCfg);
    WidgetUtil::SetActive(m_textLevel, false);
}

// Resolves the id and hands over to the overload taking a config; an unset hook or unknown id
// arrives there as null.
void GamePlaySkillItem::RefreshData(uint32_t skillId, int32_t count, bool iscircle) {
    RefreshData(ItemWidgetHooks::gongFaConfig ? ItemWidgetHooks::gongFaConfig(skillId) : nullptr, count, iscircle);
}

// Unlike the form with just an id, this one leaves the button's interactable state alone. The
// config is stored even when null, so Cfg() does not go on returning the previous skill.
void GamePlaySkillItem::RefreshData(const ResDef::GamePlayGongFaCfg* cfg, int32_t count, bool iscircle) {
    m_gpSkillCfg = cfg;
    m_iscircle = iscircle;
    if (cfg == nullptr) return;
    FillLook(*cfg);
    SetText(m_textLevel, std::to_string(count));
    // A count of 1 or less hides the number; 2 is the first value displayed.
    WidgetUtil::SetActive(m_textLevel, count > 1);
}

void GamePlaySkillItem::RefreshDataForSpecial(uint32_t skillId) {
    RefreshData(skillId, 0, true);
    // Must come after RefreshData, whose FillLook has just put the quality frame on the same
    // image. The count of 0 passed there keeps the number hidden.
    CommonWidgetHooks::SetSprite(m_imgKuang, SPECIAL_FRAME, false);
    m_isCanShowTips = false;
    if (m_button) m_button->SetInteractable(false);
}

// Opens the general tips for this icon, only during battle; an unset isInBattle hook counts as not
// in battle. The texts come from the setters of this item and not from the config.
void GamePlaySkillItem::ShowDescTipsUI() {
    if (!m_isCanShowTips || !(ItemWidgetHooks::isInBattle && ItemWidgetHooks::isInBattle())) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Copied into locals because the window loads asynchronously and the item may be gone or
    // reused when the callback runs.
    const std::string desc = m_extraDesc, name = m_extraSkillName;
    const float y = m_descYPos;
    mgr->ShowWindowAsync<DescriptionTipsUI>(
        [desc, name, y](DescriptionTipsUI* ui) {
            if (ui == nullptr) return;
            ui->SetDescManually(desc);
            ui->SetSkillNameManually(name);
            // Zero is the default of m_descYPos and means no position was given, so the prefab's
            // own place is kept; a negative value is ignored likewise.
            if (y > 0) ui->SetDescTipsYPos(y);
        },
        false, true);
}

// ---- DescriptionTips

void DescriptionTips::OpenBySkillType(const SkillTipHero& hero, const ResDef::SkillLvUpConfig* skillCfg) {
    // The hero is captured by value, so the caller's struct may go away while the window loads.
    // The config is captured as a bare pointer and must stay valid until the callback has run.
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || skillCfg == nullptr) return;
    const Engine::Vector3 pos{};
    switch (static_cast<SkillLvUpSkillType>(skillCfg->SkillType)) {
        case SkillLvUpSkillType::SpGenius:
            mgr->ShowWindowAsync<DescriptionSpGeniusTipsUI>([hero, skillCfg, pos](DescriptionSpGeniusTipsUI* ui) {
                // Stage 0 asks for the overview of all stages after the first rather than a single
                // one.
                if (ui) ui->RefreshDesc(hero, pos, skillCfg, 0);
            });
            break;
        case SkillLvUpSkillType::Genius:
            mgr->ShowWindowAsync<DescriptionGeniusTipsUI>([hero, skillCfg, pos](DescriptionGeniusTipsUI* ui) {
                if (ui) ui->RefreshDesc(hero, pos, skillCfg, 0);
            });
            break;
        case SkillLvUpSkillType::Arousal:
            mgr->ShowWindowAsync<DescriptionArousalTipsUI>([hero, skillCfg](DescriptionArousalTipsUI* ui) {
                if (ui) ui->RefreshDesc(hero, skillCfg);
            });
            break;
        // Any skill type without a window of its own ends up in the general tips.
        default:
            mgr->ShowWindowAsync<DescriptionTipsUI>([hero, skillCfg, pos](DescriptionTipsUI* ui) {
                if (ui) ui->RefreshDesc(hero, pos, skillCfg);
            });
            break;
    }
}

}  // namespace KyvGame
