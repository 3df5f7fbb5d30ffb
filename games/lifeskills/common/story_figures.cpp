/*
 * Builds the template nodes for story figures and props. A figure gets its body and all five face
 * parts whatever its mood; the posture picks their heights and the mood picks which ones are
 * opaque. Scale goes on the inner node, so Pose keeps its default transform for the animator.
 */
#include "games/lifeskills/common/story_figures.h"

#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::LifeSkills {

namespace {

// Where the face sits in the body's picture (a 3.84-unit square at scale 1): the mouth,
// the brows and the top of the tears, as heights above the picture's centre.
struct FacePlace {
  float mouthY, browsY, tearsY;
};
// These heights are scaled along with the body, because the parts are children of Look: at scale
// 0.5 the standing mouth lies 0.5 above the centre, not 1.0.
constexpr FacePlace StandingFace{1.0f, 1.34f, 0.96f};
constexpr FacePlace SittingFace{0.15f, 0.5f, 0.11f};
constexpr float MouthScale = 0.133f;
constexpr float BrowsScale = 0.24f;
constexpr float TearsScale = 0.225f;

// A hidden part is still created, with alpha 0, so a change of mood needs no new nodes.
void Part(engine::TemplateNode look, const char* name, const char* art, float y, float scale, bool shown,
          int order) {
  auto node = look.Child(name).At(0, y).Scale(scale).Sprite(std::string(StoryArt) + art, "Default", order);
  node.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, shown ? 1.0f : 0.0f};
}

}  // namespace

engine::TemplateNode AddFigure(engine::TemplateNode parent, const std::string& name, const std::string& body,
                               Posture posture, engine::Vec3 at, float scale, Mood mood, int order) {
  auto figure = parent.Child(name).At(at);
  auto look = figure.Child("Pose").Child("Look").Scale(scale);
  look.Child("Body").Sprite(std::string(StoryArt) + body, "Default", order);
  const FacePlace& f = posture == Posture::Standing ? StandingFace : SittingFace;
  // The three mouths share one place and order, so just one may be opaque. Crying, for example,
  // shows Open and Tears, while Cross shows Frown and Brows.
  Part(look, "Smile", "story-mouth-smile", f.mouthY, MouthScale, mood == Mood::Happy, order + 1);
  Part(look, "Frown", "story-mouth-frown", f.mouthY, MouthScale, mood == Mood::Cross, order + 1);
  Part(look, "Open", "story-mouth-open", f.mouthY, MouthScale, mood == Mood::Crying, order + 1);
  Part(look, "Brows", "story-brows-angry", f.browsY, BrowsScale, mood == Mood::Cross, order + 1);
  Part(look, "Tears", "story-tears", f.tearsY, TearsScale, mood == Mood::Crying, order + 2);
  return figure;
}

engine::TemplateNode AddProp(engine::TemplateNode parent, const std::string& name, const std::string& art,
                             engine::Vec3 at, float scale, int order) {
  auto prop = parent.Child(name).At(at);
  prop.Child("Pose").Child("Art").Scale(scale).Sprite(std::string(StoryArt) + art, "Default", order);
  return prop;
}

}  // namespace Zentaly::Games::LifeSkills
