/*
 * Feeds the profiler hand-made call, return and tail-call events over a fake script heap, then
 * checks how many mirror blocks it made and how big the last one was. Heap sizes go in as
 * kilobytes and mirror sizes come out as bytes. SetUp installs the heap callback before a test
 * reports its first event.
 */
#include "core/services/LuaCallProfiler.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

// A script heap whose size the test sets before each report.
struct FakeHeap : ILuaProfileNativeCallBack {
    int32_t GetCurrLuaMemory() override { return size; }
    int32_t size = 0;
};

class LuaCallProfilerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        profiler = Engine::SceneObject::Create("profiler")->AddComponent<LuaCallProfiler>();
        profiler->SetProfileCallBack(&heap);
    }
    // The heap is set to the reported size, so a memory query during the report sees no growth of
    // its own.
    void At(int32_t event, const char* fn, int32_t mem) {
        heap.size = mem;  // no hook overhead
        profiler->Report(event, fn, mem);
    }
    FakeHeap heap;
    LuaCallProfiler* profiler = nullptr;
};

TEST_F(LuaCallProfilerTest, MirrorsTheGrowthInsideEachCall) {
    At(LuaCallProfiler::kEventCall, "f", 100);
    At(LuaCallProfiler::kEventReturn, "f", 130);
    EXPECT_EQ(profiler->MirrorCount(), 1u);
    EXPECT_EQ(profiler->LastMirrorBytes(), 30u * 1024);
    EXPECT_EQ(profiler->m_callCount, 1u);
}

TEST_F(LuaCallProfilerTest, CalleeGrowthIsNotCountedTwice) {
    At(LuaCallProfiler::kEventCall, "caller", 0);
    At(LuaCallProfiler::kEventCall, "callee", 10);
    At(LuaCallProfiler::kEventReturn, "callee", 30);
    EXPECT_EQ(profiler->LastMirrorBytes(), 20u * 1024);
    // The caller grew by 50 KB in all; the callee's 20 KB come off, which leaves 30.
    At(LuaCallProfiler::kEventReturn, "caller", 50);
    EXPECT_EQ(profiler->LastMirrorBytes(), 30u * 1024);
    EXPECT_EQ(profiler->MirrorCount(), 2u);
}

TEST_F(LuaCallProfilerTest, BigGrowthIsCappedAndShrinkingMirrorsNothing) {
    At(LuaCallProfiler::kEventCall, "big", 0);
    // 20000 KB would be 20480000 bytes, so the cap of 10485760 applies.
    At(LuaCallProfiler::kEventReturn, "big", 20000);
    At(LuaCallProfiler::kEventCall, "small", 500);
    // The heap went from 500 to 400, so there is no growth and the count stays at 1.
    At(LuaCallProfiler::kEventReturn, "small", 400);
    EXPECT_EQ(profiler->MirrorCount(), 1u);
    EXPECT_EQ(profiler->LastMirrorBytes(), 10485760u);
}

TEST_F(LuaCallProfilerTest, TailCallReturnsWithItsCallee) {
    At(LuaCallProfiler::kEventCall, "a", 0);
    At(LuaCallProfiler::kEventTailCall, "b", 0);
    // The tail call replaced "a" with "b", so this single return has to close both entries.
    At(LuaCallProfiler::kEventReturn, "b", 0);
    // Update copies the stack's size into m_callStackCount, so the count is read after a tick.
    Tick();
    EXPECT_EQ(profiler->m_callStackCount, 0);
    At(LuaCallProfiler::kEventReturn, "x", 0);  // an empty stack: nothing changes
    EXPECT_EQ(profiler->m_callStackCount, 0);
}

}  // namespace
}  // namespace WukGame
