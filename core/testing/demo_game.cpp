/*
 * Runs a drag-and-match game from its template, and builds a start scene whose button opens it.
 * Start subscribes to the host and the touch handlers, then asks for pictures, and their arrival
 * begins the first level. Each right drop leads after a pause to AfterRightDrop, which either sets
 * up the next level or celebrates and schedules the exit. The shared GameCounter decides which
 * picture is shown and when the game is complete. RegisterDemoGame has to run before the template
 * is asked for by its id.
 */
#include "core/testing/demo_game.h"

#include "core/app_services.h"
#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/ui/ui_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace Zentaly {

using MainApp::GamePlay::GameLoader;

int DemoDragGame::level() const { return GameCounter::counter; }

void DemoDragGame::Start() {
  GameCounter::Init(Levels);
  if (auto* host = GameLoader::Instance()) host->OnBackButtonClickHandler.Add(*this, &DemoDragGame::OnBack);
  GameLoader::SetBgColor(engine::Color::Hex(0xEAF6FD));
  if (auto* d = picture->GetComponent<DragDropHandler>()) {
    d->OnBeginDrag.Add(*this, &DemoDragGame::OnBeginDrag);
    d->OnCompleteDrag.Add(*this, &DemoDragGame::OnCompleteDrag);
  }
  if (auto* c = speaker->GetComponent<ClickHandler>()) c->SetAction(Bind(&DemoDragGame::OnSpeaker));
  // Both stay hidden until NextLevel has real pictures to put in them.
  picture->SetActive(false);
  slot->SetActive(false);
  CommonData::DataProvider::GetInstance().GetImageByCategory(Levels, 1, Bind(&DemoDragGame::OnImages),
                                                             "fruits", "", false, true);
}

void DemoDragGame::OnImages(CommonData::SpriteSets sets) {
  // With no pictures the game never reaches NextLevel, so the modulo there cannot divide by zero.
  if (sets.empty() || sets[0].empty()) {
    engine::log::Error("Demo game: no pictures");
    return;
  }
  sprites_ = sets[0];
  NextLevel();
}

void DemoDragGame::NextLevel() {
  busy_ = false;
  // The modulo reuses pictures when there are fewer than levels: with two sprites, counters 0, 1
  // and 2 show sprites 0, 1 and 0.
  const auto& sprite = sprites_[GameCounter::counter % sprites_.size()];
  picture->SetActive(true);
  slot->SetActive(true);
  // After a right drop the picture lies on the slot, so it must go back to its start before the
  // new level is played.
  picture->transform().SetLocalPosition(pictureStart_);
  slot->transform().SetLocalPosition(slotPos_);
  picture->GetComponent<engine::SpriteRenderer>()->sprite = sprite;
  auto* shadow = slot->GetComponent<engine::SpriteRenderer>();
  shadow->sprite = sprite;
  // The same sprite, tinted dark and partly transparent, serves as the shadow to match.
  shadow->color = {0.1f, 0.1f, 0.2f, 0.45f};
  if (GameCounter::counter == 0)
    if (auto* hand = HandInstructionHandler::Instance()) {
      // World positions are read after both objects have been placed above, so the hand glides
      // between this level's real places.
      hand->Init(picture->transform().position(), slot->transform().position());
      hand->StartTween();
    }
}

void DemoDragGame::OnBeginDrag(engine::Object&, engine::Vec3) {
  // Hide also stops the game's tweens once a hand has been made, so a picture still gliding back
  // from a wrong drop no longer pulls against the finger.
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
}

void DemoDragGame::OnCompleteDrag(engine::Object& obj, engine::Vec3 start) {
  // During the second before the next level, another drop of the picture must not earn a second
  // star or schedule AfterRightDrop twice. NextLevel lifts the guard.
  if (busy_) return;
  // The distance is measured in world units, and a drop at exactly 1.2 still counts. With the slot
  // at (4, -0.5), a drop at (3, -0.5) is 1.0 away and snaps on, while one at (2.5, -0.5) is 1.5
  // away and glides back.
  if ((obj.transform().position() - slot->transform().position()).Length() <= DropDistance) {
    busy_ = true;
    obj.transform().SetPosition(slot->transform().position());
    if (auto* host = GameLoader::Instance()) host->SpawnStarWithSound(slot->transform().position());
    Invoke("AfterRightDrop", 1.0f, &DemoDragGame::AfterRightDrop);
  } else {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    // The start given by DragDropHandler is a local position, which is why this is a local move.
    engine::tween::LocalMove(*this, obj.handle(), start, 0.3f);
  }
}

void DemoDragGame::OnSpeaker(engine::Object&) {
  auto* r = picture->GetComponent<engine::SpriteRenderer>();
  if (r && r->sprite)
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(r->sprite->name);
}

// NextLevel only reads the counter, so the completion check has to come first.
void DemoDragGame::AfterRightDrop() {
  if (!GameCounter::IsGameComplete(false)) {
    NextLevel();
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (auto* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // The exit waits so that the confetti and the completion sound can be seen and heard.
  Invoke("EndGame", GameLoader::VictoryDuration, &DemoDragGame::EndGame);
}

void DemoDragGame::EndGame() {
  // Leaves through the host's back-button call instead of switching scenes itself.
  if (auto* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void DemoDragGame::OnBack() {
  // A pending AfterRightDrop or EndGame must not fire once the player is leaving.
  CancelInvoke();
  engine::tween::KillAll();
}

void RegisterDemoGame() {
  engine::TemplateRegistry::Global().Register(
      DemoDragGame::TemplateId, {"GamePrefab"}, [](engine::TemplateBuilder& t) {
        auto root = t.Root("DemoDragGame");
        auto picture = root.Child("Picture")
                           .Sprite("AllImages/fruits_apple_1_green_#_eat", "Default", 5)
                           .CircleCollider(1.6f);
        picture.Scale(0.8f);
        picture.Add<DragDropHandler>();
        auto slot =
            root.Child("Slot").Sprite("AllImages/fruits_apple_1_green_#_eat", "Default", 1).Scale(0.8f);
        auto speaker =
            root.Child("Speaker").Sprite("UI/Buttons/Round_Blue", "Default", 5).At(0, 3.6f, 0).Scale(0.6f);
        speaker.CircleCollider(1.2f);
        speaker.Add<ClickHandler>();
        // Start and NextLevel use these three handles without a null check, so the template must
        // fill them all. Start also looks for the drag and click handlers added above.
        auto& game = root.Add<DemoDragGame>();
        game.picture = picture.Handle();
        game.slot = slot.Handle();
        game.speaker = speaker.Handle();
      });
}

namespace {
// Opens the demo from the start scene.
class DemoStart : public engine::Component {
 public:
  void Play() {
    GameButtonInfo info{"Demo", "", DemoDragGame::TemplateId, "DemoDragGame", "Free", "gid0", 1};
    // The game data is handed over before the switch, so it is in place when the game scene loads.
    // The last argument names the splash scene.
    GameLoader::Init(MainApp::GameSelection::GameData(info, nullptr, nullptr, "zentaly_game_bg_3",
                                                      SceneManagement::ZentalyScenes::SplashScreenScene));
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/PlayGame");
    // The activate flag is left at its default of false, so the game scene stays covered until
    // something calls OpenScene.
    if (auto* s = SceneManagement::SceneHandler::Instance())
      s->SwitchScene(SceneManagement::ZentalyScenes::GameScene);
  }

 protected:
  void Start() override {
    if (auto* audio = AudioHandler::Instance()) audio->PlayBg("zentaly_app_bg");
    // Uncovers this scene itself, since a switch made without the activate flag would leave it
    // covered.
    if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
  }
};

void EnsureAppServices() {
  engine::Engine& e = engine::Engine::Current();
  // SceneHandler registers itself only in its Start, so the search by name catches services that
  // are built but not yet started. Without these checks, building the start scene again would
  // create a second set.
  if (SceneManagement::SceneHandler::Instance() || e.persistentScene().Find("AppServices")) return;
  engine::Object& services = BuildAppServices();
  // The services must outlive scene changes, because SceneHandler runs its delayed load and its
  // callback across them.
  e.DontDestroyOnLoad(services);
  CommonData::DataProvider::SetMainAppDatabase(MainAppDatabase::LoadNow(engine::Catalogue::Get()));
}
}  // namespace

void BuildDemoStartScene(engine::Scene&) {
  EnsureAppServices();
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);
  engine::Object& canvas = Ui::MakeCanvas(nullptr, "Canvas", 0);
  auto& start = canvas.AddComponent<DemoStart>();
  auto& play =
      Ui::MakeButton(canvas, "PlayButton", {0.5f, 0.5f}, {0, 0}, {320, 320},
                     engine::Catalogue::Get().TemplateSprite("UI/Buttons/Play"), engine::Color::White());
  play.onClick.Add(start, &DemoStart::Play);
}

}  // namespace Zentaly
