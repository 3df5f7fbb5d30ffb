#pragma once

#include "games/words/size_adjectives/c47_adjective_game.h"

namespace Zentaly::Games::Adjectives {

// School objects: three levels; the child drags the asked-for object into a box, which
// sinks away with it; the crocodile reacts, and a hand moves from the answer to the box in
// the first level.
class C47School : public C47AdjectiveGame {
 public:
  engine::Handle<engine::Animator> crocAnim;
  engine::Handle<engine::Object> box;  // the sprite of its child 0 gives its height

  C47School();

  const engine::Handle<engine::Object>& selected() const { return selectedObj; }

 protected:
  void Start() override;
  engine::Animator* Mascot() const override { return crocAnim.Get(); }
  std::vector<std::vector<std::string>>* Table() override;
  void BindTouch(engine::Object& child) override;
  void EnterObjects() override;
  void ExitObjects() override;
  std::string QuestionLine(const std::string& type, const std::string& colour,
                           const std::string& object) const override;
  engine::Routine PlaySound(std::string type, std::string colour, std::string imageName) override;
  void ShowHint() override;
  void OnResetLevel() override;

 private:
  void OnDragStart(engine::Object& child, engine::Vec3 point);
  void OnDragComplete(engine::Object& child, engine::Vec3 pos);
  void CheckAnswer(engine::Object& child);
  void SendBack(engine::Object& child, bool dim);
  void MoveBox();
  engine::Routine Showtaphand();
  void CheckAnsForTut();
  void Tutorial(engine::Vec3 from, engine::Vec3 to);
  static void SetOrder(engine::Object& child, int order);

  engine::Vec3 BOX_ORG_POS, BOX_EXIT_POS;
  engine::Vec3 startpos;
  bool dragstate = false;
  engine::Handle<engine::Object> selectedObj;
};

}  // namespace Zentaly::Games::Adjectives
