/*
 * Calls the registration functions declared in the header one after another and keeps no state of
 * its own; a new counting template needs a call here as well as its declaration there.
 */
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

void RegisterCountingTemplates() {
  RegisterCountTheBirdTemplates();
  RegisterCountTheFishTemplate();
  RegisterBallsPositionTemplate();
  RegisterMatchAmountTemplate();
  RegisterFeedTheHippoTemplate();
  RegisterB20DinoTemplate();
  RegisterSelectFishTemplate();
  RegisterFeedTheBirdTemplate();
  RegisterGiveTheCatTemplate();
  RegisterTrainSameTemplate();
  RegisterBubbleTemplates();
  RegisterCountingSeriationTemplate();
  RegisterCountingSeriationScriptTemplate();
  RegisterColorByNumberTemplate();
  RegisterColorByNumberAndSightWordsTemplates();
}

}  // namespace Zentaly::Games::Counting
