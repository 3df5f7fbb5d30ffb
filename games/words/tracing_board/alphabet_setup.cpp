/*
 * Runs the tracing board: it picks the templates for the game name, slides the bar in, and keeps
 * one current letter with a count of its finished traces. The letter changes in two ways:
 * OnButtonPress replaces it at once, and RepeatAlphabet, called by a letter that has finished,
 * places a new copy or the next one. Both go through Place, record the result in
 * CurrentActiveAlphabet and keep the bar's highlight in step with the board.
 */
#include "games/words/tracing_board/alphabet_setup.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/text_layout.h"
#include "engine/tween/tween.h"
#include "games/words/tracing_board/alphabet_path_handler.h"
#include "games/words/tracing_board/alphabet_scroll_handler.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

void AlphabetSetup::Awake() {
  GameLoader* host = GameLoader::Instance();
  Gametype = host ? host->GameName() : std::string();
  instance_ = engine::Handle<AlphabetSetup>(this);
  if (engine::Object* bar = canvas.Get()) {
    engine::Camera* cam = engine::Camera::main();
    float h = cam ? cam->orthographicSize : 5.0f;
    engine::Vec3 p = bar->transform().position();
    // With a half height of 5 the bar goes to y = -10, below the view's lower edge at -5 when the
    // camera is centred on 0; Start then slides it up to 0.
    bar->transform().SetPosition({p.x, -2 * h, p.z});
  }
}

void AlphabetSetup::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

const std::vector<Prefab>& AlphabetSetup::TemplatesOf(const std::string& gameType) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Prefab> none;
  if (gameType == "Capital Letters") return alphabetScriptable.capitalAlphabetTemplates;
  if (gameType == "Small Letters") return alphabetScriptable.smallAlphabetTemplates;
  if (gameType == "Numbers") return alphabetScriptable.numberTemplates;
  return none;
}

void AlphabetSetup::Start() {
  alphabetTemplateList = TemplatesOf(Gametype);
  // The board serves its three names only; under any other there is nothing to trace.
  if (alphabetTemplateList.empty()) {
    engine::log::Error("Tracing board: no letters for the game \"" + Gametype + "\"");
    Leave();
    return;
  }
  if (engine::Object* bar = canvas.Get()) {
    engine::Vec3 p = bar->transform().position();
    tween::Move(*this, canvas, {p.x, 0, p.z}, BarSeconds);
  }
  // Waits as long as the slide takes, so the letter and the spoken instruction come when the bar
  // is in place.
  Invoke("PlaceFirstLetter", BarSeconds, &AlphabetSetup::PlaceFirstLetter);
}

void AlphabetSetup::PlaceFirstLetter() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
  AlphabetScrollHandler* bar = AlphabetScrollHandler::Instance();
  engine::Color color = engine::Color::White();
  // Button 0 took style 0, so this gives the letter its button's colour; if it fails, the letter
  // keeps its own alphabetColor.
  bool parsed = bar && !bar->currentBgButtonSet.empty() &&
                engine::ParseHtmlColor(bar->currentBgButtonSet[0].btnColorHexValue, color);
  engine::Object* letter = Place(0, color, parsed);
  if (bar)
    if (AlphabetButton* first = bar->Button(0)) bar->Highlight(*first);
  CurrentActiveAlphabet = engine::Handle<engine::Object>(letter);
}

engine::Object* AlphabetSetup::Place(int index, engine::Color color, bool colorSet) {
  if (index < 0 || index >= static_cast<int>(alphabetTemplateList.size())) return nullptr;
  engine::Object* letter = alphabetTemplateList[index].Instantiate(std::nullopt, CurrentAlphabetParent.Get());
  if (!letter) return nullptr;
  letter->transform().SetLocalPosition({0, 0, 0});
  if (auto* path = letter->GetComponent<AlphabetPathHandler>()) {
    if (colorSet) path->alphabetColor = color;
    path->alphabetNum = index;
  }
  return letter;
}

AlphabetPathHandler* AlphabetSetup::currentLetter() const {
  engine::Object* letter = CurrentActiveAlphabet.Get();
  return letter ? letter->GetComponent<AlphabetPathHandler>() : nullptr;
}

void AlphabetSetup::OnButtonPress(AlphabetButton& button) {
  AlphabetScrollHandler* bar = AlphabetScrollHandler::Instance();
  if (!bar) return;
  // Compared before Highlight changes the active button: pressing the same button restarts the
  // letter but keeps its count, while another button starts from 0.
  if (&button != bar->CurrectActiveButton()) tracedAlphabetCount_ = 0;
  bar->CheckIfAnyButtonPressed();
  // The letter on the board goes, with the repeat it may have pending.
  if (engine::Object* old = CurrentActiveAlphabet.Get()) engine::Destroy(old);
  int index = button.Index(Gametype);
  engine::Object* letter = Place(index, button.color, true);
  bar->Highlight(button);
  CurrentActiveAlphabet = engine::Handle<engine::Object>(letter);
}

void AlphabetSetup::RepeatAlphabet(AlphabetPathHandler& letter) {
  engine::Object& old = letter.object();
  old.SetActive(false);
  // A letter that is no longer the current one is only hidden and destroyed; it touches neither
  // the count nor the bar.
  if (&old == CurrentActiveAlphabet.Get()) {
    int index = letter.alphabetNum;
    engine::Color color = letter.alphabetColor;
    // Traces 1 and 2 place the same letter again; the third moves on, so index 25 of 26 gives 26 %
    // 26 = 0.
    if (++tracedAlphabetCount_ >= TracesPerLetter) {
      index = (index + 1) % static_cast<int>(alphabetTemplateList.size());
      if (AlphabetScrollHandler* bar = AlphabetScrollHandler::Instance()) {
        bar->CheckIfAnyButtonPressed();
        if (AlphabetButton* next = bar->Button(index)) {
          bar->Highlight(*next);
          color = next->color;
        }
      }
      tracedAlphabetCount_ = 0;
    }
    CurrentActiveAlphabet = engine::Handle<engine::Object>(Place(index, color, true));
  }
  // Comes last, since letter is a component of this object and is read above.
  engine::Destroy(&old);
}

void AlphabetSetup::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Words
