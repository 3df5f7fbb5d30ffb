#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "games/matching/flash_cards/event_trigger.h"

namespace engine {
class TemplateBuilder;
}

namespace Zentaly::Games::Matching {

// Photo flash cards of one category: one photo at a time in a shuffled deck, its name
// spelled below in letters that rise one after another before the narrator says it; the
// next and previous buttons slide the photos like a carousel, a tap on the photo bounces
// it and says the word again. No levels and no victory: the child leaves with the back
// button.
class FlashCards : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Object> letterObj;
  std::vector<engine::Handle<engine::Object>> selObjs;  // the photo slots: left, centre, right
  std::vector<CommonData::SpriteRef> all_letters;       // "a" to "z"
  engine::Handle<engine::Object> nextbtn;
  engine::Handle<engine::Object> prevbtn;
  std::vector<engine::Color> bgColors;

  static constexpr const char* TemplateId = "Games/Matching/FlashCards";
  static constexpr const char* ButtonMethod = "gotoAction";
  static constexpr float SlotScale = 0.8f;
  static constexpr float HiddenScale = 0.001f;
  static constexpr float LetterScale = 0.6f;
  static constexpr float CarouselSeconds = 0.75f;

  // Both buttons' handler; the argument is the tapped button.
  void gotoAction(engine::Object& clickedobj);
  void OnComplete(CommonData::SpriteSets gameImageSets);

  // What the child sees, for the end-to-end tests: the deck (entry 0 repeats the first
  // photo), the index of the photo in the centre, whether the card has settled, and the
  // word as it was last spoken.
  const std::vector<CommonData::SpriteRef>& deck() const { return allObjectSprite; }
  int current() const { return selobjnum; }
  bool settled() const { return EnableListener; }
  const std::string& word() const { return tempname; }
  engine::Object* centreSlot() const { return selObjs.size() == 3 ? selObjs[1].Get() : nullptr; }

 protected:
  void Start() override;

 private:
  void disablelisteners();
  void SetListenerOnImages();
  void getObjects();
  void setPrevNextbtns();
  void SetGame();
  void prepareObjects();
  void addObject();
  void getname();
  void createletterObject();
  void addletters();
  void getobjectsplacing();
  void enterletters();
  void enablelisteners();
  void PlayInstruction();
  void ActivateCollider();
  void FillColor(engine::Object& gameObj);
  void FillColor2(engine::Object& gameObj, engine::Vec3 pos);
  void ScaleToOriginal();
  void exitletters();
  void destroyletters();
  void RefillAround(int k);
  void ShowNextObject();
  void ShowPrevObject();
  void SetSlotColliders(bool status);
  void SetButtons(bool status);
  static void SetEventTriggerState(EventTrigger* trigger, EventTrigger::EventTriggerType eventID,
                                   const std::string& methodName, bool state);
  static float RenderedWidth(const engine::Object& obj);
  static float RenderedHeight(const engine::Object& obj);
  void ShowInSlot(int slot, int deckIndex);

  engine::Handle<engine::Camera> mainCamera;
  float height = 10;
  float width = 10;
  int objnum = 0;
  std::string gametype = "vegetables";
  std::string tempname = "pumpkin";
  std::string modifiedname;
  std::vector<engine::Handle<engine::Object>> tempnameObj;
  std::vector<CommonData::SpriteRef> allObjectSprite;
  std::vector<int> selObjList;
  int selobjnum = 1;
  int imageNum = 0;
  engine::Handle<engine::Object> SelectedImage;
  bool EnableListener = false;
  CommonData::SpriteSets gameImageSets_;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const std::array<const char*, 13> objectsName = {
      "dollhouse", "teddybear",     "toyball",      "firetruck",   "policecar", "wartank",    "hotdog",
      "icecream",  "dressingtable", "rockingchair", "waterbottle", "toy duck",  "paint brush"};
  const std::array<const char*, 13> objectsSound = {
      "doll house", "teddy bear",     "toy ball",      "fire truck",   "police car", "war tank",  "hot dog",
      "ice cream",  "dressing table", "rocking chair", "water bottle", "toyduck",    "paintbrush"};
  std::vector<engine::Handle<engine::Object>> tempObj;
  std::vector<float> objspos;
  int noOfLetters = 0;
  float tempposx = 0;
};

void BuildFlashCards(engine::TemplateBuilder& t);

}  // namespace Zentaly::Games::Matching
