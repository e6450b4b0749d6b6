/*
 * Tests effect templates in turn inside engine routines that spread the work over several frames.
 * StartBenchmark launches RunBenchmark, which adds one result per template and waits for
 * TestOneEffect on it, then logs the whole list. ViewEffect runs the same TestOneEffect for one
 * entry that an earlier run left in the list. The flags and the result list are the state these
 * routines share with the callers.
 */
#include "battle_client/effects/EffectBenchmark.h"

#include "core/app/DLogger.h"
#include "engine/media/ParticleSystem.h"

namespace KyvGame {

// Clears the statistics only; the template and its path stay, so the entry can still be viewed.
void EffectBenchmarkResult::Reset() {
    m_maxDrawCall = m_minDrawCall = m_maxDrawCallFrameCount = 0;
    m_maxDrawCallTime = 0;
    m_maxVerts = m_maxTris = m_maxParticleCnt = m_drawCallTotal = m_drawCallFrameCount = m_currTestCount = 0;
}

void EffectBenchmarkRunner::StartBenchmark(std::vector<Engine::SceneObjectTemplate*> templates, EffectBenchParam param) {
    if (m_waitStart || m_isViewing >= 0) return;
    m_needStop = false;
    // Covers the frame before RunBenchmark raises m_isRunning, so a second start in that gap is
    // refused.
    m_waitStart = true;
    StartRoutine(RunBenchmark(std::move(templates), param));
}

void EffectBenchmarkRunner::ViewEffect(int index, EffectBenchParam param) {
    if (m_isRunning || m_isViewing >= 0) return;
    m_needStop = false;
    if (index < 0 || index >= static_cast<int>(m_listResult.size())) return;
    // Set at once, not in the routine, so another view is refused from this call on.
    m_isViewing = index;
    StartRoutine(TestOneEffect(static_cast<size_t>(index), param));
}

// Adds up the maxParticles limits over the whole tree, inactive objects included, not the
// particles alive now.
int EffectBenchmarkRunner::GetCurrParticleCount(const Engine::SceneObject* go) {
    if (go == nullptr) return 0;
    int total = 0;
    go->VisitPreOrder(true, [&total](const Engine::SceneObject* o) {
        for (Engine::ParticleSystem* ps : o->GetComponents<Engine::ParticleSystem>()) total += ps->maxParticles;
        return true;
    });
    return total;
}

// The templates come by value, so the vector lives in the coroutine's frame across its waits.
Engine::Routine EffectBenchmarkRunner::RunBenchmark(std::vector<Engine::SceneObjectTemplate*> templates,
                                                    EffectBenchParam param) {
    co_await Engine::NextFrame{};
    m_waitStart = false;
    m_currProgress = 0;
    m_isRunning = true;
    m_effectCount = static_cast<int>(templates.size());
    m_listResult.clear();
    // A stop is looked at only between templates, so the current one is always finished first.
    for (size_t i = 0; i < templates.size() && !m_needStop; ++i) {
        EffectBenchmarkResult result;
        result.m_template = templates[i];
        m_listResult.push_back(result);
        co_await TestOneEffect(m_listResult.size() - 1, param);
        // Three templates give 0, 0.33 and 0.67; the 1 is set after logging.
        m_currProgress = static_cast<float>(i) / static_cast<float>(templates.size());
    }
    for (size_t k = 0; k < m_listResult.size(); ++k) {
        const EffectBenchmarkResult& r = m_listResult[k];
        DLogger::Error("[{0}] {1}", static_cast<int>(k), r.m_templatePath);
        DLogger::Error("max drawcall:{0}(frame:{1}, time:{2}), max verts:{3}, max tris:{4}", r.m_maxDrawCall,
                       r.m_maxDrawCallFrameCount, r.m_maxDrawCallTime, r.m_maxVerts, r.m_maxTris);
    }
    m_isRunning = false;
    m_currProgress = 1;
}

// Takes an index, not a reference, and checks it again after the waits, because the list may be
// cleared or moved in memory meanwhile.
Engine::Routine EffectBenchmarkRunner::TestOneEffect(size_t index, EffectBenchParam param) {
    co_await Engine::NextFrame{};
    Engine::SceneObjectTemplate* tpl = index < m_listResult.size() ? m_listResult[index].m_template.get() : nullptr;
    if (tpl == nullptr) co_return;
    Engine::SceneObject* go = Engine::Instantiate(tpl, m_effectNode.get(), false);
    if (go == nullptr) co_return;
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    go->transform()->SetLocalRotation(Engine::Quaternion::AngleAxis(30, Engine::Vector3::right()));
    go->transform()->SetLocalPosition(Engine::Vector3(0, 0, param.m_viewDist));
    go->SetActive(false);
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (index < m_listResult.size()) m_listResult[index].Reset();
    Engine::DestroyImmediate(go);
    co_await Engine::NextFrame{};
    m_isViewing = -1;
}

}  // namespace KyvGame
