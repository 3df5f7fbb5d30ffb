/*
 * Places the main camera when the template wakes and keeps its view wide enough for the room.
 */
#include "games/lifeskills/common/camera_pose.h"

#include <algorithm>

#include "engine/core/camera.h"

namespace Zentaly::Games::LifeSkills {

void CameraPose::Awake() {
  if (engine::Camera* cam = engine::Camera::main()) {
    cam->transform().SetPosition(position);
    Fit();
  }
}

void CameraPose::LateUpdate() {
  if (minHalfWidth > 0) Fit();
}

void CameraPose::Fit() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  float aspect = cam->aspect();
  float size = orthographicSize;
  // Half the visible width is size times aspect. With size 5, least half-width 8 and aspect 4:3, 8
  // / (4/3) = 6 wins over 5.
  if (minHalfWidth > 0 && aspect > 0) size = std::max(size, minHalfWidth / aspect);
  if (cam->orthographicSize != size) cam->orthographicSize = size;
}

}  // namespace Zentaly::Games::LifeSkills
