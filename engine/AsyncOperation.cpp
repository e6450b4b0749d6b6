/*
 * Runs deferred work at frame boundaries and then completes the operation tied to it.
 * ScheduleAsync queues an entry in the World, and RunDueAsync updates progress, runs the entries
 * that are due and removes finished or cancelled ones. Entries hold plain pointers to operations
 * owned by the callers, so the destructor and Dispose both search the queue.
 */
#include "engine/AsyncOperation.h"

#include <algorithm>

#include "engine/detail/World.h"

namespace Engine {

struct AsyncAccess {
    // Done is set before the handlers run, so one added from inside a handler is called at once
    // and not left in the list.
    static void Finish(AsyncOperation& op) {
        op.m_done = true;
        auto handlers = std::move(op.m_completed);
        op.m_completed.clear();
        for (auto& h : handlers) detail::Guard(nullptr, "AsyncOperation.completed", [&] { h(op); });
    }
    static void SetPending(AsyncOperation& op, float p) { op.m_pendingProgress = p; }
};

AsyncOperation::AsyncOperation() = default;

// Only the pointer is cleared; the entry stays and its work later receives null. An operation may
// outlive the World, hence the check.
AsyncOperation::~AsyncOperation() {
    if (!detail::HasWorld()) return;
    for (detail::AsyncEntry& e : detail::W().async)
        if (e.op == this) e.op = nullptr;
}

float AsyncOperation::progress() const { return m_done ? 1.0f : m_pendingProgress; }

void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> handler) {
    if (m_done) handler(*this);
    else m_completed.push_back(std::move(handler));
}

void AsyncOperation::Dispose() {
    if (m_done || m_disposed) return;
    m_disposed = true;
    for (detail::AsyncEntry& e : detail::W().async)
        if (e.op == this) e.cancelled = true;
}

namespace detail {

void ScheduleAsync(AsyncOperation* op, int minFrames, std::function<void(AsyncOperation*)> work) {
    World& w = W();
    AsyncEntry e;
    e.op = op;
    // Between frames, "the next frame" is the one about to run.
    int base = w.inFrame ? w.frameCount : w.frameCount - 1;
    e.startFrame = base;
    // With frameCount 10 between frames and a latency of 3, base is 9 and the work is due at frame
    // 12.
    e.dueFrame = base + std::max({1, minFrames, w.asyncLatency});
    e.work = std::move(work);
    e.held = w.asyncHold;
    w.async.push_back(std::move(e));
}

void RunDueAsync() {
    World& w = W();
    // Completions may schedule more work; that waits for a later frame.
    size_t count = w.async.size();
    for (size_t i = 0; i < count; ++i) {
        AsyncEntry& e = w.async[i];
        if (e.cancelled) continue;
        if (!e.held && w.frameCount >= e.dueFrame) {
            e.firing = true;
        } else if (e.op && !e.held) {
            int span = e.dueFrame - e.startFrame;
            // With a span of 4 the progress goes 0.3, 0.6, 0.9; with a span of 1 it stays at 0.
            float p = span > 1 ? 0.9f * float(w.frameCount - e.startFrame) / float(span - 1) : 0.0f;
            AsyncAccess::SetPending(*e.op, std::min(p, 0.9f));
        }
    }
    for (size_t i = 0; i < count; ++i) {
        // Entries are reached by index because the work may schedule more and reallocate the
        // vector. Cancellation is checked again since earlier work in this pass may have disposed
        // this operation.
        if (!w.async[i].firing || w.async[i].cancelled) continue;
        auto work = std::move(w.async[i].work);
        AsyncOperation* op = w.async[i].op;
        Guard(nullptr, "AsyncOperation", [&] { work(op); });
        // The owner may have dropped the operation meanwhile.
        op = w.async[i].op;
        w.async[i].cancelled = true;
        if (op) AsyncAccess::Finish(*op);
    }
    w.async.erase(std::remove_if(w.async.begin(), w.async.end(), [](const AsyncEntry& e) { return e.cancelled; }),
                  w.async.end());
}

}  // namespace detail

void SetAsyncLatency(int frames) { detail::W().asyncLatency = std::max(1, frames); }
int AsyncLatency() { return detail::W().asyncLatency; }

// The flag is copied into each entry when it is scheduled, so ending the hold does not free those
// already held.
void HoldAsyncOperations(bool hold) { detail::W().asyncHold = hold; }

void ReleaseAsyncOperations() {
    detail::World& w = detail::W();
    for (detail::AsyncEntry& e : w.async)
        if (e.held) {
            e.held = false;
            e.dueFrame = std::min(e.dueFrame, w.frameCount + 1);
        }
}

size_t PendingAsyncOperationCount() {
    size_t n = 0;
    for (auto& e : detail::W().async)
        if (!e.cancelled) ++n;
    return n;
}

}  // namespace Engine
