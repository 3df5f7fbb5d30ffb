#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Turns encoded pictures into textures. The SDL backend implements it with SDL_image and
// registers it with engine::InstallSdlServices (engine/backend/sdl/video/desktop.h).
//
// Reaching it: `ImageDecoder::Get()` returns the current engine's service
// (`Engine::Current().Service<ImageDecoder>()`) and otherwise the process-wide default
// set by the backend, so code that runs without an engine (tools, benchmarks) works too.
// It may be null when no backend is installed: callers log and carry on.
//
// Every failure (broken bytes, unknown format, missing file) logs a clear error and
// returns null; nothing throws. Decoding keeps no shared state, so it may run on a worker
// thread (the texture it returns is then handed to the main thread).
class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;

  // PNG (and the other raster formats SDL_image reads).
  virtual std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name) = 0;
  // SVG rasterised at the requested size in pixels; 0 for one side keeps the aspect from
  // the other, 0 for both uses the document's own size.
  virtual std::shared_ptr<Texture> DecodeSvg(std::span<const uint8_t> bytes, int width, int height,
                                             const std::string& name) = 0;

  // As Decode, but a failure is only returned, never logged: for decoding ahead on a worker
  // thread, which is not to write to the log (nor reach the tests listening to it). Null from
  // a decoder that offers none; the picture is then decoded when it is asked for.
  virtual std::shared_ptr<Texture> DecodeQuietly(std::span<const uint8_t> bytes, const std::string& name) {
    (void)bytes, (void)name;
    return nullptr;
  }

  // Called on a worker thread that decoded quietly, as it ends: what the decoder keeps per
  // thread (the SDL backend's error text) is freed.
  virtual void WorkerDone() {}

  // Reads a file and decodes it by its extension (".svg" at the given size, anything else
  // as a raster image). The texture is named after the file.
  std::shared_ptr<Texture> LoadFile(const std::string& path, int svgWidth = 0, int svgHeight = 0);

  static ImageDecoder* Get();
  // Get's decoder, kept alive for as long as the caller holds it.
  static std::shared_ptr<ImageDecoder> Shared();
  // The fallback used when the current engine has no decoder service (set by the backend).
  static void SetDefault(std::shared_ptr<ImageDecoder> decoder);
};

}  // namespace engine
