#pragma once

// The feedback screen, scene 7 ("FeedBackScene"), reached from the category list's
// feedback button through the parental gate.
//
// Registered with the scene table:
//
//   engine.RegisterScene(static_cast<int>(ZentalyScenes::FeedBackScene),
//   SceneName(ZentalyScenes::FeedBackScene),
//                        Zentaly::Screens::BuildFeedbackScene);
//
// The category list opens it from the gate's action (it stands on the app services the
// splash built):
//
//   gate->ShowParentalGate(BindFn([] {
//     Zentaly::Screens::SwitchScene(ZentalyScenes::FeedBackScene, true);  // or SceneHandler directly
//   }));
//
// The form's back button returns to CategorySelectionScene (activate-on-load false, so
// the category list lifts the transition itself). Send opens the support mail with the
// typed message; an empty message sends nothing.

#include "engine/core/engine.h"

namespace Zentaly::Screens {

void BuildFeedbackScene(engine::Scene& scene);

}  // namespace Zentaly::Screens
