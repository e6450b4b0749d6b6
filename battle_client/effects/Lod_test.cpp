/*
 * Checks that detail levels show and hide the right child objects, and that the light editor's
 * changes reach its listeners. Two separate levels are at work: EngineLodMgr's, which LodBehaviour
 * reads, and LodMgr's scene level, which drives LodBehaviourEx and appears in LodTestClass::level.
 * Both outlive a single test, so the fixture sets them back to low before and after each one.
 */
#include "battle_client/effects/Lod.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class LodTestFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterLodTypes();
        EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel);
        LodTestClass::level = LodLevel::LowLevel;
    }
    void TearDown() override {
        EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel);
        LodTestClass::level = LodLevel::LowLevel;
        EngineFixture::TearDown();
    }
    // An object with three detail children (low, medium, high), all shown.
    struct Detail {
        Engine::SceneObject* root;
        Engine::SceneObject* low;
        Engine::SceneObject* mid;
        Engine::SceneObject* high;
    };
    static Detail MakeDetail() {
        Detail d{Engine::SceneObject::Create("fx"), Engine::SceneObject::Create("low"), Engine::SceneObject::Create("mid"),
                 Engine::SceneObject::Create("high")};
        for (Engine::SceneObject* c : {d.low, d.mid, d.high}) c->transform()->SetParent(d.root->transform(), false);
        return d;
    }
};

TEST_F(LodTestFixture, EngineLevelShowsMediumObjectsAboveLowAndNeverHighOnes) {
    struct Case {
        EngineLodLevel level;
        bool mid;
    };
    for (Case c : {Case{EngineLodLevel::InvalLevel, false}, Case{EngineLodLevel::LowLevel, false},
                   Case{EngineLodLevel::MediumLevel, true}, Case{EngineLodLevel::HighLevel, true}}) {
        EngineLodMgr::Instance().SetLodLevel(c.level);
        // Each case needs fresh objects, because OnLodLevelChg changes their active flags and a
        // hidden child would carry over into the next level.
        Detail d = MakeDetail();
        auto* lod = d.root->AddComponent<LodBehaviour>();
        lod->m_mediemObjects = {d.mid};
        lod->m_highObjects = {d.high};
        lod->OnLodLevelChg();
        EXPECT_EQ(d.mid->activeSelf(), c.mid) << static_cast<int>(c.level);
        // The high objects stay hidden even in the HighLevel case; only the medium ones depend on
        // the level here.
        EXPECT_FALSE(d.high->activeSelf()) << static_cast<int>(c.level);
        EXPECT_EQ(lod->m_currLodLevel, c.level);
    }
}

TEST_F(LodTestFixture, SceneLevelSwitchesEveryExBehaviourAndIgnoresAnUnchangedLevel) {
    Detail d = MakeDetail();
    auto* ex = d.root->AddComponent<LodBehaviourEx>();
    ex->m_lowSceneObjects = {d.low};
    ex->m_mediemObjects = {d.mid};
    ex->m_highObjects = {d.high};
    // Without a LodMgr only the low objects show.
    ex->OnLodLevelChg();
    EXPECT_TRUE(d.low->activeSelf());
    EXPECT_FALSE(d.mid->activeSelf());
    EXPECT_FALSE(d.high->activeSelf());

    LodMgr* mgr = LodMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(LodMgr::Instance(), mgr);
    // The manager starts at high, and getting its instance also replaces the low value that SetUp
    // wrote to LodTestClass::level.
    EXPECT_EQ(mgr->GetLodLevel(), LodLevel::HighLevel);
    EXPECT_EQ(LodTestClass::level, LodLevel::HighLevel);
    // The first publication did not push (the level did not change), so the object still shows low.
    EXPECT_TRUE(d.low->activeSelf());

    mgr->SetLodLevel(LodLevel::MediumLevel);
    EXPECT_TRUE(d.mid->activeSelf());
    EXPECT_FALSE(d.low->activeSelf());
    // Hiding the medium object by hand makes a second push visible: if setting the same level
    // again notified the behaviours, this object would be switched back on.
    d.mid->SetActive(false);
    mgr->SetLodLevel(LodLevel::MediumLevel);
    EXPECT_FALSE(d.mid->activeSelf());
    EXPECT_EQ(LodTestClass::level, LodLevel::MediumLevel);

    struct Max {
        LodLevel level;
        int num;
    };
    // The value 7 lies outside the named levels and must give the same limit as low, 6.
    for (Max m : {Max{LodLevel::HighLevel, 16}, Max{LodLevel::MediumLevel, 10}, Max{LodLevel::LowLevel, 6},
                  Max{static_cast<LodLevel>(7), 6}}) {
        mgr->SetLodLevel(m.level);
        EXPECT_EQ(mgr->MaxEffectNum(), m.num);
    }
}

TEST_F(LodTestFixture, LightingListenersReceiveTheEditorsChanges) {
    std::string env;
    Engine::Vector4 light;
    ActorLightEditorMgr::Instance().RegEditorChangeEnvLight([&](const std::string& p) { env = p; });
    ActorLightEditorMgr::Instance().RegEditorChangeMainLight([&](Engine::Vector4 v) { light = v; });
    ActorLightEditorMgr::Instance().EditorStartChangeEnvLight("Env/light_a");
    ActorLightEditorMgr::Instance().EditorStartChangeMainLight(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(env, "Env/light_a");
    EXPECT_EQ(light.x, 1);
    EXPECT_EQ(light.z, 3);
    EXPECT_EQ(light.w, 0);
    // The listeners capture locals by reference while the manager lives on after the test, so both
    // must be dropped before env and light go out of scope.
    ActorLightEditorMgr::Instance().RegEditorChangeEnvLight(nullptr);
    ActorLightEditorMgr::Instance().RegEditorChangeMainLight(nullptr);
}

}  // namespace
}  // namespace KyvGame
