/*
 * Runs the preload helpers through the static facade and checks what a caller gets back. A batch
 * is opened, filled and ended; ending it gives an operation whose fin turns true only after frames
 * have run. The same calls are checked with no helper registered, with the simulator and with the
 * web helper over a fake loader. The registered helper is shared by all facade calls, so a test
 * must register its own before the first call it wants answered.
 */
#include "platform/webgl/WebGLHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "platform/PlatformTestFixture.h"

namespace WebGLMiniGame {
namespace {

using HelperTest = WukGame::Testing::PlatformFixture;

// Nothing is registered here, so the entry added goes nowhere and ending the batch gives null.
// Callers must therefore check the operation before they wait on it, even after adding entries.
TEST_F(HelperTest, TheFacadeIsNeutralWithoutAHelper) {
    DWebGLHelper::BeginPreload();
    DWebGLHelper::AddPreloadAsset("UIMain", "UI/UIMain", -1, true);
    EXPECT_EQ(DWebGLHelper::EndPreload(4, nullptr), nullptr);
    EXPECT_FALSE(DWebGLHelper::IsCurrInPreload("UI/UIMain"));
    EXPECT_EQ(DWebGLHelper::GetPreloadResourceCount(), 0);
}

// The first answer moves the status out of StatusWaitConfirm and runs the callback. The second,
// opposite answer is refused and leaves the status alone.
TEST_F(HelperTest, AFailureIsAnsweredOnce) {
    std::vector<bool> answers;
    WebGLPreloadFailOper oper("ab/ui.ab", [&](bool retry) { answers.push_back(retry); });
    EXPECT_TRUE(oper.ConfirmRetry(true));
    EXPECT_EQ(oper.m_status, WebGLPreloadFailOperStatus::StatusConfirmOK);
    EXPECT_FALSE(oper.ConfirmRetry(false));
    EXPECT_EQ(oper.m_status, WebGLPreloadFailOperStatus::StatusConfirmOK);
    // One element proves that the refused answer did not reach the callback either.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

class SimulatorTest : public HelperTest {
protected:
    // The facade gets a plain pointer to the simulator, which lives inside the caller behaviour,
    // so the caller has to exist first and stay alive while registered.
    void SetUp() override {
        HelperTest::SetUp();
        caller = EngineResourceWebGLHelpSimCaller::Instance();
        ASSERT_NE(caller, nullptr);
        DWebGLHelper::RegistImp(caller->Imp());
    }
    EngineResourceWebGLHelpSimCaller* caller = nullptr;
};

TEST_F(SimulatorTest, ABatchLoadsWithinItsDelays) {
    DWebGLHelper::BeginPreload();
    EXPECT_EQ(DWebGLHelper::EndPreload(4, nullptr), nullptr) << "an empty batch";
    DWebGLHelper::BeginPreload();
    for (const char* path : {"UI/A", "UI/B", "UI/A"}) DWebGLHelper::AddPreloadAsset("g1", path, -1, true);
    PreloadOperPtr oper = DWebGLHelper::EndPreload(4, nullptr);
    ASSERT_NE(oper, nullptr);
    // Empties the simulator's waiting list while the batch above is still running. The batch must
    // finish with its own copy of the three entries.
    DWebGLHelper::BeginPreload();  // the caller may reuse its batch at once
    float start = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return oper->fin; }, 200));
    // The 1.5 s limit, with 0.05 s of slack, holds for the batch as a whole and not for each entry
    // in turn.
    EXPECT_LE(Engine::Time::realtimeSinceStartup() - start, 1.5f + 0.05f);
    // Three entries were added but "UI/A" came twice, and the second one merges into the first.
    EXPECT_EQ(DWebGLHelper::GetPreloadResourceCount(), 2) << "distinct paths";
    EXPECT_TRUE(DWebGLHelper::IsCurrInPreload("UI/B"));
    // Never added: a path counts as preloaded as soon as it holds "Level/Water" anywhere.
    EXPECT_TRUE(DWebGLHelper::IsCurrInPreload("Scene/Level/Water/big"));
    EXPECT_FALSE(DWebGLHelper::IsCurrInPreload("UI/C"));
}

// Entries are kept by path within their source type, and each remembers the groups that asked for
// it. Clearing a group takes only that group off, and an entry goes when its last group does.
TEST_F(SimulatorTest, AnEntryLivesWhileAGroupOwnsIt) {
    EngineResourceWebGLHelpSimImp* sim = caller->Imp();
    sim->AddLoadedPreloadResource(std::make_shared<AssetPreloadResWebGLItem>("A", "UI/X", -1, AssetBundleLoadFromType::FromResource, false));
    // Same path and source as the line above, so no new entry appears: the groups become A and B,
    // and the use count changes from -1 to 3.
    sim->AddLoadedPreloadResource(std::make_shared<AssetPreloadResWebGLItem>("B", "UI/X", 3, AssetBundleLoadFromType::FromResource, false));
    sim->AddLoadedPreloadResource(std::make_shared<AssetPreloadResWebGLItem>("A", "Scene1", -1, AssetBundleLoadFromType::FromScene, false));
    EXPECT_EQ(sim->GetPreloadResourceCount(), 2);
    // A reference into the simulator's map, valid only while the entry exists. It must not be read
    // after group B is cleared below.
    const PreloadItemPtr& x = sim->GetCurrPreloadDict(AssetBundleLoadFromType::FromResource)->at("UI/X");
    EXPECT_EQ(x->m_ownGroupKey, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(x->m_useCount, 3);
    // "UI/X" still belongs to B and stays, while "Scene1" belonged to A alone, so the count drops
    // from 2 to 1.
    sim->ClearPreloadAsset("A");
    EXPECT_EQ(sim->GetPreloadResourceCount(), 1) << "the scene of A alone goes";
    EXPECT_TRUE(sim->IsCurrInPreload("UI/X"));
    sim->ClearPreloadAsset("B");
    EXPECT_EQ(sim->GetPreloadResourceCount(), 0);
}

// Parsing is all or nothing: one bad element gives no list at all, not a shorter one.
TEST_F(SimulatorTest, StartUpListIsReadStrictly) {
    auto ok = EngineResourceWebGLHelpSimCaller::ParseStartupPreload(
        R"({"list":[{"asset":"UI/Login","use_count":-1,"from":0},{"asset":"Scene/Start","use_count":1,"from":1}]})");
    ASSERT_TRUE(ok.has_value());
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ(ok->at(0)->m_ownGroupKey, (std::vector<std::string>{"wuk_start_webgl_key"}));
    EXPECT_FALSE(ok->at(0)->m_needLoadTemplate);
    EXPECT_EQ(ok->at(1)->m_fromType, AssetBundleLoadFromType::FromScene);
    // The two big numbers guard the narrowing to 32 bits. 4294967297 is 2^32 + 1 and would wrap to
    // 1, and 4294967296 would wrap to 0, both of which look valid, so the range has to be checked
    // on the wide value.
    for (const char* bad : {"", "[]", "{}", R"({"list":{}})", R"({"list":[{"asset":""}]})", R"({"list":[{"use_count":1}]})",
                            R"({"list":[{"asset":"a","from":7}]})", R"({"list":[3]})",
                            R"({"list":[{"asset":"a","use_count":4294967297}]})", R"({"list":[{"asset":"a","from":4294967296}]})"})
        EXPECT_FALSE(EngineResourceWebGLHelpSimCaller::ParseStartupPreload(bad).has_value()) << bad;
    // The brackets balance, so only the depth of 100000 and the element type are wrong. The parser
    // must return nothing here without running out of stack.
    EXPECT_FALSE(EngineResourceWebGLHelpSimCaller::ParseStartupPreload(
                     R"({"list":)" + std::string(100000, '[') + std::string(100000, ']') + "}")
                     .has_value());
    EXPECT_FALSE(caller->PreloadStartupWebGLResList()) << "no editor output here";
}

// A bundle loader that fails its first bundle once and lets the test answer.
class FakeLoader : public IWebGLPreloadLoader {
public:
    // Reports the failure before its first wait, then stays unfinished until an answer arrives.
    // Either answer ends it, as a retry loads nothing again. The list is taken by value because a
    // coroutine may outlive the caller's arguments.
    Engine::Routine PreloadWebGLResList(std::vector<PreloadItemPtr> listItem, int32_t maxPreloadCountOnce,
                                        std::function<void(float)>, FailCallback onLoadFailed) override {
        batches.push_back(listItem.size());
        maxOnce = maxPreloadCountOnce;
        if (onLoadFailed)
            onLoadFailed([this](bool retry) {
                // Captures the loader and not the routine's locals, so the handle works however
                // late the answer comes.
                answers.push_back(retry);
                return true;
            }, "ab/" + listItem.at(0)->m_resPath + ".ab");
        co_await Engine::WaitUntil{[this] { return !answers.empty(); }};
    }
    void ClearWebGLPreload(const std::string& groupKey) override { cleared.push_back(groupKey); }
    // Fixed answers, unrelated to the batches, so that a matching result can only have come
    // through the loader.
    bool IsCurrInPreload(const std::string& resPath) override { return resPath == "UI/A"; }
    int32_t GetPreloadResourceCount() override { return 9; }

    std::vector<size_t> batches;
    std::vector<bool> answers;
    std::vector<std::string> cleared;
    int32_t maxOnce = 0;
};

// Follows one batch from the facade through the helper to the loader, and the player's answer back
// the same way.
TEST_F(HelperTest, TheWebHelperHandsBatchesToTheLoader) {
    FakeLoader loader;
    WebGLHelperImp helper(&loader);
    DWebGLHelper::RegistImp(&helper);
    DWebGLHelper::BeginPreload();
    EXPECT_EQ(DWebGLHelper::EndPreload(3, nullptr), nullptr);
    DWebGLHelper::AddPreloadAsset("UIMain", "UI/A", -1, true);
    DWebGLHelper::AddPreloadAsset("UIMain", "UI/B", -1, true);
    std::vector<std::shared_ptr<WebGLPreloadFailOper>> failures;
    PreloadOperPtr oper = DWebGLHelper::EndPreload(3, [&](std::shared_ptr<WebGLPreloadFailOper> f) { failures.push_back(f); });
    ASSERT_NE(oper, nullptr);
    // One batch of two: the empty batch ended earlier never reached the loader.
    EXPECT_EQ(loader.batches, (std::vector<size_t>{2}));
    EXPECT_EQ(loader.maxOnce, 3);
    // The failure has arrived although no frame has run yet, so the callback must be ready to be
    // called from inside EndPreload.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->m_path, "ab/UI/A.ab");
    RunFrames(2);
    EXPECT_FALSE(oper->fin) << "waiting for the player's answer";
    // Cancelling also lets the batch finish. The later retry is refused before it reaches the
    // loader, which sees the single false.
    EXPECT_TRUE(failures[0]->ConfirmRetry(false));
    EXPECT_FALSE(failures[0]->ConfirmRetry(true));
    EXPECT_EQ(loader.answers, (std::vector<bool>{false}));
    ASSERT_TRUE(RunUntil([&] { return oper->fin; }, 5));

    DWebGLHelper::ClearPreloadAsset("UIMain");
    EXPECT_EQ(loader.cleared, (std::vector<std::string>{"UIMain"}));
    EXPECT_TRUE(DWebGLHelper::IsCurrInPreload("UI/A"));
    EXPECT_EQ(DWebGLHelper::GetPreloadResourceCount(), 9);
    // The helper and the loader are locals of this test, so the facade must let go of them before
    // they are destroyed.
    DWebGLHelper::Unregist();
}

}  // namespace
}  // namespace WebGLMiniGame
