/*
 * Runs small benchmark loops each frame and requests the development login notice. OnUpdate hands
 * the same count to the loops in turn; those that record their work overwrite m_lastWork, so after
 * an update with a positive count it holds the length of the timer list walked last. The notice
 * request is independent of them and passes its answer to the login system.
 */
#include "features/gm/DebugTools.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/GameTimer.h"
#include "core/util/CSMsgResult.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "session/login/LoginSys.h"

namespace KyvGame {

void PerformBenchSys::OnUpdate() {
    TestArrayLoop(m_testCount);
    TestListLoop(m_testCount);
    TestExternCall(m_testCount);
    TestArrayAndLink(m_testCount);
}

void PerformBenchSys::TestArrayLoop(int count) {
    // A negative count would turn into a huge size in the cast below; zero or less leaves
    // m_lastWork as it was.
    if (count <= 0) return;
    std::vector<const TestActor*> refs(static_cast<size_t>(count), nullptr);
    size_t n = 0;
    for (int i = 0; i < count; ++i) ++n;
    // Iterations plus slots: a count of 1000 gives 2000.
    m_lastWork = n + refs.size();
}

void PerformBenchSys::TestListLoop(int count) {
    if (count <= 0) return;
    std::vector<std::unique_ptr<TestActor>> list;
    for (int i = 0; i < count; ++i) list.push_back(std::make_unique<TestActor>());
    size_t seen = 0;
    for (size_t i = 0; i < list.size(); ++i) seen += list[i] != nullptr;
    m_lastWork = seen;
}

void PerformBenchSys::TestExternCall(int count) {
    ExternClssCall base;
    ChildExternClssCall child;
    ExternClssCall& asBase = child;
    // Called through the base reference to go by virtual dispatch to the child's override; the
    // next loop goes through a function pointer instead.
    for (int i = 0; i < count; ++i) asBase.TestVir();
    TestFunDef fn = &StateClassCall::Test;
    for (int i = 0; i < count; ++i) fn(child);
    base.Test();
}

void PerformBenchSys::TestArrayAndLink(int count) {
    if (count <= 0) return;
    std::vector<std::unique_ptr<GameTimer>> timers;
    GameTimerList list;
    for (int i = 0; i < count; ++i) {
        timers.push_back(std::make_unique<GameTimer>());
        list.AddTail(timers.back().get());
    }
    size_t walked = 0;
    for (GameTimer* t = list.m_head; t != nullptr; t = t->m_next) ++walked;
    // The list links timers it does not own, so it is emptied while the vector still keeps them
    // alive.
    list.Clear();
    m_lastWork = walked;
}

std::string GmDevNotice::RequestUrl() {
    if (NoticeUrl.empty()) return {};
    WukGame::HttpRequestUrl url(NoticeUrl);
    url.AddParam("cid", "");
    url.AddParam("ver", "1.1");
    url.AddParam("channelname", "dev_win");
    return url.UrlFullPath();
}

void GmDevNotice::Request() {
    const std::string url = RequestUrl();
    if (url.empty()) {
        DLogger::Warning("no development notice address set");
        return;
    }
    // Result and text are handed on as they come, failures and an absent text included;
    // LoadNotifyRes has to tell them apart.
    WukGame::DHttpRequest::Request(url, [](int32_t result, const std::optional<std::string>& text) {
        LoginSys::Instance().LoadNotifyRes(static_cast<CSMsgResult>(result), text);
    });
}

}  // namespace KyvGame
