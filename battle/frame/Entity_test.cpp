/*
 * Checks how an entity queues, merges and delivers events to its visual, how parameters go back to
 * their pool, and how the visual registry treats a refused or failing factory. The usual path: a
 * test sends events on `entity`, Flush delivers them to a RecordingVisual that writes into
 * `host.log`, and the log is compared as a list, so both order and count matter. Callbacks set on
 * `host.visuals[0]` let a test act in the middle of a delivery. Exceptions from visuals end up in
 * `f.driver.reports`.
 */
#include "battle/frame/Entity.h"

#include <gtest/gtest.h>

#include "battle/frame/FrameTestUtil.h"

namespace BattleCore {
namespace {

using testing::RecordingVisualHost;

constexpr int32_t kType = 2;
// The transform sends these two by itself; the tests send the plain ids 118, 121 and 122 by hand.
constexpr int32_t kChange = static_cast<int32_t>(EntityVisualEvent::BASE_TRANSFROM_CHANGE);
constexpr int32_t kInit = static_cast<int32_t>(EntityVisualEvent::BASE_TRANSFROM_INIT_POS);

// Type 2 gets its visual from the fixture; tests pass another type for an entity without a visual
// or with a factory of their own.
class TestEntity : public Entity {
public:
    explicit TestEntity(BattleContext& context, int32_t type = kType) : Entity(context), m_type(type) {}
    std::string name() const override { return "test"; }
    int32_t GetTypeId() const override { return m_type; }

private:
    int32_t m_type;
};

struct HpParam : EntityVisualParamObject {
    int32_t hp = 0;
};

// Members are destroyed in reverse order, so the entity goes before the host that owns its visual
// and before the context it was built on.
struct EntityFixture : ::testing::Test {
    EntityFixture() {
        context = f.mgr.CreateContext(30, 1, 0);
        host.Register(*context, kType);
        entity = std::make_unique<TestEntity>(*context);
        entity->CreateVisual();
    }
    // Clears the log first, so the result holds just what this flush delivered.
    std::vector<std::string> Flush() {
        host.log.clear();
        entity->FlushVisualEvent();
        return host.log;
    }
    // E(118) gives "2:118", the text RecordingVisual logs for this entity type.
    static std::string E(int32_t id) { return std::to_string(kType) + ":" + std::to_string(id); }

    testing::FrameFixture f;
    std::unique_ptr<BattleContext> context;
    RecordingVisualHost host;
    std::unique_ptr<TestEntity> entity;
};

// The first move queues a change event and 118 goes behind it; the second move shifts the change
// event past 118, so two moves give one delivery.
TEST_F(EntityFixture, TransformChangesMergeIntoOneEventAtTheLaterPlace) {
    entity->transform->SetPosition(TSVector(1, 0, 0));
    entity->SendVisualEvent(118, nullptr, false, false);
    entity->transform->SetPosition(TSVector(2, 0, 3));
    EXPECT_EQ(Flush(), (std::vector<std::string>{E(118), E(kChange)}));
    // position2d takes x and z: (2, 0, 3) gives (2, 3).
    EXPECT_EQ(entity->transform->position2d(), TSVector2(FP(2), FP(3)));

    entity->transform->SetPosition(TSVector(2, 0, 3));
    entity->transform->SetScale(FP::One);
    EXPECT_TRUE(Flush().empty()) << "unchanged values send nothing";
}

TEST_F(EntityFixture, MergeableEventMovesLastAndTakesTheNewParameter) {
    auto* first = context->EventParamCache().CreateEventParam<HpParam>(118);
    auto* second = context->EventParamCache().CreateEventParam<HpParam>(118);
    first->hp = 1;
    second->hp = 2;
    std::vector<int32_t> seen;
    host.visuals[0]->onEvent = [&](int32_t id) {
        // The holder is emptied after delivery, so the parameter has to be looked up inside the
        // callback.
        auto* param = static_cast<HpParam*>(entity->EventParam().GetCurrentParam(id));
        if (id == 118 && param) seen.push_back(param->hp);
    };

    entity->SendVisualEvent(118, first, true, false);
    entity->SendVisualEvent(121, nullptr, false, false);
    entity->SendVisualEvent(118, second, true, false);
    EXPECT_EQ(Flush(), (std::vector<std::string>{E(121), E(118)}));
    EXPECT_EQ(seen, std::vector<int32_t>{2});
    // The replaced parameter went back to its id's pool first, the delivered one after it.
    EXPECT_EQ(context->EventParamCache().CreateEventParam<HpParam>(118), second);
    // The pool hands out the latest return first.
    EXPECT_EQ(context->EventParamCache().CreateEventParam<HpParam>(118), first);

    entity->SendVisualEvent(121, nullptr, false, false);
    entity->SendVisualEvent(118, nullptr, true, false);
    entity->SendVisualEvent(118, nullptr, true, false);
    EXPECT_EQ(Flush(), (std::vector<std::string>{E(121), E(118)})) << "already last: order kept";
    EXPECT_EQ(entity->EventParam().GetCurrentParam(118), nullptr) << "holder cleared after delivery";
}

TEST_F(EntityFixture, SetInitPosDeliversAtOnce) {
    entity->SendVisualEvent(118, nullptr, false, false);
    // Not Flush(), which would deliver the waiting 118 before SetInitPos gets to it.
    host.log.clear();
    entity->transform->SetInitPos(TSVector(1, 0, 1), TSVector(0, 0, 5));
    // The waiting 118 goes out ahead of the transform's two events, so delivering at once still
    // keeps the queue's order.
    EXPECT_EQ(host.log, (std::vector<std::string>{E(118), E(kChange), E(kInit)}));
    EXPECT_EQ(entity->transform->forward(), TSVector(0, 0, 5).normalized());
    EXPECT_TRUE(Flush().empty());
}

TEST_F(EntityFixture, WithoutAVisualNothingIsQueued) {
    TestEntity bare(*context, 5);
    bare.SendVisualEvent(118, nullptr, false, false);
    EXPECT_EQ(bare.VisualEventCache()->Count(), 0u);
    host.Register(*context, 5);
    bare.CreateVisual();
    host.log.clear();
    bare.FlushVisualEvent();
    EXPECT_TRUE(host.log.empty()) << "events before the visual are lost";
}

// An entity type the host shows no visual for gives every parameter back at once, so the cache
// makes no new one per event.
TEST_F(EntityFixture, WithoutAVisualParametersGoBack) {
    TestEntity bare(*context, 5);
    EntityVisualEventParamCache& cache = context->EventParamCache();
    for (int i = 0; i < 100; ++i) {
        auto* param = cache.CreateEventParam<HpParam>(118);
        param->hp = i;
        // Alternates the merge flag to cover both ways of sending. One object serves all 100 sends
        // only if each send gives it back before the next create.
        bare.SendVisualEvent(118, param, i % 2 == 0, false);
    }
    EXPECT_EQ(cache.MadeCount(), 1u);
}

TEST_F(EntityFixture, AThrowingVisualIsReportedAndGetsTheRestOfTheFlush) {
    host.visuals[0]->throwOn = {118};
    entity->SendVisualEvent(118, nullptr, false, false);
    entity->SendVisualEvent(121, nullptr, false, false);
    // The visual logs an event before it throws, so 118 appears here although its handling failed.
    EXPECT_EQ(Flush(), (std::vector<std::string>{E(118), E(121)}));
    ASSERT_EQ(f.driver.reports.size(), 1u);
    EXPECT_EQ(f.driver.reports[0], "[Exception]sendVisualEvent error!eventId:118.|visual failed");
}

TEST_F(EntityFixture, EventsSentDuringDeliveryArriveInTheSameFlush) {
    int first118 = 0;
    host.visuals[0]->onEvent = [&](int32_t id) {
        // The counter lets only the first 118 send more; otherwise each 118 would bring another
        // until the flush limit.
        if (id == 118 && first118++ == 0) {
            entity->SendVisualEvent(121, nullptr, false, false);
            entity->SendVisualEvent(118, nullptr, true, false);
        }
        if (id == 121) entity->SendVisualEvent(122, nullptr, true, false);
    };
    entity->SendVisualEvent(118, nullptr, true, false);
    // Delivering 118 queues 121 and 118; delivering 121 queues 122 behind the waiting 118. The new
    // 118 does not merge into the one being delivered, so it arrives as an event of its own.
    EXPECT_EQ(Flush(), (std::vector<std::string>{E(118), E(121), E(118), E(122)}));
}

TEST_F(EntityFixture, AVisualThatNeverStopsSendingIsCutShort) {
    // Each delivery queues one more event, so the queue never runs empty and only the limit ends
    // the flush. The count of 0 below shows that the event left over is dropped.
    host.visuals[0]->onEvent = [&](int32_t id) { entity->SendVisualEvent(id, nullptr, false, false); };
    entity->SendVisualEvent(118, nullptr, false, false);
    const std::vector<std::string> delivered = Flush();
    EXPECT_EQ(delivered.size(), static_cast<size_t>(EntityVisualEventCache::kMaxDeliveriesPerFlush));
    EXPECT_EQ(f.driver.reports.size(), 1u);
    EXPECT_EQ(entity->VisualEventCache()->Count(), 0u);
}

TEST_F(EntityFixture, VisualRegistry) {
    // The fixture's constructor has already registered this type through the host.
    EXPECT_FALSE(context->visualFactory->RegVisualFactory(kType, nullptr, nullptr)) << "twice";

    // Alloc throwing: reported, no visual.
    context->visualFactory->RegVisualFactory(
        6, [](int32_t, Entity&) -> IEntityVisual* { throw std::runtime_error("no asset"); }, nullptr);
    TestEntity failing(*context, 6);
    failing.CreateVisual();
    EXPECT_EQ(failing.visual, nullptr);
    EXPECT_EQ(f.driver.reports.back(), "[Exception]EntityVisualFactory.CreateVisual. typeId:6.|no asset");

    // Without a free function the visual stays.
    testing::RecordingVisual kept(failing, host.log);
    context->visualFactory->RegVisualFactory(
        8, [&](int32_t, Entity&) -> IEntityVisual* { return &kept; }, nullptr);
    TestEntity noFree(*context, 8);
    noFree.CreateVisual();
    noFree.DestoryVisual();
    EXPECT_EQ(noFree.visual, &kept);

    entity->SendVisualEvent(118, nullptr, false, false);
    entity->ClearWhenInPool();
    EXPECT_EQ(entity->visual, nullptr);
    // Only type 2 was registered through the host; types 6 and 8 were given no free function.
    EXPECT_EQ(host.freed, std::vector<int32_t>{kType});
    EXPECT_EQ(entity->VisualEventCache()->Count(), 0u);
    EXPECT_EQ(entity->transform->position(), TSVector::zero);
}

TEST_F(EntityFixture, RotationFollowsTheForwardVector) {
    entity->transform->SetForwardNormal(TSVector::right);
    const TSVector p = entity->transform->TransformVector(TSVector::forward);
    EXPECT_EQ(p, TSQuaternion::LookRotation(TSVector::right) * TSVector::forward);
    EXPECT_EQ(context->GetEventProfileName(118), "Event_118");
}

}  // namespace
}  // namespace BattleCore
