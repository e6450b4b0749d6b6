// A sprite model on a hero of a running battle: its dummy-point decorations, its compose-level badge
// under the player's setting, and the merge tip of its birth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "config/schema/Model.h"
#include "engine/Asset.h"
#include "engine/media/Renderer.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::ActorsTest {
namespace {

constexpr const char* kSpriteHero = R"({"format": "template/1", "root": {"name": "sprite_hero", "children": [
    {"name": "Actor", "children": [
        {"name": "icon", "components": [{"type": "SpriteRenderer"}]},
        {"name": "composeLv", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "DM_ACTOR_HEAD"}]}})";

class ActorModelDecorationsTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        Engine::Resources::AddFile("Model/Test/sprite_hero.template.json", kSpriteHero);
        cfg = std::make_unique<ResDef::ModelConfig>();
        cfg->ModelID = 990;
        cfg->ShowType = kShowTexture;
        cfg->ModelDetailFile = "Model/Test/sprite_hero";
        cfg->ImgName = "yx_head_101";
        cfg->ModelOutlineSize = 1;
        // Two battle rows with a path: one on the head, one on the root; a lobby row and a row
        // without a path are not made.
        cfg->SelfEffectID = 9101;
    }
    void TearDown() override {
        widget.Destroy();
        ActorsBattleFixture::TearDown();
    }
    // The widget on a hero of the battle, its model loaded.
    GameActor* Load() {
        GameActor* hero = StartWithHero(false);
        if (hero == nullptr) return nullptr;
        display = Engine::SceneObject::Create("display");
        widget.Init(nullptr, cfg.get(), display, hero, kShowTexture, 0);
        for (int i = 0; i < 10 && !widget.ModeObject(); ++i) Frame();
        return widget.ModeObject() ? hero : nullptr;
    }
    Engine::SceneObject* Badge() const {
        Engine::Transform* t = widget.ModeObject()->transform()->Find("Actor/composeLv");
        return t ? t->sceneObject() : nullptr;
    }

    std::unique_ptr<ResDef::ModelConfig> cfg;
    Engine::SceneObject* display = nullptr;
    ActorSpriteModelWidget widget;
};

TEST_F(ActorModelDecorationsTest, TheBattleRowsDecorateTheDummyPointsAndAllOfThemTurnOnAndOffTogether) {
    GameActor* hero = Load();
    ASSERT_NE(hero, nullptr);
    const auto& decorations = widget.DummyEffects();
    ASSERT_EQ(decorations.size(), 2u);
    Engine::Transform* head = widget.ModeObject()->transform()->Find("DM_ACTOR_HEAD");
    EXPECT_EQ(decorations[0]->Parent(), head);
    EXPECT_EQ(decorations[1]->Parent(), widget.ModeObject()->transform()) << "a row without a dummy sits on the model";
    widget.SetAllModelDummyEffectActive(false);
    for (const auto& d : decorations) EXPECT_FALSE(d->IsActive());
    widget.SetAllModelDummyEffectActive(true);
    for (const auto& d : decorations) EXPECT_TRUE(d->IsActive());
    // A new model brings its own decorations; the old ones go.
    const std::shared_ptr<WukGame::UIEffectGo> first = decorations[0];
    widget.Init(nullptr, cfg.get(), display, hero, kShowTexture, 0);
    for (int i = 0; i < 10 && !widget.ModeObject(); ++i) Frame();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(widget.DummyEffects().size(), 2u);
}

TEST_F(ActorModelDecorationsTest, TheComposeBadgeFollowsTheOutlineUnlessThePlayerHidesComposeLevels) {
    ASSERT_NE(Load(), nullptr);
    ASSERT_NE(Badge(), nullptr);
    bool hidden = true;
    ActorHooks::CloseBattleHeroComposeLvShow = [&hidden] { return hidden; };
    widget.EnableOutLine(true, -1);
    EXPECT_FALSE(Badge()->activeSelf()) << "the setting keeps the badge as it was";
    hidden = false;
    widget.EnableOutLine(true, -1);
    EXPECT_TRUE(Badge()->activeSelf());
    widget.EnableOutLine(false, -1);
    EXPECT_FALSE(Badge()->activeSelf());
    // The widget asks again when it goes, after `hidden` has gone.
    ActorHooks::CloseBattleHeroComposeLvShow = nullptr;
}

TEST_F(ActorModelDecorationsTest, ABirthWithoutCutShowsTheMergeTipOnlyAtTheHighestMergeLevel) {
    GameActor* hero = Load();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->BindEntity, nullptr);
    std::vector<GameActor*> tips;
    ActorHooks::CreateMergeTips = [&tips](GameActor& actor) { tips.push_back(&actor); };
    BattleCore::HeroCreateParam* param = hero->BindEntity->CreateData ? hero->BindEntity->CreateData->m_heroParam.get() : nullptr;
    ASSERT_NE(param, nullptr);
    const uint32_t level = param->mergeLv;
    struct Case {
        uint32_t mergeLv;
        BattleCore::ActorBornType born;
        size_t tips;
    };
    // The highest merge level is parameter 238 (3 in the sample tables).
    const Case cases[] = {{1, BattleCore::ActorBornType::eNoneType, 0},
                          {3, BattleCore::ActorBornType::eNoneType, 1},
                          {3, BattleCore::ActorBornType::eGPSkillShuffleType, 0}};
    const BattleCore::ActorBornType born = hero->BindEntity->BornType;
    for (const Case& c : cases) {
        tips.clear();
        param->mergeLv = c.mergeLv;
        hero->BindEntity->BornType = c.born;
        widget.OnDisplayBronEffect(false, 0);
        EXPECT_EQ(tips.size(), c.tips) << c.mergeLv << " " << static_cast<int>(c.born);
    }
    param->mergeLv = level;
    hero->BindEntity->BornType = born;
}

}  // namespace
}  // namespace KyvGame::ActorsTest
