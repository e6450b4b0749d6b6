// The pills: the eaten counts the server sends, the can-eat rules by level and the attribute totals.
#include "features/equipment/pill/DanYaoDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/HeroTestUtil.h"

namespace KyvGame {
namespace {

class DanYaoDataTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroTest::HeroFixture::SetUp();
        openFuncs = {DanYaoDataMgr::kFuncDanYao};
        Data().Init();
        Login();
    }
    void TearDown() override {
        Data().OnRoleLogout();
        HeroTest::HeroFixture::TearDown();
    }
    static DanYaoDataMgr& Data() { return DanYaoDataMgr::Instance(); }
    static void Notify(bool total, const std::vector<std::pair<uint32_t, uint32_t>>& uses) {
        auto n = std::make_unique<net::CSNotifyDanYaoUseData>();
        n->Total = total ? 1 : 0;
        for (auto [id, cnt] : uses) {
            n->DanYaoUseList[n->DanYaoUseCnt].DanYaoItemID = id;
            n->DanYaoUseList[n->DanYaoUseCnt++].UseCnt = cnt;
        }
        Data().UpdateUseData(*n);
    }
    static float Total(int16_t type) {
        for (const DanYaoAttrTotal& t : Data().GetAttrDict())
            if (t.DataType == type) return t.Value;
        return 0;
    }
};

TEST_F(DanYaoDataTest, TotalsApplyEachPillsOwnSamePillRate) {
    // 3501: attack 10, rate 0.5; 3502: hp 50 and attack 2, rates 0.1 and 0.2. Each pill's only bonus
    // record holds from the first use, whatever its own count.
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> uses;
        float attack;
        float hp;
    };
    for (const Case& c : {Case{{{3501, 3}}, 45, 0}, Case{{{3501, 2}}, 30, 0}, Case{{{3501, 3}, {3502, 2}}, 45 + 4.8f, 110},
                          Case{{{3502, 1}}, 2.4f, 55}, Case{{{9999, 4}}, 0, 0}}) {
        Notify(true, c.uses);
        EXPECT_FLOAT_EQ(Total(1), c.attack);
        EXPECT_FLOAT_EQ(Total(2), c.hp);
    }
}

TEST_F(DanYaoDataTest, PartialNotificationsMergeAndAFullOneReplaces) {
    Notify(true, {{3501, 1}, {3502, 2}});
    Notify(false, {{3501, 3}});
    EXPECT_EQ(Data().GetDanYaoUseCnt(3501), 3u);
    EXPECT_EQ(Data().GetDanYaoUseCnt(3502), 2u);
    // An empty partial notification changes nothing, yet the page and the heroes still hear of it.
    int changes = 0;
    EventOwner owner;
    GameEvent::AddListener(IActorLogicEvent_Event::OnDanYaoDataChange(), EventListener::Callable(&owner, [&changes] { ++changes; }));
    Notify(false, {});
    EXPECT_EQ(Data().UseEntries().size(), 2u);
    EXPECT_EQ(changes, 1);
    // A pill listed twice in a full list counts once, the later count.
    Notify(true, {{3503, 1}, {3503, 2}});
    EXPECT_EQ(Data().UseEntries().size(), 1u);
    EXPECT_EQ(Data().GetDanYaoUseCnt(3503), 2u);
    EXPECT_EQ(Data().GetDanYaoUseCnt(3501), 0u);
    auto totals = Data().GetAttrDict();
    totals.clear();
    EXPECT_FALSE(Data().GetAttrDict().empty());
}

TEST_F(DanYaoDataTest, EatingNeedsTheFunctionAPillOwnedAndRoomAtThePlayersLevel) {
    // 3501 may be eaten 3 times up to level 10 and 6 times from 11; 3503 only from level 20.
    Bag({{3501, 2}, {3503, 1}});
    ASSERT_EQ(Player().GetItemCountByItemId(3503), 1);
    struct Case {
        const char* what;
        uint16_t level;
        uint32_t eaten;
        bool open;
        bool canEat3001;
        bool max3001;
        bool canEat3003;
    };
    for (const Case& c : {Case{"room left", 5, 2, true, true, false, false}, Case{"at the limit", 5, 3, true, false, true, false},
                          Case{"a higher level", 11, 3, true, true, false, false}, Case{"level 20", 20, 6, true, false, true, true},
                          Case{"function closed", 20, 0, false, false, false, false}}) {
        openFuncs = c.open ? std::set<int32_t>{DanYaoDataMgr::kFuncDanYao} : std::set<int32_t>{};
        Player().Level(c.level);
        Notify(true, {{3501, c.eaten}});
        EXPECT_EQ(Data().CheckCanEatingById(3501), c.canEat3001) << c.what;
        EXPECT_EQ(Data().IsMaxLv(3501), c.max3001) << c.what;
        EXPECT_EQ(Data().CheckCanEatingById(3503), c.canEat3003) << c.what;
        EXPECT_EQ(Data().CheckCanEating(), c.canEat3001 || c.canEat3003) << c.what;
        EXPECT_EQ(Dot(RedNoteNotify::RedDanYao), c.canEat3001 || c.canEat3003) << c.what;
    }
    // A level in no band: cannot be eaten and counts as at its limit.
    Player().Level(5);
    EXPECT_TRUE(Data().IsMaxLv(3503));
}

}  // namespace
}  // namespace KyvGame
