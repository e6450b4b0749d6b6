#include <cmath>

#include <gtest/gtest.h>

#include "battle_client/actors/ActorBindTransformPool.h"
#include "battle_client/effects/MoveUtil.h"
#include "engine/media/Physics.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class MoveAndBindTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        if (m_floor != 0) Engine::NavMesh::RemoveData(m_floor);
        ActorBindTransformPool::Clear();
        EngineFixture::TearDown();
    }
    // A walkable floor whose far edge, a wall, runs along z = 0.1 (the hero walks toward +z into it).
    void AddFloor(int area) {
        m_floor = Engine::NavMesh::AddTriangles({{-5, 0, -5}, {5, 0, -5}, {5, 0, 0.1f}, {-5, 0, -5}, {5, 0, 0.1f}, {-5, 0, 0.1f}},
                                                area);
    }
    int m_floor = 0;
};

TEST_F(MoveAndBindTest, WallTestSlidesAlongTheWallOfTheNavigationMeshByTheDirectionsShare) {
    AddFloor(0);
    struct Case {
        float x, z;
        float dirX, dirZ;
        bool canMove;
        float scale;
    };
    const Case cases[] = {
        {0, 0.098f, 0, 1, false, 1},                // straight into the wall
        {0, 0.098f, 1, 0, true, 1},                 // along it: the probe stays on the floor
        {0, 0.098f, 1, 1, true, std::sqrt(0.5f)},   // at 45 degrees
        {0, 0.098f, -1, 0.02f, true, 0.99980009f},  // almost along it, the other way
        {0, -2, 0, 1, true, 1},                     // far from the wall: free at full speed
        {0, 9, 0, 0, false, 1},                     // off the floor without a direction: hit, straight in
    };
    for (const Case& c : cases) {
        float x = c.dirX, z = c.dirZ, scale = -1;
        EXPECT_EQ(InputMoveCtrlAgent::CheckColliderWall(c.x, 0, c.z, x, z, 3, scale), c.canMove) << c.dirX << "," << c.dirZ;
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.dirX << "," << c.dirZ;
        EXPECT_EQ(x, c.dirX);
    }
}

TEST_F(MoveAndBindTest, TheWallTestSeesOnlyTheWalkableAreaAndNothingWithoutAMesh) {
    float x = 0, z = 1, scale = 0;
    EXPECT_TRUE(InputMoveCtrlAgent::CheckColliderWall(0, 0, 0.098f, x, z, 3, scale)) << "no mesh: nothing is hit";
    EXPECT_EQ(scale, 1);
    AddFloor(2);  // another area than the walkable one the test asks for
    scale = 0;
    EXPECT_TRUE(InputMoveCtrlAgent::CheckColliderWall(0, 0, 0.098f, x, z, 3, scale));
    EXPECT_EQ(scale, 1);
    Engine::NavMeshHit hit;
    ASSERT_TRUE(Engine::NavMesh::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1 << 2));
    EXPECT_NEAR(hit.position.z, 0.1f, 1e-5f);
    EXPECT_NEAR(hit.distance, 0.1f, 1e-5f);
    EXPECT_EQ(hit.normal, Engine::Vector3(0, 0, -1));
    ASSERT_TRUE(Engine::NavMesh::SamplePosition({0, 0, 0.5f}, hit, 1, 1 << 2));
    EXPECT_NEAR(hit.position.z, 0.1f, 1e-5f);
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({0, 0, 3}, hit, 1, 1 << 2));
}

TEST_F(MoveAndBindTest, GroundRaisesOnlyWhatIsBelowIt) {
    Engine::Vector3 out;
    EXPECT_TRUE(DMoveUtil::MoveToGround(Engine::Vector3(1, -2, 3), out));
    EXPECT_EQ(out, Engine::Vector3(1, 0, 3));
    EXPECT_TRUE(DMoveUtil::MoveToGround(Engine::Vector3(1, 2, 3), out));
    EXPECT_EQ(out, Engine::Vector3(1, 2, 3));
    uint32_t id = 7;
    EXPECT_FALSE(ColliderDamageAgent::CheckCollider(id));
    EXPECT_EQ(id, 0u);
}

TEST_F(MoveAndBindTest, BindAgentsPutTheRiderOnTheMountAndGoOnce) {
    Engine::SceneObject* riderRoot = Engine::SceneObject::Create("rider");
    Engine::SceneObject* seat = Engine::SceneObject::Create("seat");
    seat->transform()->SetParent(riderRoot->transform(), false);
    seat->transform()->SetLocalPosition(Engine::Vector3(0, 1, 0));
    Engine::SceneObject* mount = Engine::SceneObject::Create("saddle");
    mount->transform()->SetPosition(Engine::Vector3(5, 2, 0));

    ActorBindTransformAgent* agent = ActorBindTransformPool::CreateBindTransform();
    ActorBindTransformAgent* idle = ActorBindTransformPool::CreateBindTransform();
    agent->SetBindTransform(seat->transform(), mount->transform());
    EXPECT_TRUE(agent->IsValid());
    EXPECT_FALSE(idle->IsValid());
    ActorBindTransformPool::LateLoop();
    // The rider's root stands at the mount less the seat's offset, with the mount's rotation turned
    // 90 degrees about its own x axis.
    const Engine::Vector3 placed = riderRoot->transform()->position();
    EXPECT_NEAR(placed.x, 5, 1e-5);
    EXPECT_NEAR(placed.y, 1, 1e-5);
    EXPECT_NEAR(placed.z, 0, 1e-5);
    const Engine::Quaternion turned = mount->transform()->rotation() * Engine::Quaternion::Euler(90, 0, 0);
    EXPECT_NEAR(Engine::Quaternion::Angle(riderRoot->transform()->rotation(), turned), 0, 1e-3);
    const Engine::Vector3 seated = seat->transform()->position();

    EXPECT_EQ(ActorBindTransformPool::BindCount(), 2);
    ActorBindTransformPool::DestroyBindTranform(idle);
    ActorBindTransformPool::DestroyBindTranform(idle);
    EXPECT_EQ(ActorBindTransformPool::BindCount(), 1);
    // A mount that goes leaves the rider where it stands.
    Engine::Destroy(mount, 0);
    Tick();
    ActorBindTransformPool::LateLoop();
    EXPECT_EQ(seat->transform()->position(), seated);
}

}  // namespace
}  // namespace KyvGame
