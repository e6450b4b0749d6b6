// The optional gift's store: definitions merge pack by pack and never lose a box, buy states replace
// the choices, a buy state before its definition makes a hidden pack, and the entry's red point.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/optional/OptionalGiftTestUtil.h"

namespace KyvGame {
namespace {

using namespace OptionalGiftTest;

// Runs against the shared singleton, so the store is emptied before and after each test to keep
// packs from leaking into the next one. The raised counter shows how many change events the store
// has sent.
class OptionalGiftDataTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Mgr().OnRoleLogout();
        GameEvent::AddListener(IWelfareUI_Event::UpdateOptionalGift(), EventListener::Callable(this, [this] { ++raised; }));
    }
    void TearDown() override {
        Mgr().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static OptionalGiftDataMgr& Mgr() { return OptionalGiftDataMgr::Instance(); }
    int raised = 0;
};

TEST_F(OptionalGiftDataTest, DefinitionsMergeWithoutLosingBoxesAndAwardsGoByBootyId) {
    Mgr().UpdateOptionalCfg(*Config(Pack(7, 2, {{10, {}}, {11, {{101, 5}, {102, 6}}}, {12, {{201, 7}}}})));
    OptionalGiftData* pack = Mgr().GetOptionalGiftDataByGiftId(7);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GiftId, 7u);
    // Box 10 comes first in the pack, so it is the fixed part and gets no choice slot.
    EXPECT_EQ(pack->SelectItemBoxList, (std::vector<uint32_t>{11, 12}));
    // Sent again with fewer boxes, box 11 again and a new candidate: nothing is removed, no slot doubles.
    Mgr().UpdateOptionalCfg(*Config(Pack(7, 2, {{10, {}}, {11, {{103, 8}}}})));
    EXPECT_EQ(pack->SelectItemBoxList, (std::vector<uint32_t>{11, 12}));
    ASSERT_NE(pack->GetItemBoxEntry(12), nullptr);
    // The box record itself is replaced, so box 11 now counts one candidate, while award 101 from
    // the first push is still found because awards sit in a map of their own.
    EXPECT_EQ(pack->GetItemBoxEntry(11)->BootyCnt, 1);
    ASSERT_NE(pack->GetAwardItem(101), nullptr);
    EXPECT_EQ(pack->GetAwardItem(103)->AwardItemCnt, 8);
    EXPECT_EQ(pack->GetAwardItem(999), nullptr);
    EXPECT_EQ(Mgr().OptionalGiftBagIdList(), (std::vector<uint32_t>{7}));
    EXPECT_EQ(raised, 2);
}

TEST_F(OptionalGiftDataTest, CandidateWithoutAwardHasNoEntry) {
    // A count of 0 makes Pack add the candidate but leave its award list empty.
    Mgr().UpdateOptionalCfg(*Config(Pack(7, 1, {{10, {}}, {11, {{101, 0}}}})));
    EXPECT_EQ(Mgr().GetOptionalGiftDataByGiftId(7)->GetAwardItem(101), nullptr);
}

TEST_F(OptionalGiftDataTest, BuyStatesReplaceChoicesAndMayComeFirst) {
    Mgr().UpdateOptionalData(*Buys(Buy(9, 0, {{11, 101}}, 100)));
    // This pointer stays good through the later pushes: packs are held by unique_ptr in the map,
    // so adding pack 7 does not move pack 9.
    OptionalGiftData* early = Mgr().GetOptionalGiftDataByGiftId(9);
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->HasBothRecords());
    EXPECT_FALSE(Mgr().GetRedPoint());
    Mgr().UpdateOptionalCfg(*Config(Pack(7, 1, {{10, {}}})));
    // Arrival order, not id order: 9 came with its buy state before 7 was defined.
    EXPECT_EQ(Mgr().OptionalGiftBagIdList(), (std::vector<uint32_t>{9, 7}));
    ASSERT_NE(early->GetOptBoxData(11), nullptr);
    // The same pack with no choices clears the one made for box 11.
    Mgr().UpdateOptionalData(*Buys(Buy(9, 0, {}, 100)));
    EXPECT_EQ(early->GetOptBoxData(11), nullptr);
    // An empty push changes nothing but still tells the windows.
    const int before = raised;
    Mgr().UpdateOptionalData(*Buys());
    Mgr().UpdateOptionalCfg(*Config());
    EXPECT_EQ(raised, before + 2);
    EXPECT_EQ(Mgr().OptionalGiftBagIdList().size(), 2u);
}

TEST_F(OptionalGiftDataTest, RedPointLightsForAPackBoughtUpToItsLimit) {
    struct Case {
        int32_t limit, bought;
        bool red;
    };
    // The test is bought >= limit, so a limit of 0 lights with nothing bought, 3 of 2 still
    // lights, and 1 of 2 does not.
    for (const Case& c : std::vector<Case>{{0, 0, true}, {2, 3, true}, {2, 2, true}, {2, 1, false}}) {
        // Each case starts from an empty store, so a pack left by the case before cannot decide
        // the result.
        Mgr().OnRoleLogout();
        Mgr().UpdateOptionalCfg(*Config(Pack(7, c.limit, {{10, {}}})));
        Mgr().UpdateOptionalData(*Buys(Buy(7, c.bought, {}, 100)));
        EXPECT_EQ(Mgr().GetRedPoint(), c.red) << c.limit << " " << c.bought;
    }
    Mgr().OnRoleLogout();
    EXPECT_FALSE(Mgr().GetRedPoint());
}

}  // namespace
}  // namespace KyvGame
