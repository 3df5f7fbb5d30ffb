/*
 * Decides which art stands for an object word and draws it as a square picture. Load has to
 * succeed first, since it fills the object and colour tables the rest reads; AddObject can then
 * extend the objects. Choose turns a picture's tags into an ArtChoice, and both Render and Recipe
 * work from that choice, fetching SVG text through the same methods, so the art that is hashed is
 * the art that is drawn. Icon sets are cached on first use behind a mutex, because pictures may
 * render on several threads.
 */
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cctype>

namespace assetgen {

bool ArtTable::Load(const fs::path& contentDir, const fs::path& artDir) {
  contentDir_ = contentDir;
  artDir_ = artDir;
  std::string text;
  if (!ReadFile(contentDir / "pictures" / "art_table.json", text)) {
    LogError("missing " + (contentDir / "pictures" / "art_table.json").string());
    return false;
  }
  // Parsing with exceptions off gives a discarded value for bad JSON, which the next check turns
  // into a logged error and false.
  auto table = nlohmann::json::parse(text, nullptr, false);
  if (table.is_discarded() || !table.contains("objects") || !table.contains("colors")) {
    LogError("art_table.json is not valid");
    return false;
  }
  objects_ = table["objects"];
  for (auto& [name, hex] : table["colors"].items()) {
    Rgb c;
    if (!hex.is_string() || !ParseHex(hex.get<std::string>(), c)) {
      LogError("art_table.json: bad colour " + name);
      return false;
    }
    colours_[name] = c;
  }
  return true;
}

// An identical entry is accepted again, so two folders may bring the same object. A differing one
// is refused and the table keeps what it had.
bool ArtTable::AddObject(const std::string& object, const nlohmann::json& entry) {
  auto it = objects_.find(object);
  if (it != objects_.end()) return *it == entry;
  objects_[object] = entry;
  return true;
}

// `out` is written on success alone, which lets Render preset a fallback colour and call this
// without checking the result.
bool ArtTable::Colour(const std::string& name, Rgb& out) const {
  auto it = colours_.find(name);
  if (it == colours_.end()) return false;
  out = it->second;
  return true;
}

// Tries the sources in a fixed order and the first that fits wins: art made in the wanted colour,
// art for the category, a drawing, the numbered variants, and last a card with the word. The order
// matters because one entry may hold several of these.
ArtChoice ArtTable::Choose(const std::string& object, const std::string& color, const std::string& shape,
                           int variant, const std::string& category) const {
  ArtChoice c;
  Rgb unused;
  // "#" and the star's stray "1" name no colour.
  std::string want = Colour(color, unused) ? color : "";
  c.shape = shape;
  c.label = Replace(object, "-", " ");
  auto it = objects_.find(object);
  if (it == objects_.end()) {
    c.color = want.empty() ? "blue" : want;
    return c;
  }
  const auto& e = *it;
  const std::string own = e.value("color", std::string());
  const std::string drawingColour = e.value("drawingColor", std::string("blue"));
  // One drawing of the table: an art id, "drawing:<name>", or {"art": <either>, "color":
  // <the colour it already has>, "paint": <the colour to tint it to when the name has none>}.
  auto use = [&](const nlohmann::json& art) {
    std::string id = art.is_object() ? art.value("art", std::string()) : art.get<std::string>();
    // `paint` counts when the name gives no colour; a wanted colour takes precedence over it.
    std::string shown = !want.empty() || !art.is_object() ? want : art.value("paint", std::string());
    if (id.rfind("drawing:", 0) == 0) {
      c.kind = ArtChoice::Kind::Drawing;
      c.source = id.substr(8);
      // A drawing's colour falls back in steps: the wanted or paint colour, the art's own "color",
      // the object's "drawingColor", then blue.
      c.color = !shown.empty() ? shown : art.is_object() ? art.value("color", drawingColour) : drawingColour;
      return;
    }
    std::string artColour = art.is_object() ? art.value("color", own) : own;
    c.kind = ArtChoice::Kind::Emoji;
    c.source = id;
    c.color = artColour;
    // Tinting is for art whose colour differs from the one to show. Red art wanted in green gets
    // the tint and the colour "green"; if the entry says "tint": false it stays red, and c.color
    // says red too.
    if (!shown.empty() && shown != artColour && e.value("tint", true)) {
      c.tint = true;
      c.tintPale = e.value("tintPale", false);
      c.color = shown;
    }
  };
  if (!want.empty() && e.contains("colors") && e["colors"].contains(want)) {
    // Art that already has the colour asked for.
    use(nlohmann::json{{"art", e["colors"][want]}, {"color", want}});
    return c;
  }
  if (e.contains("categories") && e["categories"].contains(category)) {
    // One object word in two categories, which a game may deal side by side.
    use(e["categories"][category]);
    return c;
  }
  if (e.contains("drawing")) {
    use("drawing:" + e["drawing"].get<std::string>());
    return c;
  }
  if (e.contains("art") && e["art"].is_array() && !e["art"].empty()) {
    const auto& art = e["art"];
    // Variants count from 1 and wrap round: with two arts, variant 1 takes index 0, variant 2
    // index 1 and variant 3 index 0 again. Zero or less is treated as 1, which keeps the index
    // from going negative.
    use(art[static_cast<std::size_t>(std::max(variant, 1) - 1) % art.size()]);
    return c;
  }
  c.icon = e.value("icon", std::string());
  c.color = want.empty() ? drawingColour : want;
  return c;
}

std::string ArtTable::EmojiSvg(const std::string& id) const {
  // The first colon splits the id: "noto:rocket" is the icon "rocket" of the set "noto".
  if (auto colon = id.find(':'); colon != std::string::npos)
    return IconSvg(id.substr(0, colon), id.substr(colon + 1));
  std::string svg;
  fs::path file = artDir_ / "@twemoji" / "svg" / (id + ".svg");
  if (!ReadFile(file, svg)) LogError("art missing: " + file.string());
  return svg;
}

std::string ArtTable::IconSvg(const std::string& set, const std::string& icon) const {
  std::shared_ptr<const nlohmann::json> data;
  {
    // The lock covers reading and parsing, so threads that want the same set parse it once. The
    // pointer is copied out and the const data is then read without the lock. A failed parse is
    // cached as well, as a discarded value.
    std::lock_guard lock(setsMutex_);
    auto& slot = sets_[set];
    if (!slot) {
      std::string text;
      fs::path file = artDir_ / "@iconify-json" / set / "icons.json";
      if (!ReadFile(file, text)) LogError("art set missing: " + file.string());
      slot = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    }
    data = slot;
  }
  const nlohmann::json& d = *data;
  if (d.is_discarded() || !d.contains("icons")) {
    LogError("art set unreadable: " + set);
    return {};
  }
  // An alias names another icon, possibly mirrored.
  std::string name = icon;
  bool hFlip = false, vFlip = false;
  // Follows aliases until a real icon is reached. The limit of eight hops stops aliases that point
  // at each other from looping for ever.
  for (int hops = 0; !d["icons"].contains(name) && hops < 8; ++hops) {
    if (!d.contains("aliases") || !d["aliases"].contains(name)) break;
    const auto& alias = d["aliases"][name];
    // A rotated alias is not followed, so its name stays unresolved and is reported as missing
    // below.
    if (alias.value("rotate", 0) != 0) break;
    // Two mirrorings along the chain cancel each other, hence the exclusive or.
    hFlip ^= alias.value("hFlip", false);
    vFlip ^= alias.value("vFlip", false);
    name = alias.value("parent", std::string());
  }
  if (!d["icons"].contains(name)) {
    LogError("art missing: " + set + ":" + icon);
    return {};
  }
  const auto& i = d["icons"][name];
  std::string body = i.value("body", std::string());
  // The rasteriser draws neither references nor clipping: such art would lose its parts.
  for (const char* unsupported : {"<use", "clipPath", "<mask", "<filter"})
    if (body.find(unsupported) != std::string::npos) {
      LogError("art " + set + ":" + icon + " uses " + unsupported + ", which the rasteriser cannot draw");
      return {};
    }
  int left = i.value("left", d.value("left", 0)), top = i.value("top", d.value("top", 0));
  int w = i.value("width", d.value("width", 16)), h = i.value("height", d.value("height", 16));
  // Scaling by -1 flips about zero, so the translation brings the icon back into its box. With
  // left 2 and width 10 it is 14: x = 2 lands on 12 and x = 12 on 2.
  if (hFlip || vFlip)
    body = "<g transform='translate(" + std::to_string(hFlip ? 2 * left + w : 0) + " " +
           std::to_string(vFlip ? 2 * top + h : 0) + ") scale(" + (hFlip ? "-1" : "1") + " " +
           (vFlip ? "-1" : "1") + ")'>" + body + "</g>";
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='" +
         std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(w) + " " +
         std::to_string(h) + "'>" + body + "</svg>";
}

std::string ArtTable::DrawingSvg(const std::string& name, Rgb color) const {
  std::string svg;
  if (!ReadFile(contentDir_ / "pictures" / "drawings" / (name + ".svg"), svg)) {
    LogError("drawing missing: " + name);
    return svg;
  }
  svg = Replace(svg, "{fill}", ToHex(color));
  svg = Replace(svg, "{dark}", ToHex(Shade(color, 0.62f)));
  return Replace(svg, "{light}", ToHex(Shade(color, 1.45f)));
}

std::string ArtTable::Recipe(const ArtChoice& c) const {
  std::string r = std::to_string(static_cast<int>(c.kind)) + "|" + c.source + "|" + c.color + "|" +
                  (c.tint ? "t" : "") + (c.tintPale ? "p" : "") + "|" + c.icon + "|" + c.label + "|" +
                  c.shape + "|";
  Rgb rgb;
  // The hex value goes in beside the name, so editing a colour in the table changes the recipe
  // although the choice reads the same.
  if (Colour(c.color, rgb)) r += ToHex(rgb);
  if (c.kind == ArtChoice::Kind::Emoji) r += HexHash(EmojiSvg(c.source));
  if (c.kind == ArtChoice::Kind::Drawing) r += HexHash(DrawingSvg(c.source, rgb));
  if (!c.icon.empty()) r += HexHash(EmojiSvg(c.icon));
  return r;
}

namespace {

// A card for an object no art shows: the picture's shape (or a rounded card) in a light
// shade of its colour, a small icon when the table names one, and the word.
std::string CardSvg(const std::string& shape, Rgb colour) {
  std::string fill = ToHex(Shade(colour, 1.6f)), edge = ToHex(Shade(colour, 0.75f));
  std::string body;
  if (shape == "circle")
    body = "<circle cx='50' cy='50' r='44'/>";
  else if (shape == "square")
    body = "<rect x='8' y='8' width='84' height='84' rx='6'/>";
  else
    body = "<rect x='6' y='10' width='88' height='80' rx='14'/>";
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><g fill='" + fill + "' stroke='" +
         edge + "' stroke-width='4'>" + body + "</g></svg>";
}

}  // namespace

Surface ArtTable::Render(const PictureKit& kit, const ArtChoice& c, int size) const {
  Surface canvas = kit.Canvas(size, size);
  // This colour stays in force when c.color is not in the table.
  Rgb colour{74, 144, 217};
  Colour(c.color, colour);
  switch (c.kind) {
    case ArtChoice::Kind::Emoji: {
      // Emoji fill their whole box: leave a margin so pictures sit well in slots.
      Surface art = kit.RenderSvg(EmojiSvg(c.source), size * 7 / 8);
      if (!art) return nullptr;
      if (c.tint) PictureKit::Tint(art.get(), colour, c.tintPale);
      PictureKit::BlitCentered(art.get(), canvas.get(), size / 2, size / 2);
      break;
    }
    case ArtChoice::Kind::Drawing: {
      Surface art = kit.RenderSvg(DrawingSvg(c.source, colour), size * 15 / 16);
      if (!art) return nullptr;
      PictureKit::BlitCentered(art.get(), canvas.get(), size / 2, size / 2);
      break;
    }
    case ArtChoice::Kind::Card: {
      Surface card = kit.RenderSvg(CardSvg(c.shape, colour), size);
      if (!card) return nullptr;
      PictureKit::BlitCentered(card.get(), canvas.get(), size / 2, size / 2);
      int textY = size / 2;
      if (!c.icon.empty()) {
        // The icon is optional: if it cannot be drawn, the word keeps the centre and the card is
        // still returned, whereas a failure of the main art gives null. At size 512 the icon
        // centres at y 179 and the word moves down to 368.
        if (Surface icon = kit.RenderSvg(EmojiSvg(c.icon), size * 4 / 10)) {
          PictureKit::BlitCentered(icon.get(), canvas.get(), size / 2, size * 35 / 100);
          textY = size * 72 / 100;
        }
      }
      // Longer labels get smaller type: at size 512, more than 10 bytes give 56 and anything
      // shorter gives 73.
      int points = c.label.size() > 10 ? size / 9 : size / 7;
      if (Surface text = kit.Text(c.label, points, Shade(colour, 0.45f), 0, {}, size * 85 / 100))
        PictureKit::BlitCentered(text.get(), canvas.get(), size / 2, textY);
      break;
    }
  }
  return canvas;
}

}  // namespace assetgen
