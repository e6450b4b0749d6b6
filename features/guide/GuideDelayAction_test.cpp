/*
 * Steps the shared GuideDelayAction by hand to check on which Update a queued callback runs, then
 * checks how GameNotifyUI::ReadNotices takes malformed documents. The runner is a single instance,
 * so the fixture empties it before and after a test and fixes the frame time at 0.2 s.
 */
#include "features/guide/GuideDelayAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTime.h"
#include "features/guide/GameNotice.h"

namespace KyvGame {
namespace {

class GuideDelayActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideDelayAction::Instance().Clear();
        GameTime::deltaTime = 0.2f;
    }
    void TearDown() override {
        // Queued callbacks hold references to locals of the test body, so none may stay queued for
        // a later Update.
        GuideDelayAction::Instance().Clear();
        GameTime::deltaTime = 0;
    }
    // The update at which the action ran (1-based), 0 when it did not within `updates`.
    static int RunsAt(const std::shared_ptr<DelayAction>& action, bool& ran, int updates) {
        for (int i = 1; i <= updates; ++i) {
            GuideDelayAction::Instance().Update();
            if (ran) return i;
        }
        (void)action;
        return 0;
    }
};

TEST_F(GuideDelayActionTest, AFrameDelayCountsFromTheUpdateAfterItsQueuing) {
    struct Case {
        const char* name;
        float delay;
        bool frame;
        int runsAt;
    };
    // The first Update only moves the action into the active list. After that, one frame goes from
    // 1 to 0 and runs on update 2; half a second goes 0.3, 0.1, -0.1 and runs on update 4.
    const std::vector<Case> cases = {
        {"one frame queued between updates", 1, true, 2},
        {"three frames", 3, true, 4},
        {"no delay still waits for the swap", 0, true, 2},
        {"half a second at 0.2 s per frame", 0.5f, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        auto action = GuideDelayAction::Instance().DelayCallback([&ran] { ran = true; }, c.delay, c.frame);
        EXPECT_EQ(RunsAt(action, ran, 10), c.runsAt);
        EXPECT_FALSE(action->Valid());
    }
}

TEST_F(GuideDelayActionTest, AnActionQueuedByARunningOneRunsOneUpdateSooner) {
    GuideDelayAction& runner = GuideDelayAction::Instance();
    bool inner = false;
    std::shared_ptr<DelayAction> queued;
    // The inner action is queued while update 2 is running its callbacks, so the swap at the end
    // of that same update makes it active and update 3 runs it.
    runner.DelayCallback([&] { queued = runner.DelayCallback([&inner] { inner = true; }, 1, true); }, 1, true);
    runner.Update();
    runner.Update();
    ASSERT_NE(queued, nullptr);
    EXPECT_FALSE(inner);
    runner.Update();
    EXPECT_TRUE(inner);
}

TEST_F(GuideDelayActionTest, AnAbortedActionNeverRuns) {
    GuideDelayAction& runner = GuideDelayAction::Instance();
    bool ran = false;
    auto action = runner.DelayCallback([&ran] { ran = true; }, 1, true);
    action->Abort();
    for (int i = 0; i < 4; ++i) runner.Update();
    EXPECT_FALSE(ran);
    // An aborted action stays in the lists until its delay runs out, here on update 2, and is then
    // dropped without a call.
    EXPECT_EQ(runner.PendingCount(), 0u);
}

TEST(GameNoticeReadTest, ADocumentOfTheWrongShapeNeverThrows) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
        size_t count;
        std::string firstTitle;
        std::string firstUrl;
    };
    // No value means the document had no list to read; a list of the wrong type gives an empty
    // result instead. An entry that can't be read still counts, with empty fields, so the count
    // follows the array and not the usable entries.
    const std::vector<Case> cases = {
        {"two notices", R"({"list":[{"title":"A","url":"https://a.example/n"},{"title":"B","status":"new"}]})", true, 2, "A",
         "https://a.example/n"},
        {"not json", "<html>", false, 0, "", ""},
        {"an array at the top", R"([1,2])", false, 0, "", ""},
        {"no list", R"({"other":1})", false, 0, "", ""},
        {"a list that is not an array", R"({"list":"x"})", true, 0, "", ""},
        {"an entry without title or url", R"({"list":[{"status":"hot"}]})", true, 1, "", ""},
        {"a title of the wrong kind", R"({"list":[{"title":5,"url":["u"]}]})", true, 1, "", ""},
        {"an entry that is not an object", R"({"list":[7]})", true, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::vector<GameNotice>> notices = GameNotifyUI::ReadNotices(c.text);
        ASSERT_EQ(notices.has_value(), c.read);
        if (!notices) continue;
        ASSERT_EQ(notices->size(), c.count);
        if (c.count == 0) continue;
        EXPECT_EQ(notices->front().title, c.firstTitle);
        EXPECT_EQ(notices->front().url, c.firstUrl);
    }
}

}  // namespace
}  // namespace KyvGame
