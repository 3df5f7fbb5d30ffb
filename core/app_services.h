#pragma once

#include "engine/core/engine.h"

namespace Zentaly {

// The object that survives every scene change and carries the app-wide services: scene
// switching with its transition, the touch blocker, the audio service with its three
// channels, the modal dialog and the panel service. Built once by the first scene.
engine::Object& BuildAppServices(engine::Object* parent = nullptr);

// The game host's scene: camera, host, back button, touch-block panel, victory confetti
// and the tutorial hand service.
void BuildGameScene(engine::Scene& scene);

// Catalogue ids of the host's own templates (star, confetti pieces, tutorial hand).
void RegisterCoreTemplates();

}  // namespace Zentaly
