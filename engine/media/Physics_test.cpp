#include "engine/media/Physics.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

class NavMeshTest : public Testing::EngineFixture {
protected:
    void TearDown() override {
        for (int id : m_data) NavMesh::RemoveData(id);
        EngineFixture::TearDown();
    }
    // The unit square split along its diagonal, at an area.
    int Square(float x0, int area) {
        const int id = NavMesh::AddTriangles({{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 0, 1}, {x0, 0, 0}, {x0 + 1, 0, 1}, {x0, 0, 1}}, area);
        m_data.push_back(id);
        return id;
    }
    std::vector<int> m_data;
};

TEST_F(NavMeshTest, AWalkCrossesInnerEdgesAndStopsAtTheBoundaryWithItsInwardNormal) {
    Square(0, 0);
    Square(1, 0);  // shares the edge x = 1
    NavMeshHit hit;
    // Across both diagonals and the shared edge, out through x = 2.
    ASSERT_TRUE(NavMesh::Raycast({0.1f, 0, 0.5f}, {3, 0, 0.5f}, hit, 1));
    EXPECT_NEAR(hit.position.x, 2, 1e-5f);
    EXPECT_NEAR(hit.distance, 1.9f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_TRUE(hit.hit);
    // A walk that stays on the mesh ends at its target.
    EXPECT_FALSE(NavMesh::Raycast({0.1f, 0, 0.5f}, {1.9f, 0, 0.9f}, hit, 1));
    EXPECT_EQ(hit.position, Vector3(1.9f, 0, 0.9f));
    EXPECT_FALSE(hit.hit);
    // A source off the mesh is hit where it stands.
    ASSERT_TRUE(NavMesh::Raycast({5, 0, 5}, {6, 0, 5}, hit, 1));
    EXPECT_EQ(hit.position, Vector3(5, 0, 5));
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(NavMeshTest, QueriesSeeOnlyTheAreasOfTheirMaskAndNothingOnceRemoved) {
    Square(0, 0);
    const int other = Square(1, 3);
    NavMeshHit hit;
    // Area 3 is no walkable ground for mask 1: the edge x = 1 is the boundary.
    ASSERT_TRUE(NavMesh::Raycast({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, hit, 1));
    EXPECT_NEAR(hit.position.x, 1, 1e-5f);
    EXPECT_FALSE(NavMesh::Raycast({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, hit, NavMesh::AllAreas));
    // The nearest point within reach, in the selected areas.
    ASSERT_TRUE(NavMesh::SamplePosition({1.5f, 0, 1.5f}, hit, 1, 1 << 3));
    EXPECT_EQ(hit.position, Vector3(1.5f, 0, 1));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({1.5f, 0, 1.5f}, hit, 0.4f, 1 << 3));
    NavMesh::RemoveData(other);
    EXPECT_FALSE(NavMesh::SamplePosition({1.5f, 0, 0.5f}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({1.2f, 0, 0.5f}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 1, 1e-5f);
}

}  // namespace
}  // namespace Engine
