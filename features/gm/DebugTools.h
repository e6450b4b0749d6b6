#pragma once

// Developer tools beside the debug system: micro-benchmarks, the (empty) memory dumps and the
// development notice request.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/app/ILogicSys.h"

namespace KyvGame {

class ExternClssCall {
public:
    virtual ~ExternClssCall() = default;
    void Test() {}
    virtual void TestVir() {}
};

class ChildExternClssCall : public ExternClssCall {
public:
    void TestVir() override {}
};

class TestActor {};

class StateClassCall {
public:
    static void Test(ExternClssCall&) {}
};

// The benchmark loops run every frame while registered; nothing registers them by default.
class PerformBenchSys : public BaseLogicSys<PerformBenchSys> {
public:
    using TestFunDef = void (*)(ExternClssCall&);

    void OnUpdate() override;
    void TestArrayLoop(int count);
    void TestListLoop(int count);
    void TestExternCall(int count);
    void TestArrayAndLink(int count);
    void TestFuncCall(int) {}
    void TestLoop(int) {}
    void MyFunction() {}

    int m_testCount = 1000;
    // What the last loops touched, so the work is not optimised away.
    size_t m_lastWork = 0;
};

class MemorySnapshotUtil {
public:
    static void DumpMemory(const std::string&) {}
    static void DumpConfigMemory(const std::string&) {}
    static void DumpTableMemory(const void*, const std::string&) {}
    static void GetTableSize(const void*, size_t& ownSize, size_t& totalSize) {
        ownSize = 0;
        totalSize = 0;
    }
};

// The login notice list of a development notice server.
struct GmDevNotice {
    // The notice script's address; a setting, none by default (then nothing is asked).
    static inline std::string NoticeUrl;
    static std::string RequestUrl();
    static void Request();
};

}  // namespace KyvGame
