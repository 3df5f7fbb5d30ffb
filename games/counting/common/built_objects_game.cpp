/*
 * Gives games that build their pictures in code a common set of steps: measuring the screen,
 * creating and dragging pictures, placing rows and panels, and ending the game. ReadScreen comes
 * before the panel positions, which use the height it stores. A drag runs through onDragStart on
 * each frame and ends in the derived game's onDragComplete.
 */
#include "games/counting/common/built_objects_game.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;

engine::Vec2 DrawnSize(engine::Object& obj) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  if (!r) return {};
  engine::Bounds b = r->bounds();
  return {b.size.x, b.size.y};
}

// For "a_cat_2" and index 1 the search starts at 2 and the next "_" is at 5, giving "cat". For the
// last field find returns npos, and substr cuts the oversized count at the end of the name.
std::string PictureField(const std::string& name, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = name.find('_', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  return name.substr(start, name.find('_', start) - start);
}

// With a 0.5, both steps 1 and w 2, pictures 0 to 3 stand at 1, -1, 3 and -3. xTwoBefore is
// ignored for the first two.
float BuiltObjectsGame::RowX(int k, float w, float xTwoBefore, const RowRule& rule) {
  if (k == 0) return rule.a * w;
  if (k == 1) return -rule.a * w;
  return k % 2 == 0 ? xTwoBefore + rule.stepRight * w : xTwoBefore - rule.stepLeft * w;
}

void BuiltObjectsGame::ReadScreen() {
  if (engine::Camera* cam = engine::Camera::main()) {
    mainCamera = engine::Handle<engine::Camera>(cam);
    height = 2 * cam->orthographicSize;
    width = height * cam->aspect();
  }
}

engine::Object& BuiltObjectsGame::NewPicture(const std::string& name, const char* layer, int order) {
  engine::Object& picture = engine::NewObject(name);
  auto& r = picture.AddComponent<engine::SpriteRenderer>();
  r.SetSortingLayerName(layer);
  r.SetSortingOrder(order);
  return picture;
}

void BuiltObjectsGame::AddBox(engine::Object& picture, bool kinematicBody) {
  auto& box = picture.AddComponent<engine::BoxCollider2D>();
  box.FitToShape();
  if (kinematicBody)
    picture.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
}

void BuiltObjectsGame::MakeDraggable(engine::Object& picture) {
  auto& drag = picture.AddComponent<DragDropHandler>();
  drag.OnDrag.Add(*this, &BuiltObjectsGame::onDragStart);
  drag.OnCompleteDrag.Add(*this, &BuiltObjectsGame::onDragComplete);
}

// Only the first frame of a drag stores startpos. Nothing in this class clears dragstate, so the
// derived game must do so on release, or the next drag keeps the old start.
void BuiltObjectsGame::onDragStart(engine::Object& picture, engine::Vec3 position) {
  if (!dragstate) {
    startpos = picture.transform().localPosition();
    dragstate = true;
  }
  picture.transform().SetPosition(position);
  DraggedSorting(picture);
}

void BuiltObjectsGame::spawnStar(engine::Vec3 point) const {
  stars.Instantiate(engine::Vec3{point.x, point.y, -1});
}

void BuiltObjectsGame::React(engine::Animator* anim, std::initializer_list<const char*> triggers,
                             const char* trigger) {
  if (!anim) return;
  // Clears reactions still waiting, so they cannot play after the new one. The set comes last
  // because trigger may itself be in the list.
  for (const char* t : triggers) anim->ResetTrigger(t);
  anim->SetTrigger(trigger);
}

// With a screen 10 high and a panel 2 high this gives -6, which puts the top edge at -5; PanelUpY
// gives -4, with the lower edge at -5.
float BuiltObjectsGame::PanelParkedY(engine::Object& panel) const {
  return -height / 2 - DrawnSize(panel).y / 2;
}

float BuiltObjectsGame::PanelUpY(engine::Object& panel) const { return DrawnSize(panel).y / 2 - height / 2; }

void BuiltObjectsGame::Victory(float endDelay) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", endDelay, &BuiltObjectsGame::EndGame);
}

void BuiltObjectsGame::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Counting
