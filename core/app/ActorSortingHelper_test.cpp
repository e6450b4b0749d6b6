/*
 * Checks the sorting rules with fakes that store the last layer and order they were given.
 * Expected layers are looked up through SortingLayerId, so the tests hold no layer numbers of
 * their own and don't depend on the order of the project's list. The last test also replaces the
 * global exception hook and captures the log, to count what a missing renderer causes.
 */
#include "core/app/ActorSortingHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "core/services/CoreHooks.h"

namespace KyvGame {
namespace {

struct FakeDisplay : ISortingDisplay {
    void SetSortingLayerID(int id) override { layer = id; }
    void SetSortingOrder(int o) override { order = o; }
    // The tests use -100 to recognise a setter that was not called; layer ids from SortingLayerId
    // are 0 or more.
    int layer = -100;
    int order = -100;
};

struct FakeActor : ISortingActor {
    int32_t GetActorEntityType() const override { return type; }
    Engine::Vector3 GetPosition() const override { return position; }
    uint32_t GetActorID() const override { return id; }
    ISortingDisplay* GetDisplay() const override { return display; }
    int32_t type = eMonster;
    Engine::Vector3 position;
    uint32_t id = 0;
    FakeDisplay* display = nullptr;
};

struct FakeRenderer : ISortingRenderer {
    bool IsTrailRenderer() const override { return trail; }
    void SetTrailAutodestruct(bool v) override { autodestruct = v; }
    void SetSortingLayerID(int id) override { layer = id; }
    void SetSortingOrder(int o) override { order = o; }
    bool trail = false;
    // Starts as true so that a test can see the helper switch it off.
    bool autodestruct = true;
    int layer = -100;
    int order = -100;
};

TEST(ActorSortingHelperTest, HeroesAndMonstersEnterTheActorLayer) {
    FakeDisplay display;
    FakeActor hero;
    hero.type = ISortingActor::eHero;
    hero.display = &display;
    ActorSortingHelper::InitSetOrderLayer(&hero);
    EXPECT_EQ(display.layer, ActorSortingHelper::SortingLayerId("Actor"));
    EXPECT_EQ(display.order, 49);

    FakeDisplay monsterDisplay;
    FakeActor monster;
    monster.display = &monsterDisplay;
    ActorSortingHelper::InitSetOrderLayer(&monster);
    EXPECT_EQ(monsterDisplay.layer, ActorSortingHelper::SortingLayerId("Actor"));
    EXPECT_EQ(monsterDisplay.order, -100) << "a monster keeps its order";

    FakeDisplay otherDisplay;
    FakeActor other;
    // Neither eHero nor eMonster, so the display must stay untouched.
    other.type = 7;
    other.display = &otherDisplay;
    ActorSortingHelper::InitSetOrderLayer(&other);
    ActorSortingHelper::InitSetOrderLayer(nullptr);
    EXPECT_EQ(otherDisplay.layer, -100);
}

TEST(ActorSortingHelperTest, BeginOrderFromDepthAndId) {
    struct Case {
        float z;
        uint32_t id;
        int order;
    } cases[] = {
        {0.5f, 7, 9493},                                    // 10000 - 500 - 7
        {-30.0f, 0, 30000},                                 // capped, not 40000
        {0.0625f, 0, 9938},                                 // 62.5 rounds to the even 62
        {0.1875f, 0, 9812},                                 // 187.5 rounds to the even 188
        {0.0f, 20000, -10000}, {0.0f, 4294967295u, 10001},  // 32-bit wrap
    };
    // For the last row, 10000 - 4294967295 wraps modulo 2^32 to 10001. The depths 0.0625 and
    // 0.1875 are exact in binary, so multiplying by 1000 gives true halves that test the rounding.
    for (const Case& c : cases) {
        FakeActor actor;
        actor.position = {0, 0, c.z};
        actor.id = c.id;
        EXPECT_EQ(ActorSortingHelper::GetBeginOrder(actor), c.order) << "z " << c.z << " id " << c.id;
    }
    FakeDisplay display;
    FakeActor actor;
    actor.position = {0, 0, 0.5f};
    actor.id = 7;
    actor.display = &display;
    ActorSortingHelper::RefreshActorModelSorting(&actor);
    EXPECT_EQ(display.order, 9493);
    ActorSortingHelper::AddMaskSortingOrder(&display, 100);
    // The mask order is built from the argument, 100 + 50, and not from the 9493 the display
    // already had.
    EXPECT_EQ(display.order, 150);
}

TEST(ActorSortingHelperTest, EffectOrdersFollowTheChosenLayer) {
    struct Case {
        SkillEffectSortlayer sortlayer;
        const char* layer;
        int order;
    } cases[] = {
        {SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, "Default", 3},
        {SkillEffectSortlayer::SORTLAYER_ACTOR_BACK, "Shadow", 3},
        {SkillEffectSortlayer::SORTLAYER_ACTOR2, "Actor2", 3},
        {SkillEffectSortlayer::SORTLAYER_ACTOR_BACK_AND_TOP_BACK, "Actor", 54},
        {SkillEffectSortlayer::SORTLAYER_MAP_BACK_GROUND, "MapBackground", 3},
        {SkillEffectSortlayer::SORTLAYER_ACTOR, "Actor", 3},
    };
    for (const Case& c : cases) {
        FakeRenderer renderer;
        renderer.trail = true;
        // The 9 is the recorded layer id, which the refresh doesn't use, and the 3 is the recorded
        // order that the expected values start from.
        std::vector<EffectSoringInfo> record{{[&] { return &renderer; }, 9, 3}};
        ActorSortingHelper::RefreshEffectOrder("fx", &record, static_cast<int>(c.sortlayer));
        EXPECT_EQ(renderer.layer, ActorSortingHelper::SortingLayerId(c.layer)) << c.layer;
        EXPECT_EQ(renderer.order, c.order) << c.layer;
        EXPECT_FALSE(renderer.autodestruct);
    }
    FakeRenderer untouched;
    std::vector<EffectSoringInfo> record{{[&] { return &untouched; }, 9, 3}};
    // 99 matches no SkillEffectSortlayer value, so no layer is set.
    ActorSortingHelper::RefreshEffectOrder("fx", &record, 99);
    EXPECT_EQ(untouched.layer, -100);
}

TEST(ActorSortingHelperTest, AGoneRendererIsReportedOncePerRefreshAndSkipped) {
    testing::RecordingDLogSink* sink = testing::InstallDLogSink();
    DLogger::SetLevel(31);
    int reports = 0;
    std::string message;
    // The hook is global and its lambda refers to locals of this test, so it must be cleared
    // before they go out of scope.
    CoreHooks::ReportException = [&](std::string_view exception, std::string_view msg, std::string_view) {
        ++reports;
        EXPECT_EQ(exception, "invalid renderer Record");
        // Copies the text, since the view may not outlive the call.
        message = msg;
    };
    FakeRenderer alive;
    // The missing renderer comes first, so the second one is only reached if the loop goes on
    // after the report.
    std::vector<EffectSoringInfo> record{{[] { return nullptr; }, 0, 1}, {[&] { return &alive; }, 0, 2}};
    ActorSortingHelper::RefreshEffectOrder("boom_fx", &record, 5);
    // The record is left unchanged by a refresh, so the second call reports the same entry again,
    // giving two reports and two warnings.
    ActorSortingHelper::RefreshEffectOrder("boom_fx", &record, 5);
    CoreHooks::ReportException = nullptr;

    EXPECT_EQ(reports, 2);
    EXPECT_EQ(message, "effect name:boom_fx");
    EXPECT_EQ(alive.order, 2);
    int warnings = 0;
    // Counts only matching messages, so other log entries don't disturb the result.
    for (const auto& e : sink->events)
        if (e.Message.find("invalid renderer Record. effect name:boom_fx") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace KyvGame
