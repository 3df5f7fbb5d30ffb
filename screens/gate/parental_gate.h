#pragma once

// The parental gate, added to a screen that opens adult corners (main screen: settings and
// worksheets; category list: feedback).
//
// In the scene builder (after the camera), once per scene:
//
//   auto& gate = Zentaly::Screens::BuildParentalGate(nullptr);
//
// It makes its own canvas ("ParentalGateCanvas", order 920: above the panel service's
// dimmed background at 900, below the dialog at 950), so the caller's canvas order does
// not matter. The handler sets ParentalGateHandler::Instance() when it starts. An opener
// then plays the click sound and hands the gate the action to run on a right answer:
//
//   using Zentaly::MainApp::ParentalGate::ParentalGateHandler;
//   if (auto* gate = ParentalGateHandler::Instance())
//     gate->ShowParentalGate(BindFn([] {
//       if (auto* s = Zentaly::MainApp::Settings::SettingsHandler::Instance()) s->ShowSettings();
//     }));
//
// (BindFn ties the action to the opener component, so it is dropped if the screen is gone.)

#include "engine/core/engine.h"
#include "screens/gate/parental_gate_handler.h"

namespace Zentaly::Screens {

inline constexpr int kParentalGateCanvasOrder = 920;

// Builds the gate's canvas, panel, digit slots, digit buttons and close button under
// `parent` (null: a top-level object of the scene being built) and returns its handler.
MainApp::ParentalGate::ParentalGateHandler& BuildParentalGate(engine::Object* parent = nullptr);

}  // namespace Zentaly::Screens
