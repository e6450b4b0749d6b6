#pragma once

// Short common effects above every window, for their configured duration, also while the game's time
// scale is 0 (a paused battle). A caller's source name keeps one effect from stacking:
//
//   TopEffectUIMgr::Instance().PlayUIEffect(effectId, {x, y, 0}, "ShopBuy");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Singleton.h"
#include "engine/Math.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

struct TopEffectData {
    std::string source;
    uint32_t effectId = 0;
    UIWindowBase::UIEffectPtr go;
    // Unscaled seconds since start-up.
    float endTime = 0;
};

class TopEffectUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;

    void PlayUIEffect(uint32_t effectId, Engine::Vector3 pos, const std::string& source);
    // A playing effect of the same non-empty source and id.
    bool CheckRepeat(uint32_t effectId, const std::string& source) const;

    const std::vector<TopEffectData>& Effects() const { return m_effectList; }

    Engine::Transform* m_rectTopAnchors = nullptr;

private:
    std::vector<TopEffectData> m_effectList;
    float m_lastTime = 0;
};

class TopEffectUIMgr : public Singleton<TopEffectUIMgr> {
public:
    void PlayUIEffect(uint32_t effectId, Engine::Vector3 pos, const std::string& source);
};

}  // namespace KyvGame
