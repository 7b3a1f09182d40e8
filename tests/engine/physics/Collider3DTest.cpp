/*
 * Casts rays along +z at boxes and spheres one unit wide and compares the hits with values worked
 * out by hand. Turned and stretched shapes check that points and normals come back in world space.
 */
#include "engine/physics/Collider3D.h"
#include "tests/engine/support/Near.h"

namespace engine {
namespace {

using test::Near;

template <class Shape>
Shape& AddShape(Vector3 position) {
    Object& object = Object::Create("shape");
    object.SetPosition(position);
    return object.Add<Shape>();
}

TEST(Collider3D, ARayFindsTheNearestLiveShapeAheadOfIt) {
    auto& box = AddShape<BoxCollider3D>({0, 0, 1000});
    auto& sphere = AddShape<SphereCollider3D>({0, 0, 5});
    // None of these may be hit: one lies behind the ray, two contain its origin, and one is scaled
    // to no width.
    AddShape<BoxCollider3D>({0, 0, -3});
    AddShape<BoxCollider3D>({0, 0, 0});
    AddShape<SphereCollider3D>({0, 0, 0.1f});
    AddShape<BoxCollider3D>({9, 0, 2}).object().SetLocalScale({0, 1, 1});
    const Ray ray{{0.3f, 0, 0}};

    RayHit3D hit = Collider3D::RayCast(ray).value();
    EXPECT_EQ(hit.collider.Get(), &sphere);
    // At x = 0.3 a sphere of radius 0.5 reaches 0.4 towards the ray: 5 - 0.4 = 4.6.
    EXPECT_NEAR(hit.distance, 4.6f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, {0.3f, 0, 4.6f}));
    EXPECT_TRUE(Near(hit.normal, {0.6f, 0, -0.8f}));
    EXPECT_TRUE(Near({hit.textureCoord, 0}, {0.6024f, 0.5f, 0}));

    sphere.SetEnabled(false);
    hit = Collider3D::RayCast(ray).value();
    EXPECT_FLOAT_EQ(hit.distance, 999.5f);
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
    EXPECT_TRUE(Near({hit.textureCoord, 0}, {0.8f, 0.5f, 0}));

    // The box now ends at x = 0.25, short of the ray at 0.3.
    box.center.x = -0.25f;
    EXPECT_FALSE(Collider3D::RayCast(ray));
}

TEST(Collider3D, AShapeTurnsAndScalesWithItsObject) {
    Object& box = AddShape<BoxCollider3D>({0, 0, 10}).object();
    box.SetLocalScale(2);
    box.SetEulerAngles({0, 45, 0});
    RayHit3D hit = Collider3D::RayCast({{1.2f, 0, 0}}).value();
    // The turned box's edge is √2 nearer than its centre, and its face recedes by 1.2 at x = 1.2.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f) + 1.2f, 1e-4f);
    EXPECT_TRUE(Near(hit.normal, glm::normalize(Vector3(1, 0, -1))));
    EXPECT_FALSE(Collider3D::RayCast({{1.5f, 0, 0}}));
    box.DestroyNow();

    AddShape<SphereCollider3D>({0, 0, 10}).object().SetLocalScale({4, 2, 2});
    hit = Collider3D::RayCast({{1.2f, 0, 0}}).value();
    EXPECT_TRUE(Near(hit.point, {1.2f, 0, 9.2f}));
    // On an ellipsoid the normal is (x/a², z/c²), here (1.2/4, -0.8/1), not the direction from the
    // centre.
    EXPECT_TRUE(Near(hit.normal, glm::normalize(Vector3(0.3f, 0, -0.8f))));
}

}  // namespace
}  // namespace engine
