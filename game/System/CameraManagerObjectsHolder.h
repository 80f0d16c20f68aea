#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Hands the scene's two-camera rig to CameraManager. The references are set by the scene's
// content when it builds the holder and are read-only afterwards.
class CameraManagerObjectsHolder : public eng::Component {
public:
    CameraManagerObjectsHolder() = default;
    CameraManagerObjectsHolder(eng::VirtualCamera* mainCamera, eng::VirtualCamera* offsetCamera,
                               eng::CameraBrain* braine)
        : _mainCamera(mainCamera), _offsetCamera(offsetCamera), _braine(braine) {}

    // The first-person view.
    eng::VirtualCamera* MainCamera() const { return _mainCamera.Get(); }
    // The offset view shown while the inventory is open.
    eng::VirtualCamera* OffsetCamera() const { return _offsetCamera.Get(); }
    eng::CameraBrain* Braine() const { return _braine.Get(); }

private:
    eng::Ref<eng::VirtualCamera> _mainCamera;
    eng::Ref<eng::VirtualCamera> _offsetCamera;
    eng::Ref<eng::CameraBrain> _braine;
};
