// Worked values of the model widgets' dummy points, the frame animation and the HP bars.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/FrameAnimator.h"
#include "config/schema/Model.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class ActorWidgetsTest : public Engine::Testing::EngineFixture {};

// SearchCount rises by one for each real search of the children, so an unchanged count shows that
// an answer came from the cache.
TEST_F(ActorWidgetsTest, DummyPointsAreFoundByIdOrNameAndMissesAreCached) {
    Engine::SceneObject* model = Engine::SceneObject::Create("model");
    Engine::SceneObject* head = Engine::SceneObject::Create("DM_ACTOR_HEAD");
    head->transform()->SetParent(model->transform(), false);
    GoDummyPoint dummy;
    dummy.Refresh(model->transform());
    EXPECT_EQ(dummy.GetDummyPoint(ModelDummyPoint::DM_NONE), nullptr);
    EXPECT_EQ(dummy.GetDummyPoint(ModelDummyPoint::DM_MAX), nullptr);
    EXPECT_EQ(dummy.SearchCount(), 0) << "0 and the end mark are answered without a search";
    EXPECT_EQ(dummy.GetDummyPoint(ModelDummyPoint::DM_ACTOR_HEAD), head->transform());
    EXPECT_EQ(dummy.SearchCount(), 1);
    // This point was already found by its id, yet asking by name searches again: for a point that
    // is not a battle point, the two forms do not share a cached result.
    EXPECT_EQ(dummy.GetDummyPoint(std::string("DM_ACTOR_HEAD")), head->transform()) << "not a battle point: found by its name";
    EXPECT_EQ(dummy.SearchCount(), 2);
    EXPECT_EQ(dummy.GetDummyTrans("weapon"), nullptr);
    EXPECT_EQ(dummy.GetDummyTrans("weapon"), nullptr);
    EXPECT_EQ(dummy.SearchCount(), 3) << "a miss is searched once";
}

// A model scale of zero or below means the model's own size.
TEST_F(ActorWidgetsTest, AModelScaleOfZeroOrBelowIsOne) {
    Engine::SceneObject* display = Engine::SceneObject::Create("DisplayRoot");
    // 0 and -2 both become 1, while 1.5 is used as written.
    for (const auto& [authored, used] : {std::pair{0.0f, 1.0f}, std::pair{-2.0f, 1.0f}, std::pair{1.5f, 1.5f}}) {
        ResDef::ModelConfig cfg;  // no template: nothing is loaded
        cfg.ModelScale = authored;
        ActorSkeletonModelWidget widget;
        widget.Init(nullptr, &cfg, display, nullptr, 2, 0);
        widget.SetModeScale();
        EXPECT_FLOAT_EQ(widget.ModelScale(), used) << authored;
        widget.Destroy();
    }
}

// Unlike DM_ACTOR_HEAD above, these names also exist as battle points. Asking by name, by enum or
// by number then ends at one cache entry, and the search count stays at 1 over all three.
TEST_F(ActorWidgetsTest, BattleDummyPointNamesGoToTheBattlePointWhichSharesTheIdCache) {
    Engine::SceneObject* model = Engine::SceneObject::Create("model");
    Engine::SceneObject* centre = Engine::SceneObject::Create("DM_ACTOR_CENTER");
    centre->transform()->SetParent(model->transform(), false);
    GoDummyPoint dummy;
    dummy.Refresh(model->transform());
    EXPECT_EQ(dummy.GetDummyPoint(std::string("DM_ACTOR_CENTER")), centre->transform());
    EXPECT_EQ(dummy.SearchCount(), 1);
    EXPECT_EQ(dummy.GetDummyPoint(BattleCore::DummyPoint::DM_ACTOR_CENTER), centre->transform());
    const int32_t centreId = static_cast<int32_t>(BattleCore::DummyPoint::DM_ACTOR_CENTER);
    EXPECT_EQ(dummy.GetDummyPoint(centreId), centre->transform()) << "the model-id form reads the same cache";
    EXPECT_EQ(dummy.SearchCount(), 1);
    // A miss is kept as well: the enum form searches once and finds nothing, and the name form
    // reuses that answer.
    EXPECT_EQ(dummy.GetDummyPoint(BattleCore::DummyPoint::DM_FIRE), nullptr);
    EXPECT_EQ(dummy.GetDummyPoint(std::string("DM_FIRE")), nullptr);
    EXPECT_EQ(dummy.SearchCount(), 2) << "the missing fire point is searched once";
    dummy.Refresh(model->transform());
    // Refresh drops the cached points. The number found the centre earlier only because the battle
    // lookup had filled the entry they share; without that lookup it finds nothing, though the
    // child is still there.
    EXPECT_EQ(dummy.GetDummyPoint(centreId), nullptr) << "after a refresh the id form names no child of its own";
}

TEST_F(ActorWidgetsTest, TheHpFillTakesItsColourFromTheRatioInSinglePrecision) {
    struct Case {
        int32_t hp, maxHp;
        float ratio;
        Engine::Color color;
    };
    // Both limits are tested from each side, and 0.25 and 0.5 are exact in single precision, so
    // the ratio meets the limit without rounding. 5 of 0 HP gives ratio 0 and the low colour
    // instead of a division by zero.
    const Case cases[] = {
        {25, 100, 0.25f, ActorHeroStatusBar::m_hpMediumColor}, {24, 100, 0.24f, ActorHeroStatusBar::m_hpLowColor},
        {50, 100, 0.5f, ActorHeroStatusBar::m_hpHighColor},    {49, 100, 0.49f, ActorHeroStatusBar::m_hpMediumColor},
        {100, 100, 1.0f, ActorHeroStatusBar::m_hpHighColor},   {5, 0, 0.0f, ActorHeroStatusBar::m_hpLowColor},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(HpRatio(c.hp, c.maxHp), c.ratio) << c.hp << "/" << c.maxHp;
        const Engine::Color got = HpRatioColor(HpRatio(c.hp, c.maxHp));
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.hp << "/" << c.maxHp;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.hp << "/" << c.maxHp;
    }
}

// Starts from -1, the index that Init sets, so the first draw is checked too. With seven colours,
// an even draw that did not exclude the last one would repeat about once in seven, so 200 draws
// would all but surely show it.
TEST_F(ActorWidgetsTest, StackedBarsNeverDrawTheSameColourTwiceInARow) {
    MultifyHpBarData data;
    data.Init();
    int last = -1;
    for (int i = 0; i < 200; ++i) {
        data.GetRandomColor();
        EXPECT_NE(data.LastHpIndex(), last);
        EXPECT_GE(data.LastHpIndex(), 0);
        EXPECT_LT(data.LastHpIndex(), 7);
        last = data.LastHpIndex();
    }
}

TEST_F(ActorWidgetsTest, NamesAndParametersMapOntoTheSixFrameClips) {
    using S = FrameMonsterAnimState;
    struct NameCase {
        const char* name;
        S state;
    };
    // "skill" and "skill1" lead to the same clip. A name without a clip of its own, such as
    // "idle2" or "skill2", falls back to Move and is not matched by its beginning.
    const NameCase names[] = {{"idle", S::Idle},      {"run", S::Move},      {"death", S::Die},    {"fuhuo", S::Revival},
                              {"skill", S::Skill_1},  {"skill1", S::Skill_1}, {"chuchang", S::Appear}, {"idle2", S::Move},
                              {"huandan", S::Move},   {"xuanyun", S::Move},  {"skill2", S::Move}};
    for (const NameCase& c : names) {
        FrameAnimatorAgent agent;
        agent.InitFromPool();
        // Another name is played first, so "run" is reached from idle and "idle" from run, not
        // from the state of a fresh agent.
        agent.PlayAnim(c.name == std::string("run") ? "idle" : "run");
        agent.PlayAnim(c.name);
        EXPECT_EQ(agent.CurState(), c.state) << c.name;
    }
    FrameAnimatorAgent agent;
    // One agent goes through all the calls below, so each starts from the state the last one left:
    // Skill_1, Move, Die, Idle, then Move.
    agent.SwitchAnim(AnimatorParamDefine::SkillIndex(), 1);
    EXPECT_EQ(agent.CurState(), S::Skill_1);
    agent.SwitchAnim(AnimatorParamDefine::SkillIndex(), 2);
    EXPECT_EQ(agent.CurState(), S::Move) << "only skill index 1 has a clip";
    agent.SwitchAnim(AnimatorParamDefine::Death(), true);
    EXPECT_EQ(agent.CurState(), S::Die);
    // Clearing Death returns to Idle, while any other bool, even when false, leads to Move.
    agent.SwitchAnim(AnimatorParamDefine::Death(), false);
    EXPECT_EQ(agent.CurState(), S::Idle);
    agent.SwitchAnim(AnimatorParamDefine::UpMerge(), false);
    EXPECT_EQ(agent.CurState(), S::Move) << "any other bool gives the move clip";
}

TEST_F(ActorWidgetsTest, LoopingClipsWrapAndOthersStopOnTheirLastFrame) {
    FrameSpriteList frames;
    for (const char* n : {"f_1", "f_2", "f_3"}) frames.emplace_back(Engine::SceneObject::Create(n));
    // Both clips point to the same list, but each keeps its own place in it, so they can be
    // stepped side by side.
    FrameClipBase loop(FrameMonsterAnimState::Idle, &frames, true);
    FrameClipBase once(FrameMonsterAnimState::Die, &frames, false);
    std::string loopNames, onceNames;
    // Five steps over three frames go past the end: the fourth step takes the loop back to f_1,
    // while the other clip stays on f_3 and reports that it has stopped.
    for (int i = 0; i < 5; ++i) {
        loopNames += loop.GetNext()->name() + " ";
        onceNames += once.GetNext()->name() + " ";
    }
    EXPECT_EQ(loopNames, "f_1 f_2 f_3 f_1 f_2 ");
    EXPECT_EQ(onceNames, "f_1 f_2 f_3 f_3 f_3 ");
    EXPECT_TRUE(once.IsStop());
    // A clip without a frame list gives no frame at all, so a caller has to be ready for null.
    FrameClipBase empty(FrameMonsterAnimState::Move, nullptr, true);
    EXPECT_EQ(empty.GetNext(), nullptr);
}

TEST_F(ActorWidgetsTest, FramesSortByTheirTrailingNumberAndUnnumberedNamesKeepTheirOrder) {
    struct Case {
        std::vector<const char*> names;
        std::string sorted;
    };
    // The number is compared as a number: as text, "run_10" would come before "run_2". Names
    // without a number keep the order they came in, where sorting by letter would put "aura"
    // first.
    const Case cases[] = {{{"run_10", "run_2", "run_1"}, "run_1 run_2 run_10 "},
                          {{"shadow", "glow", "aura"}, "shadow glow aura "}};
    for (const Case& c : cases) {
        FrameSpriteList frames;
        for (const char* n : c.names) frames.emplace_back(Engine::SceneObject::Create(n));
        FrameSpritePool::SortFrame(frames);
        std::string order;
        for (const auto& f : frames) order += f.get()->name() + " ";
        EXPECT_EQ(order, c.sorted);
    }
}

}  // namespace
}  // namespace KyvGame
