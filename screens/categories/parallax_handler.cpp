/*
 * Each frame turns the scrolled content's x into a world x and places the background layers at a
 * share of it.
 */
#include "screens/categories/parallax_handler.h"

#include "engine/core/camera.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly::MainApp::CategorySelection {

void ParallaxHandler::Start() {
  _camera = engine::Camera::main();
  _isCameraNull = !_camera;
}

void ParallaxHandler::Update() {
  engine::Camera* cam = _camera.Get();
  engine::RectTransform* content = contentRect.Get();
  if (_isCameraNull || !cam || !content) return;
  // Positions are set, not added, so nothing drifts: world x -10 puts a layer with factor 0.3 at
  // -3. Height and depth become 0.
  float x = cam->ScreenToWorldPoint({content->anchoredPosition().x, 0}).x;
  // A background without a factor stays where it is.
  for (size_t i = 0; i < bgs.size() && i < parallaxSpeed.size(); ++i)
    if (engine::Object* bg = bgs[i].Get()) bg->transform().SetPosition({x * parallaxSpeed[i], 0, 0});
}

}  // namespace Zentaly::MainApp::CategorySelection
