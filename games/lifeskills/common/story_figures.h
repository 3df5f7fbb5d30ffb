#pragma once

#include <string>

#include "engine/assets/template.h"

namespace Zentaly::Games::LifeSkills {

// The children of the social stories, drawn as a body without a mouth and a face laid
// over it: Figure (placed) / Pose (what the scene's animator moves and turns, in world
// units) / Look (scaled; what turns to face the other way) / Body, Smile, Frown, Open (the
// mouth), Brows (cross), Tears. The face parts show or hide by their alpha.
enum class Mood { Happy, Cross, Crying };
enum class Posture { Standing, Sitting };

constexpr const char* StoryArt = "AllImages/LifeSkills/Stories/";

engine::TemplateNode AddFigure(engine::TemplateNode parent, const std::string& name, const std::string& body,
                               Posture posture, engine::Vec3 at, float scale, Mood mood, int order = 0);
// A prop the same way: Prop (placed) / Pose (moved and scaled by the animator, relative to
// the template's placement) / Art (the scaled picture, whose alpha the animator sets).
engine::TemplateNode AddProp(engine::TemplateNode parent, const std::string& name, const std::string& art,
                             engine::Vec3 at, float scale, int order = 0);

}  // namespace Zentaly::Games::LifeSkills
