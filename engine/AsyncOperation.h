#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Something a routine can wait for.
class IWaitable {
public:
    virtual ~IWaitable() = default;
    virtual bool isDone() const = 0;
};

// Work that completes at a frame boundary (step 2 of a later frame), never inside the call that starts it.
// The caller owns the operation; dropping it does not cancel the work, Dispose does.
class AsyncOperation : public IWaitable {
public:
    AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    ~AsyncOperation() override;

    bool isDone() const override { return m_done; }
    // Rises to 0.9 while pending, then 1.
    float progress() const;
    // Called once when done (at once when already done).
    void AddCompleted(std::function<void(AsyncOperation&)> handler);
    // Cancels the work if it has not completed yet.
    void Dispose();
    bool isDisposed() const { return m_disposed; }

private:
    friend struct AsyncAccess;
    bool m_done = false;
    bool m_disposed = false;
    float m_pendingProgress = 0;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

namespace detail {
// Schedules work to complete op after at least minFrames frames (the configured latency when larger).
// work receives the operation, or null when its owner has dropped it.
void ScheduleAsync(AsyncOperation* op, int minFrames, std::function<void(AsyncOperation*)> work);
void RunDueAsync();
}  // namespace detail

// Harness controls: the latency in frames of new operations (1 by default), and holding operations
// until released by hand.
void SetAsyncLatency(int frames);
int AsyncLatency();
void HoldAsyncOperations(bool hold);
// Held operations complete at the next frame boundary.
void ReleaseAsyncOperations();
size_t PendingAsyncOperationCount();

}  // namespace Engine
