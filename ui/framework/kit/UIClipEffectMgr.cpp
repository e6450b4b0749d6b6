/*
 * Keeps effect renderers inside the UI masks that enclose them by handing a world-space rectangle
 * to their materials. An effect object is registered once under its instance id, together with its
 * renderers and the masks above it, and a late frame timer then revisits the records. New records
 * get a limited number of forced refreshes, one per timer call, while a throttled pass over all
 * records updates those that moved. UIEffectWidget does without the manager: it clips against a
 * scroll viewport when told to, and also passes on a sorting order.
 */
#include "ui/framework/kit/UIClipEffectMgr.h"

#include <algorithm>

#include "engine/ComponentQuery.h"
#include "engine/Time.h"
#include "engine/ui/Mask.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace WukGame {

namespace {

// Held by pointer and not as a plain static, so Reset can destroy the manager and the next
// Instance call builds a new one that starts its own timer.
std::unique_ptr<UIClipEffectMgr>& ClipEffectMgrHolder() {
    static std::unique_ptr<UIClipEffectMgr> instance;
    return instance;
}

// Renderers can be destroyed while their effect is still registered, so dead references are left
// out here.
std::vector<Engine::Renderer*> Live(const std::vector<Engine::Ref<Engine::Renderer>>& refs) {
    std::vector<Engine::Renderer*> out;
    for (auto& r : refs)
        if (r) out.push_back(r.get());
    return out;
}

}  // namespace

void UIClip::Apply(const std::vector<Engine::Renderer*>& renderers, Engine::Vector4 rect) {
    for (Engine::Renderer* r : renderers) {
        if (r == nullptr || r->sharedMaterial() == nullptr) continue;
        Engine::Material* m = r->material();
        m->EnableKeyword(Keyword);
        m->SetVector(RectProperty, rect);
    }
}

void UIClip::Disable(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* r : renderers)
        if (r != nullptr && r->sharedMaterial() != nullptr) r->material()->DisableKeyword(Keyword);
}

void UIClipEffectBufferData::ResetRenderData() { UIClip::Disable(Live(RendererArr)); }

UIClipEffectMgr& UIClipEffectMgr::Instance() {
    auto& h = ClipEffectMgrHolder();
    if (!h) h.reset(new UIClipEffectMgr());
    return *h;
}

void UIClipEffectMgr::Reset() { ClipEffectMgrHolder().reset(); }

UIClipEffectMgr::UIClipEffectMgr() { StartTimer(); }

void UIClipEffectMgr::StartTimer() {
    if (!KyvGame::GameTimerMgr::HasInstance()) return;
    auto& timers = KyvGame::GameTimerMgr::Instance();
    // Find tells whether the timer still exists, so calling this again replaces a lost timer but
    // does not double a living one.
    if (m_hasTimer && timers.Find(m_gameTimer) != nullptr) return;
    // The callback holds a bare this, so the timer must not outlive the manager.
    m_gameTimer = timers.CreateLoopFrameLateTimer("UIClipEffectMgr", [this] { UpdateTime(); });
    m_hasTimer = true;
}

void UIClipEffectMgr::StopTimer() {
    if (m_hasTimer && KyvGame::GameTimerMgr::HasInstance()) KyvGame::GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_hasTimer = false;
}

bool UIClipEffectMgr::IsRegistered(const Engine::SceneObject* go) const {
    return go != nullptr && m_dicEffectDatas.count(go->GetInstanceID()) != 0;
}

void UIClipEffectMgr::CheckClipEffect(Engine::SceneObject* effectGo) {
    if (effectGo == nullptr) return;
    const int id = effectGo->GetInstanceID();
    effectGo->SetName(std::to_string(id));
    if (m_dicEffectDatas.count(id) != 0) return;
    std::unique_ptr<UIClipEffectBufferData> data = CreateNewData(effectGo);
    // No enclosing mask means no record, so a later call may try again, for example once the
    // object has been attached under one.
    if (!data) return;
    m_dicEffectDatas.emplace(id, std::move(data));
    m_frameEffectDatas.push_back(id);
}

std::unique_ptr<UIClipEffectBufferData> UIClipEffectMgr::CreateNewData(Engine::SceneObject* effectGo) {
    std::vector<Engine::RectMask2D*> rectMasks = Engine::HeldComponentsInParent<Engine::RectMask2D>(effectGo, true);
    std::vector<Engine::Mask*> masks = Engine::HeldComponentsInParent<Engine::Mask>(effectGo, true);
    if (rectMasks.empty() && masks.empty()) return nullptr;
    auto data = std::make_unique<UIClipEffectBufferData>();
    data->Go = effectGo;
    data->Guid = effectGo->GetInstanceID();
    // Renderers and masks are a snapshot. After the object moves under other masks or gets new
    // renderers, RmvScrollRect followed by CheckClipEffect builds a fresh one.
    for (Engine::Renderer* r : effectGo->GetComponentsInChildren<Engine::Renderer>(false)) data->RendererArr.emplace_back(r);
    for (Engine::RectMask2D* m : rectMasks) data->MaskTrfList.emplace_back(m->rectTransform());
    for (Engine::Mask* m : masks) data->MaskTrfList.emplace_back(m->rectTransform());
    return data;
}

void UIClipEffectMgr::RmvScrollRect(Engine::SceneObject* effectGo) {
    if (effectGo == nullptr) return;
    const int id = effectGo->GetInstanceID();
    auto it = m_dicEffectDatas.find(id);
    if (it == m_dicEffectDatas.end()) return;
    // Must precede the erase, which destroys the list of renderers to reset.
    it->second->ResetRenderData();
    m_dicEffectDatas.erase(it);
    std::erase(m_frameEffectDatas, id);
}

void UIClipEffectMgr::UpdateTime() {
    const float now = Engine::Time::unscaledTime();
    // With frames of 0.02 s the pass over all records runs on every third call, when 0.06 s have
    // gone by.
    if (now - m_lastTime > 0.05f) {
        m_lastTime = now;
        CheckAllEffect();
    }
    CheckFrameEffect();
}

void UIClipEffectMgr::CheckAllEffect() {
    for (auto it = m_dicEffectDatas.begin(); it != m_dicEffectDatas.end();) {
        // Records of objects destroyed without removal would stay for ever.
        if (!it->second->Go) {
            // Comes before the erase of the record, because it->first dies with it.
            std::erase(m_frameEffectDatas, it->first);
            it = m_dicEffectDatas.erase(it);
            continue;
        }
        DoClipEffect(*it->second, false);
        ++it;
    }
}

void UIClipEffectMgr::CheckFrameEffect() {
    // Runs backwards so that an erase shifts only entries already handled. A count of 3 gives
    // three forced refreshes, and the third removes the id.
    for (size_t i = m_frameEffectDatas.size(); i-- > 0;) {
        auto it = m_dicEffectDatas.find(m_frameEffectDatas[i]);
        if (it == m_dicEffectDatas.end()) {
            m_frameEffectDatas.erase(m_frameEffectDatas.begin() + static_cast<long>(i));
            continue;
        }
        DoClipEffect(*it->second, true);
        if (--it->second->ForceframeRefreshCnt <= 0)
            m_frameEffectDatas.erase(m_frameEffectDatas.begin() + static_cast<long>(i));
    }
}

void UIClipEffectMgr::DoClipEffect(UIClipEffectBufferData& record, bool forceRefresh) {
    Engine::SceneObject* go = record.Go.get();
    if (go == nullptr || record.RendererArr.empty() || record.MaskTrfList.empty()) return;
    // A switch of the active state forces one refresh, even if neither position nor rectangle has
    // changed.
    if (go->activeInHierarchy() != record.LastActive) {
        record.LastActive = go->activeInHierarchy();
        forceRefresh = true;
    }
    Engine::Vector3 pos = go->transform()->position();
    if (!forceRefresh && pos.x == record.LastPos.x && pos.y == record.LastPos.y && pos.z == record.LastPos.z) return;
    record.LastPos = pos;
    Engine::Vector4 rect = CalcClipRect(record.MaskTrfList);
    const Engine::Vector4& last = record.LastClipRect;
    // An effect that scrolls beneath a resting mask has a new position but the same rectangle, so
    // its materials are left alone.
    if (!forceRefresh && rect.x == last.x && rect.y == last.y && rect.z == last.z && rect.w == last.w) return;
    record.LastClipRect = rect;
    UIClip::Apply(Live(record.RendererArr), rect);
}

// Intersects the masks: (0, 0, 10, 10) and (4, -2, 20, 6) give (4, 0, 10, 6). Masks that do not
// overlap, such as (0, 0, 2, 2) and (5, 0, 8, 2), leave x at 5 above z at 2 and yield a default
// Vector4, as does a list without living masks.
Engine::Vector4 UIClipEffectMgr::CalcClipRect(const std::vector<Engine::Ref<Engine::RectTransform>>& maskTrfList) {
    static Engine::Vector3 s_corners[4];
    bool any = false;
    Engine::Vector4 r;
    for (auto& ref : maskTrfList) {
        Engine::RectTransform* rt = ref.get();
        if (rt == nullptr) continue;
        rt->GetWorldCorners(s_corners);
        const float x0 = s_corners[0].x, y0 = s_corners[0].y, x1 = s_corners[2].x, y1 = s_corners[2].y;
        if (!any) {
            r = {x0, y0, x1, y1};
            any = true;
        } else {
            r = {std::max(r.x, x0), std::max(r.y, y0), std::min(r.z, x1), std::min(r.w, y1)};
        }
    }
    if (!any || r.x > r.z || r.y > r.w) return {};
    return r;
}

// ---- UIEffectWidget

void UIEffectWidget::CheckSortingLayer(int sortOrder) {
    Engine::SceneObject* go = gameObject();
    if (go == nullptr) return;
    if (!m_sortingLayer) {
        m_sortingLayer = go->GetComponent<UIEffectSortingLayer>();
        if (!m_sortingLayer) m_sortingLayer = go->AddComponent<UIEffectSortingLayer>();
    }
    m_sortingLayer->m_sortOrder = sortOrder;
    m_sortingLayer->ResetLayer();
}

void UIEffectWidget::ChangeSortOrder(int sortOrder) {
    // The order is stored only once CheckSortingLayer has found or added the component, so that
    // call has to come first.
    if (m_sortingLayer) m_sortingLayer->m_sortOrder = sortOrder;
    ResetSortingLayer();
}

void UIEffectWidget::ResetSortingLayer() {
    if (m_sortingLayer) m_sortingLayer->ResetLayer();
}

void UIEffectWidget::SetScrollRect(Engine::ScrollRect* scrollRect) {
    m_scrollRect = scrollRect;
    ClipEffect();
}

// Clips once against the corners as they are now; call it again after the viewport has moved or
// renderers were added.
void UIEffectWidget::ClipEffect() {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    Engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (viewport == nullptr || gameObject() == nullptr) return;
    Engine::Vector3 corners[4];
    viewport->GetWorldCorners(corners);
    UIClip::Apply(gameObject()->GetComponentsInChildren<Engine::Renderer>(false),
                  {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
}

}  // namespace WukGame
