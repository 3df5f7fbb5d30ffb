#pragma once

#include "core/pictures/data_provider.h"
#include "engine/core/math.h"

namespace Zentaly::Games::B5::FluentMatching {

// How a level comes in: the rows slide from their start places to their end places,
// then the cards grow.
struct AnimDetail {
  engine::Vec3 startPosSet1;
  engine::Vec3 startPosSet2;
  engine::Vec3 endPosSet1;
  engine::Vec3 endPosSet2;
  float setsAnimDuration = 0.75f;
  engine::Vec3 objsStartScale{0.001f, 0.001f, 0.001f};
  engine::Vec3 objsEndScale{1, 1, 1};
  float objsAnimDuration = 0.4f;
};

// The stored look and motion of one fluent matching template.
struct FluentMatchingGameData {
  CommonData::SpriteRef matchPoint;
  AnimDetail animDetail;
  engine::Color bgColor = engine::Color::White();
};

}  // namespace Zentaly::Games::B5::FluentMatching
