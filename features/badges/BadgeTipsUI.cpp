/*
 * Fills the badge tip window and answers its buttons. InitByBadgeParam does all the drawing: a
 * badge with an item GID gets the owned view, one with GID 0 gets the view of its kind, and both
 * end in the same attribute rows and layout pass. Badge and bag events look the shown badge up
 * again and run the same drawing with the stored flags. Lock clicks only send requests, so their
 * result appears through those events, while the other bottom buttons open another window and
 * close this one.
 */
#include "features/badges/BadgeTipsUI.h"

#include <memory>
#include <string>

#include "config/schema/Badge.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/badges/BadGeRecastUI.h"
#include "features/badges/BadgeSkillPreviewUI.h"
#include "features/badges/SelectBadgeUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The decompose window's badge tab.
constexpr uint32_t kDecomposeTabBadge = 1;

Engine::SceneObject* TipsObject(const UIWindowBase& w, std::string_view path) { return HeroUi::ObjectAt(w, path); }

}  // namespace

void BadgeTipsAttrItem::ScriptGenerator() {
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrValue = FindChildComponent<Engine::Text>("m_textAttrValue");
}

void BadgeTipsAttrItem::Init(const AttrDisplayInfo* info) {
    if (info == nullptr) return;
    HeroUi::SetText(m_textAttrName.get(), info->attrName);
    HeroUi::SetText(m_textAttrValue.get(), info->strVal);
}

void BadgeTipsSkillItem::ScriptGenerator() { m_skillText = OwnComponent<Engine::Text>(); }

// Builds the rich text for one line, with gear 1 in purple and gear 2 in orange; other values add
// no label. For {1, 2} the first pass adds the normal label and then "+", because more gears
// follow, and the second adds the high label. For {1} there is no "+".
std::string BadgeTipsSkillItem::LineText(const std::vector<int32_t>& gears) {
    std::string text;
    for (size_t i = 0; i < gears.size(); ++i) {
        if (gears[i] == 1) text += "<color=#903DD0>[" + G::R(BadgeTipsUI::kTextNormalGear) + "]</color>";
        if (gears[i] == 2) text += "<color=#D26813>[" + G::R(BadgeTipsUI::kTextHighGear) + "]</color>";
        if (i == 0 && gears.size() > 1) text += "+";
    }
    return text;
}

void BadgeTipsSkillItem::Init(const std::vector<int32_t>& gears) { HeroUi::SetText(m_skillText.get(), LineText(gears)); }

// The paths follow the window's node tree, so a renamed or moved node leaves its reference unset.
// The nesting matters later: replace, decompose and reforge sit under m_goBtns, and the two lock
// buttons under m_tfBtn, so hiding either parent hides its whole group.
void BadgeTipsUI::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_tfBadgeItem = FindChild("m_imgQuality/Top/m_tfBadgeItem");
    m_textBadgeName = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textBadgeName");
    m_textType = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textType");
    m_textScore = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textScore");
    m_tfBtn = FindChild("m_imgQuality/Top/m_tfBtn");
    m_btnLock = FindChildComponent<Engine::Button>("m_imgQuality/Top/m_tfBtn/m_btnLock");
    m_btnUnLock = FindChildComponent<Engine::Button>("m_imgQuality/Top/m_tfBtn/m_btnUnLock");
    m_textBaseTitle = FindChildComponent<Engine::Text>("m_imgQuality/BaseAttrBg/m_textBaseTitle");
    m_tfBaseAttrContent = FindChild("m_imgQuality/m_tfBaseAttrContent");
    m_itemAttr = TipsObject(*this, "m_imgQuality/m_tfBaseAttrContent/m_itemAttr");
    m_goAttachmentAttrTitle = TipsObject(*this, "m_imgQuality/m_goAttachmentAttrTitle");
    m_textAttachAttr = FindChildComponent<Engine::Text>("m_imgQuality/m_goAttachmentAttrTitle/m_textAttachAttr");
    m_btnSkillPreview = FindChildComponent<Engine::Button>("m_imgQuality/m_goAttachmentAttrTitle/m_btnSkillPreview");
    m_tfSkillContent = FindChild("m_imgQuality/m_tfSkillContent");
    m_itemSkill = TipsObject(*this, "m_imgQuality/m_tfSkillContent/m_itemSkill");
    m_tfSkillTextContent = FindChild("m_imgQuality/m_tfSkillTextContent");
    m_itemSkillText = TipsObject(*this, "m_imgQuality/m_tfSkillTextContent/m_itemSkillText");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgQuality/m_textDesc");
    m_goBtns = TipsObject(*this, "m_imgQuality/m_goBtns");
    m_btnReplace = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnReplace");
    m_tfRedNote = FindChild("m_imgQuality/m_goBtns/m_btnReplace/m_tfRedNote");
    m_btnDecompose = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnDecompose");
    m_btnReforge = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnReforge");
}

void BadgeTipsUI::BindMemberProperty() {
    if (m_btnLock) m_btnLock->onClick.AddListener([this] { OnClickLock(); });
    if (m_btnUnLock) m_btnUnLock->onClick.AddListener([this] { OnClickUnLock(); });
    if (m_btnReplace) m_btnReplace->onClick.AddListener([this] { OnClickReplace(); });
    if (m_btnDecompose) m_btnDecompose->onClick.AddListener([this] { OnClickDecompose(); });
    if (m_btnReforge) m_btnReforge->onClick.AddListener([this] { OnClickReforge(); });
    if (m_btnSkillPreview) m_btnSkillPreview->onClick.AddListener([] { BadgeSkillPreviewUI::Open(); });
}

// Both events lead to one handler, since a change to the badge can be announced as badge data or
// as a bag change.
void BadgeTipsUI::RegisterEvent() {
    AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), this, &BadgeTipsUI::OnNotifyBadgeData);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &BadgeTipsUI::OnNotifyBadgeData);
}

// The three item objects are the templates from which AdjustIconNum makes rows. They sit inside
// the row containers, so they are hidden here to keep an unfilled sample row from showing.
void BadgeTipsUI::OnCreate() {
    HeroUi::SetActive(m_itemAttr.get(), false);
    HeroUi::SetActive(m_itemSkill.get(), false);
    HeroUi::SetActive(m_itemSkillText.get(), false);
    if (m_tfBadgeItem) m_badgeItem = CreateWidgetByType<BadgeItem>(m_tfBadgeItem.get());
}

void BadgeTipsUI::OnNotifyBadgeData() {
    // The shown badge again by its GID, with the window's own flags; another player's stays as shown.
    if (!m_badge || m_isOtherPlayer || m_badge->ItemGID == 0) return;
    // If the GID is no longer found, the last view stays on screen. The last argument can be a
    // plain false because the check above has already returned for another player's badge.
    if (BadgeParamPtr found = BadgeDataMgr::Instance().GetBadgeParamByItemGID(m_badge->ItemGID)) InitByBadgeParam(found, m_isHideButton, false);
}

// Callable again on a live window: widgets are reused and the row lists are resized to the new
// data. The three fields are stored first, so a null badge or an ID without a config row returns
// with them set but nothing redrawn.
void BadgeTipsUI::InitByBadgeParam(BadgeParamPtr badge, bool isHideButton, bool isOtherPlayer) {
    m_badge = std::move(badge);
    m_isHideButton = isHideButton;
    m_isOtherPlayer = isOtherPlayer;
    const ResDef::HuiZhangConfig* row = m_badge ? BadgeConfigMgr::Instance().GetHuiZhangConfig(m_badge->BadgeID) : nullptr;
    if (row == nullptr) return;
    const bool open = BadgeUi::BadgeFuncOpen();
    m_attrInfoList.clear();
    if (m_badge->ItemGID != 0) {
        HeroUi::SetText(m_textScore.get(), G::R(kTextScore, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(m_badge->FightValue), "{0:0.00}", false)));
        HeroUi::SetText(m_textDesc.get(), row->HuiZhangDesc);
        if (m_badgeItem) m_badgeItem->Init(m_badge, false, isOtherPlayer);
        HeroUi::SetText(m_textBadgeName.get(), row->HuiZhangName);
        HeroUi::SetText(m_textBaseTitle.get(), G::R(kTextBaseTitle));
        HeroUi::SetText(m_textAttachAttr.get(), G::R(kTextSkillTitle));
        // ID 0 marks an unused slot and is skipped, as is an ID without a config row, so there can
        // be fewer rows than list entries.
        for (int32_t id : m_badge->BaseAttrIDList) {
            const ResDef::HuiZhangAttrConfig* attr = id != 0 ? BadgeConfigMgr::Instance().GetHuiZhangAttrConfig(id) : nullptr;
            if (attr == nullptr) continue;
            // The display helper takes the general attribute type, so the three fields that matter
            // are carried over into one. An attribute for which it returns nothing gets no row.
            ResDef::ResAttrImpactData copy;
            copy.DataType = attr->AttrData.DataType;
            copy.Value = attr->AttrData.Value;
            copy.AddType = attr->AttrData.AddType;
            if (auto info = AttrHelper::GetAttrDisplayInfo(&copy, false)) m_attrInfoList.push_back(std::move(*info));
        }
        // Filtering comes before counting, so that widget i matches skill i. A list of {101, 0, 0}
        // gives one entry and one widget, provided 101 has a config row.
        std::vector<const ResDef::HuiZhangSkillConfig*> skills;
        for (int32_t id : m_badge->SkillIDList)
            if (id > 0)
                if (const auto* s = BadgeConfigMgr::Instance().GetHuiZhangSkillConfig(id)) skills.push_back(s);
        AdjustIconNum(&m_skillList, static_cast<int>(skills.size()), m_tfSkillContent.get(), m_itemSkill.get());
        // The loop runs over the widgets but indexes skills, so it relies on AdjustIconNum leaving
        // no more widgets than the count it was given.
        for (size_t i = 0; i < m_skillList.size(); ++i)
            if (m_skillList[i]) m_skillList[i]->Init(skills[i], false, false);
        const bool shown = open && !isHideButton;
        HeroUi::SetActive(m_goBtns.get(), shown);
        HeroUi::SetActive(m_tfBtn.get(), shown);
        HeroUi::SetActive(m_tfSkillTextContent.get(), false);
        // Exactly one of the pair is on: the lock button for an unlocked badge, the unlock button
        // for a locked one.
        HeroUi::SetActive(m_btnLock.get(), !m_badge->IsLock);
        HeroUi::SetActive(m_btnUnLock.get(), m_badge->IsLock);
        HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemTipsBgQualityImgName(row->Quality));
        // A hero type below 1 means nobody wears the badge, so there is nothing to replace. A worn
        // badge loses the decompose button instead, and its replace button carries the red dot of
        // the wearing hero type.
        if (m_badge->wearHeroType < 1) {
            HeroUi::SetActive(m_btnReplace.get(), false);
        } else {
            HeroUi::SetActive(m_btnDecompose.get(), false);
            // Made once and then only bound again, since every refresh passes through here and
            // would otherwise add another icon.
            if (m_redIcon == nullptr && m_tfRedNote) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
            if (m_redIcon) {
                auto node = RedNoteMgr::Instance()
                                .GetRedNoteItem(RedNoteNotify::RedEquip)
                                ->GetDynamicChild(static_cast<uint64_t>(m_badge->wearHeroType), "RedNoteDynamicItem")
                                ->GetDynamicChild(BadgeDataMgr::kRedBadge, "RedNoteDynamicItem");
                m_redIcon->Bind(node, RedNoteType::All);
            }
        }
    } else {
        // A kind has no item behind it, so the score, the lock and the bottom buttons go, and
        // skill icons give way to text lines of possible gears.
        HeroUi::SetText(m_textBadgeName.get(), row->HuiZhangName);
        HeroUi::SetText(m_textBaseTitle.get(), G::R(kTextKindBaseTitle));
        HeroUi::SetText(m_textAttachAttr.get(), G::R(kTextKindSkillTitle));
        HeroUi::SetActive(m_btnReplace.get(), false);
        HeroUi::SetActive(m_btnSkillPreview.get(), true);
        HeroUi::SetActive(m_goBtns.get(), false);
        HeroUi::SetActive(m_tfBtn.get(), false);
        HeroUi::SetActive(m_textScore.get(), false);
        HeroUi::SetActive(m_tfSkillContent.get(), false);
        if (m_badgeItem) m_badgeItem->Init(m_badge, false, isOtherPlayer);
        HeroUi::SetText(m_textDesc.get(), row->HuiZhangDesc);
        HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemTipsBgQualityImgName(row->Quality));
        // This replaces the list cleared above with what the quality can roll, and the shared row
        // code below draws it like an owned badge's attributes.
        m_attrInfoList = BadgeConfigMgr::Instance().GetAttrDisplayInfoByQuality(row->Quality);
        std::vector<std::vector<int32_t>> lines;
        if (auto recasts = BadgeConfigMgr::Instance().GetHuiZhangRecastConfigs(row->Quality)) {
            for (const ResDef::HuiZhangRecastConfig* r : *recasts) {
                std::vector<int32_t> gears;
                // Zero gears are padding: {1, 2, 0} is passed on as {1, 2}, which keeps LineText's
                // size check right.
                for (int32_t g : r->SkillGear)
                    if (g > 0) gears.push_back(g);
                lines.push_back(std::move(gears));
            }
        }
        HeroUi::SetActive(m_tfSkillTextContent.get(), true);
        AdjustIconNum(&m_skillTextList, static_cast<int>(lines.size()), m_tfSkillTextContent.get(), m_itemSkillText.get());
        for (size_t i = 0; i < m_skillTextList.size(); ++i)
            if (m_skillTextList[i]) m_skillTextList[i]->Init(lines[i]);
    }
    AdjustIconNum(&m_attrItemList, static_cast<int>(m_attrInfoList.size()), m_tfBaseAttrContent.get(), m_itemAttr.get());
    // Each row copies its texts out of the info during Init and keeps no pointer, so the list may
    // be rebuilt on the next call.
    for (size_t i = 0; i < m_attrItemList.size(); ++i)
        if (m_attrItemList[i]) m_attrItemList[i]->Init(&m_attrInfoList[i]);
    // This has to come after the owned branch, which switches one of the lock buttons on.
    if (isOtherPlayer) {
        for (Engine::Button* b : {m_btnReplace.get(), m_btnReforge.get(), m_btnLock.get(), m_btnUnLock.get()}) HeroUi::SetActive(b, false);
    }
    // Runs last because the texts and row counts set above decide the panel's height; the rebuild
    // takes effect now instead of at the next layout pass.
    if (m_imgQuality) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_imgQuality->rectTransform());
}

// The local state is checked first, so a badge that is already locked shows a tip and sends
// nothing. IsLock is not changed here; the window redraws when an event brings the new state.
void BadgeTipsUI::OnClickLock() {
    if (!m_badge) return;
    if (m_badge->IsLock) return BadgeUi::ShowTip(kTextLocked);
    BadgeNetMgr::Instance().BadgeLockReq(m_badge->ItemGID);
}

void BadgeTipsUI::OnClickUnLock() {
    if (!m_badge) return;
    if (!m_badge->IsLock) return BadgeUi::ShowTip(kTextUnlocked);
    BadgeNetMgr::Instance().BadgeUnLockReq(m_badge->ItemGID);
}

// The hero type is copied out up front, because the callback may run when this window has already
// gone.
void BadgeTipsUI::OnClickReplace() {
    if (!m_badge) return;
    const auto heroType = static_cast<uint8_t>(m_badge->wearHeroType);
    std::weak_ptr<const void> alive = LivenessToken();
    UISys::Mgr()->ShowWindowAsync<SelectBadgeUI>(
        [this, alive, heroType](SelectBadgeUI* w) {
            if (w) w->Init(heroType);
            // The token is tested before the captured this is used. Closing waits until the other
            // window has arrived, so the tip stays up while it loads.
            if (!alive.expired()) Close();
        },
        true, false);
}

// No badge is handed over; the player picks again on the badge tab.
void BadgeTipsUI::OnClickDecompose() {
    // The jump's own id comes first, then the tab.
    const uint32_t params[] = {0, kDecomposeTabBadge};
    UIJumpTargets::Open("EquipDecomposeUI", params);
    Close();
}

void BadgeTipsUI::OnClickReforge() {
    if (!m_badge) return;
    // The callback gets its own copy of the handle and does not capture this, because Close below
    // may end the window before the recast window is ready.
    BadgeParamPtr badge = m_badge;
    UISys::Mgr()->ShowWindowAsync<BadGeRecastUI>([badge](BadGeRecastUI* w) {
        if (w) w->SetValue(badge);
    });
    Close();
}

}  // namespace KyvGame
