/*
 * Declares a behaviour whose result list outlives a run, so that single entries can be shown again
 * by index. Its starting calls return at once and the work goes on in routines over the next
 * frames, so callers follow it through the running, progress and viewing getters. A separate
 * graphic with an empty mesh stands beside it.
 */
#pragma once

// The developer scene's effect benchmark: steps through effect templates one by one, placing each in
// front of the effect node for a few frames, and logs one statistics line per template.

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/Template.h"
#include "engine/media/Camera.h"

namespace KyvGame {

struct EffectBenchParam {
    int m_testCount = 2;
    float m_testTime = 1.5f;
    // Local z of the instance under m_effectNode.
    float m_viewDist = 10;
};

struct EffectBenchmarkResult {
    Engine::Ref<Engine::SceneObjectTemplate> m_template;
    std::string m_templatePath;
    int m_maxDrawCall = 0, m_minDrawCall = 0, m_maxDrawCallFrameCount = 0;
    float m_maxDrawCallTime = 0;
    int m_maxVerts = 0, m_maxTris = 0, m_maxParticleCnt = 0, m_drawCallTotal = 0, m_drawCallFrameCount = 0,
        m_currTestCount = 0;
    void Reset();
};

class EffectBenchmarkRunner : public Engine::Behaviour {
    ENGINE_OBJECT(EffectBenchmarkRunner, Engine::Behaviour)
public:
    EffectBenchmarkRunner() = default;
    // Copies only the base; results, flags and references of the copy start at their defaults.
    EffectBenchmarkRunner(const EffectBenchmarkRunner& other) : Engine::Behaviour(other) {}

    bool IsRunning() const { return m_isRunning; }
    int CurrViewing() const { return m_isViewing; }
    float CurrProcess() const { return m_currProgress; }
    int EffectTotalCount() const { return m_effectCount; }
    // Includes the template under test, since its entry is added before the test starts;
    // EffectTotalCount is fixed when the run begins.
    int EffectCurrCount() const { return static_cast<int>(m_listResult.size()); }
    // Points into the list, so it must not be kept over frames: the next added entry or a new run
    // can invalidate it.
    const EffectBenchmarkResult* LastBenchEffect() const { return m_listResult.empty() ? nullptr : &m_listResult.back(); }
    const std::vector<EffectBenchmarkResult>& AllResult() const { return m_listResult; }

    void StartBenchmark(std::vector<Engine::SceneObjectTemplate*> templates, EffectBenchParam param);
    void ViewEffect(int index, EffectBenchParam param);
    void CancelViewEffect(int /*index*/) { m_needStop = true; }
    // Only raises a flag; a run ends once the current template is done.
    void StopRun() { m_needStop = true; }
    static int GetCurrParticleCount(const Engine::SceneObject* go);

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Transform> m_effectNode;

private:
    Engine::Routine RunBenchmark(std::vector<Engine::SceneObjectTemplate*> templates, EffectBenchParam param);
    Engine::Routine TestOneEffect(size_t index, EffectBenchParam param);

    std::vector<EffectBenchmarkResult> m_listResult;
    bool m_isRunning = false;
    float m_currProgress = 0;
    int m_effectCount = 0;
    bool m_needStop = false;
    // True from StartBenchmark until the routine resumes one frame later.
    bool m_waitStart = false;
    // Read by nothing.
    int m_baseVexCount = 0;
    int m_baseTriCount = 0;
    // Index of the entry being viewed, or -1 when there is none.
    int m_isViewing = -1;
};

// A UI graphic that draws nothing and only takes pointer hits.
class EmptyGraph : public Engine::Graphic {
    ENGINE_OBJECT(EmptyGraph, Engine::Graphic)
public:
    EmptyGraph() = default;
    EmptyGraph(const EmptyGraph& other) : Engine::Graphic(other), m_debug(other.m_debug) {}
    // Clearing also removes vertices already in the helper, so nothing is left to draw.
    void OnPopulateMesh(Engine::VertexHelper& vh) override { vh.Clear(); }

    bool m_debug = false;
};

}  // namespace KyvGame
