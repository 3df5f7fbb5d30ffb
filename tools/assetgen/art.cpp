#include "tools/assetgen/art.h"

#include <algorithm>
#include <cctype>

namespace assetgen {

bool ArtTable::Load(const fs::path& contentDir, const fs::path& twemojiDir) {
  contentDir_ = contentDir;
  twemojiDir_ = twemojiDir;
  std::string text;
  if (!ReadFile(contentDir / "pictures" / "art_table.json", text)) {
    LogError("missing " + (contentDir / "pictures" / "art_table.json").string());
    return false;
  }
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

bool ArtTable::AddObject(const std::string& object, const nlohmann::json& entry) {
  auto it = objects_.find(object);
  if (it != objects_.end()) return *it == entry;
  objects_[object] = entry;
  return true;
}

void ArtTable::AssignPoses(std::vector<std::pair<std::string, ArtChoice>>& pictures) {
  // Pictures that share an object word or a drawing are siblings, and siblings of siblings
  // form one group (one object drawn from two emoji, one emoji serving two objects); each
  // group's pictures take poses 0, 1, 2, ... in catalogue order.
  std::map<std::string, std::string> parent;
  auto root = [&](std::string k) {
    while (parent[k] != k) k = parent[k];
    return k;
  };
  auto key = [](const std::string& name) { return "object:" + Split(name, '_')[1]; };
  auto shape = [](const std::string& name) {
    return Split(name, '_')[0].find("Shapes") != std::string::npos;
  };
  for (const auto& [name, c] : pictures) {
    if (shape(name)) continue;
    std::string object = key(name);
    parent.try_emplace(object, object);
    if (c.kind == ArtChoice::Kind::Card) continue;  // a card writes its own word
    std::string art = "art:" + std::to_string(static_cast<int>(c.kind)) + c.source;
    parent.try_emplace(art, art);
    std::string ra = root(object), rb = root(art);
    if (ra != rb) parent[rb] = ra;
  }
  std::map<std::string, int> seen;  // pictures of each group so far
  for (auto& [name, c] : pictures)
    if (!shape(name)) c.pose = seen[root(key(name))]++;
}

bool ArtTable::Colour(const std::string& name, Rgb& out) const {
  auto it = colours_.find(name);
  if (it == colours_.end()) return false;
  out = it->second;
  return true;
}

ArtChoice ArtTable::Choose(const std::string& object, const std::string& color, const std::string& shape,
                           int variant) const {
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
  auto useDrawing = [&](const std::string& name, std::string colour) {
    c.kind = ArtChoice::Kind::Drawing;
    c.source = name;
    c.color = colour.empty() ? e.value("drawingColor", std::string("blue")) : colour;
  };
  if (!want.empty() && e.contains("colors") && e["colors"].contains(want)) {
    std::string alt = e["colors"][want].get<std::string>();
    if (alt.rfind("drawing:", 0) == 0) {
      useDrawing(alt.substr(8), want);
    } else {
      c.kind = ArtChoice::Kind::Emoji;
      c.source = alt;
    }
    return c;
  }
  if (e.contains("drawing")) {
    useDrawing(e["drawing"].get<std::string>(), want);
    return c;
  }
  if (e.contains("art") && e["art"].is_array() && !e["art"].empty()) {
    const auto& art = e["art"];
    std::size_t index = static_cast<std::size_t>(std::max(variant, 1) - 1) % art.size();
    c.kind = ArtChoice::Kind::Emoji;
    c.source = art[index].get<std::string>();
    if (!want.empty() && want != e.value("color", std::string()) && e.value("tint", true)) {
      c.tint = true;
      c.tintPale = e.value("tintPale", false);
      c.color = want;
    }
    return c;
  }
  c.icon = e.value("icon", std::string());
  c.color = want.empty() ? e.value("drawingColor", std::string("blue")) : want;
  return c;
}

std::string ArtTable::EmojiSvg(const std::string& stem) const {
  std::string svg;
  if (!ReadFile(twemojiDir_ / (stem + ".svg"), svg))
    LogError("art missing: " + (twemojiDir_ / (stem + ".svg")).string());
  return svg;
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
  if (c.pose > 0) r += "pose" + std::to_string(c.pose) + "|";
  Rgb rgb;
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
  Rgb colour{74, 144, 217};
  Colour(c.color, colour);
  switch (c.kind) {
    case ArtChoice::Kind::Emoji: {
      // Twemoji fill their whole box: leave a margin so pictures sit well in slots.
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
        if (Surface icon = kit.RenderSvg(EmojiSvg(c.icon), size * 4 / 10)) {
          PictureKit::BlitCentered(icon.get(), canvas.get(), size / 2, size * 35 / 100);
          textY = size * 72 / 100;
        }
      }
      int points = c.label.size() > 10 ? size / 9 : size / 7;
      if (Surface text = kit.Text(c.label, points, Shade(colour, 0.45f), 0, {}, size * 85 / 100))
        PictureKit::BlitCentered(text.get(), canvas.get(), size / 2, textY);
      break;
    }
  }
  if (c.pose > 0) return PictureKit::Pose(canvas.get(), c.pose);
  return canvas;
}

}  // namespace assetgen
