#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

void RegisterCountingTemplates() {
  RegisterCountTheBirdTemplates();
  RegisterCountTheFishTemplate();
  RegisterBallsPositionTemplate();
}

}  // namespace Zentaly::Games::Counting
