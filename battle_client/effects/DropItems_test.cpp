/*
 * Checks gold showers, tap hits and empty queries of the drop pictures, with time moved on by the
 * fixture's steps. The cases share the one DropItemMgr instance, so it is reset before and after
 * each of them. A booty's InitFly puts pieces into the manager's flying list, and later steps
 * bring the second half of a large shower and let the pieces land.
 */
#include "battle_client/effects/DropItems.h"

#include <gtest/gtest.h>

#include "battle_client/effects/EffectsTestUtil.h"
#include "config/schema/Monster.h"

namespace KyvGame {
namespace {

class DropItemsTest : public EffectsTest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Engine::Resources::AddFile(std::string(DropFlyGoldObj::kFlyGoldEffectPath) + ".template.json",
                                   R"({"format": "template/1", "root": {"name": "gold"}})");
        DropItemMgr::Instance().ResetForTests();
        // A base wait of 0.2 s and a standard of 10 pieces; the amounts and wait bounds in the
        // tests are worked out from these two.
        DropItemMgr::Instance().SetGoldParams(0.2f, 10);
    }
    void TearDown() override {
        DropItemMgr::Instance().ResetForTests();
        EffectsFixture::TearDown();
    }
};

// A drop picture whose model stands at a given place.
class PlacedDrop final : public DropClickItemVisual {
public:
    // Sets the model directly, bypassing Init and loading, so IsClick can be tried without an
    // entity.
    explicit PlacedDrop(Engine::Vector3 at) {
        m_displayItem = Engine::SceneObject::Create("drop_model");
        m_displayItem.get()->transform()->SetPosition(at);
    }
};

TEST_F(DropItemsTest, GoldShowersByAmountAndScatterByItsMultiple) {
    struct Case {
        int amount;
        size_t atOnce, after;
        float zMin, zMax;
    };
    // The amount is halved as an integer: 31 / 2 = 15 pieces at once and 15 later make 30, not 31.
    const Case cases[] = {
        {31, 15, 30, -2.25f, 0.75f},  // halves, each 15 > 10: biased down in z
        {10, 10, 10, -1.5f, 1.5f},    // not above the standard: a square
        {9, 0, 0, 0, 0},              // below the standard: the booty itself flies
    };
    for (const Case& c : cases) {
        // GoldCount adds up over showers, so without a reset here the second case would see 30 +
        // 10.
        DropItemMgr::Instance().ResetForTests();
        DropItemMgr::Instance().SetGoldParams(0.2f, 10);
        ResDef::BattleDropItemCfg cfg;
        cfg.FuncVal[1] = static_cast<float>(c.amount);
        Engine::SceneObject* model = Engine::SceneObject::Create("booty");
        DropBootyItemObj booty(model);
        booty.InitFly(Engine::Vector3(4, 0, 6), 0.1f, 0.5f, DropBootyItemObj::kBootyItemTypeGold, &cfg);
        EXPECT_EQ(DropItemMgr::Instance().FlyingGoldCount(), c.atOnce) << c.amount;
        for (int i = 0; i < 10; ++i) Step(0.05f);
        EXPECT_EQ(DropItemMgr::Instance().GoldCount(), c.after) << c.amount;
        EXPECT_EQ(booty.FucVal(), c.amount);
        // With an amount of 9 the list is empty, so the zero bounds of that case are not compared
        // with anything.
        for (const auto& piece : DropItemMgr::Instance().FlyingGold()) {
            EXPECT_GE(piece->StartPos().z, c.zMin);
            EXPECT_LT(piece->StartPos().z, c.zMax);
            EXPECT_GE(piece->StartPos().x, -1.5f);
            EXPECT_LT(piece->StartPos().x, 1.5f);
        }
    }
}

TEST_F(DropItemsTest, GoldPiecesStartInsideTheirSquareAndLand) {
    ResDef::BattleDropItemCfg cfg;
    cfg.FuncVal[1] = 31;
    Engine::SceneObject* model = Engine::SceneObject::Create("booty");
    DropBootyItemObj booty(model);
    booty.InitFly(Engine::Vector3(4, 0, 6), 0, 0.5f, DropBootyItemObj::kBootyItemTypeGold, &cfg);
    Settle();
    ASSERT_EQ(DropItemMgr::Instance().FlyingGoldCount(), 15u);
    for (const auto& piece : DropItemMgr::Instance().FlyingGold()) {
        // The slack is for float rounding of 0.2 + 0.05.
        EXPECT_GE(piece->WaitShowTime(), 0.25f - 1e-4f);
        EXPECT_LT(piece->WaitShowTime(), 0.5f);
    }
    // Every piece waits the base time plus 0.05 .. 0.3 s.
    for (int i = 0; i < 60; ++i) Step(0.05f);
    // After 3 s the flying list is empty while this count stays at 30, as it counts pieces made
    // and not pieces in flight.
    EXPECT_EQ(DropItemMgr::Instance().GoldCount(), 30u);
    EXPECT_EQ(DropItemMgr::Instance().FlyingGoldCount(), 0u);
}

TEST_F(DropItemsTest, TapsCountWithinTheRadiusAroundTheShiftedCentre) {
    PlacedDrop drop(Engine::Vector3(1, 0, 2));
    // The default offsets 0.06 and 0.22 move the centre from (1, 2) in x and z; m_offsetY acts on
    // z.
    const float cx = 1.06f, cz = 2.22f;
    struct Case {
        float dx;
        bool hit;
    };
    // 0.75 is the default radius and the edge itself still hits.
    for (Case c : {Case{0, true}, Case{0.75f, true}, Case{0.76f, false}, Case{-0.76f, false}}) {
        EXPECT_EQ(drop.IsClick(cx + c.dx, cz), c.hit) << c.dx;
    }
}

TEST_F(DropItemsTest, TypeQueriesTellNoDropsFromNoneOfThatType) {
    EXPECT_EQ(DropItemMgr::Instance().GetAllDropItem(), nullptr);
    EXPECT_EQ(DropItemMgr::Instance().GetDropItemByType(DropItemFuncType::CLICK_ITEM), nullptr);
    EXPECT_EQ(DropItemMgr::Instance().Create(nullptr), nullptr);
}

}  // namespace
}  // namespace KyvGame
