// Bullet visuals between uses: a freed visual goes back to its kind's pool and nothing of its last
// life reaches the next one.
#include "battle_client/effects/BulletVisuals.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/bullet/FlyBullet.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/skilldisp/SkillDispBullets.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/effects/EffectsTestUtil.h"

namespace KyvGame::EffectsTest {
namespace {

class BulletVisualPoolTest : public EffectsFixture {
protected:
    void TearDown() override {
        BulletVisualFactory::Instance().Clear();
        EffectsFixture::TearDown();
    }
    static BulletVisualBase* Make(BattleCore::Entity& bullet) {
        return static_cast<BulletVisualBase*>(BulletVisualFactory::Instance().Create(
            static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityFlyBullet), bullet));
    }
};

TEST_F(BulletVisualPoolTest, APendingShowOfAFreedVisualNeverReachesItsNextLife) {
    BattleCore::FlyBullet first, second;
    BulletVisualFactory& factory = BulletVisualFactory::Instance();
    BulletVisualBase* visual = Make(first);
    ASSERT_NE(visual, nullptr);
    visual->SetDelayShowTime(0.002f);
    EXPECT_FALSE(visual->EffectsShown()) << "0.002 s waits";
    visual->SetDelayShowTime(0.5f);
    factory.Free(visual);
    EXPECT_EQ(factory.LiveCount(), 0u);

    BulletVisualBase* again = Make(second);
    EXPECT_EQ(again, visual) << "the pool hands the same visual out again";
    EXPECT_EQ(factory.ReusedCount(), 1u);
    EXPECT_TRUE(again->EffectsShown());
    again->SetDelayShowTime(2.0f);
    for (int i = 0; i < 50; ++i) Step(0.02f);
    EXPECT_FALSE(again->EffectsShown()) << "the first life's show timer was destroyed with it";
    for (int i = 0; i < 60; ++i) Step(0.02f);
    EXPECT_TRUE(again->EffectsShown()) << "its own timer shows it";

    again->SetDelayShowTime(0.001f);
    EXPECT_TRUE(again->EffectsShown()) << "0.001 s shows at once";
    factory.Free(again);
}

// While the relay catches up a bullet's visual exists without effect objects; once visible again the
// next bullet loads its effect.
TEST_F(BulletVisualPoolTest, AHiddenBattleGivesBulletsVisualsWithoutEffectObjects) {
    BattleCore::SkillBulletData data;
    data.m_bulletEffect.m_templatePath = kFxPath;
    BattleCore::FlyBullet hidden, shown;
    hidden.transform = std::make_unique<BattleCore::EntityTransform>(hidden);
    shown.transform = std::make_unique<BattleCore::EntityTransform>(shown);
    hidden.m_bulletData = &data;
    shown.m_bulletData = &data;
    BattleVisualState::Visible = false;
    BulletVisualBase* first = Make(hidden);
    Settle();
    BattleVisualState::Visible = true;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->Binder(), nullptr) << "it still follows its entity";
    EXPECT_TRUE(first->BulletGos().empty());
    BulletVisualBase* second = Make(shown);
    Settle();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BulletGos().size(), 1u);
}

// A fly-bullet visual that counts its destroy animations.
class CountingBulletVisual final : public BulletVisual<BattleCore::FlyBullet> {
public:
    int destroyAnims = 0;

protected:
    void ShowDestroyAnim() override {
        BulletVisual::ShowDestroyAnim();
        ++destroyAnims;
    }
};

TEST_F(BulletVisualPoolTest, ADestroyAnimationOfNoDelayPlaysAtOnceAndAHiddenEffectWaitsForTheShow) {
    BattleCore::FlyBullet bullet;
    bullet.m_skillId = 4101;
    CountingBulletVisual visual;
    visual.Create(&bullet);
    EXPECT_EQ(visual.SkillId(), 4101u) << "the entity's skill";
    EXPECT_EQ(visual.Entity(), &bullet);
    ASSERT_NE(visual.Binder(), nullptr);
    visual.SetDestroyAnimTime(0);
    EXPECT_EQ(visual.destroyAnims, 1);
    visual.SetDestroyAnimTime(0.5f);
    for (int i = 0; i < 15; ++i) Step(0.02f);
    EXPECT_EQ(visual.destroyAnims, 1);
    for (int i = 0; i < 15; ++i) Step(0.02f);
    EXPECT_EQ(visual.destroyAnims, 2);

    visual.SetDelayShowTime(0.5f);
    Engine::SceneObject* go = Engine::SceneObject::Create("bullet effect");
    visual.AddBulletGo(go);
    EXPECT_FALSE(go->activeSelf()) << "added while hidden";
    for (int i = 0; i < 30; ++i) Step(0.02f);
    EXPECT_TRUE(visual.EffectsShown());
    EXPECT_TRUE(go->activeSelf()) << "the show timer activates it";
    visual.Destroy();
    EXPECT_TRUE(visual.BulletGos().empty());
    EXPECT_EQ(visual.Binder(), nullptr);
}

}  // namespace
}  // namespace KyvGame::EffectsTest
