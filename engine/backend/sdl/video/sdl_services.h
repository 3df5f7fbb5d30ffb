#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/image_decoder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// SDL_image behind the ImageDecoder interface.
class SdlImageDecoder : public ImageDecoder {
 public:
  std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name) override;
  std::shared_ptr<Texture> DecodeQuietly(std::span<const uint8_t> bytes, const std::string& name) override;
  void WorkerDone() override;
  std::shared_ptr<Texture> DecodeSvg(std::span<const uint8_t> bytes, int width, int height,
                                     const std::string& name) override;
};

// SDL_ttf with the app font. When the font cannot be opened every call still answers
// (an estimate of the advance, empty textures), so layout and tests keep working.
class SdlFontRasterizer : public FontRasterizer {
 public:
  explicit SdlFontRasterizer(std::string regularPath = kRegular, std::string boldPath = kBold);
  ~SdlFontRasterizer() override;

  FontMetrics Metrics(int pixelSize, FontStyle style = FontStyle::Normal) override;
  float MeasureAdvance(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal) override;
  TextRun Rasterize(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal) override;

  static constexpr const char* kRegular = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
  static constexpr const char* kBold = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

 private:
  TTF_Font* Font(int pixelSize, FontStyle style);
  std::string regular_, bold_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  struct Cached {
    TextRun run;
    uint64_t used;
  };
  std::unordered_map<std::string, Cached> cache_;
  std::unordered_map<std::string, float> advances_;
  uint64_t tick_ = 0;
  bool warned_ = false;
};

}  // namespace engine
