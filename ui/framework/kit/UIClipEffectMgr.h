#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/media/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace WukGame {

// The UI shaders' rectangle clipping: a keyword that turns it on and the rectangle (xMin, yMin, xMax, yMax)
// in world units.
struct UIClip {
    static constexpr const char* Keyword = "UI_CLIP_RECT";
    static constexpr const char* RectProperty = "_ClipRect";
    // Turns clipping on with that rectangle on the material of every renderer that has one.
    static void Apply(const std::vector<Engine::Renderer*>& renderers, Engine::Vector4 rect);
    static void Disable(const std::vector<Engine::Renderer*>& renderers);
};

// One object registered for clipping.
struct UIClipEffectBufferData {
    int Guid = 0;
    Engine::Ref<Engine::SceneObject> Go;
    std::vector<Engine::Ref<Engine::RectTransform>> MaskTrfList;
    std::vector<Engine::Ref<Engine::Renderer>> RendererArr;
    Engine::Vector4 LastClipRect;
    Engine::Vector3 LastPos;
    bool LastActive = false;
    int ForceframeRefreshCnt = 1;
    void ResetRenderData();
};

// Keeps the material clip rectangle of registered effects and models equal to the intersection of the
// UI masks above them.
class UIClipEffectMgr {
public:
    static UIClipEffectMgr& Instance();
    // Drops the instance and its timer (tests, shutdown).
    static void Reset();

    void CheckClipEffect(Engine::SceneObject* effectGo);
    void RmvScrollRect(Engine::SceneObject* effectGo);
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    void CheckAllEffect();
    void CheckFrameEffect();
    void DoClipEffect(UIClipEffectBufferData& record, bool forceRefresh);
    static Engine::Vector4 CalcClipRect(const std::vector<Engine::Ref<Engine::RectTransform>>& maskTrfList);

    bool IsRegistered(const Engine::SceneObject* go) const;
    size_t RegisteredCount() const { return m_dicEffectDatas.size(); }
    size_t ForcedCount() const { return m_frameEffectDatas.size(); }

private:
    UIClipEffectMgr();
    std::unique_ptr<UIClipEffectBufferData> CreateNewData(Engine::SceneObject* effectGo);

    std::map<int, std::unique_ptr<UIClipEffectBufferData>> m_dicEffectDatas;
    std::vector<int> m_frameEffectDatas;
    float m_lastTime = 0;
    // Checked against the live timer manager: the manager may go before this.
    KyvGame::GameTimerHandle m_gameTimer;
    bool m_hasTimer = false;

public:
    ~UIClipEffectMgr() { StopTimer(); }
};

// The base of widgets that carry effects: an effect sorting component above the owning canvas, and a
// one-shot clip of every renderer to a scroll view's viewport.
class UIEffectWidget : public KyvGame::UIWindowWidget {
public:
    void CheckSortingLayer(int sortOrder);
    void ChangeSortOrder(int sortOrder);
    void ResetSortingLayer();
    void OnSortingOrderChg() override { ResetSortingLayer(); }
    void DestroyGoEffect(const std::shared_ptr<class UIEffectGo>& effect) { DestroyUIEffect(effect); }
    void SetScrollRect(Engine::ScrollRect* scrollRect);
    // The scroll view whose viewport clips the effects; null before one is set.
    Engine::ScrollRect* ClipScrollRect() const { return m_scrollRect.get(); }
    void ClipEffect();
    UIEffectSortingLayer* SortingLayer() const { return m_sortingLayer.get(); }

private:
    Engine::Ref<UIEffectSortingLayer> m_sortingLayer;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
};

}  // namespace WukGame
