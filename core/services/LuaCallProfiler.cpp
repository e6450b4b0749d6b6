/*
 * Tracks Lua calls on a stack and works out how much memory each one added by itself, then mirrors
 * that amount as a short-lived native allocation. Report pushes an entry for a call and unwinds
 * the stack for a return. Closing an entry passes its totals to its caller, so entries must be
 * closed from the top down. Closed entries are recycled through the pool.
 */
#include "core/services/LuaCallProfiler.h"

#include <algorithm>

namespace WukGame {

std::unique_ptr<LuaCallerInfo> LuaCallerInfoPool::Alloc(std::string_view name) {
    std::unique_ptr<LuaCallerInfo> info;
    if (m_list.empty()) {
        info = std::make_unique<LuaCallerInfo>(std::string(name));
    } else {
        info = std::move(m_list.back());
        m_list.pop_back();
        info->funcName.assign(name);
    }
    info->Reset();
    return info;
}

void LuaCallProfiler::Report(int32_t eventType, std::string_view funcId, int32_t memSize) {
    if (eventType == kEventTailCall) {
        // The caller is marked before its callee is pushed, because RemoveQueue later closes
        // marked callers together with that callee.
        if (!m_listCallStack.empty()) m_listCallStack.back()->m_inTailReturn = true;
        eventType = kEventCall;
    }
    if (eventType != kEventCall && eventType != kEventReturn) return;
    // Memory added since memSize was taken, counted as the profiler's own cost and later
    // subtracted from the function's growth.
    int32_t p = std::max(0, GetCurrLuaMemory() - memSize);
    if (eventType == kEventReturn) {
        RemoveQueue(funcId, p);
        return;
    }
    std::unique_ptr<LuaCallerInfo> info = m_pool.Alloc(funcId);
    info->m_startMemory = memSize;
    info->m_profileUsedMemory = p;
    ++m_callCount;
    m_listCallStack.push_back(std::move(info));
}

// Entries above the matching name are closed too, which covers calls whose return was not
// reported. If no name matches, the whole stack is emptied.
void LuaCallProfiler::RemoveQueue(std::string_view funcId, int32_t profileUsedMem) {
    int32_t p = profileUsedMem;
    while (!m_listCallStack.empty()) {
        const LuaCallerInfo* closed = RemoveTop(p);
        // The cost of this report is charged once; it then reaches the outer entries through
        // RemoveTop.
        p = 0;
        if (closed->funcName == funcId) {
            // Callers that handed control on by a tail call return with their callee.
            while (!m_listCallStack.empty() && m_listCallStack.back()->m_inTailReturn) RemoveTop(0);
            return;
        }
    }
}

const LuaCallerInfo* LuaCallProfiler::RemoveTop(int32_t profileUsedMem) {
    if (m_listCallStack.empty()) return nullptr;
    std::unique_ptr<LuaCallerInfo> e = std::move(m_listCallStack.back());
    m_listCallStack.pop_back();
    // Growth including callees, less profiling cost: start 100, now 150 and costs of 5 + 5 give
    // 40. With 15 from callees, d is 25 and the mirror is 25600 bytes.
    int32_t a = std::max(0, GetCurrLuaMemory() - (profileUsedMem + e->m_profileUsedMemory + e->m_startMemory));
    int32_t d = a - e->m_childGcMemory;
    if (d > 0 && !m_silence) {
        size_t bytes = std::min(static_cast<size_t>(d) * 1024, kMaxMirrorBytes);
        // Made and dropped at once; the write keeps the compiler from leaving the allocation out.
        std::unique_ptr<uint8_t[]> block = std::make_unique_for_overwrite<uint8_t[]>(bytes);
        static_cast<volatile uint8_t*>(block.get())[bytes - 1] = 0;
        ++m_mirrorCount;
        m_lastMirrorBytes = bytes;
    }
    if (!m_listCallStack.empty()) {
        LuaCallerInfo& t = *m_listCallStack.back();
        t.m_profileUsedMemory += profileUsedMem + e->m_profileUsedMemory;
        // Adds the full growth, callees included, so the caller subtracts this whole subtree once.
        // This also runs when m_silence suppresses the mirror.
        t.m_childGcMemory += a;
    }
    // Kept readable until the next close, then back to the pool.
    if (m_lastClosed) m_pool.Free(std::move(m_lastClosed));
    m_lastClosed = std::move(e);
    return m_lastClosed.get();
}

}  // namespace WukGame
