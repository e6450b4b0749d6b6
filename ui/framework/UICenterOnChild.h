#pragma once

#include <functional>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace KyvGame {

// Snaps a scroll view so that one child of its content sits at the viewport's centre after a drag. The
// owner calls Update() every frame.
class UICenterOnChild {
public:
    using IndexAction = std::function<void(int)>;

    void Init(Engine::ScrollRect* scrollRect, float checkTheshold);
    void Update();
    void CenterOnChild(int childIndex, bool isImmediately);
    bool GetIsMoving() const { return m_isMoving; }
    int TargetIndex() const { return m_targetIdx; }
    Engine::Vector2 GetCenter(Engine::RectTransform* rect) const;
    void SetCallback(IndexAction a) { m_callback = std::move(a); }
    void SetEndCallBack(IndexAction a) { m_endcallback = std::move(a); }
    void SetOnDragCallBack(IndexAction a) { m_onDragCallback = std::move(a); }
    void SetOnEndMovingCallback(IndexAction a) { m_onEndMovingCallback = std::move(a); }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    void SetIsCanMoveMoreAndItemSize(bool isCan, int size) {
        m_isCanMoveMore = isCan;
        m_itemSize = size;
    }
    void SetCanNotMoveId(int) {}
    void RemoveCanNotMoveId(int) {}
    void OnStartDrag(Engine::BaseEventData& data);
    void OnDrag(Engine::BaseEventData& data);
    void OnEndDrag(Engine::BaseEventData& data);
    void FindClosest();

private:
    int ChildCount() const;
    Engine::RectTransform* Child(int i) const;
    Engine::Vector2 ViewCenter() const;
    // How many children a long drag moves with move-more on.
    int MoveMoreCount(float distance) const;

    float m_Elasticity = 0.1f;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::RectTransform> m_content;
    IndexAction m_callback, m_endcallback, m_onDragCallback, m_onEndMovingCallback;
    int m_targetIdx = 0;
    bool m_isMoving = false;
    Engine::Vector2 m_velocity;
    float m_xCheckThreshold = 0;
    float m_startX = 0;
    bool m_isCanMoveMore = false;
    int m_itemSize = 0;
};

// Scales every child of a scroll view's content by its horizontal distance to the viewport's centre,
// through the callback.
class UIScrollScale {
public:
    void Init(Engine::ScrollRect* view, float centerScale, float borderScale, float borderRange);
    void Update();
    void SetCallback(std::function<void(Engine::RectTransform*, float)> callback) { m_callback = std::move(callback); }
    Engine::Vector2 GetCenter(Engine::RectTransform* rect) const;

private:
    Engine::Ref<Engine::ScrollRect> m_view;
    float m_centerScale = 1, m_borderScale = 1, m_borderRange = 0;
    Engine::Ref<Engine::RectTransform> m_root;
    std::function<void(Engine::RectTransform*, float)> m_callback;
};

}  // namespace KyvGame
