/*
 * Declares the unlocked notice and the controller that opens it on an event. The window must be
 * created before InitUI gives it a function type, and from then on its two timers carry it through
 * stay, flight and closing without further calls.
 */
#pragma once

#include <cstdint>

#include "config/schema/Param.h"
#include "core/app/GameTimer.h"
#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

// The notice of a newly opened function: icon, name and description, then the icon flies to the
// main-screen button the function lives under, and the window closes.
class FuncOpenUI : public UIWindow {
public:
    static constexpr uint32_t kSoundFuncUnlock = 285;
    static constexpr uint32_t kTitleEffect = 219;
    static constexpr uint32_t kBgEffect = 220;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void InitUI(int32_t type);
    // Called by the stay timer and by a tap; the first call wins.
    void BeginFly();
    void OnTimer();
    void OnClickBkgBtn();

    bool Flying() const { return m_flying; }
    const ResDef::FuncOpenConfig* Config() const { return m_cfgCache; }
    // Null until a flight has begun.
    Engine::RectTransform* FlyTransform() const { return m_flyTrf.get(); }

    Engine::Ref<Engine::Button> m_btnBkg;
    Engine::Ref<Engine::Transform> m_tfTitleEffect;
    Engine::Ref<Engine::Transform> m_tfBgEffect;
    Engine::Ref<Engine::SceneObject> m_goItem;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textDesc;

private:
    // Borrowed from the config manager; null before InitUI and for a type without a row.
    const ResDef::FuncOpenConfig* m_cfgCache = nullptr;
    ScopedGameTimer m_onceGameTimer;
    // Steps the flight; set only once there is a target to fly to.
    ScopedGameTimer m_frameGameTimer;
    // True from the start of the flight to its landing; it blocks a second start.
    bool m_flying = false;
    // Begin and end are in unscaled time, so a changed game speed doesn't stretch the flight.
    float m_beginTime = 0;
    float m_endTime = 0;
    Engine::Vector3 m_beginPos;
    Engine::Vector3 m_targetPos;
    Engine::Vector3 m_targetScale;
    // The flying copy of the item, not the item itself.
    Engine::Ref<Engine::RectTransform> m_flyTrf;
    WukGame::UIEffectSortingLayer* m_titleEffectSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_bgEffectSortingLayer = nullptr;
    UIEffectPtr m_titleEffectGo;
    UIEffectPtr m_bgEffectGo;
};

// Opens the notice when a function's notice is due.
class FuncOpenUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    void ShowFuncOpenUI(ResDef::FuncType type);
};

}  // namespace KyvGame
