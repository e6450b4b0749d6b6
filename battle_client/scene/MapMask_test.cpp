/*
 * Plays mask items through their show, fade and repeat cycle and checks the meshes CFanMesh
 * builds. Time is moved by hand, either through GameTime::unscaledTime or through a clock of the
 * test's own, and OnUpdate is called directly, so each expected state follows from a known number
 * of updates. Items come from a MapLoopMaskWidget on a host widget and keep plain pointers to
 * configs owned by the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_client/audio/AudioSys.h"
#include "battle_client/scene/MapMask.h"
#include "battle_client/scene/SceneTestUtil.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Map.h"
#include "core/app/GameTime.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/testing/EngineFixture.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/KitTypes.h"

namespace KyvGame {
namespace {

class MaskFixture : public SceneTest::SampleDataFixture {
protected:
    void SetUp() override {
        SampleDataFixture::SetUp();
        // The mask's template holds the kit's image.
        WukGame::RegisterKitTypes();
        // The time is static, so it is reset to make the masks' absolute times start from zero in
        // each case.
        GameTime::unscaledTime = 0;
        host = std::make_unique<SceneTest::HostWidget>();
        ASSERT_TRUE(host->CreateBase(Engine::SceneObject::Create("MaskHost")));
    }
    void TearDown() override {
        // The clock is static too, and a case may have set a lambda that refers to its local
        // variable, which is gone by now.
        MapMaskInfoItem::Clock() = nullptr;
        host.reset();
        SampleDataFixture::TearDown();
    }
    // The caller must hold the result for as long as an item uses it, because the item stores only
    // the pointer.
    static std::unique_ptr<ResDef::MapMaskConfig> Mask(ResDef::MapMaskType type, float start, float keep, float interval,
                                                       uint32_t loops, uint32_t audio = 0) {
        auto cfg = std::make_unique<ResDef::MapMaskConfig>();
        cfg->MaskType = static_cast<uint8_t>(type);
        cfg->MaskRes = type == ResDef::MapMaskType::Effect ? "Effect/ui/main/eff_ui_redpoint" : "mask_fog";
        cfg->StartTime = start;
        cfg->KeepTime = keep;
        cfg->IntervalTime = interval;
        cfg->MaskLoopCount = loops;
        cfg->AudioID = audio;
        return cfg;
    }
    // Frames at 45 a second of unscaled time, each updating the item.
    void Run(MapMaskInfoItem& item, float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 49.0f / 45.0f still gives 49 if the product
        // lands just below it. The engine itself isn't ticked here.
        for (int i = 0; i < static_cast<int>(seconds * 45.0f + 0.5f); ++i) {
            GameTime::unscaledTime += 1.0f / 45.0f;
            item.OnUpdate();
        }
    }
    std::unique_ptr<SceneTest::HostWidget> host;
};

TEST_F(MaskFixture, TheWidgetMakesOneItemPerMaskFromItsTemplate) {
    auto* widget = host->CreateWidgetByType<MapLoopMaskWidget>(host->transform());
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->m_itemMapMaskInfo, nullptr);
    EXPECT_FALSE(widget->m_itemMapMaskInfo->activeSelf());
    auto a = Mask(ResDef::MapMaskType::Image, 0, 1, 1, 0);
    auto b = Mask(ResDef::MapMaskType::Effect, 1, 1, 1, 1);
    widget->SetValue({a.get(), b.get()});
    ASSERT_EQ(widget->Items().size(), 2u);
    EXPECT_EQ(widget->Items()[1]->AllLoopCount(), 1);
    // The config's loop count of 0 is read as endless.
    EXPECT_EQ(widget->Items()[0]->AllLoopCount(), MapMaskInfoItem::kEndless);
    // A shorter list must also remove the items left over from the longer one.
    widget->SetValue({a.get()});
    EXPECT_EQ(widget->Items().size(), 1u);
}

TEST_F(MaskFixture, AnImageMaskShowsFadesAndRepeatsItsCount) {
    auto* widget = host->CreateWidgetByType<MapLoopMaskWidget>(host->transform());
    ASSERT_NE(widget, nullptr);
    // Shown from 0 to 1 second, with a restart time of 1.5 that the single loop must keep from
    // taking effect.
    auto once = Mask(ResDef::MapMaskType::Image, 0, 1, 0.5f, 1, 600);
    widget->SetValue({once.get()});
    MapMaskInfoItem& item = *widget->Items()[0];
    item.OnUpdate();
    ASSERT_NE(item.CurGo(), nullptr) << "StartTime 0 shows on the first update";
    EXPECT_TRUE(item.CurGo()->activeSelf());
    EXPECT_NE(item.SoundGId(), 0u);
    // The update that reaches the stop time only starts the fade; the first step down comes with
    // the next update.
    Run(item, 1.0f);
    EXPECT_TRUE(item.IsFading());
    EXPECT_EQ(item.CurLoopCount(), 1);
    // After 49 steps of 0.02 the alpha is still about 0.02.
    Run(item, 49.0f / 45.0f);
    EXPECT_TRUE(item.IsFading()) << "0.02 a frame: 50 frames from full to gone";
    Run(item, 2.0f / 45.0f);
    EXPECT_FALSE(item.IsFading()) << "the 50th step leaves a float remainder above 0";
    EXPECT_FLOAT_EQ(item.Alpha(), 0);
    // Goes well past the restart time of 1.5; a restart would have put the alpha back to 1.
    Run(item, 3.0f);
    EXPECT_EQ(item.CurLoopCount(), 1) << "one showing only";
    EXPECT_FLOAT_EQ(item.Alpha(), 0);
}

TEST_F(MaskFixture, AMaskOnItsOwnClockStandsStillWhileThatClockDoes) {
    // The mask is set while this clock reads 5, so it starts at 5.5, stops at 6.5 and would
    // restart at 7.
    float battle = 5;
    MapMaskInfoItem::Clock() = [&battle] { return battle; };
    auto* widget = host->CreateWidgetByType<MapLoopMaskWidget>(host->transform());
    ASSERT_NE(widget, nullptr);
    auto once = Mask(ResDef::MapMaskType::Image, 0.5f, 1, 0.5f, 1);
    widget->SetValue({once.get()});
    MapMaskInfoItem& item = *widget->Items()[0];
    // Frames pass on the game clock while the battle's stands (its answers awaited): nothing moves.
    Run(item, 2.0f);
    EXPECT_EQ(item.CurGo(), nullptr);
    battle += 0.5f;
    item.OnUpdate();
    ASSERT_NE(item.CurGo(), nullptr) << "shown at its start on the battle's time";
    battle += 1;
    item.OnUpdate();
    ASSERT_TRUE(item.IsFading());
    // One update on a changed time makes one fade step, however large the change: the alpha goes
    // from 1 to 0.98.
    battle += 0.1f;
    item.OnUpdate();
    const float alpha = item.Alpha();
    EXPECT_FLOAT_EQ(alpha, 1 - MapMaskInfoItem::kFadeStep);
    // These 45 updates all see the same battle time, so none of them may lower the alpha.
    Run(item, 1.0f);
    EXPECT_FLOAT_EQ(item.Alpha(), alpha) << "no fade step while the battle's time stands";
    battle += 0.1f;
    item.OnUpdate();
    EXPECT_FLOAT_EQ(item.Alpha(), alpha - MapMaskInfoItem::kFadeStep);
}

TEST_F(MaskFixture, AnEffectMaskTogglesItsEffectWithoutEnd) {
    auto* widget = host->CreateWidgetByType<MapLoopMaskWidget>(host->transform());
    ASSERT_NE(widget, nullptr);
    // Starts at 0.5 seconds, then alternates one second on and one second off.
    auto endless = Mask(ResDef::MapMaskType::Effect, 0.5f, 1, 1, 0);
    widget->SetValue({endless.get()});
    MapMaskInfoItem& item = *widget->Items()[0];
    Run(item, 0.6f);
    Tick(0.02f);
    // The effect loads asynchronously, so the engine gets a few frames to deliver it, with a limit
    // so that a failed load can't hang the test.
    for (int i = 0; i < 3 && !item.CurGo(); ++i) Tick(0.02f);
    ASSERT_NE(item.CurGo(), nullptr);
    EXPECT_TRUE(item.CurGo()->activeSelf());
    // Brings the time to 1.6, past the stop at about 1.5; the next second passes the restart at
    // about 2.5.
    Run(item, 1.0f);
    EXPECT_FALSE(item.CurGo()->activeSelf());
    Run(item, 1.0f);
    EXPECT_TRUE(item.CurGo()->activeSelf());
    Run(item, 20.0f);
    // One showing had ended before these 20 seconds, and a cycle takes two, so about 11 are
    // expected. The lower bound leaves room for the small delay each change adds by counting from
    // its own frame.
    EXPECT_GE(item.CurLoopCount(), 10);
}

TEST_F(MaskFixture, BandsAndQuadsFillTheMeshInTheObjectsSpace) {
    Engine::SceneObject* obj = Engine::SceneObject::Create("band");
    // Moved off the origin so that world and local points differ; otherwise a missing conversion
    // would go unnoticed.
    obj->transform()->SetPosition(Engine::Vector3(1, 0, 0));
    CFanMesh builder;
    EXPECT_FALSE(builder.BuildFan(obj, {{0, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 1, 0}})) << "no mesh filter";
    auto* filter = obj->AddComponent<Engine::MeshFilter>();
    // The builder writes into sharedMesh, so the filter's own mesh is made the shared one first.
    filter->SetSharedMesh(filter->mesh());
    EXPECT_FALSE(builder.BuildFan(obj, {{0, 0, 0, 0, 1, 0}})) << "one section";

    struct Case {
        int sections;
        size_t vertices, indices;
        float uStep;
    };
    // Two sections make one quad with 4 vertices and 6 indices; five make four quads with 10 and
    // 24, and u grows by 1 / 4.
    for (const Case& c : {Case{2, 4, 6, 1.0f}, Case{5, 10, 24, 0.25f}}) {
        std::vector<FanSection> sections;
        for (int i = 0; i < c.sections; ++i) sections.emplace_back(float(i), 0, 0, float(i), 1, 0);
        ASSERT_TRUE(builder.BuildFan(obj, sections));
        const Engine::Mesh* mesh = filter->sharedMesh();
        EXPECT_EQ(mesh->vertices().size(), c.vertices);
        EXPECT_EQ(mesh->triangles().size(), c.indices);
        // Vertex 2 is the first one of the second section, so its u is a single step.
        EXPECT_FLOAT_EQ(mesh->uv()[2].x, c.uStep);
        // World point (0, 1, 0) less the object's position (1, 0, 0).
        EXPECT_EQ(mesh->vertices()[0], Engine::Vector3(-1, 1, 0)) << "point1 first, in local space";
        EXPECT_EQ(std::vector<int>(mesh->triangles().begin(), mesh->triangles().begin() + 6),
                  (std::vector<int>{0, 1, 2, 2, 1, 3}));
    }
    // RectSection takes the upper corners first, but the mesh starts at left down: world (1, 0,
    // 0), which is the local origin.
    ASSERT_TRUE(builder.BuildRect(obj, RectSection({Engine::Vector3(1, 1, 0), Engine::Vector3(2, 1, 0),
                                                    Engine::Vector3(1, 0, 0), Engine::Vector3(2, 0, 0)})));
    const Engine::Mesh* quad = filter->sharedMesh();
    EXPECT_EQ(quad->vertices()[0], Engine::Vector3(0, 0, 0)) << "left down first";
    EXPECT_EQ(quad->triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
    // The builder still holds ten colours from the band, so four shows that they weren't reused
    // for the quad.
    EXPECT_EQ(quad->colors().size(), 4u) << "its own colours after a band of five";
}

}  // namespace
}  // namespace KyvGame
