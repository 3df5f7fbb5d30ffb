/*
 * Runs the colouring game, with numbers or sight words as labels. Start takes the mode from the
 * game's name, draws up to three pictures and calls SetUpPicture, which builds picture, border and
 * tray and connects their taps. PickColor stores the chosen colour and label, and FillColor
 * compares a region's label with the stored one, so matching is by text in every mode. GameCounter
 * holds the regions still to fill; at zero, PictureDone starts a timed chain that ends in
 * changeImage, which sets up the next picture or finishes the game.
 */
#include "games/counting/common/colour_by_number_game.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// The game templates put their frame at the same place, so the two have to move together or the
// picture leaves its sheet.
const engine::Vec3 PicturePos{3, 0, 0};
constexpr float TrayY = -1.0f;
constexpr float WordScale = 0.8f;
constexpr float SwatchStep = 0.25f;
constexpr float FadeTime = 1.0f;
constexpr float FillTime = 0.5f;
constexpr float WordFont = 3.2f;
const engine::Vec3 StarPlaces[] = {{0, -5, 0}, {0, 5, 0}, {0, 0, 0}, {-5, 0, 0}, {5, 0, 0}};

// Each string is one picture's palette, with six hex digits per colour. The position in the list
// pairs it with a picture, and the position in the string with a swatch.
const std::vector<std::string> kNumber = {
    "FFCC00_FF6600_0099FF_00B100_FF66CC", "E59A43_7F3418_074BC2_FFDBB1_910000",
    "FFD200_B60303_006BFF_FF6200",        "EE202E_FFE95B_158A35_88D20D",
    "9B25BA_6BC800_FFFF00_8C0000_FF6690", "FFE000_A30000_271338_00FFFF"};
const std::vector<std::string> kAnimal = {
    "93FFFC_43D0FF_73E000_1D7700_EE7E48_642D06", "33CCFF_00FFFF_A8E000_37BB0C_B66500_FFAAAB",
    "04CCFC_FF99CC_D49C67_FFF498_52D200_399300", "91E3FF_2BC6FA_6D78E5_EE2929_C97539_1AB11A"};
const std::vector<std::string> kVehicles = {
    "00C8FA_FFCC00_8BCD07_FF8A8A_2A3C54_EE7D0D", "FFCC00_E20000_0098FF_009900_312554_660000",
    "0099FF_FF6600_8A00D0_009900_FFCC66_663300", "00B2FF_FF9999_00DB00_FFD100_FF9900_363B4F"};
const std::vector<std::string> kBirds = {
    "00CCFF_FFCC00_00A0E7_FF6600_663300_00B100", "FFCC66_99CC00_1E2E4A_FF9900_009933_006600",
    "0099CC_1E2E4A_FF0000_FFCC00_009900_663300", "9B9BFC_FFCC00_FF3300_0066CC_009900_663300"};

// The text sits two levels down, on the first child of the first child. An object without that
// nesting gives null, which callers have to check.
engine::TextMesh* LabelOf(engine::Object& obj) {
  if (obj.childCount() == 0 || obj.GetChild(0)->childCount() == 0) return nullptr;
  return obj.GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>();
}
engine::SpriteRenderer* SpriteOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// The border's sprite sits on its child.
engine::SpriteRenderer* BorderSprite(const engine::Handle<engine::Object>& border) {
  return border ? border->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// Any other name, including the empty one used when there is no host, falls back to the number
// mode.
int ColourByNumberGame::ModeOf(const std::string& gameName) {
  if (gameName == "SightWordAnimals") return 1;
  if (gameName == "SightWordVehicles") return 2;
  if (gameName == "SightWordBirds") return 3;
  return 0;
}

const std::vector<std::string>& ColourByNumberGame::Palettes(int gameType) {
  switch (gameType) {
    case 1:
      return kAnimal;
    case 2:
      return kVehicles;
    case 3:
      return kBirds;
    default:
      return kNumber;
  }
}

// A colour takes seven characters with its separator. In "FFCC00_FF6600" colour 1 starts at 7 and
// reads FF, 66, 00, giving 1, 0.4, 0. An index past the end gives white; the last colour has no
// separator after it, hence the test on six characters.
engine::Color ColourByNumberGame::PaletteColour(const std::string& palette, int j) {
  size_t at = static_cast<size_t>(j) * 7;
  if (at + 6 > palette.size()) return engine::Color::White();
  auto channel = [&](size_t k) { return std::stoi(palette.substr(at + k, 2), nullptr, 16) / 255.0f; };
  return {channel(0), channel(2), channel(4), 1};
}

std::string ColourByNumberGame::Label(engine::Object& obj) {
  auto* label = LabelOf(obj);
  return label ? label->text : std::string();
}

float ColourByNumberGame::LeftEdge() const {
  engine::Camera* cam = engine::Camera::main();
  // Without a camera this assumes a view 10 high at 16:9 centred on 0, so the edge is at about
  // -8.89.
  if (!cam) return -5.0f * 16 / 9;
  return cam->transform().position().x - cam->orthographicSize * cam->aspect();
}

void ColourByNumberGame::Start() {
  GameLoader* host = GameLoader::Instance();
  GAME_TYPE = ModeOf(host ? host->GameName() : std::string());
  ColorString = Palettes(GAME_TYPE);
  // Comes after GAME_TYPE is known and before ColorTargetObjects is counted, so whatever a game
  // does to the lists here takes part in the draw.
  SetUpMode();
  if (GAME_TYPE != 0 && frame) frame->SetActive(false);
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::Vec3 c = cam->transform().position();
    pos = {c.x - cam->orthographicSize * cam->aspect(), c.y - cam->orthographicSize, 0};
  }
  selectPattern.resize(ColorTargetObjects.size());
  std::iota(selectPattern.begin(), selectPattern.end(), 0);
  ShuffleHandler::Shuffle(selectPattern);
  // The shuffled indices are distinct, so a game shows no picture twice until it has gone through
  // this list; the modulo in SetUpPicture then starts it again.
  if (selectPattern.size() > 3) selectPattern.resize(3);
  words_.assign(sightWords.begin(), sightWords.end());
  if (selectPattern.empty()) return;
  SetUpPicture();
}

void ColourByNumberGame::SetUpPicture() {
  int i = selectPattern[ActivityCounter % selectPattern.size()];
  ++ActivityCounter;
  // Uses the picture's own index, not its turn in the shuffled order, so picture 2 gets palette 2
  // whenever it comes up.
  tempColorString = ColorString[i % ColorString.size()];
  float left = LeftEdge();
  auto make = [&](const std::vector<Prefab>& list, engine::Vec3 at) -> engine::Handle<engine::Object> {
    // A list shorter than the picture list gives an empty handle, and the steps below skip it.
    if (i >= static_cast<int>(list.size())) return {};
    engine::Object* obj = list[i].Instantiate(engine::Vec3{0, 0, 0}, &object());
    if (!obj) return {};
    obj->transform().SetPosition(at);
    if (GAME_TYPE != 0) obj->transform().SetLocalScale({WordScale, WordScale, WordScale});
    return obj->handle();
  };
  displayTray = make(ColorTargetObjects, PicturePos);
  Border = make(BorderObjects, PicturePos);
  optionTray = make(ColorOptionObjects, {left + TrayOffset(), TrayY, 0});
  PlaceSideObject(left);

  ColorTargetArray.clear();
  ColorOptionArray.clear();
  if (displayTray)
    for (engine::Object* region : displayTray->children()) {
      ColorTargetArray.push_back(region->handle());
      if (auto* drag = region->GetComponent<DragDropHandler>()) {
        // One judgement per press: the tap, or the moment a held press becomes a drag.
        drag->OnClick.Add(*this, &ColourByNumberGame::FillColor);
        drag->OnBeginDrag.Add(*this, [this](engine::Object& r, engine::Vec3) { FillColor(r); });
        drag->OnDrag.Add(*this, &ColourByNumberGame::Still);
      }
    }
  // Every child of the picture counts, so each one needs a label with text. FillColor ignores a
  // child without one, and the count would never reach zero.
  GameCounter = static_cast<int>(ColorTargetArray.size());
  if (optionTray)
    for (engine::Object* swatch : optionTray->children()) {
      // The array's size before the push_back below is this swatch's index: the third swatch sees
      // 2 and takes the third colour. Pushing first would shift every colour by one.
      if (auto* r = swatch->GetComponent<engine::SpriteRenderer>())
        r->color = PaletteColour(tempColorString, static_cast<int>(ColorOptionArray.size()));
      ColorOptionArray.push_back(swatch->handle());
      if (auto* drag = swatch->GetComponent<DragDropHandler>()) {
        drag->OnClick.Add(*this, &ColourByNumberGame::PickColor);
        drag->OnBeginDrag.Add(*this, [this](engine::Object& s, engine::Vec3) { PickColor(s); });
        drag->OnDrag.Add(*this, &ColourByNumberGame::Still);
      }
    }
  // Runs after both arrays are filled and before FadeIn, because it sets whole label colours and
  // would undo the zero alpha that FadeIn starts from.
  if (GAME_TYPE != 0) ShowWords();
  SlideInSwatches();
  FadeIn();
  Invoke("PlayInstruction", 1.0f, &ColourByNumberGame::PlayInstruction);
}

void ColourByNumberGame::ShowWords() {
  ShuffleHandler::Shuffle(words_);
  // Number n becomes words_[n] on the swatch and on its regions alike, so they still match. Entry
  // 0 is not used: six swatches need seven words, and a swatch beyond the supply keeps its number.
  for (int n = 1; n <= static_cast<int>(ColorOptionArray.size()) && n < static_cast<int>(words_.size());
       ++n) {
    const std::string number = std::to_string(n);
    auto show = [&](engine::Object& obj, engine::Color colour) {
      auto* label = LabelOf(obj);
      if (!label || label->text != number) return;
      label->text = words_[n];
      label->color = colour;
      label->fontSize = std::min(label->fontSize, WordFont);
    };
    for (auto& s : ColorOptionArray) show(*s, SwatchWordColour());
    for (auto& r : ColorTargetArray) show(*r, engine::Color::Black());
  }
}

void ColourByNumberGame::SlideInSwatches() {
  if (ColorOptionArray.empty()) return;
  engine::Object* first = ColorOptionArray.front().Get();
  auto* sprite = first->GetComponent<engine::SpriteRenderer>();
  float w = sprite ? sprite->bounds().size.x : 1.0f;
  // Read before the shift below. With the first swatch at -6 and 1 wide, all swatches start at -7
  // and slide to -6 one after another, so five take 1.25 seconds. The shifted x is kept in
  // tweenXPosition as the place for used up swatches.
  float home = first->transform().position().x;
  for (auto& s : ColorOptionArray) {
    engine::Vec3 p = s->transform().position();
    s->transform().SetPosition({p.x - w, p.y, p.z});
  }
  tweenXPosition = first->transform().position().x;
  auto sequence = tween::Sequence(*this);
  for (auto& s : ColorOptionArray) sequence.Append(tween::MoveX(*this, s, home, SwatchStep));
  animateTargetSequence = sequence;
}

void ColourByNumberGame::FadeIn() {
  PickedColor = engine::Color::White();
  SelectedNumber.clear();
  SelectedColorPallet = {};
  for (auto& region : ColorTargetArray) {
    if (auto* r = SpriteOf(region)) {
      r->color = {1, 1, 1, 0};
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 1.0f, FadeTime);
    }
    if (auto* label = LabelOf(*region)) {
      label->color.a = 0;
      tween::Fade(*this, engine::Handle<engine::TextMesh>(label), 1.0f, FadeTime);
    }
  }
  if (auto* r = BorderSprite(Border)) {
    r->color = {1, 1, 1, 0};
    tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 1.0f, FadeTime);
  }
  // The frame outlives the picture, so it fades in from wherever tweencolorminimum left it and is
  // not reset to clear first. The word modes have hidden it in Start.
  if (GAME_TYPE == 0)
    if (auto* r = SpriteOf(frame))
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 1.0f, FadeTime);
}

void ColourByNumberGame::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/color the picture_Nubo");
}

void ColourByNumberGame::PickColor(engine::Object& swatch) {
  // Picking the same swatch again would push it out by another unit, since the moves below are
  // relative.
  if (SelectedColorPallet.Get() == &swatch) return;
  if (engine::Object* before = SelectedColorPallet.Get())
    tween::MoveX(*this, before->handle(), before->transform().position().x - 1, SwatchStep);
  int j = 0;
  while (j < static_cast<int>(ColorOptionArray.size()) && ColorOptionArray[j].Get() != &swatch) ++j;
  PickedColor = PaletteColour(tempColorString, j);
  SelectedNumber = Label(swatch);
  SelectedColorPallet = swatch.handle();
  engine::Handle<engine::Object> handle = swatch.handle();
  auto move = tween::MoveX(*this, handle, swatch.transform().position().x + 1, SwatchStep);
  if (LockWhileMoving()) {
    if (auto* c = swatch.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    // The handle is captured instead of the reference because the swatch may be destroyed before
    // the move ends; the handle is then empty and nothing is touched.
    move.OnComplete([handle] {
      if (auto* c = handle ? handle->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(true);
    });
  }
  for (auto& s : ColorOptionArray)
    if (auto* r = SpriteOf(s)) r->color.a = 1;
}

void ColourByNumberGame::FillColor(engine::Object& region) {
  auto* label = LabelOf(region);
  if (!label || label->text.empty()) return;
  auto* audio = AudioHandler::Instance();
  if (SelectedNumber.empty() || label->text != SelectedNumber) {
    if (audio) audio->PlayRandomWrongSound();
    return;
  }
  // The empty label marks the region as filled: later taps return early, and the search below no
  // longer finds it.
  label->text.clear();
  if (auto* r = region.GetComponent<engine::SpriteRenderer>())
    tween::Color(*this, engine::Handle<engine::SpriteRenderer>(r), PickedColor, FillTime);
  --GameCounter;
  if (audio) {
    if (GAME_TYPE == 0)
      audio->PlayObjSound(SelectedNumber);
    else
      audio->PlaySound("Common/ColorByNumber");
  }
  // The House has three regions numbered 3, so its swatch goes back after the third of them is
  // filled.
  bool usedUp = std::none_of(ColorTargetArray.begin(), ColorTargetArray.end(),
                             [&](const auto& r) { return Label(*r) == SelectedNumber; });
  if (usedUp && SelectedColorPallet)
    tween::MoveX(*this, SelectedColorPallet, tweenXPosition, SwatchStep)
        .OnComplete(&ColourByNumberGame::PictureDone);
}

// Called whenever a used up swatch has gone back, so it returns early while other numbers remain.
// The last fill always uses up its number, which brings control here with the count at zero. The
// fade starts at 1.5 seconds and takes 1, so it is over before changeImage destroys the picture at
// 3.
void ColourByNumberGame::PictureDone() {
  if (GameCounter != 0) return;
  for (auto& s : ColorOptionArray) s->SetActive(false);
  for (const auto& at : StarPlaces) starAnim.Instantiate(at);
  Invoke("playEndSound", 0.5f, &ColourByNumberGame::playEndSound);
  Invoke("tweencolorminimum", 1.5f, &ColourByNumberGame::tweencolorminimum);
  Invoke("changeImage", 3.0f, &ColourByNumberGame::changeImage);
}

void ColourByNumberGame::playEndSound() {
  if (GameCounter == 0)
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
}

void ColourByNumberGame::tweencolorminimum() {
  for (auto& region : ColorTargetArray)
    if (auto* r = SpriteOf(region))
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0.0f, FadeTime);
  if (auto* r = BorderSprite(Border))
    tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0.0f, FadeTime);
  if (GAME_TYPE == 0)
    if (auto* r = SpriteOf(frame))
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0.0f, FadeTime);
}

void ColourByNumberGame::changeImage() {
  for (auto* obj : {&displayTray, &Border, &optionTray})
    if (*obj) engine::Destroy(obj->Get());
  ColorTargetArray.clear();
  ColorOptionArray.clear();
  SelectedColorPallet = {};
  // SetUpPicture has already counted the picture just finished, so with a limit of 3 the counter
  // reads 3 after the third picture and the game ends.
  if (ActivityCounter < Pictures(GAME_TYPE)) {
    SetUpPicture();
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", 5.0f, &ColourByNumberGame::endGame);
}

void ColourByNumberGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Counting
