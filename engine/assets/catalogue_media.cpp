#include <span>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/image_decoder.h"
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<void> Catalogue::DecodeSprite(const ResourceLocation& loc, const std::string& bytes,
                                              std::string& error) {
  ImageDecoder* decoder = ImageDecoder::Get();
  if (!decoder) {
    error = "No image decoder to load " + loc.id;
    return nullptr;
  }
  auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::shared_ptr<Texture> texture = decoder->Decode(span, loc.id);
  if (!texture) {
    error = "Cannot decode the picture of \"" + loc.id + "\": " + loc.path;
    return nullptr;
  }
  auto sprite = Sprite::FromTexture(std::move(texture));
  // Games compare sprite names with picture names: the last segment of the id.
  sprite->name = std::string(loc.stem());
  return sprite;
}

std::shared_ptr<void> Catalogue::DecodeClip(const ResourceLocation& loc, const std::string& bytes,
                                            std::string& error) {
  // Clips are named after the last segment of their key, as the audio service looks them up.
  auto clip = AudioClip::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string(loc.stem()));
  if (!clip) {
    error = "Cannot decode the sound of \"" + loc.id + "\": " + loc.path;
    return nullptr;
  }
  // Long clips (music) wait on disk until they play; short ones (words, effects) play soon
  // and often, and stay in memory.
  constexpr size_t kLongClipBytes = 256 * 1024;
  if (bytes.size() >= kLongClipBytes) clip->KeepBytesIn(loc.path);
  return clip;
}

void Catalogue::InstallSpriteLookup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Process-wide, so it asks whichever engine is current at the time of the swap.
  Sprite::SetLookup([](std::string_view name) -> std::shared_ptr<Sprite> {
    Engine* e = Engine::TryCurrent();
    Catalogue* c = e ? e->Service<Catalogue>() : nullptr;
    return c ? c->SpriteByName(name) : nullptr;
  });
}

std::shared_ptr<Sprite> Catalogue::SpriteByName(std::string_view name) {
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  if (spriteEntries_.empty())
    for (const auto& loc : entries_)
      if (loc.type == AssetType::Sprite) spriteEntries_.push_back(loc);
  const ResourceLocation* loc = FindByName(spriteEntries_, name);
  if (!loc) {
    ReportMissing("sprite named \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto sprite = TemplateSprite(loc->id);
  if (sprite) byName_.emplace(std::string(name), sprite);
  return sprite;
}

}  // namespace engine
