#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Words {

// Two pieces of clothing of one kind drop in; a line asks for one by colour ("Select red
// shirt") and the child taps it. Five pairs, always in the same order.
class C47Adjectives : public engine::Component {
 public:
  static constexpr int noOfObj = 2;
  static constexpr int Levels = 5;
  static constexpr float DropSeconds = 0.5f;
  static constexpr float ExitDelay = 2.0f;
  static constexpr float EndDelay = 5.0f;
  static constexpr float ObjectScale = 1.5f;
  static constexpr float StartY = 12.0f;
  static const std::vector<std::vector<std::string>>& Pairs();

  // Template fields.
  engine::Handle<engine::Object> item1, item2;
  engine::Handle<engine::Object> objectsPos;
  engine::Handle<engine::TextMesh> question;
  Prefab spawnStar;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& objects() const { return Objects; }
  const std::string& selected() const { return SelectedQuestion; }
  int level() const { return mainlevelNum; }
  int played() const { return played_; }
  bool Touchable(const engine::Object& o) const;
  bool asking() const { return asking_; }

 protected:
  void Start() override;

 private:
  void fetchData();
  void OnLoaded(CommonData::SpriteSets sets);
  void SetGame();
  void createObjects();
  void addObjects();
  void addobjlisteners();
  void setQuestionDynamic();
  void onClickAction(engine::Object& obj);
  void exitobjects();
  void NextLevel();
  void Leave();

  std::vector<std::vector<std::string>> repeatedImageSets;
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> localGameImageSets;
  std::vector<engine::Handle<engine::Object>> Objects;
  std::vector<std::shared_ptr<engine::Sprite>> SelectedSprites;
  std::string SelectedQuestion;
  int mainlevelNum = 0;
  int SpritesLoop = 0;
  int played_ = 0;
  bool asking_ = false;
};

}  // namespace Zentaly::Games::Words
