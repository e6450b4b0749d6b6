#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BBehaviourSingleton.h"

namespace WukGame {

// One entry of the profiler's shadow call stack; memory figures are kilobytes.
class LuaCallerInfo {
public:
    explicit LuaCallerInfo(std::string name) : funcName(std::move(name)) {}
    void Reset() {
        m_inTailReturn = false;
        m_profileUsedMemory = 0;
        m_childGcMemory = 0;
        m_startMemory = 0;
    }

    std::string funcName;
    bool m_inTailReturn = false;
    int32_t m_startMemory = 0;
    int32_t m_profileUsedMemory = 0;
    int32_t m_childGcMemory = 0;
};

// Recycled entries, last freed first.
class LuaCallerInfoPool {
public:
    std::unique_ptr<LuaCallerInfo> Alloc(std::string_view name);
    void Free(std::unique_ptr<LuaCallerInfo> info) { m_list.push_back(std::move(info)); }

private:
    std::vector<std::unique_ptr<LuaCallerInfo>> m_list;
};

// The script runtime's memory query.
class ILuaProfileNativeCallBack {
public:
    virtual ~ILuaProfileNativeCallBack() = default;
    virtual int32_t GetCurrLuaMemory() = 0;
};

// Mirrors the script heap's growth inside each script call as a host allocation of the same size made
// where the call returns, so it shows in the host's allocation statistics. Fed by a script runtime's
// debug hook; this build hosts no script runtime, so nothing reports to it.
class LuaCallProfiler : public BBehaviourSingleton<LuaCallProfiler> {
    ENGINE_OBJECT(LuaCallProfiler, BBehaviourSingleton<LuaCallProfiler>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.LuaCallProfiler";
    static constexpr int32_t kEventCall = 0;
    static constexpr int32_t kEventReturn = 1;
    static constexpr int32_t kEventTailCall = 4;
    static constexpr size_t kMaxMirrorBytes = 10485760;

    LuaCallProfiler() = default;

    // Must be installed before the first report.
    void SetProfileCallBack(ILuaProfileNativeCallBack* cb) { m_callback = cb; }
    int32_t GetCurrLuaMemory() { return m_callback != nullptr ? m_callback->GetCurrLuaMemory() : 0; }
    // `memSize` is the script heap size at the event, before the hook did any work.
    void Report(int32_t eventType, std::string_view funcId, int32_t memSize);

    // The entry closed, readable until the pool hands it out again; null for an empty stack.
    const LuaCallerInfo* RemoveTop(int32_t profileUsedMem);
    void RemoveQueue(std::string_view funcId, int32_t profileUsedMem);

    // How many mirror blocks were made, and the size of the last; nothing is kept per block.
    uint64_t MirrorCount() const { return m_mirrorCount; }
    size_t LastMirrorBytes() const { return m_lastMirrorBytes; }

    uint32_t m_callCount = 0;
    uint32_t m_retCount = 0;
    uint32_t m_atomCallCount = 0;
    int32_t m_callStackCount = 0;
    bool m_silence = false;

protected:
    void Update() override { m_callStackCount = static_cast<int32_t>(m_listCallStack.size()); }

private:
    std::vector<std::unique_ptr<LuaCallerInfo>> m_listCallStack;
    LuaCallerInfoPool m_pool;
    ILuaProfileNativeCallBack* m_callback = nullptr;
    std::unique_ptr<LuaCallerInfo> m_lastClosed;
    uint64_t m_mirrorCount = 0;
    size_t m_lastMirrorBytes = 0;
};

}  // namespace WukGame
