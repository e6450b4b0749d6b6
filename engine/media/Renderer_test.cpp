/*
 * Covers draw order, material and mesh instancing, mesh checks and world bounds, line index
 * handling and trail lifetime. The tests build real scene objects through the engine fixture, and
 * only the trail test advances time, with Tick.
 */
#include "engine/media/Renderer.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using RendererTest = Testing::EngineFixture;

TEST_F(RendererTest, SortingGoesByLayerThenOrderThenQueue) {
    auto make = [](const char* name, const char* layer, int order, int queue) {
        auto* r = SceneObject::Create(name)->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        // A negative queue leaves the renderer without a material, which exercises the fallback
        // queue of 2000.
        if (queue >= 0) {
            auto* m = AdoptAsset(std::make_unique<Material>());
            m->SetRenderQueue(queue);
            r->SetSharedMaterial(m);
        }
        return static_cast<Renderer*>(r);
    };
    Renderer* actor = make("actor", "Actor", 0, -1);
    Renderer* shadow = make("shadow", "Shadow", 50, -1);
    Renderer* actorFront = make("front", "Actor", 3, -1);
    Renderer* transparent = make("fx", "Actor", 3, 3000);
    Renderer* map = make("map", "MapBackground", 99, -1);
    Renderer* unknown = make("unknown", "NoSuchLayer", 0, -1);
    EXPECT_EQ(unknown->sortingLayerName(), "Default");
    EXPECT_EQ(unknown->sortingLayerID(), 0);
    EXPECT_EQ(actor->sortingLayerName(), "Actor");
    EXPECT_EQ(actor->sortingLayerID(), 4);  // its index in the list plus one

    // Given out of order on purpose: the transparent one comes first, so stable sorting alone
    // couldn't produce the expected list.
    std::vector<Renderer*> list{transparent, actor, actorFront, unknown, shadow, map};
    Renderer::SortForDrawing(list);
    // The layer outranks the order: map comes first despite its order of 99, and shadow with 50
    // comes before the Default layer. Within "Actor", order 0 precedes 3, and the tie at 3 falls
    // to the queue, 2000 before 3000.
    EXPECT_EQ(list, (std::vector<Renderer*>{map, shadow, unknown, actor, actorFront, transparent}));
}

TEST_F(RendererTest, MaterialMakesOneInstanceOnFirstReadAndSharedDoesNot) {
    auto* shared = AdoptAsset(std::make_unique<Material>());
    shared->SetName("UIMat");
    shared->SetFloat("_IsCircle", 1);
    auto* r = SceneObject::Create("R")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    EXPECT_EQ(r->sharedMaterial(), shared);
    EXPECT_FALSE(r->HasMaterialInstance(0));

    Material* inst = r->material();
    ASSERT_NE(inst, shared);
    EXPECT_EQ(inst->name(), "UIMat (Instance)");
    EXPECT_FLOAT_EQ(inst->GetFloat("_IsCircle"), 1);
    EXPECT_EQ(r->material(), inst);
    // The instance has replaced the shared material in the slot, so even the shared getter returns
    // it.
    EXPECT_EQ(r->sharedMaterial(), inst);
    inst->SetRenderQueue(3100);
    // Changing the instance's queue must not reach the material it was copied from.
    EXPECT_EQ(shared->renderQueue(), 2000);
    EXPECT_EQ(inst->renderQueue(), 3100);

    // A new shared material is instanced again on the next read.
    r->SetSharedMaterial(shared);
    EXPECT_NE(r->material(), inst);
}

TEST_F(RendererTest, MeshTrianglesAndBounds) {
    auto* so = SceneObject::Create("M");
    auto* filter = so->AddComponent<MeshFilter>();
    auto* renderer = so->AddComponent<MeshRenderer>();
    // The filter has no mesh yet, so this read creates an empty one that the filter keeps.
    Mesh* mesh = filter->mesh();
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 2, 1}});
    // Four vertices allow indexes 0 to 3, so 4 is refused; the next call fails because two indexes
    // don't make a triangle.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(mesh->bounds().size(), Vector3(2, 2, 2));
    so->transform()->SetPosition({10, 0, 0});
    so->transform()->SetLocalScale({2, 1, 1});
    // The local box has its center at (0,1,0) and size (2,2,2). Doubling x and moving by 10 gives
    // center x 0 * 2 + 10 = 10 and width 4, with y and z unchanged.
    EXPECT_EQ(renderer->bounds().center, Vector3(10, 1, 0));
    EXPECT_EQ(renderer->bounds().size(), Vector3(4, 2, 2));
    EXPECT_EQ(filter->mesh(), mesh);  // the copy is made once
}

TEST_F(RendererTest, LinePositionsIgnoreIndexesOutOfRange) {
    auto* line = SceneObject::Create("L")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    line->SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(5), Vector3());
    // A negative count is treated as zero and empties the line.
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RendererTest, TrailDropsOldPointsAndAutodestructsWhenEmpty) {
    auto* so = SceneObject::Create("T");
    auto* trail = so->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    Ref<SceneObject> handle(so);
    // Each step moves 1 unit, well over the default minimum distance of 0.1, and the three ticks
    // span less than the 0.1 second lifetime, so all three points remain.
    for (int i = 0; i < 3; ++i) {
        so->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Tick(0.02f);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(2), Vector3(2, 0, 0));
    for (int i = 0; i < 10; ++i) Tick(0.02f);  // standing still: only the newest point can stay
    // Ten ticks are 0.2 seconds, twice the lifetime, so the points from the walk are gone. An
    // emitting trail records its position again once it is empty, hence at most one and not
    // exactly zero.
    EXPECT_LE(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    trail->SetAutodestruct(true);
    // Emission is off, so no new point can refill the cleared trail. It has held points before,
    // which is what lets the next step destroy the object.
    trail->SetEmitting(false);
    Tick(0.02f);
    // Checked through the Ref, which reads as null once the object is destroyed; the raw so and
    // trail pointers must not be used after this tick.
    EXPECT_EQ(handle, nullptr);
}

}  // namespace
}  // namespace Engine
