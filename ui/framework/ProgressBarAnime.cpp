/*
 * Animates the width of progress bars that may fill up and start over several times, and sets the
 * plain bar of ProgressBarUI. StartProgressBarAnime stores one entry per animation, and a single
 * shared timer calls Tick, which works out each width from the elapsed time. An entry leaves the
 * map when it ends or after it was stopped, and the timer goes with the last one.
 */
#include "ui/framework/ProgressBarAnime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"

namespace KyvGame {

// Takes over where a running animation stands. A bar 50 wide out of 200 gives a BeginValue of
// 0.25; with 3 rounds planned and 1 done, 2 are added to Count.
void ProgressBarAnimeParam::AddData(const ProgressBarAnimeData& data) {
    float width = data.PBarRect ? data.PBarRect->sizeDelta().x : 0;
    BeginValue = data.MaxWidth != 0 ? width / data.MaxWidth : 0;
    Count += data.SumCount - data.CurCount;
}

ProgressBarAnime& ProgressBarAnime::Instance() {
    static ProgressBarAnime instance;
    return instance;
}

float ProgressBarAnime::Now(bool unscaled) const {
    return unscaled ? GameTime::unscaledTime : GameTime::time;
}

uint32_t ProgressBarAnime::StartProgressBarAnime(ProgressBarAnimeParam param) {
    uint32_t id = 0;
    auto it = param.LastId != 0 ? m_pBarAnimeDatas.find(param.LastId) : m_pBarAnimeDatas.end();
    // A running animation is carried on under its old id; a finished or stopped one gets a new id.
    if (it != m_pBarAnimeDatas.end() && !it->second.ShouldDestory) {
        param.AddData(it->second);
        id = param.LastId;
    } else {
        id = m_countAnime++;
    }
    float begin = std::clamp(param.BeginValue, 0.0f, 1.0f);
    float target = std::clamp(param.TargetValue, 0.0f, 1.0f);
    Engine::RectTransform* rect = param.PBarImage ? param.PBarImage->rectTransform() : nullptr;
    float height = rect ? rect->sizeDelta().y : 0;
    if (rect) rect->SetSizeDelta({begin * param.MaxWidth, height});

    ProgressBarAnimeData& d = m_pBarAnimeDatas[id];
    d = ProgressBarAnimeData{};
    d.PBarRect = rect;
    d.Height = height;
    d.MaxWidth = param.MaxWidth;
    d.SumCount = param.Count;
    d.BeginTime = Now(param.isUnscale);
    d.SumTime = param.SumTime;
    d.BegintVal = begin * param.MaxWidth;
    // The whole way in pixels, rounds included. From 0.25 to 0.5 with Count 2 and width 200 it is
    // 2.25 * 200 = 450; added to the start at 50 this ends at 500, which is 100 into the third
    // round, the target width.
    d.SumVal = (static_cast<float>(param.Count) + target - begin) * param.MaxWidth;
    d.TargetWidth = target * param.MaxWidth;
    d.isUnscale = param.isUnscale;
    d.CallBack = std::move(param.CB);
    d.CBWhenNext = std::move(param.CBWhenNext);
    if (GameTimer::IsNull(m_frameTimer))
        m_frameTimer = GameTimerMgr::Instance().CreateUnscaleLoopTimer("ProgressBarAnime", 0.02f, [this] { Tick(); });
    return id;
}

// Just marks the entry, which the next Tick erases without calling its callbacks. This keeps the
// map unchanged when a callback stops an animation during Tick.
void ProgressBarAnime::StopProgressBarAnime(uint32_t id) {
    auto it = m_pBarAnimeDatas.find(id);
    if (it != m_pBarAnimeDatas.end()) it->second.ShouldDestory = true;
}

bool ProgressBarAnime::IsRunning(uint32_t id) const {
    auto it = m_pBarAnimeDatas.find(id);
    return it != m_pBarAnimeDatas.end() && !it->second.ShouldDestory;
}

void ProgressBarAnime::Tick() {
    // Animations started from a callback wait for the next tick.
    std::vector<uint32_t> ids;
    for (const auto& [id, d] : m_pBarAnimeDatas) ids.push_back(id);
    for (uint32_t id : ids) {
        auto it = m_pBarAnimeDatas.find(id);
        if (it == m_pBarAnimeDatas.end()) continue;
        ProgressBarAnimeData& d = it->second;
        if (d.ShouldDestory) {
            m_pBarAnimeDatas.erase(it);
            continue;
        }
        // Both values are divisors below, so such an entry ends at once with its end callback.
        if (d.SumTime == 0 || d.MaxWidth == 0) {
            auto cb = std::move(d.CallBack);
            m_pBarAnimeDatas.erase(it);
            if (cb) cb(id);
            continue;
        }
        float t = std::clamp((Now(d.isUnscale) - d.BeginTime) / d.SumTime, 0.0f, 1.0f);
        float v = d.BegintVal + t * d.SumVal;
        // With a width of 200, v = 450 gives 2 rounds and a rest of 50. Below zero the bar runs
        // backwards from the full end: v = -50 gives round -1 and width 150.
        int wraps = static_cast<int>(std::floor(v / d.MaxWidth));
        bool wrapped = wraps != d.CurCount;
        d.CurCount = wraps;
        float width = v >= 0 ? std::fmod(v, d.MaxWidth) : d.MaxWidth - std::fmod(-v, d.MaxWidth);
        // The end shows the target fill: a bar filled to the brim stays full instead of wrapping to 0.
        if (t >= 1) width = d.TargetWidth;
        if (d.PBarRect) d.PBarRect->SetSizeDelta({width, d.Height});
        // The callbacks are taken out before the entry is erased, since d is gone after that. They
        // run last because they may start animations and so change the map.
        auto next = d.CBWhenNext;
        std::function<void(uint32_t)> end;
        if (t >= 1) {
            end = std::move(d.CallBack);
            m_pBarAnimeDatas.erase(it);
        }
        if (wrapped && next) next(id);
        if (end) end(id);
    }
    if (m_pBarAnimeDatas.empty() && !GameTimer::IsNull(m_frameTimer)) {
        GameTimerMgr::Instance().DestroyTimer(m_frameTimer);
        m_frameTimer = {};
    }
}

void ProgressBarAnime::ResetForTests() {
    m_pBarAnimeDatas.clear();
    if (!GameTimer::IsNull(m_frameTimer)) GameTimerMgr::Instance().DestroyTimer(m_frameTimer);
    m_frameTimer = {};
    m_countAnime = 1;
}

void ProgressBarUI::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_rectProgress")) m_rectProgress = Engine::RectTransform::Of(t);
    m_textProgress = FindChildComponent<Engine::Text>("m_textProgress");
    if (m_textProgress) m_goTextProgress = m_textProgress->sceneObject();
    // Measured once, before SetVale resizes the bar, so later ratios refer to the full width: 30
    // of 120 on a bar of 200 gives 50.
    m_maxWidth = m_rectProgress ? m_rectProgress->rect().width : 0;
}

void ProgressBarUI::ActiveText(bool bActive) {
    if (m_goTextProgress) m_goTextProgress->SetActive(bActive);
}

void ProgressBarUI::SetVale(float curVal, float maxVal) {
    if (m_textProgress) m_textProgress->SetText(StringFormat::Format("{0}/{1}", curVal, maxVal));
    if (!m_rectProgress) return;
    // Without a maximum the bar is full.
    float ratio = maxVal != 0 ? curVal / maxVal : 1.0f;
    m_rectProgress->SetSizeDelta({ratio * m_maxWidth, m_rectProgress->sizeDelta().y});
}

}  // namespace KyvGame
