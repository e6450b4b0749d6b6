/*
 * Plays configured effects in a top window and removes each when its time is up. A request goes
 * through the manager class, which shows the window asynchronously and then starts the effect in
 * it. End times are in unscaled time, so a pause does not lengthen them.
 */
#include "ui/common/TopEffectUI.h"

#include "core/app/GameTime.h"
#include "engine/Time.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

void TopEffectUI::ScriptGenerator() { m_rectTopAnchors = FindChild("m_rectTopAnchors"); }

// Without this start value the first step in a pause would cover all the time since start-up.
void TopEffectUI::OnCreate() { m_lastTime = GameTime::unscaledTime; }

bool TopEffectUI::CheckRepeat(uint32_t effectId, const std::string& source) const {
    if (source.empty()) return false;
    for (const TopEffectData& e : m_effectList) {
        if (e.source == source && e.effectId == effectId) return true;
    }
    return false;
}

void TopEffectUI::PlayUIEffect(uint32_t effectId, Engine::Vector3 pos, const std::string& source) {
    if (CheckRepeat(effectId, source)) return;
    const ResDef::CommonEffectConfig* cfg =
        CommonWidgetHooks::commonEffectConfig ? CommonWidgetHooks::commonEffectConfig(effectId) : nullptr;
    if (cfg == nullptr) return;
    // A failed effect is not put in the list, so a later request with the same source is not held
    // back by it.
    UIEffectPtr go = CreateUIEffect(cfg->EffectPath, m_rectTopAnchors, nullptr);
    if (WukGame::UIEffectGo::IsNull(go)) return;
    go->AddUIEffectSortingLayer(0);
    go->SetLocalScale({cfg->Scale, cfg->Scale, cfg->Scale});
    go->SetLocalPosition(pos);
    m_effectList.push_back(TopEffectData{source, effectId, go, GameTime::unscaledTime + cfg->DurTime});
}

void TopEffectUI::OnUpdate() {
    if (gameObject() == nullptr) return;
    const float now = GameTime::unscaledTime;
    const bool paused = Engine::Time::timeScale() == 0;
    // Runs from the back, so erasing an entry does not shift the ones still to be visited.
    for (size_t i = m_effectList.size(); i-- > 0;) {
        TopEffectData& e = m_effectList[i];
        if (e.endTime < now) {
            DestroyUIEffect(e.go);
            m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (paused && !WukGame::UIEffectGo::IsNull(e.go)) {
            // With the time scale at 0 the effect would stand still, so it is stepped by hand.
            // While the game runs it is not, or it would advance twice.
            e.go->UnscaleUpdate(now - m_lastTime);
        }
    }
    m_lastTime = now;
}

void TopEffectUIMgr::PlayUIEffect(uint32_t effectId, Engine::Vector3 pos, const std::string& source) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The source is captured by value because the callback may run after the caller's string is
    // gone.
    mgr->ShowWindowAsync<TopEffectUI>([effectId, pos, source](TopEffectUI* w) {
        if (w) w->PlayUIEffect(effectId, pos, source);
    });
}

}  // namespace KyvGame
