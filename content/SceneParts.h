#pragma once

namespace eng {
class Camera;
}
class CameraManagerObjectsHolder;
class PlayerView;
class UiObjectsHolder;

// Pieces every game scene is built from (the benchmarks build their scenes from them too).

// The screen-space canvas with its raycaster and the five layer roots, and its holder.
UiObjectsHolder* BuildSceneUi();

// The world camera with its brain, and the two views it blends between.
struct CameraRig {
    eng::Camera* camera;
    CameraManagerObjectsHolder* holder;
};
CameraRig BuildCameraRig();

// The hero: view, animator with its clip-event relay on the same object (never under the far
// body, which first person hides), agent, far body with its item holders, the first-person rig
// (facing, bobbing head point, swaying hands) and back light, and its ground point. Given the
// camera rig, the first-person camera rides on the head point and the offset camera follows the
// ground point.
PlayerView* BuildHero(const CameraRig* rig = nullptr);
