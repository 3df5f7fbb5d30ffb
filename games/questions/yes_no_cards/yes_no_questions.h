#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Questions {

// A picture (or two to five copies of one), a written and spoken yes/no question about it,
// and two cards sliding in: YES from the right, NO from the left. Five questions, then the
// victory. The mode comes from the game name: "fruits", "category", "count", "Function".
class YesNo_Questions : public engine::Component {
 public:
  static constexpr int noOfQues = 5;
  static constexpr float InstructionDelay = 1.55f;
  static constexpr float AddObjectDelay = 1.0f;
  static constexpr float ScaleInSeconds = 0.5f;
  static constexpr float PictureScale = 2.0f;
  static constexpr float CopyScaleSeconds = 0.2f;
  static constexpr float OptionsDelay = 1.0f;
  static constexpr float FunctionOptionsDelay = 0.8f;
  static constexpr float CardScale = 0.7f;
  static constexpr float CardInset = 0.9f;
  static constexpr float CardMoveSeconds = 0.4f;
  static constexpr float ExitDelay = 1.0f;
  static constexpr float EndDelay = 5.0f;
  static constexpr float HandScale = 0.4f;
  static constexpr float HandOffset = 1.0f;
  static constexpr float HandBlinkSeconds = 0.25f;
  static constexpr float WrongAlpha = 0.5f;
  static constexpr float Hidden = 0.001f;

  // The six categories that "category" asks about and the word the question names each by.
  static const std::vector<std::pair<std::string, std::string>>& Categories();
  // The pictures of "Function": fish swim, seats are sat on, the book does neither.
  static const std::vector<std::vector<std::string>>& repeatedImageSets();

  // Template fields.
  engine::Handle<engine::TextMesh> ques;
  engine::Handle<engine::SpriteRenderer> background;
  std::vector<std::shared_ptr<engine::Sprite>> backgroundopt;
  engine::Handle<engine::Object> yesOpt, noOpt;
  engine::Handle<engine::Object> objectPos;
  engine::Handle<engine::Object> TutorialHand;
  Prefab stars;

  // Up to `count` picture names of `category` without any that holds one of `exclusions`;
  // none (after the error "Infinite Loop") when 1000 tries never give exactly `count`.
  static std::optional<std::vector<std::string>> FetchImagesNames(int count, const std::string& category,
                                                                  const std::vector<std::string>& exclusions);

  // The index of the word a question names, of `keys` (one per picture) for the picture at
  // `shown`: that picture's own for a YES, another picture's of a different word for a NO;
  // -1 when a NO has no other word to name.
  static int NamedIndex(const std::vector<std::string>& keys, int shown, bool yes);
  // The category a picture is asked about: the one it was fetched for, which for a picture
  // filed under two categories is not always its first.
  static std::string AskedCategory(const std::string& pictureName, const std::string& queried);

  // What the child sees and hears, for the end-to-end tests.
  const std::string& question() const { return question_; }
  const std::string& answer() const { return selectedanswer; }
  const std::string& spokenWord() const { return ObjectSoundToPlay; }
  const std::string& action() const { return functionSound; }
  int namedNumber() const { return tempnum; }
  int level() const { return mainlevelNum; }
  int questions() const { return questions_; }
  bool vowel() const { return isVovel; }
  // The category asked after in "category" (the tag of the named word).
  const std::string& namedCategory() const { return namedCategory_; }
  // The queried category of the shown picture ("category").
  std::string shownCategory() const;
  const std::vector<engine::Handle<engine::Object>>& shown() const { return Object; }
  const std::vector<engine::Handle<engine::Object>>& cards() const { return Options; }
  bool Tappable(const engine::Object& card) const;
  bool handShown() const;

 protected:
  void Start() override;

 private:
  void Load();
  void OnComplete(CommonData::SpriteSets sets);
  void LoadNextFunctionGroup();
  void OnCompleteType2(CommonData::SpriteSets sets);
  void Leave();
  void SetGame();
  void createObject();
  void addObject();
  void placeObjects(int i);
  float LocalWidth(int i) const;
  void setQuestion(int selectednum);
  int PictureIndex() const;
  void PlayInstruction();
  void PlayFunctionInstruction();
  void objectSound();
  void numberSound();
  void FunctionSound();
  void addoptions();
  void bringFunctionOptionsIn();
  void BringCardsIn();
  void addlisteners();
  void onClickAction(engine::Object& card);
  void onDragNothing(engine::Object&, engine::Vec3) {}
  void exitoptions();
  void exitobjects();
  void EndGame();
  void setTapHandPosition();
  void TappableHandTut();
  void killTweens();
  float CardWidth() const;

  std::string gametype = "fruits";
  float height = 10, width = 17.78f;
  std::vector<std::shared_ptr<engine::Sprite>> allObjectSprite;
  std::vector<std::string> ObjectNames;
  std::vector<std::string> selcategorynames, selcategorynamesfortext;
  // "category": the category each requested name was asked for, so a picture filed under
  // two categories is asked about as the one it was fetched for.
  std::map<std::string, std::string> queriedCategory_;
  std::vector<std::vector<std::string>> functionGroups_;
  size_t functionGroup_ = 0;
  std::vector<std::shared_ptr<engine::Sprite>> SpritesLoop;
  int questions_ = 0;
  int mainlevelNum = 0;
  int selectedSprite = 0;
  int selnumobjs = 0;
  std::string selectedanswer;
  int tempnum = 0;
  bool isVovel = false;
  std::string ObjectSoundToPlay;
  std::string functionSound;
  std::string namedCategory_;
  std::string question_;
  bool PlayNextInst = false;
  bool cardsIn_ = false;
  bool tapped_ = false;  // any card tap of the game: the hint is for the first question only
  engine::Vec3 objectPosStart_;
  std::vector<engine::Handle<engine::Object>> Object;
  std::vector<engine::Handle<engine::Object>> Options;
  engine::tween::Tween handTween;
  bool IsAlpha = false;
};

}  // namespace Zentaly::Games::Questions
