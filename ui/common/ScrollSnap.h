#pragma once

// Scroll helpers kept by their owner, who calls Update() every frame: snapping a child of the content
// to the viewport's centre after a drag, and a scale per child from its distance to the centre.

#include <functional>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/EventTriggerBinding.h"

namespace KyvGame {

class UICenterOnChild {
public:
    using IndexCallback = std::function<void(int)>;

    void Init(Engine::ScrollRect* scrollRect, float checkTheshold);
    void Update();
    void CenterOnChild(int childIndex, bool isImmediately);
    bool GetIsMoving() const { return m_isMoving; }
    int TargetIndex() const { return m_targetIdx; }
    // The rect's centre in the viewport's local coordinates.
    Engine::Vector3 GetCenter(Engine::RectTransform* rect) const;

    void SetCallback(IndexCallback cb) { m_callback = std::move(cb); }
    void SetEndCallBack(IndexCallback cb) { m_endcallback = std::move(cb); }
    void SetOnDragCallBack(IndexCallback cb) { m_onDragCallback = std::move(cb); }
    void SetOnEndMovingCallback(IndexCallback cb) { m_onEndMovingCallback = std::move(cb); }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    void SetIsCanMoveMoreAndItemSize(bool isCan, int size) {
        m_isCanMoveMore = isCan;
        m_itemSize = size;
    }
    void SetCanNotMoveId(int) {}
    void RemoveCanNotMoveId(int) {}

    void OnStartDrag();
    void OnDrag();
    void OnEndDrag();
    void FindClosest();

private:
    int ChildCount() const;
    Engine::RectTransform* Child(int index) const;
    Engine::RectTransform* View() const;
    // Children one long drag moves over.
    int MoveCount(float distance) const;

    float m_Elasticity = 0.1f;
    Engine::ScrollRect* m_scrollRect = nullptr;
    Engine::RectTransform* m_content = nullptr;
    // Its entries hold this helper: they go when it does.
    EventTriggerBinding m_eventTrigger;
    IndexCallback m_callback;
    IndexCallback m_endcallback;
    IndexCallback m_onDragCallback;
    IndexCallback m_onEndMovingCallback;
    int m_targetIdx = 0;
    bool m_isMoving = false;
    Engine::Vector2 m_velocity{0, 0};
    float m_xCheckThreshold = 0;
    float m_startX = 0;
    bool m_isCanMoveMore = false;
    int m_itemSize = 0;
};

class UIScrollScale {
public:
    using ScaleCallback = std::function<void(Engine::RectTransform* child, float scale)>;

    void Init(Engine::ScrollRect* view, float centerScale, float borderScale, float borderRange);
    void Update();
    void SetCallback(ScaleCallback cb) { m_callback = std::move(cb); }
    Engine::Vector3 GetCenter(Engine::RectTransform* rect) const;

private:
    Engine::ScrollRect* m_view = nullptr;
    float m_centerScale = 1;
    float m_borderScale = 1;
    float m_borderRange = 0;
    Engine::RectTransform* m_root = nullptr;
    ScaleCallback m_callback;
};

}  // namespace KyvGame
