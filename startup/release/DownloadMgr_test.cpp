#include "startup/release/DownloadMgr.h"

#include <gtest/gtest.h>

#include "startup/release/StartupTestFixture.h"

namespace WukGame::Testing {
namespace {

// A unit whose transfer the test finishes by hand.
struct ManualUnit : IDownloadUnit {
    DownloadInfo info;
    std::function<void(const DownloadInfo&)> callback;
    std::vector<std::string>* started = nullptr;
    void StartDownload(const DownloadInfo& i, std::function<void(const DownloadInfo&)> cb) override {
        info = i;
        info.status = DownloadStatus::STATUS_RUNNING;
        callback = std::move(cb);
        started->push_back(i.localFilePath);
    }
    void StopDownload() override {}
    DownloadInfo GetInfo() override { return info; }
    void Finish(DownloadStatus status) {
        info.status = status;
        // Called through a copy, because a StartDownload reaching this unit during the call would
        // replace the member while it runs.
        auto cb = callback;
        cb(info);
    }
};

class DownloadMgrTest : public StartupFixture {
protected:
    std::unique_ptr<DownloadMgr> Make(int units, int retries) {
        return std::make_unique<DownloadMgr>(
            units, retries, [this](const std::string& p, bool ok) { done.push_back(p + (ok ? ":ok" : ":failed")); },
            [this]() {
                auto unit = std::make_unique<ManualUnit>();
                unit->started = &started;
                // The parameter units hides the member, hence this->. The manager owns the unit,
                // so the pointer is valid only while the manager keeps it.
                this->units.push_back(unit.get());
                return unit;
            });
    }
    std::vector<std::string> started, done;
    std::vector<ManualUnit*> units;
};

TEST_F(DownloadMgrTest, PriorityDuplicatesAndPause) {
    auto mgr = Make(1, 3);
    mgr->AddDownload("u/a", "a", 1, 5);
    mgr->AddDownload("u/b", "b", 1, 1);
    // The second "a" is dropped along with its priority 0. Had it replaced the first, "a" would
    // sort ahead of "b" (1) below.
    mgr->AddDownload("u/a2", "a", 1, 0);
    EXPECT_TRUE(log().Contains("AddDownload Duplicate : a"));
    mgr->UpdatePriority("never-added", 0);
    mgr->SortByPriority();
    EXPECT_EQ(mgr->WaitingPaths(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(mgr->isPause());
    mgr->Update();
    EXPECT_TRUE(started.empty());
    mgr->StartDownload();
    EXPECT_EQ(started, std::vector<std::string>{"b"});
    // Completed while paused: waits for the next start.
    mgr->StopDownload();
    units[0]->Finish(DownloadStatus::STATUS_SUCCESSFUL);
    mgr->Update();
    EXPECT_TRUE(done.empty());
    mgr->StartDownload();
    EXPECT_EQ(done, std::vector<std::string>{"b:ok"});
    EXPECT_EQ(started, (std::vector<std::string>{"b", "a"}));
}

// One retry means two attempts in all: "x" starts, fails, starts again and fails for good.
TEST_F(DownloadMgrTest, AFailedFileIsRetriedFirstThenGivenUp) {
    auto mgr = Make(1, 1);
    mgr->AddDownload("u/x", "x", 1, 9);
    mgr->AddDownload("u/y", "y", 1, 0);
    mgr->StartDownload();  // x first: the list is only sorted when asked
    units[0]->Finish(DownloadStatus::STATUS_FAILED);
    EXPECT_EQ(mgr->WaitingPaths(), (std::vector<std::string>{"x", "y"}));
    mgr->Update();
    EXPECT_EQ(started.size(), 1u);  // not before 0.5 s
    Tick(0.6f);
    mgr->Update();
    EXPECT_EQ(started, (std::vector<std::string>{"x", "x"}));
    units[0]->Finish(DownloadStatus::STATUS_FAILED);
    Tick(0.6f);
    mgr->Update();
    EXPECT_EQ(done, std::vector<std::string>{"x:failed"});
    // Giving up on "x" frees the single unit, and the same Update hands it "y".
    EXPECT_EQ(started, (std::vector<std::string>{"x", "x", "y"}));
}

TEST_F(DownloadMgrTest, TheBuiltInUnitMovesNothing) {
    DownloadMgr mgr(2, 1, [this](const std::string& p, bool) { done.push_back(p); });
    mgr.AddDownload("http://cdn/a", "a", 1, 0);
    mgr.StartDownload();
    for (int i = 0; i < 5; ++i) mgr.Update();
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(mgr.GetDownloadSpeed(), 0);
    EXPECT_TRUE(mgr.WaitingPaths().empty());  // handed to a unit, which never calls back
    HttpDownloader unit;
    EXPECT_TRUE(unit.IsCancel());
    EXPECT_EQ(unit.GetInfo().status, DownloadStatus::STATUS_NONE);
    DownloadInfo low, high;
    low.priority = 1;
    high.priority = 5;
    // The smaller number goes first: 1 sorts before 5.
    EXPECT_TRUE(DownloadMgr::SortUnit(low, high));
    EXPECT_FALSE(DownloadMgr::SortUnit(high, low));
}

}  // namespace
}  // namespace WukGame::Testing
