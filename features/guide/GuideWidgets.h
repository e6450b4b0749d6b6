#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guide/GuideActions.h"
#include "features/guide/GuideHooks.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class GuideUI;
class GuideCullWidget;
class UIActorWidget;

// Base of the widgets that live on the guide overlay: touch callbacks they register on its catcher
// stop with them.
class GuideWidget : public UIWindowWidget {
public:
    void OnCreate() final;
    void OnDestroy() final;

    void RegisterTouchEvent(Engine::EventTriggerType type, std::function<void(Engine::BaseEventData&)> callback);
    GuideUI* GuideWindow = nullptr;

protected:
    virtual void OnCreateGuideWidget() {}
    virtual void OnDestroyGuideWidget() {}
    // Starts UpdatePos on the overlay: UpdatePosition every frame until the overlay drops its routines.
    void StartFollowing();
    virtual void UpdatePosition() {}

    std::vector<uint64_t> m_entries;
};

// The narration box with its NPC picture or model.
class GuideNarrateWidget : public GuideWidget {
public:
    void ScriptGenerator() override;
    void SetValue(uint32_t width, uint32_t height, const std::string& content, const std::string& param,
                  uint32_t npcModelID, std::function<void()> action);

    Engine::Ref<Engine::RectTransform> m_tfBG;
    Engine::Ref<Engine::RectTransform> m_tfMask;
    Engine::Ref<Engine::Transform> m_tfNpcModel;
    Engine::Ref<Engine::Image> m_imgNPC;
    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Text> m_textContinue;
    std::function<void()> m_onClick;
    uint32_t m_audioID = 0;
    UIActorWidget* m_ActorModel = nullptr;

protected:
    void OnCreateGuideWidget() override;
};

// The highlight frame over an area, with its cut-out.
class GuideFrameWidget : public GuideWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const std::string& param, Engine::Vector2 posOffset, Engine::Vector2 sizeOffset,
                  Engine::RectTransform* area);
    // Lets an event of the cut-out reach the target (not used by the guide's own steps).
    void EventPenetrate(Engine::SceneObject* target, Engine::EventTriggerType type, std::function<bool()> finfishCondition);
    void UpdatePosition() override;

    Engine::Ref<Engine::Image> m_imgNormal;
    Engine::Ref<Engine::SceneObject> m_goRing;
    GuideCullWidget* m_cullWidget = nullptr;
    std::weak_ptr<const void> m_cullAlive;
    bool m_unfixed = false;
    Engine::Rect m_frameArea;
    Engine::Vector2 m_posOffset;
    Engine::Vector2 m_sizeOffset;
    bool m_isRing = false;

protected:
    void OnDestroyGuideWidget() override;
};

// The pointing cursor over a target, with its arrow and ring effect.
class GuideCursorWidget : public GuideWidget {
public:
    void ScriptGenerator() override;
    void SetValue(Engine::Transform* target, const std::string& param, int order, Engine::Vector2 offset);
    void Show(bool arrow, bool ring);
    void UpdatePosition() override;

    Engine::Ref<Engine::SceneObject> m_goArrow;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<Engine::Transform> m_target;
    Engine::Vector2 m_offset;
    bool m_ringShown = false;
};

// A touchable copy of the target control, lying exactly over it.
class GuideReplicaWidget : public GuideWidget {
public:
    bool Transparency() const { return m_transparency; }
    void SetTransparency(bool value);
    void SetValue(Engine::Transform* target, const std::string& param);
    void EventPenetrate(Engine::EventTriggerType type, std::function<bool()> finfishCondition);
    void UpdatePosition() override;
    // Hides the red dots and bubbles cloned with the control.
    static void HideRedNote(Engine::Transform* transform);

    bool m_transparency = false;
    Engine::Ref<Engine::Transform> m_target;
    bool m_unFixed = false;

protected:
    void OnCreateGuideWidget() override;
};

// The click circle on the battle ground.
class GuideBattleClickWidget : public GuideWidget {
public:
    void ScriptGenerator() override;
    void SetValue(bool finger, bool limitClickArea, Engine::Vector3 centerPos, Engine::Vector2 posOffset, float radius,
                  std::function<void()> action);
    void UpdatePosition() override;

    Engine::Ref<Engine::SceneObject> m_goFinger;
    GuideCullWidget* m_cullWidget = nullptr;
    std::weak_ptr<const void> m_cullAlive;
    bool m_unfixed = false;
    bool m_limitClickArea = false;
    Engine::Vector3 m_centerPos;
    Engine::Vector2 m_posOffset;
    float m_radius = 0;
    float m_size = 0;
    std::function<void()> m_onClick;
    std::optional<GuideHooks::TouchPanel> m_touchPanel;

protected:
    void OnCreateGuideWidget() override;
    void OnDestroyGuideWidget() override;
    void OnPointerDown(Engine::BaseEventData& data);
};

// The speech bubble a guide step puts beside its target, inside the target's window.
class GuideBubble : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnSortingOrderChg() override;
    void SetValue(int32_t textId, BubbleDirection direction, Engine::Vector2 position, uint32_t textWidth,
                  bool showContinueText, Engine::Vector3 scale);
    void SetAutoDestory(bool autoDestory) { m_autoDestoryOnGuideFinish = autoDestory; }
    void AdjustPos(BubbleDirection direction);

    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::RectTransform> m_rectArrow;
    Engine::Ref<Engine::RectTransform> m_rectContinue;
    bool m_autoDestoryOnGuideFinish = false;

private:
    void RefreshSorting();
};

}  // namespace KyvGame
