#include "features/guide/GuideEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/schema/Guide.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideDelayAction.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

// A guide's first row; the others of a guide add their previous guides and conditions.
struct GuideRow {
    uint32_t id;
    uint8_t condition = 7;
    uint32_t param = 0;
    uint32_t previous = 0;
    uint32_t level = 0;
    uint32_t shieldLevel = 0;
    bool popup = false;
    uint32_t finishNode = 0;
    uint32_t maxTrigger = 0;
    uint32_t againTrigger = 0;
    const char* completeLink = "";
};

class GuideEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvent::ResetForTests();
        GameEvent::Init();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 77;
        m_player = player.get();
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
        GuideDelayAction::Instance().Clear();
    }
    void TearDown() override {
        GuideDataMgr::Instance().Rebuild({});
        GuideDelayAction::Instance().Clear();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        GameEvent::ResetForTests();
    }

    // Builds the guides; each gets nodes id*100+1 ... id*100+nodes (kind 0: steps on at once).
    void Build(const std::vector<GuideRow>& rows, int nodes = 1) {
        GuideTables t;
        for (const GuideRow& r : rows) {
            auto row = std::make_shared<ResDef::GuideConfig>();
            row->GuideID = r.id;
            row->Condition = r.condition;
            row->Param = r.param;
            row->Previous = r.previous;
            row->Level = r.level;
            row->ShieldLevel = r.shieldLevel;
            row->IsPopupManagement = r.popup ? 1 : 0;
            row->FinishNode = r.finishNode;
            row->MaxTriggerCnt = r.maxTrigger;
            row->AgainTriggerGuideID = r.againTrigger;
            row->CompleteLinkGuieID = r.completeLink;
            auto at = std::find_if(t.guides.begin(), t.guides.end(), [&](const auto& g) { return g.first == r.id; });
            if (at == t.guides.end()) {
                t.guides.emplace_back(r.id, GuideTables::GuideRows{row});
                for (int n = 1; n <= nodes; ++n) {
                    auto node = std::make_shared<ResDef::GuideNodeConfig>();
                    node->NodeID = r.id * 100 + static_cast<uint32_t>(n);
                    t.nodes.push_back(node);
                }
            } else {
                at->second.push_back(row);
            }
        }
        GuideDataMgr::Instance().Rebuild(t);
    }
    static void Unfinished(const std::vector<uint16_t>& ids) {
        GuideDataMgr::Instance().UpdataData(ids.data(), static_cast<uint32_t>(ids.size()));
    }
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) GuideDelayAction::Instance().Update();
    }

    PlayerData* m_player = nullptr;
};

TEST_F(GuideEngineTest, PerformChecksRunInOrder) {
    struct Case {
        const char* name;
        std::vector<GuideRow> rows;
        uint32_t playerLevel;
        std::vector<uint16_t> unfinished;
        uint32_t perform;
        bool started;
        uint32_t popupAfter;
    };
    const std::vector<Case> cases = {
        {"no checks", {{1}}, 1, {1}, 1, true, 0},
        {"at exactly the shield level it is blocked", {{.id = 1, .shieldLevel = 5}}, 5, {1}, 1, false, 0},
        {"below the shield level it runs", {{.id = 1, .shieldLevel = 5}}, 4, {1}, 1, true, 0},
        {"at exactly the level it runs", {{.id = 1, .level = 5}}, 5, {1}, 1, true, 0},
        {"below the level it is blocked", {{.id = 1, .level = 5}}, 4, {1}, 1, false, 0},
        {"either previous guide complete is enough",
         {{.id = 1}, {.id = 2}, {.id = 3, .previous = 1}, {.id = 3, .previous = 2}}, 1, {2, 3}, 3, true, 0},
        {"no previous guide complete", {{.id = 1}, {.id = 3, .previous = 1}}, 1, {1, 3}, 3, false, 0},
        {"a previous guide that does not exist", {{.id = 3, .previous = 9}}, 1, {3}, 3, false, 0},
        {"a popup guide waits for the queue", {{.id = 1, .popup = true}}, 1, {1}, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        m_player->Level(c.playerLevel);
        Unfinished(c.unfinished);
        GuideDataMgr& mgr = GuideDataMgr::Instance();
        EXPECT_EQ(mgr.TryPerformGuide(c.perform), c.started);
        EXPECT_EQ(mgr.Current != nullptr, c.started);
        EXPECT_EQ(mgr.m_popupGuideID, c.popupAfter);
    }
}

TEST_F(GuideEngineTest, NodesBelongToTheGuideOfTheirHundredsAndRunInIdOrder) {
    GuideTables t;
    for (uint32_t id : {12u, 13u}) t.guides.emplace_back(id, GuideTables::GuideRows{std::make_shared<ResDef::GuideConfig>()});
    for (uint32_t id : {1203u, 1301u, 1201u, 1299u, 1202u}) {
        auto node = std::make_shared<ResDef::GuideNodeConfig>();
        node->NodeID = id;
        t.nodes.push_back(node);
    }
    GuideDataMgr::Instance().Rebuild(t);
    auto ids = [](uint32_t guide) {
        std::vector<uint32_t> out;
        for (const auto& node : GuideDataMgr::Instance().Find(guide)->m_nodes) out.push_back(node->NodeID());
        return out;
    };
    EXPECT_EQ(ids(12), (std::vector<uint32_t>{1201, 1202, 1203, 1299}));
    EXPECT_EQ(ids(13), (std::vector<uint32_t>{1301}));
}

TEST_F(GuideEngineTest, FinishingAGuideFinishesTheLinkedOnesThatParse) {
    Build({{.id = 10, .completeLink = "12,x,15"}, {.id = 12}, {.id = 13}, {.id = 15}});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    EXPECT_EQ(mgr.Find(10)->m_completeLinkGuideList, (std::set<uint32_t>{12, 15}));
    m_player->Level(1);
    Unfinished({10, 12, 13, 15});
    mgr.Find(10)->Finish();
    EXPECT_TRUE(mgr.IsGuideFinished(10));
    EXPECT_TRUE(mgr.IsGuideFinished(12));
    EXPECT_TRUE(mgr.IsGuideFinished(15));
    EXPECT_FALSE(mgr.IsGuideFinished(13));
}

TEST_F(GuideEngineTest, WhileAPopupGuideWaitsOnlyItMayStart) {
    Build({{.id = 1, .popup = true}, {.id = 2}});
    m_player->Level(1);
    Unfinished({1, 2});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    EXPECT_FALSE(mgr.TryPerformGuide(1));
    EXPECT_FALSE(mgr.TryPerformGuide(2));
    EXPECT_TRUE(mgr.TryPerformGuide(1));
    EXPECT_EQ(mgr.Current, mgr.Find(1));
}

TEST_F(GuideEngineTest, AGuideEndedWithItsEventStartsTheChainedOneInTheSameCall) {
    Build({{.id = 1}, {.id = 2, .condition = 7, .param = 1}});
    m_player->Level(1);
    Unfinished({1, 2});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    ASSERT_TRUE(mgr.TryPerformGuide(1));
    // The node's pass-through action starts one or two frames later and ends the guide.
    int frames = 0;
    while (!mgr.IsGuideFinished(1) && frames < 5) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(mgr.Current, mgr.Find(2));
}

TEST_F(GuideEngineTest, ABreakAtTheMaximumStartCountGivesTheGuideUpWithoutItsEndEvent) {
    Build({{.id = 1, .maxTrigger = 2}, {.id = 2, .condition = 7, .param = 1}});
    m_player->Level(1);
    Unfinished({1, 2});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    ASSERT_TRUE(mgr.TryPerformGuide(1));
    mgr.Current->Break();
    EXPECT_FALSE(mgr.IsGuideFinished(1));
    ASSERT_TRUE(mgr.TryPerformGuide(1));
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<GuideSysSaveData>().GetSomeGuideTriggerCnt(1), 2u);
    mgr.Current->Break();
    EXPECT_TRUE(mgr.IsGuideFinished(1));
    // No end event: the chained guide stays waiting.
    EXPECT_EQ(mgr.Current, nullptr);
}

TEST_F(GuideEngineTest, AFinishNodeInTheMiddleFinishesTheGuideAndTheRestStillRuns) {
    Build({{.id = 1, .finishNode = 102}}, 3);
    m_player->Level(1);
    Unfinished({1});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    GuideInfo* guide = mgr.Find(1);
    ASSERT_NE(guide, nullptr);
    int ends = 0;
    EventOwner owner;
    GameEvent::AddListener(IGuideLogic_Event::OnEndGuide(), EventListener::Callable(&owner, [&](uint32_t) { ++ends; }));
    ASSERT_TRUE(mgr.TryPerformGuide(1));
    // Step frame by frame: the guide is done once node 102 ends, while node 103 still runs it.
    bool finishedWhileRunning = false;
    for (int i = 0; i < 10 && mgr.Current != nullptr; ++i) {
        RunFrames(1);
        if (mgr.Current == guide && mgr.IsGuideFinished(1)) finishedWhileRunning = true;
    }
    EXPECT_TRUE(finishedWhileRunning);
    EXPECT_TRUE(guide->m_nodes.back()->Active == false);
    EXPECT_EQ(mgr.Current, nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(GuideEngineTest, TheAgainRuleArmsAGuideOnlyOnTheFirstListAfterLogin) {
    Build({{.id = 1, .againTrigger = 2}, {.id = 2}});
    Unfinished({2});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    EXPECT_FALSE(mgr.IsGuideFinished(1));
    Unfinished({2});
    EXPECT_TRUE(mgr.IsGuideFinished(1));
    mgr.OnRoleLogout();
    Unfinished({2});
    EXPECT_FALSE(mgr.IsGuideFinished(1));
    EXPECT_TRUE(mgr.IsGuideFinished(0));
}

TEST_F(GuideEngineTest, AListDuringARunningGuideKeepsItRunningAndTheTriggersSilent) {
    Build({{.id = 1}, {.id = 2}});
    m_player->Level(1);
    Unfinished({1, 2});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    ASSERT_TRUE(mgr.TryPerformGuide(1));
    Unfinished({1, 2});
    EXPECT_EQ(mgr.Current, mgr.Find(1));
    EXPECT_FALSE(mgr.Find(1)->m_Complete);
    EXPECT_FALSE(mgr.Find(2)->m_isActive);
    mgr.Current->Break();
    EXPECT_TRUE(mgr.Find(2)->m_isActive);
    EXPECT_TRUE(mgr.Find(1)->m_isActive);
}

}  // namespace
}  // namespace KyvGame
