/*
 * Feeds hand-built guide nodes to GuideAction::CreateAction and checks which numbers their text
 * parameters become. Node builds the record, CreateAction parses it, a dynamic_cast shows which
 * class was made, and the fixture's log sink shows how many complaints the node caused. Text that
 * can't be parsed still has to give an action, with zeros for the bad values and an error in the
 * log.
 */
#include "features/guide/GuideActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

// The fixed NodeID 4201 is also written into the text NodeErrors searches for, so the two have to
// change together; with another id NodeErrors would find nothing.
std::shared_ptr<ResDef::GuideNodeConfig> Node(uint32_t kind, std::string p3, std::string p4) {
    auto node = std::make_shared<ResDef::GuideNodeConfig>();
    node->NodeID = 4201;
    node->EventType = kind;
    node->EventParam3 = std::move(p3);
    node->EventParam4 = std::move(p4);
    return node;
}

class GuideActionParamTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = KyvGame::testing::InstallDLogSink();
    }
    void TearDown() override { DLogger::SetLevel(20); }
    int NodeErrors() const {
        int n = 0;
        for (const DLogEvent& e : sink->events)
            if (e.Level == DLogLevel::ERROR && e.Message.find("引导4201:") != std::string::npos) ++n;
        return n;
    }
    KyvGame::testing::RecordingDLogSink* sink = nullptr;
};

TEST_F(GuideActionParamTest, BadParametersLeaveZerosAndALogLine) {
    struct Case {
        const char* name;
        uint32_t kind;
        std::string p3;
        std::string p4;
        Engine::Vector2 a;  // kind 3: offset; kind 5: size offset, position offset in b
        Engine::Vector2 b;
        int errors;
    };
    // Empty offsets count as not given: zeros and no error. With one bad part the two kinds
    // differ: click "a,7" still takes the 7 and ends at (0, 7), while frame position "x,4" drops
    // the 4 too and ends at (0, 0). The frame's two pairs are read separately, so a bad size
    // leaves the position at (3, 4).
    const std::vector<Case> cases = {
        {"click offset", 3, "", "5,7", {5, 7}, {}, 0},
        {"click offset of one part", 3, "", "5", {0, 0}, {}, 1},
        {"click offset of three parts", 3, "", "1,2,3", {0, 0}, {}, 1},
        {"click offset with a bad part", 3, "", "a,7", {0, 7}, {}, 1},
        {"click without offset", 3, "", "", {0, 0}, {}, 0},
        {"frame offsets", 5, "1,2", "3,4", {1, 2}, {3, 4}, 0},
        {"frame size of one part", 5, "9", "3,4", {0, 0}, {3, 4}, 1},
        {"frame position with a bad part", 5, "1,2", "x,4", {1, 2}, {0, 0}, 1},
        {"frame without offsets", 5, "", "", {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink gathers over the whole test, so without this a case would also count the errors
        // of earlier ones.
        sink->events.clear();
        std::unique_ptr<GuideAction> action = GuideAction::CreateAction(Node(c.kind, c.p3, c.p4), nullptr);
        ASSERT_NE(action, nullptr);
        if (auto* click = dynamic_cast<GuideClickUIAction*>(action.get())) {
            EXPECT_EQ(click->m_offset.x, c.a.x);
            EXPECT_EQ(click->m_offset.y, c.a.y);
        } else if (auto* frame = dynamic_cast<GuideFrameAction*>(action.get())) {
            EXPECT_EQ(frame->m_sizeOffset.x, c.a.x);
            EXPECT_EQ(frame->m_sizeOffset.y, c.a.y);
            EXPECT_EQ(frame->m_posOffset.x, c.b.x);
            EXPECT_EQ(frame->m_posOffset.y, c.b.y);
        } else {
            ADD_FAILURE() << "kind " << c.kind << " made another action";
        }
        EXPECT_EQ(NodeErrors(), c.errors);
    }
}

TEST_F(GuideActionParamTest, ABubbleWithABadLayoutKeepsZerosAndOneWithoutTextSaysSo) {
    auto good = GuideAction::CreateAction(Node(4, "300,200,5,6", "21042771"), nullptr);
    auto* bubble = dynamic_cast<GuideBubbleAction*>(good.get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->m_bubbleWidth, 300u);
    EXPECT_EQ(bubble->m_bubbleWidthNotCn, 200u);
    EXPECT_EQ(bubble->m_posOffect.x, 5);
    EXPECT_EQ(bubble->m_textId, 21042771);
    EXPECT_EQ(NodeErrors(), 0);

    auto bad = GuideAction::CreateAction(Node(4, "300,200", ""), nullptr);
    bubble = dynamic_cast<GuideBubbleAction*>(bad.get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->m_bubbleWidth, 0u);
    EXPECT_EQ(bubble->m_textId, 0);
    // One error is for a layout with two of its four numbers, the other for the empty text id. The
    // sink isn't cleared in between, but the good bubble logged nothing.
    EXPECT_EQ(NodeErrors(), 2);
}

TEST_F(GuideActionParamTest, AnUnknownKindPassesThrough) {
    auto node = Node(77, "a,b", "c");
    // Set so that the zero expected below can't have come from the node.
    node->EventParam = 9;
    auto action = GuideAction::CreateAction(node, nullptr);
    EXPECT_NE(dynamic_cast<GuideDonothingAction*>(action.get()), nullptr);
    // A record of its own, all zero: nothing of the node it was made for.
    EXPECT_NE(&action->NodeConfig(), node.get());
    EXPECT_EQ(action->NodeConfig().NodeID, 0u);
    EXPECT_EQ(action->NodeConfig().EventType, 0u);
    EXPECT_EQ(action->NodeConfig().EventParam, 0u);
    EXPECT_EQ(action->NodeConfig().EventParam3, "");
    EXPECT_EQ(action->NodeConfig().EventParam4, "");
}

}  // namespace
}  // namespace KyvGame
