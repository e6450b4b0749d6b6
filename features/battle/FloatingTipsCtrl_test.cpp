// Floating damage numbers: the style row of each kind of number, the text shown, and the reuse of
// the number objects through their bounded queue.

#include <gtest/gtest.h>

#include <set>

#include "battle/skill/DamageInfo.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/FloatingTipsCtrl.h"

namespace KyvGame::BattleScreensTest {
namespace {

using BattleCore::DamageInfo;
using BattleCore::DamageSourceType;

DamageInfo Hit(int32_t damage, bool crit = false, bool profound = false, bool miss = false, int32_t shield = 0,
               DamageSourceType source = DamageSourceType::SourceBullet) {
    DamageInfo d;
    d.damage = damage;
    d.isCrit = crit;
    d.IsProfoundMeaning = profound;
    d.isMiss = miss;
    d.m_hitShield = shield;
    d.sourceType = source;
    return d;
}

class FloatingTipsTest : public BattleScreensFixture {};

TEST_F(FloatingTipsTest, EachKindOfNumberHasItsStyleRow) {
    struct Case {
        const char* name;
        DamageInfo damage;
        int32_t attrId, attrForm;
    };
    const std::vector<Case> cases = {
        {"normal hit", Hit(100), 1, 1},
        {"critical hit", Hit(100, true), 2, 1},
        {"profound hit", Hit(100, false, true), 3, 1},
        {"critical beats profound", Hit(100, true, true), 2, 1},
        {"direct heal", Hit(-250), 4, 1},
        {"heal from a buff", Hit(-250, false, false, false, 0, DamageSourceType::SourceBuffer), 4, 0},
    };
    for (const Case& c : cases) {
        int32_t id = 0, form = -1;
        ASSERT_TRUE(FloatingTipsCtrl::FontKey(c.damage, id, form)) << c.name;
        EXPECT_EQ(id, c.attrId) << c.name;
        EXPECT_EQ(form, c.attrForm) << c.name;
    }
}

TEST_F(FloatingTipsTest, TheNumberShownIsTheMagnitudePlusTheShieldInShortForm) {
    struct Case {
        DamageInfo damage;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Hit(0, false, false, true), "MISS!"},
        {Hit(300, true, false, true), "300"},  // a critical miss shows its number
        {Hit(0, false, false, false, 120), "120"},
        {Hit(999), "999"},
        {Hit(1234), "1.2K"},
        {Hit(150000), "150K"},
        {Hit(-250), "250"},
        {Hit(INT32_MIN), "2147M"},  // its magnitude does not fit in 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(DamageTips::FormatValue(c.damage), c.text) << c.text;
}

TEST_F(FloatingTipsTest, NumbersAreReusedAndTheQueueHoldsAtMostOneMoreThanItsLimit) {
    const Engine::Vector3 actor{1, 0, 2};
    const DamageInfo hit = Hit(10);
    FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
    ASSERT_EQ(FloatingTipsCtrl::Queue().size(), 1u);
    // Nothing for a zero hit that absorbed nothing, or without an actor.
    const DamageInfo zero = Hit(0);
    FloatingTipsCtrl::CreateDamageTips(&actor, &zero, 0);
    FloatingTipsCtrl::CreateDamageTips(nullptr, &hit, 0);
    EXPECT_EQ(FloatingTipsCtrl::Queue().size(), 1u);
    ASSERT_NE(FloatingTipsCtrl::Queue()[0]->Object(), nullptr);
    EXPECT_EQ(FloatingTipsCtrl::Queue()[0]->Text(), "10");
    // A number ends after its life and goes back to the queue for reuse.
    Frames(70);
    EXPECT_TRUE(FloatingTipsCtrl::Queue()[0]->isDestroy);
    EXPECT_FALSE(FloatingTipsCtrl::Queue()[0]->Object()->activeSelf());
    FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
    EXPECT_EQ(FloatingTipsCtrl::Queue().size(), 1u) << "the free number is reused";
    // All in use: up to 100 the next hit makes a new number, at 101 the oldest is taken again.
    for (int i = 1; i < 100; ++i) FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
    ASSERT_EQ(FloatingTipsCtrl::Queue().size(), 100u);
    FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
    ASSERT_EQ(FloatingTipsCtrl::Queue().size(), 101u);
    const DamageTips* oldest = FloatingTipsCtrl::Queue().front().get();
    FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
    EXPECT_EQ(FloatingTipsCtrl::Queue().size(), 101u);
    EXPECT_EQ(FloatingTipsCtrl::Queue().back().get(), oldest);
    FloatingTipsCtrl::DestoryAllTips();
    EXPECT_TRUE(FloatingTipsCtrl::Queue().empty());
}

// A number born later in the run lives as many frames: its age does not take the float noise of the
// absolute time it was born at.
TEST_F(FloatingTipsTest, ANumberLivesAsManyFramesWhenEverItIsBorn) {
    const Engine::Vector3 actor{1, 0, 2};
    const DamageInfo hit = Hit(10);
    std::set<int> lives;
    for (int born = 0; born < 90; ++born) {
        Frames(born, 1.0f / 30);
        FloatingTipsCtrl::CreateDamageTips(&actor, &hit, 0);
        ASSERT_FALSE(FloatingTipsCtrl::Queue().empty());
        const DamageTips* tip = FloatingTipsCtrl::Queue().back().get();
        int frames = 0;
        while (!tip->isDestroy && frames < 600) {
            Frames(1, 1.0f / 30);
            ++frames;
        }
        lives.insert(frames);
        FloatingTipsCtrl::DestoryAllTips();
    }
    EXPECT_EQ(lives.size(), 1u) << "lives from " << *lives.begin() << " to " << *lives.rbegin() << " frames";
}

// The critical row's face colour "FFD200" goes to the text and its outline "7A2E00" to the text
// renderer's property block and the text's outline; the end of the number sets both back to white.
TEST_F(FloatingTipsTest, ANumberTakesTheFaceAndOutlineColoursOfItsRow) {
    const Engine::Vector3 actor{1, 0, 2};
    const DamageInfo crit = Hit(300, true);
    FloatingTipsCtrl::CreateDamageTips(&actor, &crit, 0);
    ASSERT_EQ(FloatingTipsCtrl::Queue().size(), 1u);
    const DamageTips* tip = FloatingTipsCtrl::Queue()[0].get();
    const Engine::Color face{1, 210 / 255.0f, 0, 1};
    const Engine::Color outline{122 / 255.0f, 46 / 255.0f, 0, 1};
    EXPECT_EQ(tip->TextColor(), face);
    EXPECT_EQ(tip->OutlineColor(), outline);
    ASSERT_NE(tip->TextRenderer(), nullptr);
    Engine::MaterialPropertyBlock block;
    tip->TextRenderer()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(Engine::Shader::PropertyToID("_OutlineColor")), outline);
    Engine::Transform* text = tip->Object()->transform()->Find("m_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->sceneObject()->GetComponent<Engine::Text>()->color(), face);
    ASSERT_NE(text->sceneObject()->GetComponent<Engine::Outline>(), nullptr);
    EXPECT_EQ(text->sceneObject()->GetComponent<Engine::Outline>()->effectColor(), outline);
    // It fades towards the face colour with no alpha.
    Frames(45);
    const Engine::Color fading = text->sceneObject()->GetComponent<Engine::Text>()->color();
    EXPECT_LT(fading.a, 1.0f);
    EXPECT_FLOAT_EQ(fading.g, face.g);
    Frames(30);
    EXPECT_TRUE(tip->isDestroy);
    EXPECT_EQ(tip->TextColor(), Engine::Color::white());
    EXPECT_EQ(tip->OutlineColor(), Engine::Color::white());
    FloatingTipsCtrl::DestoryAllTips();
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
