/*
 * Draws badges and badge skills: a badge icon, a skill icon, the popup a skill icon opens, and the
 * badge face shown in a reward. Badge records come from BadgeDataMgr and the pictures and texts
 * from table rows in BadgeConfigMgr, so the widgets keep only what they are showing. A badge
 * notification makes an icon look its record up again by GID and redraw through the same Init that
 * filled it first. Clicks open windows asynchronously, and those callbacks carry copied ids or
 * shared badge pointers instead of the widget.
 */
#include "features/badges/BadgeItem.h"

#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Badge.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace BadgeUi {

// Gears other than 1 and 2 give an empty string, never null, so callers can test the first
// character.
const char* SkillFrame(int32_t gear) {
    if (gear == 2) return "icon_yj_z_a";
    if (gear == 1) return "icon_yj_y_a";
    return "";
}

// An unset hook counts as open, so badges work when nothing has filled ConfigHooks.
bool BadgeFuncOpen() { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(BadgeDataMgr::kFuncBadge, false); }

void ShowTip(int32_t textId) { CoreHooks::ShowTip(G::R(textId)); }

// The caller decides what counts as first. The target graphic is made a raycast target because the
// button gets no pointer hits through it otherwise.
void BindClickOnce(Engine::Button* button, bool first, std::function<void()> call) {
    if (!first || button == nullptr) return;
    if (Engine::Graphic* g = button->targetGraphic()) g->SetRaycastTarget(true);
    button->onClick.AddListener(std::move(call));
}

}  // namespace BadgeUi

// ---- badge icon

void BadgeItem::ScriptGenerator() {
    // These are paths below the widget's own node, so a node moved or renamed in the prefab has to
    // be changed here too.
    m_imgQuality = FindChildComponent<Engine::Image>("info/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("info/m_imgIcon");
    m_tfRedNote = FindChild("info/m_tfRedNote");
    m_imgLock = FindChildComponent<Engine::Image>("info/m_imgLock");
    m_imgSysLock = FindChildComponent<Engine::Image>("info/m_imgSysLock");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void BadgeItem::RegisterEvent() { AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), this, &BadgeItem::OnNotifyBadgeData); }

// Display-only badges and recast schemes have GID 0 and therefore no record to look up, so they
// keep what they were given.
void BadgeItem::OnNotifyBadgeData() {
    // Another player's badge is not in the player's own maps.
    if (!m_badgeParam || m_isOtherPlayer || m_badgeParam->ItemGID == 0) return;
    // The look-up prefers the worn record to the bag record, so a badge just put on switches to
    // another object here. If neither exists, the icon keeps its last picture.
    if (BadgeParamPtr found = BadgeDataMgr::Instance().GetBadgeParamByItemGID(m_badgeParam->ItemGID)) Init(found, m_isEquipUI, false);
}

// A null badge draws the empty slot. A badge whose id has no table row is still stored, but the
// pictures stay as they were.
void BadgeItem::Init(BadgeParamPtr badge, bool isEquipUI, bool isOtherPlayer) {
    m_badgeParam = std::move(badge);
    m_isEquipUI = isEquipUI;
    m_isOtherPlayer = isOtherPlayer;
    if (m_badgeParam) {
        const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(m_badgeParam->BadgeID);
        if (row == nullptr) return;
        HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemQualityImgName(row->Quality));
        HeroUi::SetSprite(m_imgIcon.get(), row->HuiZhangIcon);
        // The lock mark is for the player's own badges outside the equip screen; a locked badge
        // shown with isEquipUI set has none.
        HeroUi::SetActive(m_imgLock.get(), m_badgeParam->IsLock && !isEquipUI && !isOtherPlayer);
        return;
    }
    HeroUi::SetSprite(m_imgQuality.get(), isEquipUI ? kEmptyFrameEquip : kEmptyFrame);
    HeroUi::SetSprite(m_imgIcon.get(), kEmptyIcon);
    HeroUi::SetActive(m_imgLock.get(), false);
    // The widget shows the function-locked mark but never hides it.
    if (!BadgeUi::BadgeFuncOpen()) HeroUi::SetActive(m_imgSysLock.get(), true);
}

// The listener reads m_clickAction when the click happens, so a later call replaces the action,
// and a null one makes clicks do nothing.
void BadgeItem::BindClick(std::function<void(BadgeItem*)> action) {
    const bool first = !m_clickAction;
    m_clickAction = std::move(action);
    BadgeUi::BindClickOnce(m_btnClick.get(), first, [this] {
        if (m_clickAction) m_clickAction(this);
    });
}

// The red dot widget is created on the first call and only bound to the new node after that.
void BadgeItem::BindRedNoteIcon(std::shared_ptr<RedNoteBaseItem> node, RedNoteType type) {
    if (m_redIcon == nullptr && m_tfRedNote) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (m_redIcon) m_redIcon->Bind(std::move(node), type);
}

// Has no effect until BindRedNoteIcon has created the icon.
void BadgeItem::SetRedNoteScale(float scale) {
    if (m_redIcon) HeroUi::SetScale(m_redIcon->transform(), scale);
}

// ---- skill icon

void BadgeSkillPreviewItem::ScriptGenerator() {
    m_imgSKill = FindChildComponent<Engine::Image>("m_imgSKill");
    m_imgSkillFrame = FindChildComponent<Engine::Image>("m_imgSkillFrame");
    m_imgTextFrame = FindChildComponent<Engine::Image>("m_imgTextFrame");
    m_textSkill = FindChildComponent<Engine::Text>("m_imgTextFrame/m_textSkill");
    m_imgRare = FindChildComponent<Engine::Image>("m_imgRare");
    m_tfEffectRoot = FindChild("m_tfEffectRoot");
}

// The running effect is destroyed first, since the handle is about to be overwritten and the old
// effect could no longer be reached.
void BadgeSkillPreviewItem::ShowEffect(uint32_t effectId) {
    SetBadgeRefreshEffect(false);
    m_effectBadgeRefresh = CreateUIEffect(effectId, m_tfEffectRoot.get(), nullptr);
}

void BadgeSkillPreviewItem::Init(const ResDef::HuiZhangSkillConfig* cfg, bool isKeep, bool isContinue) {
    if (cfg == nullptr) return;
    m_cfg = cfg;
    // Remembered so that SetBadgeRefreshEffect can later bring back the same kind of effect.
    m_isKeep = isKeep;
    HeroUi::SetSprite(m_imgSKill.get(), cfg->SkillIcon);
    HeroUi::SetText(m_textSkill.get(), cfg->SkillName);
    HeroUi::SetActive(m_imgRare.get(), false);
    // Gear 2 sets icon_yj_z_a, while a gear of 3 yields an empty name and the frame keeps its
    // present sprite.
    if (*BadgeUi::SkillFrame(cfg->SkillGear) != '\0') HeroUi::SetSprite(m_imgSkillFrame.get(), BadgeUi::SkillFrame(cfg->SkillGear));
    // Keep wins when both flags are set.
    if (isKeep || isContinue) ShowEffect(isKeep ? kEffectKeep : kEffectContinue);
    const int32_t skillId = cfg->SkillID;
    // Only the id is captured, so the popup finds its own row and does not depend on this icon
    // still existing when it opens.
    BindClickEvent([skillId](BadgeSkillPreviewItem*) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BadgeSkillUI>([skillId](BadgeSkillUI* w) {
                if (w) w->Init(skillId);
            });
    });
}

void BadgeSkillPreviewItem::SetBadgeRefreshEffect(bool state) {
    if (!state) {
        if (m_effectBadgeRefresh) DestroyUIEffect(m_effectBadgeRefresh);
        m_effectBadgeRefresh.reset();
        return;
    }
    // Turning on an effect that is already shown changes nothing, so it does not restart.
    if (!m_effectBadgeRefresh) m_effectBadgeRefresh = CreateUIEffect(m_isKeep ? kEffectKeep : kEffectContinue, m_tfEffectRoot.get(), nullptr);
}

// ---- skill popup

void BadgeSkillUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_textName = FindChildComponent<Engine::Text>("m_imgBg/tf/m_textName");
    m_textNameDesc = FindChildComponent<Engine::Text>("m_imgBg/tf/m_textNameDesc");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgBg/m_textDesc");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgBg/SkillIcon/m_imgIcon");
    m_imgFrame = FindChildComponent<Engine::Image>("m_imgBg/SkillIcon/m_imgFrame");
}

// An unknown id leaves the window untouched. Gears other than 1 and 2 still get name, icon and
// description, but keep the present background and frame.
void BadgeSkillUI::Init(int32_t skillID) {
    const ResDef::HuiZhangSkillConfig* cfg = BadgeConfigMgr::Instance().GetHuiZhangSkillConfig(skillID);
    if (cfg == nullptr) return;
    HeroUi::SetText(m_textName.get(), cfg->SkillName);
    HeroUi::SetSprite(m_imgIcon.get(), cfg->SkillIcon);
    if (cfg->SkillGear == 2) {
        HeroUi::SetSprite(m_imgBg.get(), "com_tips_tianfukuang5");
        HeroUi::SetSprite(m_imgFrame.get(), BadgeUi::SkillFrame(2));
    } else if (cfg->SkillGear == 1) {
        HeroUi::SetSprite(m_imgBg.get(), "com_tips_tianfukuang3");
        HeroUi::SetSprite(m_imgFrame.get(), BadgeUi::SkillFrame(1));
    }
    HeroUi::SetText(m_textDesc.get(), cfg->SkillDesc);
}

// ---- reward face

void BadgeRewardFace::Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs&) {
    // The badge widget is created once and reused, so later fills only redraw it and ignore their
    // root.
    if (m_badge == nullptr) m_badge = item.CreateWidgetByType<BadgeItem>(root);
    if (m_badge == nullptr) return;
    // An owned badge is found by its GID alone: one that has left the bag is not shown as its kind.
    BadgeParamPtr badge = data.GID != 0 ? BadgeDataMgr::Instance().GetBadgeParamByItemGID(data.GID)
                                        : BadgeDataMgr::Instance().GetBadgeParamByItemID(data.ItemId);
    // A null badge is passed on deliberately and draws the empty slot.
    m_badge->Init(badge, false, false);
    // A badge that was found opens its tips (buttons shown, the player's own) whether or not the reward
    // asks for clicks; one that was not stays unclickable.
    if (!badge) {
        m_badge->BindClick(nullptr);
        return;
    }
    // The shared pointer is captured by value, which keeps the record alive until the tips window
    // opens, even if the manager drops it meanwhile.
    m_badge->BindClick([badge](BadgeItem*) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BadgeTipsUI>([badge](BadgeTipsUI* w) {
                if (w) w->InitByBadgeParam(badge, false, false);
            });
    });
}

}  // namespace KyvGame
