/*
 * Puts the memory card and flash card templates into the global template registry, each under its
 * game's TemplateId with the function that builds it.
 */
#include "games/matching/memory_cards/register.h"

#include "engine/assets/template.h"
#include "games/matching/flash_cards/flash_cards.h"
#include "games/matching/memory_cards/mm_game_handler.h"

namespace Zentaly::Games::Matching {

void RegisterMemoryAndFlashCardTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register(MMGameHandler::TemplateId, {"GamePrefab"}, BuildMemoryCards);
  r.Register(FlashCards::TemplateId, {"GamePrefab"}, BuildFlashCards);
}

}  // namespace Zentaly::Games::Matching
