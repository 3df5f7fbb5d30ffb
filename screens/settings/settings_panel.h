#pragma once

// The settings panel of the main screen.
//
// In the main screen's scene builder, once (after the camera; with the parental gate of
// screens/gate/parental_gate.h, which stands in front of it):
//
//   Zentaly::Screens::BuildSettingsPanel(nullptr);
//
// It makes its own canvas ("SettingsCanvas", order 910: above the panel service's dimmed
// background at 900, below the gate at 920 and the dialog at 950). The handler sets
// SettingsHandler::Instance() when it starts and parks the panel out of view. The main
// screen's settings button (ParallaxHandler::OpenSettingsScene) plays the click sound and
// asks the gate, whose action shows the panel:
//
//   using Zentaly::MainApp::ParentalGate::ParentalGateHandler;
//   using Zentaly::MainApp::Settings::SettingsHandler;
//   if (auto* gate = ParentalGateHandler::Instance())
//     gate->ShowParentalGate(BindFn([] {
//       if (auto* s = SettingsHandler::Instance()) s->ShowSettings();
//     }));
//
// Music and sounds switches store "music" and "sounds"; "Support" opens the support mail
// (screens/feedback/email_handler.h); "Rate Us" opens the store page (recorded on the
// desktop); the account button reads "Log In" (login scene, when the build has it) or
// "Log Out" (confirmation, then the success message with its OK button).

#include "engine/core/engine.h"
#include "screens/settings/settings_handler.h"

namespace Zentaly::Screens {

inline constexpr int kSettingsCanvasOrder = 910;

// Builds the settings canvas, panel, switches, buttons and log-out dialogs under `parent`
// (null: a top-level object of the scene being built) and returns the handler.
MainApp::Settings::SettingsHandler& BuildSettingsPanel(engine::Object* parent = nullptr);

}  // namespace Zentaly::Screens
