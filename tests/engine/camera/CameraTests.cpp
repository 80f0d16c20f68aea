/*
 * Checks projection in both directions: world points to pixels worked out by hand, then pixels
 * back to rays that must meet the point they came from. Pixels count from the bottom left of a
 * 1080 by 1920 screen, and the screen z is the depth along the camera's forward axis in world
 * units. A last case covers points at depth zero, where dividing by the depth has no answer.
 */
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

// Angles and the vertical field of view are in degrees. Each call adds one more camera object to
// the engine, so a test looping over cases must read the camera returned here.
eng::Camera* MakeCamera(eng::Engine& e, const glm::vec3& position, const glm::vec3& euler, float fov = 60.0f) {
    auto* o = e.CreateObject("camera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* camera = o->AddComponent<eng::Camera>();
    camera->fieldOfView = fov;
    return camera;
}

// Takes away the part of d that lies along the ray and measures what is left, which is right only
// for a direction of length 1. It measures to the endless line, so a point behind the origin can
// also give 0.
float DistanceToLine(const eng::Ray& ray, const glm::vec3& p) {
    const glm::vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

}  // namespace

TEST_F(EngineTest, CameraProjectsFromTheBottomLeftWithTheVerticalFieldOfView) {
    auto* camera = MakeCamera(E(), {0, 1, -10}, {0, 0, 0});
    // Half the height of the view at depth 5, from z -10 to z -5: half of 60 degrees gives 5 *
    // tan(30), about 2.887.
    const float top = 5.0f * std::tan(glm::radians(30.0f));
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // The field of view is vertical, so the half width follows from the aspect: 2.887 * 1080 /
    // 1920, about 1.624, lands on the right edge.
    const Case cases[] = {
        {{0, 1, -5}, {540, 960, 5}},                         // straight ahead: the centre, depth 5
        {{0, 1 + top, -5}, {540, 1920, 5}},                  // the top edge
        {{0, 1 - top, -5}, {540, 0, 5}},                     // the bottom edge
        {{top * 1080.0f / 1920.0f, 1, -5}, {1080, 960, 5}},  // the right edge (+X right)
    };
    for (const Case& c : cases) {
        const glm::vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
}

TEST_F(EngineTest, ScreenPointRayPassesThroughTheProjectedWorldPoint) {
    struct Case {
        glm::vec3 position, euler;
        float fov;
        glm::vec3 world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {1, 2, 8}},
        {{3, 4, -2}, {20, 45, 0}, 40, {5, 1, 6}},
        {{0, 5, 0}, {80, 0, 15}, 75, {-2, 0, 3}},  // looking almost straight down, rolled
        {{-1, 2, 3}, {-10, 200, 0}, 60, {-3, 3, -5}},
    };
    for (const Case& c : cases) {
        auto* camera = MakeCamera(E(), c.position, c.euler, c.fov);
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.z, glm::dot(c.world - c.position, camera->transform().forward()), 1e-4f);
        const eng::Ray ray = camera->ScreenPointToRay(glm::vec3(screen.x, screen.y, 0));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts on the near plane, not at the camera's own position.
        EXPECT_NEAR(glm::dot(ray.origin - c.position, camera->transform().forward()), camera->nearClipPlane, 1e-4f);
        EXPECT_LT(DistanceToLine(ray, c.world), 1e-3f) << "camera at " << c.position.x << "," << c.position.y;
        // The line distance is the same for a ray pointing backwards, so the direction is checked
        // on its own.
        EXPECT_GT(glm::dot(c.world - ray.origin, ray.direction), 0.0f);
    }
}

TEST_F(EngineTest, PointInTheCameraPlaneProjectsFinitely) {
    auto* camera = MakeCamera(E(), {0, 0, 0}, {0, 0, 0});
    // The camera's own position and two points beside it, all at depth 0. Only finite x and y are
    // asked for, no particular pixel, while the depth must be exactly 0.
    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, -1, 0)}) {
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << p.x << "," << p.y;
        EXPECT_EQ(s.z, 0.0f);
    }
}
