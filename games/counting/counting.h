#pragma once

namespace Zentaly::Games::Counting {

// Registers every template of the counting games under the label "GamePrefab"; the app
// calls it once at start-up.
void RegisterCountingTemplates();

// One per game folder, called by RegisterCountingTemplates.
void RegisterCountTheBirdTemplates();
void RegisterCountTheFishTemplate();
void RegisterBallsPositionTemplate();
void RegisterMatchAmountTemplate();
void RegisterFeedTheHippoTemplate();
void RegisterB20DinoTemplate();
void RegisterSelectFishTemplate();
void RegisterFeedTheBirdTemplate();
void RegisterGiveTheCatTemplate();
void RegisterTrainSameTemplate();
// The decorative bubbles' own templates (not games).
void RegisterBubbleTemplates();
void RegisterCountingSeriationTemplate();
void RegisterCountingSeriationScriptTemplate();
void RegisterColorByNumberTemplate();
void RegisterColorByNumberAndSightWordsTemplates();

}  // namespace Zentaly::Games::Counting
