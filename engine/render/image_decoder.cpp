/*
 * Finds the decoder in use and turns a picture file into a texture. Get and Shared ask the current
 * engine first and fall back to one process-wide slot, which SetDefault fills. LoadFile reads the
 * whole file into memory and passes the bytes to the virtual DecodeSvg or Decode.
 */
#include "engine/render/image_decoder.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
std::shared_ptr<ImageDecoder>& Default() {
  static std::shared_ptr<ImageDecoder> d;
  return d;
}

// Only s is lowered, so the suffix must be given in lower case: "A.SVG" matches ".svg".
bool EndsWith(const std::string& s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}
}  // namespace

ImageDecoder* ImageDecoder::Get() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* d = e->Service<ImageDecoder>()) return d;
  return Default().get();
}

std::shared_ptr<ImageDecoder> ImageDecoder::Shared() {
  if (Engine* e = Engine::TryCurrent())
    if (auto d = e->SharedService<ImageDecoder>()) return d;
  return Default();
}

void ImageDecoder::SetDefault(std::shared_ptr<ImageDecoder> decoder) { Default() = std::move(decoder); }

std::shared_ptr<Texture> ImageDecoder::LoadFile(const std::string& path, int svgWidth, int svgHeight) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("Image file not found: " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string name = path;
  // The folder goes first, so a dot in it is not taken for the extension: "a.b/icon.min.svg"
  // becomes "icon.min".
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  if (EndsWith(path, ".svg")) return DecodeSvg(bytes, svgWidth, svgHeight, name);
  return Decode(bytes, name);
}

}  // namespace engine
