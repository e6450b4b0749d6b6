/*
 * Fills the level-up popup once the window manager has made it. Open hands both levels to InitUI,
 * which writes them, lays out one icon per reward in BoxNetMgr's level-up list and plays the
 * sound. On destruction the effects are released first and the close is announced after that.
 */
#include "ui/common/LevelUpUI.h"

#include "ui/framework/kit/WukText.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "session/player/BoxNetMgr.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void LevelUpUI::Open(uint32_t oldLv, uint32_t newLv) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The levels are captured by value because the callback may run after Open has returned.
    mgr->ShowWindowAsync<LevelUpUI>(
        [oldLv, newLv](LevelUpUI* ui) {
            if (ui) ui->InitUI(oldLv, newLv);
        },
        false, true);
}

void LevelUpUI::ScriptGenerator() {
    m_tfEffectParent1 = FindChild("bkg/m_tfEffectParent1");
    m_tfEffectParent4 = FindChild("bkg/m_tfEffectParent4");
    m_dimgTiltle = FindChildComponent<WukGame::WukImage>("bkg/SceneObject/m_dimgTiltle");
    m_textLvlPre = FindChildComponent<Engine::Text>("bkg/SceneObject/lvlBg/m_textLvlPre");
    m_textLvlNew = FindChildComponent<Engine::Text>("bkg/SceneObject/lvlBg/m_textLvlNew");
    m_tfUnlock = FindChild("bkg/SceneObject/m_tfUnlock");
    m_tfReward = FindChild("bkg/SceneObject/m_tfUnlock/m_tfReward");
    m_itemReward = WidgetUtil::ObjectAt(*this, "bkg/SceneObject/m_tfUnlock/m_tfReward/m_itemReward");
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_tfEffectParent2 = FindChild("bkg/m_tfEffectParent2");
    m_tfEffectParent3 = FindChild("bkg/m_tfEffectParent3");
}

void LevelUpUI::BindMemberProperty() {
    // This object is the pattern that InitUI passes to AdjustIconNum, so it must not show as a
    // reward itself.
    WidgetUtil::SetActive(m_itemReward, false);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnClose) m_btnClose->onClick.AddListener([this, alive] {
        // The token is tested first; only while it lives may IsDestroyed be called on `this`.
        if (!alive.expired() && !IsDestroyed()) Close();
    });
}

void LevelUpUI::InitUI(uint32_t oldLv, uint32_t newLv) {
    // Without a logged-in player the popup closes at once, with no texts, rewards or sound.
    if (ItemWidgetUtil::CurPlayer() == nullptr) {
        Close();
        return;
    }
    ItemWidgetUtil::SetText(m_textLvlPre, std::to_string(oldLv));
    ItemWidgetUtil::SetText(m_textLvlNew, std::to_string(newLv));
    // The module's list starts empty, never missing: the sound always plays.
    const net::CSBootyAwardList& list = BoxNetMgr::Instance().LvUpBootyList();
    // The stated count is limited to the entries present: a count of 5 with 3 entries gives 3, and
    // a negative one gives 0.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum(&m_items, n, m_tfReward, m_itemReward);
    // The second bound covers AdjustIconNum leaving fewer widgets than asked for.
    for (int i = 0; i < n && i < static_cast<int>(m_items.size()); ++i) {
        if (m_items[static_cast<size_t>(i)]) m_items[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
    }
    CommonWidgetHooks::PlayUISound(kLevelUpSound);
}

void LevelUpUI::ClearAllEffect() {
    // Walks over the members' addresses, so that reset empties the members themselves. A second
    // call finds them empty and destroys nothing.
    for (UIEffectPtr* e : {&m_effect_1, &m_effect_2, &m_effect_3, &m_effect_4}) {
        if (*e) DestroyUIEffect(*e);
        e->reset();
    }
}

void LevelUpUI::OnDestroy() {
    ClearAllEffect();
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnLevelUpUIClose();
}

}  // namespace KyvGame
