/*
 * Fills a scene that shows the renderer at work: a camera, three discs, a line and a text. Each is
 * an object from NewObject that gets one component, whose fields are then set. The disc pictures
 * are computed pixel by pixel and wrapped as sprites, one texture per disc.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

namespace {

// A round picture with a soft edge, drawn in code so the demo needs no files.
std::shared_ptr<Sprite> Disc(Color c, int size, const char* name) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's centre, so the disc is symmetric: at size 256, columns 0 and 255
      // give -127.5 and 127.5.
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      float d = std::sqrt(dx * dx + dy * dy);
      // Alpha falls from 1 to 0 over the last pixel of the radius: with r = 128, a distance of
      // 127.25 gives 0.75, stored as 191.
      float a = std::clamp(r - d, 0.0f, 1.0f);
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      // Colour is not multiplied by alpha; even fully transparent corners carry it.
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = static_cast<uint8_t>(a * 255);
    }
  return Sprite::FromTexture(Texture::Create(size, size, std::move(px), name));
}

}  // namespace

void BuildRenderDemoScene(Scene&) {
  Object& cam = NewObject("Main Camera");
  // Everything else sits at z = 0, ten units from the camera.
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();

  // Three overlapping discs: the later sorting order is drawn on top whatever the hierarchy.
  struct Disk {
    Color color;
    Vec3 pos;
    const char* layer;
    int order;
  };
  // In "Default", order 2 beats order 1 although that disc is created first.
  const Disk disks[] = {{Color::Hex(0xF2C14E), {-1.2f, 0.5f, 0}, "Default", 2},
                        {Color::Hex(0xF78154), {0.0f, 0.2f, 0}, "Default", 1},
                        {Color::Hex(0x4D9078), {1.2f, 0.5f, 0}, "Foreground", 0}};
  for (const Disk& d : disks) {
    Object& o = NewObject("Disc");
    o.transform().SetPosition(d.pos);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = Disc(d.color, 256, "disc");
    sr.SetSortingLayerName(d.layer);
    sr.SetSortingOrder(d.order);
  }

  Object& line = NewObject("Line");
  auto& lr = line.AddComponent<LineRenderer>();
  lr.SetPositions({{-4, -2.5f, 0}, {-1, -1.5f, 0}, {1, -2.5f, 0}, {4, -1.5f, 0}});
  lr.startWidth = 0.15f;
  lr.endWidth = 0.05f;
  lr.startColor = Color::White();
  lr.endColor = Color::Hex(0xB4DC7F);

  Object& text = NewObject("Title");
  text.transform().SetPosition({0, 3.2f, 0});
  auto& tm = text.AddComponent<TextMesh>();
  tm.text = "Hello!";
  tm.fontSize = 8;
  tm.color = Color::White();
}

}  // namespace engine
