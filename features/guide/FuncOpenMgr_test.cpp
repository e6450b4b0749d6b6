/*
 * Feeds hand-built server lists into the shared FuncOpenMgr and checks what it then holds and
 * raises. A fixture subscribes to the two open events and records them, so a test can compare the
 * announced functions and the size of each change list. The manager treats the first list after a
 * logout differently from later ones, so the order of the CheckOpenList calls is part of each
 * scenario. Later tests cover the closed-function tip, the preview dots and the table of button
 * transforms.
 */
#include "features/guide/FuncOpenMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "core/util/RedNoteMgr.h"
#include "engine/testing/UiHarness.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {
namespace {

using Entries = std::vector<std::pair<int32_t, uint32_t>>;

// Builds a server answer from pairs of function id and award time. The count field is taken from
// the pairs, so an empty input gives a valid list with a count of 0. The caller owns the result
// and passes it on by reference.
std::unique_ptr<net::CSGuideFuncOpenedRes> OpenedList(const Entries& entries) {
    auto list = std::make_unique<net::CSGuideFuncOpenedRes>();
    net::CSGuideFuncOpenedRes& res = *list;
    res.FuncOpenedCnt = static_cast<int32_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        res.FuncOpenedList[i].FuncOpenID = entries[i].first;
        res.FuncOpenedList[i].AwardTime = entries[i].second;
    }
    return list;
}

// Records the events of the manager under test. The manager is a singleton, so SetUp and TearDown
// both log the role out; otherwise one test's opened functions would turn the next test's first
// list into a later one.
class FuncOpenMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listeners go in after the reset and Init, since they have to belong to the fresh
        // event state.
        GameEvent::ResetForTests();
        GameEvent::Init();
        FuncOpenMgr::Instance().OnRoleLogout();
        GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpen(),
                               EventListener::Callable(&m_owner, [this](ResDef::FuncType type) { m_announced.push_back(static_cast<int32_t>(type)); }));
        GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(),
                               EventListener::Callable(&m_owner, [this](const std::shared_ptr<FuncOpenTypeList>& list) {
                                   // A null list and an empty one are both recorded as 0, so the
                                   // tests tell only how many functions a change carried.
                                   m_changes.push_back(list ? list->Data.size() : 0);
                               }));
    }
    void TearDown() override {
        FuncOpenMgr::Instance().OnRoleLogout();
        GameEvent::ResetForTests();
    }

    EventOwner m_owner;
    std::vector<int32_t> m_announced;
    std::vector<size_t> m_changes;
};

// One scenario: the lists arrive in order, and the expectations describe the state after the last
// one.
struct FuncOpenCase {
    const char* name;
    std::vector<Entries> lists;
    // What the last list raised.
    std::vector<int32_t> announced;
    // Number of entries in the one change event the last list must raise; 0 still expects that
    // event.
    size_t changeSize;
    std::vector<int32_t> open;
    std::vector<int32_t> closed;
};

// Runs each row from a logged-out state. In the second row {1} arrives and then {1, 4}: 4 alone is
// announced and the change list has one entry, while 1 and 4 both count as open.
TEST_F(FuncOpenMgrTest, ListsAnnounceOnlyFunctionsNewSinceTheFirst) {
    const std::vector<FuncOpenCase> cases = {
        {"first list announces nothing", {{{1, 0}, {7, 0}}}, {}, 2, {1, 7}, {2, 0}},
        {"a repeat and one new entry", {{{1, 0}}, {{1, 0}, {4, 0}}}, {4}, 1, {1, 4}, {2}},
        {"nothing new", {{{1, 0}, {4, 0}}, {{4, 0}, {1, 0}}}, {}, 0, {1, 4}, {}},
        {"a new entry twice in one later list is announced twice", {{}, {{5, 0}, {5, 0}}}, {5, 5}, 2, {5}, {}},
        {"an empty first list", {{}}, {}, 0, {}, {1}},
    };
    for (const FuncOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        FuncOpenMgr& gate = FuncOpenMgr::Instance();
        gate.OnRoleLogout();
        for (const Entries& list : c.lists) {
            // Clearing before each list leaves only what the last list raised.
            m_announced.clear();
            m_changes.clear();
            gate.CheckOpenList(*OpenedList(list));
        }
        EXPECT_EQ(m_announced, c.announced);
        // Comparing with a vector of one element also proves that a list raises exactly one change
        // event, even when nothing in it is new.
        EXPECT_EQ(m_changes, std::vector<size_t>{c.changeSize});
        for (int32_t f : c.open) EXPECT_TRUE(gate.CheckFuncOpen(f, false)) << f;
        for (int32_t f : c.closed) EXPECT_FALSE(gate.CheckFuncOpen(f, false)) << f;
    }
}

// The same id sent again updates the entry already held instead of adding a second one, hence the
// count of 1 at the end.
TEST_F(FuncOpenMgrTest, ALaterListTakesTheAwardTimeIntoTheHeldEntry) {
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    gate.CheckOpenList(*OpenedList({{711, 0}}));
    ASSERT_NE(gate.GetFuncOpenData(711), nullptr);
    EXPECT_EQ(gate.GetFuncOpenData(711)->AwardTime, 0u);
    gate.CheckOpenList(*OpenedList({{711, 1700000000}}));
    EXPECT_EQ(gate.GetFuncOpenData(711)->AwardTime, 1700000000u);
    EXPECT_EQ(gate.OpenCount(), 1u);
}

TEST_F(FuncOpenMgrTest, LogoutClearsTheRoleSoTheNextLoginIsAFirstListAgain) {
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    gate.CheckOpenList(*OpenedList({{1, 0}}));
    gate.CheckOpenList(*OpenedList({{1, 0}, {4, 0}}));
    EXPECT_TRUE(gate.HoldsRoleData());
    gate.OnRoleLogout();
    EXPECT_FALSE(gate.HoldsRoleData());
    EXPECT_FALSE(gate.CheckFuncOpen(1, false));
    // Drops the announcement of 4 made by the second list, so the check below sees only what
    // happens after the logout.
    m_announced.clear();
    gate.CheckOpenList(*OpenedList({{1, 0}, {4, 0}, {9, 0}}));
    EXPECT_TRUE(m_announced.empty());
    EXPECT_TRUE(gate.CheckFuncOpen(9, false));
}

TEST_F(FuncOpenMgrTest, AClosedFunctionTappedWithTipsShowsItsNotOpenText) {
    std::vector<std::string> tips;
    // The hook refers to the local vector, so it is emptied again at the end of the test.
    CoreHooks::ShowTipMsg = [&](const std::string& text) { tips.push_back(text); };
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    // Before the first list every function is closed; only a tap with tips says so.
    EXPECT_FALSE(gate.CheckFuncOpen(1, false));
    EXPECT_TRUE(tips.empty());
    EXPECT_FALSE(gate.CheckFuncOpen(1, true));
    // The exact text comes from the function's config row, so this also checks the lookup by type.
    EXPECT_EQ(tips, std::vector<std::string>{"商店尚未开放"});
    // A function without a config row gives no tip.
    EXPECT_FALSE(gate.CheckFuncOpen(987654, true));
    EXPECT_EQ(tips.size(), 1u);
    gate.CheckOpenList(*OpenedList({{1, 0}}));
    EXPECT_TRUE(gate.CheckFuncOpen(1, true));
    // Still one tip: an open function passes without a message even when tips are asked for.
    EXPECT_EQ(tips.size(), 1u);
    // Red notes are never answered by function type, open or not.
    EXPECT_FALSE(gate.CheckRedNoteByFuncType(1));
    // The unsigned argument picks the other overload, so both are covered.
    EXPECT_FALSE(gate.CheckRedNoteByFuncType(2u));
    CoreHooks::ShowTipMsg = nullptr;
}

TEST_F(FuncOpenMgrTest, APreviewDotShowsUntilTheFunctionsAwardIsTaken) {
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    // Reads the dot from the preview's red note item, whose dynamic children are keyed by function
    // id.
    auto dot = [](uint32_t func) {
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::FunctionPreview)->GetDynamicChild(func, "RedNoteDynamicItem")->SelfNote();
    };
    // 901 and 902 must come in a later list here, as they would count as already open in a first
    // one.
    gate.CheckOpenList(*OpenedList({{1, 0}}));
    gate.CheckOpenList(*OpenedList({{1, 0}, {901, 0}, {902, 0}}));
    EXPECT_TRUE(dot(901)) << "open, built and its award not taken";
    EXPECT_FALSE(dot(902)) << "not built";
    // This list names 901 alone, now with a non-zero award time; that time is what turns the dot
    // off.
    gate.CheckOpenList(*OpenedList({{901, 1700000000}}));
    EXPECT_FALSE(dot(901)) << "a held function's award time clears its dot";
}

TEST_F(FuncOpenMgrTest, ASecondTransformForOneTypeReplacesTheFirst) {
    Engine::SceneObject* canvas = Engine::Testing::CreateCanvas("Hud");
    Engine::SceneObject* first = Engine::Testing::CreateUiObject("First", canvas);
    Engine::SceneObject* second = Engine::Testing::CreateUiObject("Second", canvas);
    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    gate.AddTransform(5, first->transform());
    gate.AddTransform(5, second->transform());
    EXPECT_EQ(gate.GetTransform(5), second->transform());
    gate.RemoveTransform(5);
    // Removal leaves nothing for the type; the first transform doesn't come back.
    EXPECT_EQ(gate.GetTransform(5), nullptr);
    Engine::Destroy(canvas);
}

}  // namespace
}  // namespace KyvGame
