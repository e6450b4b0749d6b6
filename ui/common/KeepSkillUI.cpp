/*
 * Shows the skill kept from the last battle by rolling a strip of icons. OnCreate freezes the
 * animator, fills the strip and the result icon from the stored record, then has that record
 * cleared. The start button enables the animator, and from then on OnUpdate scales icons by their
 * distance from the centre. The roll counts as over once m_tfcurskillItem is shown. m_startRoll
 * gates the per-frame work, so nothing is scaled before the start or after the frame that ends the
 * roll.
 */
#include "ui/common/KeepSkillUI.h"

#include <algorithm>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/media/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void KeepSkillUI::Open() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<KeepSkillUI>(nullptr, false, true);
}

void KeepSkillUI::ScriptGenerator() {
    m_imgClose = WidgetUtil::ObjectAt(*this, "m_imgClose");
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_btnStart = FindChildComponent<Engine::Button>("m_rectContainer/m_btnStart");
    m_textItem = FindChildComponent<Engine::Text>("m_rectContainer/m_btnStart/m_textItem");
    m_tfskillContent = FindChild("m_rectContainer/m_tfskillContent");
    m_tfcurskillItem = FindChild("m_rectContainer/m_tfcurskillItem");
    m_textCloseTips = FindChildComponent<Engine::Text>("m_rectContainer/m_textCloseTips");
    m_textSkillTips = FindChildComponent<Engine::Text>("m_rectContainer/m_textSkillTips");
}

void KeepSkillUI::BindMemberProperty() {
    // The listener holds only a weak token, so a click that arrives after the window is gone does
    // nothing instead of using a dead `this`.
    std::weak_ptr<const void> alive = LivenessToken();
    // m_imgClose only blocks taps while the strip rolls; once it hides, the backdrop closes the window.
    if (m_btnStart) m_btnStart->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickStartBtn();
    });
}

void KeepSkillUI::OnCreate() {
    m_rectContainerAnim = ComponentOf<Engine::Animator>(m_rectContainer);
    // The roll plays only once started.
    if (m_rectContainerAnim) m_rectContainerAnim->SetEnabled(false);
    // Without the parameter hook the header's defaults stay in force: range 0.8 and speed 15.
    if (CommonUiHooks::floatParam) {
        m_scaleRange = CommonUiHooks::floatParam(kRangeParam);
        m_scaleSpeed = CommonUiHooks::floatParam(kSpeedParam);
    }
    // The children are gathered before any widget is made, so the second loop does not depend on
    // the child list staying unchanged meanwhile.
    std::vector<Engine::Ref<Engine::SceneObject>> slots;
    for (int i = 0; m_tfskillContent && i < m_tfskillContent->childCount(); ++i)
        slots.emplace_back(m_tfskillContent->GetChild(i)->sceneObject());
    for (auto& slot : slots) {
        // Counts down from 4 before use, so the fourth child reaches 0 and starts enlarged. It
        // steps for children that yield no widget too, because it follows scene positions.
        --m_starIndex;
        GamePlaySkillItem* item = slot ? CreateWidgetByType<GamePlaySkillItem>(slot->transform(), true) : nullptr;
        if (item == nullptr) continue;
        const float s = m_starIndex == 0 ? m_maxScale : m_minScale;
        item->transform()->SetLocalScale({s, s, s});
        // Children without a widget are left out, so m_selectIndex counts widgets made, not scene
        // children.
        m_curskillList.push_back(item);
    }
    // The shared pointer keeps the record readable to the end of the method, even when the store
    // lets go of it in the clear call below.
    std::shared_ptr<const net::CSNotifyBattleAfterData> record =
        ItemWidgetHooks::keepSkillData ? ItemWidgetHooks::keepSkillData() : nullptr;
    const int32_t kept = record ? record->SaveSkillID : 0;
    if (m_tfcurskillItem) {
        if (auto* cur = CreateWidgetByType<GamePlaySkillItem>(m_tfcurskillItem, true)) cur->RefreshData(static_cast<uint32_t>(kept));
    }
    const ResDef::GamePlayGongFaCfg* keptCfg =
        ItemWidgetHooks::gongFaConfig && kept > 0 ? ItemWidgetHooks::gongFaConfig(static_cast<uint32_t>(kept)) : nullptr;
    // Without the skill's row the description stays empty.
    ItemWidgetUtil::SetText(m_textSkillTips, keptCfg ? keptCfg->GongFaDesc : std::string());
    // The count is held to the entries really present, and is 0 without a record. The loop below
    // therefore reads SkillList only when a record exists.
    const int32_t offered = record ? std::clamp<int32_t>(record->SkillCount, 0, static_cast<int32_t>(record->SkillList.size())) : 0;
    int32_t j = 0;
    for (size_t i = 0; i < m_curskillList.size(); ++i) {
        // Entry 32 gets the kept skill, the others cycle through the offered ones. The kept entry
        // uses up a turn as well: with 3 offered, entry 31 shows skill 1, entry 32 would have had
        // skill 2, and entry 33 starts again at 0.
        if (static_cast<int32_t>(i) == m_selectIndex) {
            m_curskillList[i]->RefreshData(static_cast<uint32_t>(kept));
        } else if (offered > 0) {
            if (j >= offered) j = 0;
            m_curskillList[i]->RefreshData(record->SkillList[static_cast<size_t>(j)]);
        }
        ++j;
    }
    if (ItemWidgetHooks::clearKeepSkillData) ItemWidgetHooks::clearKeepSkillData();
}

// Hiding the button keeps the roll from being started twice.
void KeepSkillUI::OnClickStartBtn() {
    m_startRoll = true;
    if (m_rectContainerAnim) m_rectContainerAnim->SetEnabled(true);
    WidgetUtil::SetActive(m_btnStart, false);
}

void KeepSkillUI::OnUpdate() {
    if (!m_startRoll) return;
    // This frame still runs the scaling below; the next one returns at the top.
    if (WidgetUtil::Shown(m_tfcurskillItem)) {
        m_startRoll = false;
        WidgetUtil::SetActive(m_imgClose, false);
        WidgetUtil::SetActive(m_textCloseTips, true);
    }
    if (m_rectContainerAnim == nullptr || !m_rectContainerAnim->enabled()) return;
    // The share of the remaining distance covered this frame. At speed 15 a frame of 0.02 s gives
    // 0.3, so an icon at 0.9 inside the zone goes to 0.975. The clamp keeps a long frame from
    // overshooting the target.
    const float t = std::clamp(GameTime::deltaTime * m_scaleSpeed, 0.0f, 1.0f);
    const float centre = CentreX();
    for (GamePlaySkillItem* item : m_curskillList) {
        Engine::Transform* tf = item ? item->transform() : nullptr;
        if (tf == nullptr) continue;
        const float x = tf->position().x - centre;
        const bool inZone = x > -m_scaleRange && x < m_scaleRange;
        const float target = inZone ? m_maxScale : m_minScale;
        const float s = tf->localScale().x + (target - tf->localScale().x) * t;
        tf->SetLocalScale({s, s, s});
        // At most one icon grows per frame; those after it in the list keep their scale until a
        // later frame.
        if (inZone) break;
    }
}

// The zone lies about the UI's origin: the middle of its root canvas. That is the world origin for a
// canvas facing a camera there; an overlay canvas has screen pixels for world units, from the lower left.
float KeepSkillUI::CentreX() const {
    // Without a container or a canvas above it the centre is taken as 0.
    Engine::SceneObject* from = m_rectContainer ? m_rectContainer->sceneObject() : nullptr;
    const Engine::Canvas* canvas = from ? from->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas = canvas ? canvas->rootCanvas() : nullptr;
    return canvas ? canvas->transform()->position().x : 0;
}

void KeepSkillUI::OnDestroy() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnKeepSkillUIClose();
}

}  // namespace KyvGame
