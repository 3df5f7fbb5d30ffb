#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

void RegisterCountingTemplates() {
  RegisterCountTheBirdTemplates();
  RegisterCountTheFishTemplate();
  RegisterBallsPositionTemplate();
  RegisterMatchAmountTemplate();
  RegisterFeedTheHippoTemplate();
}

}  // namespace Zentaly::Games::Counting
