#include "features/guide/GuideEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/frame/EntityVisualParams.h"
#include "config/schema/Guide.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideDelayAction.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/catalogue.h"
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
    const char* param2 = "";
    bool skip = false;
    uint32_t skipLink = 0;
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
            row->Param2 = r.param2;
            row->IsSkipGuide = r.skip ? 1 : 0;
            row->SkipLinkGuideID = r.skipLink;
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

TEST_F(GuideEngineTest, SkippingFinishesAlongTheSkipChainOnly) {
    Build({{.id = 1, .completeLink = "4", .skip = true, .skipLink = 2}, {.id = 2, .skipLink = 3}, {.id = 3}, {.id = 4}, {.id = 5}});
    Unfinished({1, 2, 3, 4, 5});
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    mgr.Find(1)->FinishBySkip();
    for (uint32_t id : {1u, 2u, 3u}) EXPECT_TRUE(mgr.IsGuideFinished(id)) << id;
    EXPECT_FALSE(mgr.IsGuideFinished(4)) << "linked completion is not followed";
    EXPECT_FALSE(mgr.IsGuideFinished(5));
}

TEST_F(GuideEngineTest, EndingABattleSkipsTheLatestGuidesLinkOnlyWhenAllItsConditionsHold) {
    struct Case {
        const char* name;
        GuideRow latest;
        std::vector<uint16_t> unfinished;
        bool start;     // guide 5 was started (and broken, so none runs)
        bool running;   // it still runs
        bool skipped;   // guide 6 finished by skip
    };
    const GuideRow base{.id = 5, .againTrigger = 7, .skip = true, .skipLink = 6};
    GuideRow noSkip = base;
    noSkip.skip = false;
    GuideRow noLink = base;
    noLink.skipLink = 0;
    const std::vector<Case> cases = {
        {"all hold", base, {5, 6, 7}, true, false, true},
        {"no guide started yet", base, {5, 6, 7}, false, false, false},
        {"a guide is running", base, {5, 6, 7}, true, true, false},
        {"not skippable", noSkip, {5, 6, 7}, true, false, false},
        {"no link", noLink, {5, 6, 7}, true, false, false},
        {"the again-trigger guide is finished", base, {5, 6}, true, false, false},
        {"the linked guide is finished", base, {5, 7}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({c.latest, {.id = 6}, {.id = 7}});
        m_player->Level(1);
        GuideDataMgr& mgr = GuideDataMgr::Instance();
        mgr.OnRoleLogout();
        Unfinished(c.unfinished);
        mgr.m_latestGuideID = 0;
        if (c.start) {
            ASSERT_TRUE(mgr.TryPerformGuide(5));
            if (!c.running) mgr.Current->Break();
        }
        const bool linkWasOpen = !mgr.IsGuideFinished(6);
        mgr.SkipLatestLinkedGuide();
        EXPECT_EQ(linkWasOpen && mgr.IsGuideFinished(6), c.skipped);
        if (mgr.Current != nullptr) mgr.Current->Break();
    }
}

TEST_F(GuideEngineTest, TriggersStartTheirGuideOnlyWhenTheirTestPasses) {
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 1;
    bag->ItemCnt = 1;
    bag->ItemData[0].ItemGID = 900;
    bag->ItemData[0].ItemID = 1001;
    bag->ItemData[0].StackCnt = 3;
    bag->ItemData[0].ItemType = static_cast<uint8_t>(net::ItemType::ITEM_GOODS);
    m_player->UpdateRoleBagData(*bag);
    ASSERT_EQ(m_player->GetItemCountByItemId(1001), 3);
    auto wave = [](uint32_t level, int32_t n) {
        return [level, n] {
            BattleCore::LevelMonsterWaveParam p;
            p.curLevel = level;
            p.curWave = n;
            GameEvent::Get<IBattleUI>()->ShowMonsterWaveInfo(&p);
        };
    };
    auto drop = [](uint32_t item) { return [item] { GameEvent::Get<IGuideLogic>()->BattleCreateDropItem(item); }; };
    auto created = [](const char* name) { return [name] { GameEvent::Get<ICommUI>()->RemoveAsyncWaitRecord(name); }; };
    auto mainShown = [] { GameEvent::Get<ICommUI>()->MainUIShowed(); };
    struct Case {
        const char* name;
        GuideRow row;
        bool funcOpen;  // function 711 is in the opened list
        std::function<void()> raise;
        bool started;
    };
    const std::vector<Case> cases = {
        {"a drop of another item", {.id = 1, .condition = 2, .param = 31}, false, drop(30), false},
        {"a drop of the item", {.id = 1, .condition = 2, .param = 31}, false, drop(31), true},
        {"a wave of another level", {.id = 1, .condition = 3, .param = 1001, .param2 = "2"}, false, wave(1002, 2), false},
        {"another wave", {.id = 1, .condition = 3, .param = 1001, .param2 = "2"}, false, wave(1001, 1), false},
        {"the wave", {.id = 1, .condition = 3, .param = 1001, .param2 = "2"}, false, wave(1001, 2), true},
        {"a wave number that does not parse", {.id = 1, .condition = 3, .param = 1001, .param2 = "x"}, false, wave(1001, 0), false},
        {"another window", {.id = 1, .condition = 5, .param2 = "BagUI"}, false, created("ShopUI"), false},
        {"the window", {.id = 1, .condition = 5, .param2 = "BagUI"}, false, created("BagUI"), true},
        {"main screen, function closed", {.id = 1, .condition = 6, .param = 711}, false, mainShown, false},
        {"main screen, function open", {.id = 1, .condition = 6, .param = 711}, true, mainShown, true},
        {"main screen, enough items", {.id = 1, .condition = 6, .param = 711, .param2 = "1001,3"}, true, mainShown, true},
        {"main screen, too few items", {.id = 1, .condition = 6, .param = 711, .param2 = "1001,4"}, true, mainShown, false},
        {"main screen, an item text without a count", {.id = 1, .condition = 6, .param = 711, .param2 = "1001"}, true, mainShown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuncOpenMgr& gate = FuncOpenMgr::Instance();
        gate.OnRoleLogout();
        auto list = std::make_unique<net::CSGuideFuncOpenedRes>();
        list->FuncOpenedCnt = c.funcOpen ? 1 : 0;
        list->FuncOpenedList[0].FuncOpenID = 711;
        gate.CheckOpenList(*list);
        Build({c.row});
        m_player->Level(1);
        Unfinished({1});
        GuideDataMgr& mgr = GuideDataMgr::Instance();
        mgr.m_isBattleDropItem = false;
        c.raise();
        EXPECT_EQ(mgr.Current != nullptr, c.started);
        if (c.row.condition == 2) {
            EXPECT_EQ(mgr.m_isBattleDropItem, c.started);
        }
        if (mgr.Current != nullptr) mgr.Current->Break();
    }
    FuncOpenMgr::Instance().OnRoleLogout();
}

}  // namespace
}  // namespace KyvGame
