#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

struct ProgressBarAnimeData;

// A bar-width animation request. Count is the number of wraps between start and end (negative drains).
struct ProgressBarAnimeParam {
    uint32_t LastId = 0;
    Engine::Ref<Engine::Image> PBarImage;
    float MaxWidth = 0;
    float BeginValue = 0;
    float TargetValue = 0;
    int Count = 0;
    float SumTime = 1;
    bool isUnscale = false;
    std::function<void(uint32_t)> CB;
    std::function<void(uint32_t)> CBWhenNext;

    // Continues from a running animation: from the bar's width now, with the wraps it has still to run.
    void AddData(const ProgressBarAnimeData& data);
};

struct ProgressBarAnimeData {
    Engine::Ref<Engine::RectTransform> PBarRect;
    float Height = 0;
    float MaxWidth = 0;
    int CurCount = 0;
    int SumCount = 0;
    float BeginTime = 0;
    float SumTime = 0;
    float BegintVal = 0;
    float SumVal = 0;
    bool isUnscale = false;
    std::function<void(uint32_t)> CallBack;
    std::function<void(uint32_t)> CBWhenNext;
    bool ShouldDestory = false;
    float TargetWidth = 0;
};

// Animates the width of bar images, also bars that fill several times in a row, on a 0.02 s unscaled
// tick.
class ProgressBarAnime {
public:
    static ProgressBarAnime& Instance();
    uint32_t StartProgressBarAnime(ProgressBarAnimeParam param);
    void StopProgressBarAnime(uint32_t id);
    bool IsRunning(uint32_t id) const;
    // Tests only: drops every animation and the tick.
    void ResetForTests();

private:
    void Tick();
    float Now(bool unscaled) const;

    GameTimerHandle m_frameTimer;
    uint32_t m_countAnime = 1;
    std::map<uint32_t, ProgressBarAnimeData> m_pBarAnimeDatas;
};

// A plain "value / maximum" bar.
class ProgressBarUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetMaxWidth(float maxWidth) { m_maxWidth = maxWidth; }
    void ActiveText(bool bActive);
    void SetVale(float curVal, float maxVal);

    Engine::Ref<Engine::SceneObject> m_goTextProgress;
    float m_maxWidth = 0;
    Engine::Ref<Engine::RectTransform> m_rectProgress;
    Engine::Ref<Engine::Text> m_textProgress;
};

}  // namespace KyvGame
