/*
 * Runs coroutine steps for UI windows, one resume at a time, with waits counted in seconds or
 * frames. The runner keeps the live routines and steps each once per update; a step checks the
 * window, counts down any wait, then resumes the coroutine and stores the next wait it yields. A
 * routine leaves the list when it finishes, throws or loses its window.
 */
#include "ui/framework/UIRoutine.h"

#include "core/app/DLogger.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

std::optional<GuideDelay> UIStepRoutine::MoveNext() {
    if (Done()) return std::nullopt;
    m_handle.resume();
    if (m_handle.promise().exception) {
        // The exception is stored in the coroutine's own promise, so it is taken out before Reset
        // lets go of the handle.
        std::exception_ptr e = std::exchange(m_handle.promise().exception, nullptr);
        Reset();
        std::rethrow_exception(e);
    }
    if (m_handle.done()) return std::nullopt;
    return m_handle.promise().current;
}

UIRoutine::UIRoutine(UIWindowBase* ui, UIStepRoutine routine)
    : m_ui(ui), m_alive(ui ? ui->LivenessToken() : std::weak_ptr<const void>()), m_coroution(std::move(routine)) {}

bool UIRoutine::Vaild() const {
    // The order matters: the weak token is tested before IsFreed, so a window that has been
    // destroyed is never dereferenced.
    return !m_disposed && m_ui != nullptr && !m_alive.expired() && !m_ui->IsFreed() && static_cast<bool>(m_coroution);
}

bool UIRoutine::Step(float realDelta) {
    if (!Vaild()) return false;
    // A paused routine stays in the list, and its wait does not run down.
    if (m_pause) return true;
    if (time > 0) {
        // The tick that ends a wait does not resume. With a wait of 0.5 and ticks of 0.3, time
        // goes to 0.2, then about -0.1, and the third tick resumes.
        time -= frame ? 1.0f : realDelta;
        return true;
    }
    std::optional<GuideDelay> wait;
    try {
        wait = m_coroution.MoveNext();
    } catch (...) {
        // Marks the routine as ended before the exception goes on, so a later Step returns false
        // instead of resuming it.
        m_disposed = true;
        throw;
    }
    if (!wait) {
        m_disposed = true;
        return false;
    }
    time = wait->time;
    frame = wait->frame;
    return true;
}

namespace {
UIRoutineRunner* g_current = nullptr;
UIRoutineRunner* g_installed = nullptr;
}  // namespace

// An installed runner takes precedence over the current one, whichever was set last.
UIRoutineRunner* UIRoutineRunner::Current() { return g_installed ? g_installed : g_current; }
void UIRoutineRunner::SetCurrent(UIRoutineRunner* runner) { g_current = runner; }
void UIRoutineRunner::Install(UIRoutineRunner* runner) { g_installed = runner; }
UIRoutineRunner* UIRoutineRunner::Installed() { return g_installed; }

std::shared_ptr<IUIRoutine> UIRoutineRunner::StartUIRoutine(UIWindowBase* ui, UIStepRoutine routine, bool immediately) {
    auto r = std::make_shared<UIRoutine>(ui, std::move(routine));
    if (immediately) {
        // The first step runs inside this call. A routine that ends there is never listed, and an
        // exception from it reaches the caller instead of the log.
        if (r->Step(0)) m_routines.push_back(r);
    } else if (r->Vaild()) {
        m_routines.push_back(r);
    }
    return r;
}

void UIRoutineRunner::Update(float realDelta) {
    // A step may start or end other routines: walk what was kept at the start of the pass.
    std::vector<std::shared_ptr<UIRoutine>> walk = m_routines;
    for (auto& r : walk) {
        bool keep = false;
        try {
            keep = r->Step(realDelta);
        } catch (const std::exception& e) {
            DLogger::Error("ui routine failed: {0}", e.what());
        }
        // keep is still false after a caught exception, so a failed routine is dropped while the
        // others go on.
        if (!keep) std::erase(m_routines, r);
    }
}

}  // namespace KyvGame
