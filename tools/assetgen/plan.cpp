/*
 * Plans the asset catalogue from the content and games folders, then builds the parts of it that
 * are out of date. Plan runs a Planner whose steps append Output records; each holds an id, a file
 * name, labels, a recipe string and a closure that makes the file, and pictures and sounds are not
 * made until Build calls those closures. Build hashes each recipe against the hashes kept from the
 * last run, remakes what differs or is missing, removes files no longer planned and writes the
 * manifest, which ContactSheet reads later. The closures hold the address of the Context, so it
 * must stay alive and in place until Build returns. Mistakes in the content are mostly logged and
 * counted in ctx.contentErrors while planning goes on.
 */
#include "tools/assetgen/plan.h"

#include "tools/assetgen/jigsaw.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

// Bump when the drawing or synthesis code changes what a recipe produces.
constexpr const char* kPictureVersion = "pic5";
constexpr const char* kSoundVersion = "snd3";
// Side in pixels of the square sprites. AddPicture and Letters do not write it into their recipes,
// so change it together with kPictureVersion, or files already built keep their old size.
constexpr int kPictureSize = 384;

// A clip's level is part of what it is made from: a new target rebuilds every clip it sets.
std::string SoundRecipe(double lufs) {
  // The peak ceiling is part of the string too, so moving it rebuilds every clip, whichever
  // loudness target the clip uses.
  return std::string(kSoundVersion) + "|" + std::to_string(lufs) + "|" + std::to_string(kPeakCeiling);
}

// Returns false after logging and counting one content error, so callers can simply skip the file
// without reporting it again. An unreadable file leaves `out` as it was; a malformed one leaves a
// discarded value in it.
bool LoadJson(Context& ctx, const fs::path& path, Json& out) {
  std::string text;
  if (!ReadFile(path, text)) {
    LogError("cannot read " + path.string());
    ++ctx.contentErrors;
    return false;
  }
  // The last argument turns parse exceptions off, and a syntax error then shows up as a discarded
  // value.
  out = Json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    LogError("not valid JSON: " + path.string());
    ++ctx.contentErrors;
    return false;
  }
  return true;
}

// Files named `name` anywhere below `dir`, in a stable order.
std::vector<fs::path> FindFiles(const fs::path& dir, const std::string& name) {
  // A missing directory gives an empty list and no error, so a source tree without a games folder
  // is accepted.
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().filename() == name) out.push_back(it->path());
  // Directory order differs between machines. Add keeps the first definition of an id, so without
  // the sort the winner among duplicates could change from one machine to the next.
  std::sort(out.begin(), out.end());
  return out;
}

// A catalogue path from content must stay inside the catalogue.
bool SafeKey(const std::string& key) {
  // A leading slash matters because joining an absolute path to the output folder with `/`
  // replaces that folder instead of extending it. Testing for an empty key first keeps front()
  // from reading an empty string.
  if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos ||
      key.find('\0') != std::string::npos)
    return false;
  // A `..` segment would climb out of the folder the key is joined to, as in a/../../b. Dots
  // inside a longer segment, such as a..b, are accepted.
  for (const auto& seg : Split(key, '/'))
    if (seg.empty() || seg == "." || seg == "..") return false;
  return true;
}

// Counts fields from 0 and answers "#" for one that is not there, the same value Photos passes to
// Choose for a picture without those fields. So Field("a_b", 2) is "#".
std::string Field(const std::string& name, std::size_t i) {
  auto f = Split(name, '_');
  return i < f.size() ? f[i] : std::string("#");
}

// Reads the third field as a number and falls back to 1 when it is missing, empty or not all
// digits: a third field of 3 gives 3, "#" gives 1. The empty test is needed because all_of is true
// for an empty range and stoi throws on an empty string.
int Variant(const std::string& name) {
  std::string v = Field(name, 2);
  return !v.empty() && std::all_of(v.begin(), v.end(), ::isdigit) ? std::stoi(v) : 1;
}

// Gathers the outputs of one planning run. Plan destroys it before Build calls any closure, so a
// closure must capture copies or the Context pointer, never `this` or a reference to a member.
class Planner {
 public:
  explicit Planner(Context& ctx) : ctx_(ctx) {}

  // The order counts. Pictures loads pictureNames_, which Photos reads, and since the first
  // definition of an id wins, the shared tables take precedence over pictures that games add
  // later.
  std::vector<Output> Run() {
    Pictures();
    Letters();
    Photos();
    WordTables();
    GamePictures();
    ScreenArt();
    Lists();
    Narration();
    Sounds();
    // A member is not moved by a plain return, hence the explicit move. It leaves the planner
    // empty, so Run is meant for a single call.
    return std::move(outputs_);
  }

 private:
  Context& ctx_;
  std::vector<Output> outputs_;
  // Ids planned so far. Every caller builds the file name from the id and an extension, so
  // distinct ids also give distinct file names, and no two parallel jobs write the same file.
  std::set<std::string> ids_;
  fs::path content() const { return ctx_.options.source / "content"; }

  // The single way into outputs_. The path is checked before the id is recorded, so a refused
  // output does not reserve its id.
  void Add(Output o) {
    if (!SafeKey(o.file)) {
      LogError("unsafe catalogue path: " + o.file);
      ++ctx_.contentErrors;
      return;
    }
    // A repeated id is dropped without a log line or an error. Lists depends on this: two buttons
    // naming the same image share one tile, which carries the title of the first.
    if (!ids_.insert(o.id).second) return;  // the first definition of an id wins
    outputs_.push_back(std::move(o));
  }

  void AddPicture(const std::string& id, const ArtChoice& choice, std::vector<std::string> labels) {
    // Copying the address into a local lets the closure capture just that pointer. Naming ctx_
    // inside the lambda would capture `this`, which is gone when Build runs.
    Context* ctx = &ctx_;
    Add({id, id + ".png", "sprite", std::move(labels), kPictureVersion + ctx_.art.Recipe(choice),
         [ctx, choice](const fs::path& target) {
           Surface s = ctx->art.Render(*ctx->kit, choice, kPictureSize);
           return s && PictureKit::SavePng(s.get(), target);
         }});
  }

  // A sprite drawn by `draw`; `recipe` names everything it depends on.
  void AddDrawn(const std::string& id, std::vector<std::string> labels, const std::string& recipe,
                std::function<Surface()> draw, bool jpg = false) {
    // Build keys its state by file name, so switching between jpg and png rebuilds the sprite even
    // when its recipe stays the same.
    Add({id, id + (jpg ? ".jpg" : ".png"), "sprite", std::move(labels), kPictureVersion + recipe,
         [draw = std::move(draw), jpg](const fs::path& target) {
           Surface s = draw();
           // A null surface makes the closure return false, which Build logs and counts as a
           // failed asset; nothing is saved in that case.
           return s && (jpg ? PictureKit::SaveJpg(s.get(), target) : PictureKit::SavePng(s.get(), target));
         }});
  }

  // An SVG sprite of `w` x `h` pixels, with optional emoji art laid over its centre.
  void AddSvg(const std::string& id, std::vector<std::string> labels, const std::string& svg, int w, int h,
              const std::string& emoji = "", float emojiScale = 0.55f) {
    Context* ctx = &ctx_;
    // The recipe carries the emoji's name and a hash of its SVG text, so replacing the drawing
    // behind an emoji rebuilds each sprite that shows it. The background SVG goes in whole.
    std::string recipe = svg + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + emoji +
                         (emoji.empty() ? "" : HexHash(ctx_.art.EmojiSvg(emoji))) +
                         std::to_string(emojiScale);
    // Draws the background first and the emoji over it. Either may be empty and is then skipped,
    // and if either fails to rasterise the whole sprite fails, so no half-drawn picture is saved.
    AddDrawn(id, std::move(labels), recipe, [ctx, svg, w, h, emoji, emojiScale]() -> Surface {
      Surface canvas = ctx->kit->Canvas(w, h);
      if (!svg.empty()) {
        Surface art = ctx->kit->RenderSvg(svg, w, h);
        if (!art) return nullptr;
        PictureKit::BlitCentered(art.get(), canvas.get(), w / 2, h / 2);
      }
      if (!emoji.empty()) {
        // The emoji is a square measured against the shorter side: on 256 x 256 the default scale
        // of 0.55 gives 140.8, cut to 140 pixels.
        int side = static_cast<int>(static_cast<float>(std::min(w, h)) * emojiScale);
        Surface art = ctx->kit->RenderSvg(ctx->art.EmojiSvg(emoji), side);
        if (!art) return nullptr;
        PictureKit::BlitCentered(art.get(), canvas.get(), w / 2, h / 2);
      }
      return canvas;
    });
  }

  // The text itself serves as the recipe, so a data file is rewritten exactly when its content
  // changes and needs no version tag.
  void AddData(const std::string& id, const std::string& text, std::vector<std::string> labels,
               const std::string& ext = ".json") {
    Add({id, id + ext, "data", std::move(labels), text,
         [text](const fs::path& target) { return WriteFileAtomic(target, text); }});
  }

  // --- pictures -------------------------------------------------------------------------

  Json pictureNames_;

  void Pictures() {
    if (!LoadJson(ctx_, content() / "pictures" / "picture_names.json", pictureNames_)) return;
    for (const auto& e : pictureNames_.value("allImages", Json::array())) {
      std::string name = e.value("name", std::string());
      // All six fields must be present, although only the first five are read: field 1 goes to
      // Choose first, then fields 3 and 4, the variant from field 2, and field 0 last.
      if (Split(name, '_').size() != 6) {
        LogError("picture name without six fields: " + name);
        ++ctx_.contentErrors;
        continue;
      }
      AddPicture(
          "AllImages/" + name,
          ctx_.art.Choose(Field(name, 1), Field(name, 3), Field(name, 4), Variant(name), Field(name, 0)),
          {"CommonImage", "AllImages"});
    }
    // The names file is read a second time as plain text, so it is handed on as written and not
    // re-serialised from the parsed JSON.
    std::string text;
    ReadFile(content() / "pictures" / "picture_names.json", text);
    AddData("Data/pictures/picture_names", text, {"Data"});
  }

  void Letters() {
    // Seven colours used in turn. Letter 8 returns to the first colour, as does digit 7, because
    // letters count from 1 and digits from 0. A capital and its small letter share one colour.
    static const Rgb palette[] = {{229, 83, 75},   {74, 144, 217},  {93, 187, 99}, {245, 160, 74},
                                  {156, 106, 222}, {236, 110, 160}, {40, 170, 170}};
    Context* ctx = &ctx_;
    // Draws text at falling sizes until its ink fits, then centres the ink on a square canvas. It
    // captures just the Context pointer, so each letter's closure can hold its own copy.
    auto glyph = [ctx](const std::string& text, Rgb colour) -> Surface {
      // The largest size whose ink fits the picture with a margin.
      for (int points = 360; points >= 120; points -= 20) {
        Surface t = ctx->kit->Text(text, points, colour, 6, Shade(colour, 0.6f));
        if (!t) return nullptr;
        // The box starts inside out, so the first ink pixel sets all four sides. If no pixel
        // counts as ink, x1 is still -1.
        int x0 = t->w, y0 = t->h, x1 = -1, y1 = -1;
        // The pixels are 32-bit ARGB, so the top byte is alpha, and values of 16 or less are
        // treated as empty to keep faint edges from widening the box. The pitch is in bytes, hence
        // the division by 4; a row may be longer than its visible width.
        auto* px = static_cast<Uint32*>(t->pixels);
        for (int y = 0; y < t->h; ++y)
          for (int x = 0; x < t->w; ++x)
            if ((px[y * t->pitch / 4 + x] >> 24) > 16)
              x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        // Text that leaves no ink fails here, since a smaller size would not help.
        if (x1 < 0) return nullptr;
        // Both ends are inside the box, so 1 is added: ink from column 10 to column 329 is 320
        // wide and just fits.
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        // The limit of 320 on a canvas of 384 leaves at least 32 pixels free on each side.
        if (w > 320 || h > 320) continue;
        Surface canvas = ctx->kit->Canvas(kPictureSize, kPictureSize);
        SDL_Rect src{x0, y0, w, h};
        // Centring the ink box and not the whole text surface keeps letters with tails, such as g,
        // from sitting off centre. Over keeps their soft edges in their own colour on the clear
        // canvas.
        PictureKit::Over(t.get(), &src, canvas.get(), (kPictureSize - w) / 2, (kPictureSize - h) / 2);
        return canvas;
      }
      // Reached when the text is still too large at 120 points, the last of thirteen sizes.
      return nullptr;
    };
    // The recipes hold the font's path, not its contents. A new font under the same path therefore
    // needs a new kPictureVersion to redraw the letters, numbers and logo.
    std::string font = ctx_.options.font.string();
    for (int n = 1; n <= 26; ++n) {
      Rgb c = palette[(n - 1) % 7];
      std::string upper(1, static_cast<char>('A' + n - 1)), lower(1, static_cast<char>('a' + n - 1));
      AddDrawn("AllImages/Alphabets/Capital_Letters_" + std::to_string(n),
               {"CommonImage", "AllImages", "Alphabets"}, "letter|" + upper + ToHex(c) + font,
               [glyph, upper, c] { return glyph(upper, c); });
      AddDrawn("AllImages/Alphabets/Small_Letters_" + std::to_string(n),
               {"CommonImage", "AllImages", "Alphabets"}, "letter|" + lower + ToHex(c) + font,
               [glyph, lower, c] { return glyph(lower, c); });
    }
    for (int n = 0; n <= 10; ++n) {
      Rgb c = palette[n % 7];
      std::string digits = std::to_string(n);
      AddDrawn("AllImages/Numbers/Number_" + digits, {"CommonImage", "AllImages", "Numbers"},
               "number|" + digits + ToHex(c) + font, [glyph, digits, c] { return glyph(digits, c); });
    }
  }

  void Photos() {
    const Json photos = pictureNames_.value("realImages", Json::object());
    for (const auto& [category, words] : photos.items()) {
      for (const auto& w : words) {
        std::string word = w.get<std::string>();
        // Object names use hyphens where words have spaces: "ice cream" is looked up as ice-cream,
        // while the id keeps the space.
        std::string object = Replace(word, " ", "-");
        // Missing art is only a note in the log, not a content error, because the picture is still
        // planned from what Choose returns.
        if (!ctx_.art.HasObject(object)) LogInfo("no art for photo \"" + word + "\": drawn as a card");
        ArtChoice c = ctx_.art.Choose(object, "#", "#", 1);
        AddPicture("AllImages/RealImages/" + category + "/" + word, c,
                   {"CommonImage", "AllImages", "RealImages"});
      }
    }
  }

  void WordTables() {
    Json tables;
    if (!LoadJson(ctx_, content() / "words" / "adjective_images.json", tables)) return;
    for (const auto& [table, t] : tables.items()) {
      // Top-level entries that are not objects are passed over, so the file can hold other values
      // beside its tables.
      if (!t.is_object()) continue;
      std::string folder = t.value("folder", std::string());
      if (folder.empty()) {
        LogError("adjective table without folder: " + table);
        ++ctx_.contentErrors;
        continue;
      }
      // A table holds lists of names. All of them land in the same folder, so a name repeated
      // across the lists is planned once.
      for (const auto& list : t.value("lists", Json::array()))
        for (const auto& n : list) {
          std::string name = n.get<std::string>();
          // Names here are not checked for six fields; a short one gets "#" for what it lacks and
          // variant 1.
          ArtChoice c =
              ctx_.art.Choose(Field(name, 1), Field(name, 3), Field(name, 4), Variant(name), Field(name, 0));
          AddPicture("AllImages/" + folder + "/" + name, c, {"CommonImage", "AllImages", "Adjectives"});
        }
    }
    std::string animations;
    if (ReadFile(content() / "animations" / "animator_controllers.json", animations))
      AddData("Data/animations/animator_controllers", animations, {"Data", "Animations"});
    // Both files are passed on as plain text, and one that cannot be read is left out without an
    // error, unlike the files that go through LoadJson.
    for (const char* f : {"adjective_images", "singular_plural"}) {
      std::string text;
      if (ReadFile(content() / "words" / (std::string(f) + ".json"), text))
        AddData(std::string("Data/words/") + f, text, {"Data"});
    }
  }

  // Pictures a game family needs beyond the shared tables, from
  // games/**/pictures.json: {"objects": {art entries}, "pictures": [{"folder", "names"}]}.
  // A name of six fields is read like a built-in name; any other is an object word.
  void GamePictures() {
    for (const auto& f : FindFiles(ctx_.options.source / "games", "pictures.json")) {
      Json j;
      if (!LoadJson(ctx_, f, j)) continue;
      const Json objects = j.value("objects", Json::object());
      // A file's own objects are registered before its pictures are chosen, so they can be used at
      // once. They also stay available to files later in the sorted order.
      for (const auto& [object, entry] : objects.items()) {
        // The entry is written out and parsed again because it is held as ordered_json, while the
        // art takes a plain nlohmann::json.
        if (!ctx_.art.AddObject(object, nlohmann::json::parse(entry.dump()))) {
          LogError(f.string() + ": the art of \"" + object + "\" is already defined differently");
          ++ctx_.contentErrors;
        }
      }
      for (const auto& group : j.value("pictures", Json::array())) {
        std::string folder = group.value("folder", std::string());
        // Checking the folder here gives one message for the whole group, where Add would
        // otherwise refuse its pictures one by one.
        if (folder.empty() || !SafeKey(folder)) {
          LogError(f.string() + ": a picture group needs a folder inside the catalogue");
          ++ctx_.contentErrors;
          continue;
        }
        for (const auto& n : group.value("names", Json::array())) {
          std::string name = n.get<std::string>();
          // The field count alone decides how a name is read. A plain word such as "fire truck"
          // becomes the object fire-truck with "#" for the fields it does not have.
          bool tagged = Split(name, '_').size() == 6;
          ArtChoice c = tagged ? ctx_.art.Choose(Field(name, 1), Field(name, 3), Field(name, 4),
                                                 Variant(name), Field(name, 0))
                               : ctx_.art.Choose(Replace(name, " ", "-"), "#", "#", 1);
          AddPicture("AllImages/" + folder + "/" + name, c, {"CommonImage", "AllImages"});
        }
      }
      for (const auto& jigsaw : j.value("jigsaws", Json::array())) Jigsaw(f, jigsaw);
    }
  }

  // A jigsaw picture, `AllImages/<folder>/<name>`, laid from its layers (a drawing filling
  // it, art placed at a point of it), and its pieces `<name>_Piece_<i>`, row by row, each
  // a sprite whose opaque pixels are the piece's shape.
  void Jigsaw(const fs::path& file, const Json& j) {
    const std::string folder = j.value("folder", std::string()), name = j.value("name", std::string());
    const Json size = j.value("size", Json::array()), grid = j.value("grid", Json::array());
    const Json layers = j.value("layers", Json::array());
    // The name is checked like a folder because it becomes part of the path. The sizes of both
    // arrays are tested before their elements are read below.
    if (folder.empty() || !SafeKey(folder) || name.empty() || !SafeKey(name) || size.size() != 2 ||
        grid.size() != 2 || layers.empty()) {
      LogError(file.string() + ": a jigsaw needs a folder, a name, a size, a grid and its layers");
      ++ctx_.contentErrors;
      return;
    }
    const int w = size[0].get<int>(), h = size[1].get<int>(), columns = grid[0].get<int>(), rows = grid[1].get<int>();
    // The positive tests come first so that the remainders never divide by zero. A size of 600 x
    // 400 passes with a grid of 3 x 2, making cells of 200 x 200, but fails with 3 x 3 because 400
    // leaves a remainder of 1.
    if (w <= 0 || h <= 0 || columns <= 0 || rows <= 0 || w % columns != 0 || h % rows != 0) {
      LogError(file.string() + ": the grid of jigsaw " + name + " must divide its size");
      ++ctx_.contentErrors;
      return;
    }
    struct Layer {
      std::string svg;
      float x = 0.5f, y = 0.5f, size = 0;  // size 0: the layer fills the picture
    };
    std::vector<Layer> laid;
    // The name belongs in the recipe because it seeds the cut: a renamed jigsaw has differently
    // shaped pieces even when the picture looks the same.
    std::string recipe = "jigsaw1|" + std::to_string(w) + "x" + std::to_string(h) + "|" +
                         std::to_string(columns) + "x" + std::to_string(rows) + "|" + name;
    for (const auto& l : layers) {
      const std::string art = l.value("art", std::string());
      Layer layer;
      // "drawing:" is eight characters long, and what follows it names the drawing; any other
      // value is looked up as an emoji.
      layer.svg = art.rfind("drawing:", 0) == 0 ? ctx_.art.DrawingSvg(art.substr(8), {}) : ctx_.art.EmojiSvg(art);
      // One layer without art drops the whole jigsaw. This happens before anything is added, so
      // neither the picture nor a single piece is planned.
      if (layer.svg.empty()) {
        LogError(file.string() + ": jigsaw " + name + " has no art " + art);
        ++ctx_.contentErrors;
        return;
      }
      const Json at = l.value("at", Json::array());
      // The position is a fraction of the picture and marks the layer's centre. Without it the
      // layer stays at 0.5, 0.5, the middle.
      if (at.size() == 2) layer.x = at[0].get<float>(), layer.y = at[1].get<float>();
      layer.size = l.value("size", 0.0f);
      // Each layer adds a hash of its SVG and its placement, so moving one layer rebuilds the
      // picture and all its pieces.
      recipe += "|" + HexHash(layer.svg) + "@" + std::to_string(layer.x) + "," + std::to_string(layer.y) + "," +
                std::to_string(layer.size);
      laid.push_back(std::move(layer));
    }
    Context* ctx = &ctx_;
    // Holds its own copy of the layers, since `laid` ends with this call while the closure runs in
    // Build. Layers are painted in list order, so later ones cover earlier ones.
    auto draw = [ctx, laid, w, h]() -> Surface {
      Surface canvas = ctx->kit->Canvas(w, h);
      for (const auto& l : laid) {
        // The size is a fraction of the height for both sides of the square: 0.25 in a picture 400
        // high gives 100 x 100 pixels.
        const int side = static_cast<int>(l.size * static_cast<float>(h));
        Surface art = l.size > 0 ? ctx->kit->RenderSvg(l.svg, side) : ctx->kit->RenderSvg(l.svg, w, h);
        if (!art) return nullptr;
        PictureKit::BlitCentered(art.get(), canvas.get(), static_cast<int>(l.x * static_cast<float>(w)),
                                 static_cast<int>(l.y * static_cast<float>(h)));
      }
      return canvas;
    };
    const std::string id = "AllImages/" + folder + "/" + name;
    AddDrawn(id, {"CommonImage", "AllImages"}, recipe, draw);
    // The seed comes from the name and not from chance, so the full set of pieces keeps matching
    // when only some of them are rebuilt in a later run.
    const JigsawCut cut(w, h, columns, rows, JigsawSeed(name));
    // Pieces are numbered from 0. Each has its own recipe ending, so its file can be checked and
    // rebuilt alone.
    for (int i = 0; i < cut.pieces(); ++i)
      AddDrawn(id + "_Piece_" + std::to_string(i), {"CommonImage", "AllImages"}, recipe + "|piece" + std::to_string(i),
               [ctx, draw, cut, i]() -> Surface {
                 // Each piece draws the full picture again and does not wait for the finished
                 // file, because the jobs share no results and may run in any order.
                 Surface whole = draw();
                 return whole ? cut.Piece(*ctx->kit, whole.get(), i) : nullptr;
               });
  }

  // --- screens and templates ----------------------------------------------------------

  void ScreenArt();

  // --- content lists ----------------------------------------------------------------

  Json buttonArt_;
  void Tile(const std::string& id, const std::string& title, const Json& art, std::vector<std::string> labels,
            bool jpg = false, int w = kPictureSize, int h = kPictureSize);
  void Lists();
  bool CheckGameList(const std::string& list, const Json& j, std::set<std::string>& gameIds);

  // --- sounds ---------------------------------------------------------------------------

  void Narration();
  void Sounds();
};

// The width and height set the units of the drawing, not its pixels. RenderSvg fixes the pixel
// size, so a body drawn in a 100 x 100 box can be made at 256 x 256.
std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " +
         std::to_string(h) + "'>" + body + "</svg>";
}

// Calm colours of the app's buttons.
const std::vector<std::pair<std::string, std::string>> kButtonColours = {
    {"Blue", "#4A90D9"},   {"Green", "#5DBB63"}, {"Orange", "#F5A04A"},
    {"Purple", "#9C6ADE"}, {"Pink", "#EC8FB5"},  {"Yellow", "#F2C94C"}};

std::string Dark(const std::string& hex, float f = 0.7f) {
  Rgb c;
  ParseHex(hex, c);
  return ToHex(Shade(c, f));
}

// A round button with a soft shadow and highlight; `mark` is drawn on top.
std::string RoundButton(const std::string& hex, const std::string& mark = "") {
  // The dark circle is painted first and sits 4 units lower, so it shows as a rim under the
  // coloured one. The marks of the buttons centre on y = 48, the middle of the upper circle.
  return Svg(100, 100,
             "<circle cx='50' cy='52' r='45' fill='" + Dark(hex, 0.65f) +
                 "'/><circle cx='50' cy='48' r='45' fill='" + hex +
                 "'/><ellipse cx='50' cy='28' rx='28' ry='12' fill='#FFFFFF' opacity='0.25'/>" + mark);
}

// Three outlines with their base at y = 80, meant for a box of 150 x 100. The variant wraps
// around, so 3 gives the same cloud as 0.
std::string CloudPath(int variant) {
  switch (variant % 3) {
    case 0:
      return "<path d='M30 80 C10 80 6 56 24 50 C22 30 46 22 58 36 C66 16 100 16 106 40 C124 34 140 50 132 "
             "66 C146 70 144 80 130 80 Z'/>";
    case 1:
      return "<path d='M24 80 C6 80 6 60 22 58 C24 44 40 40 50 48 C58 30 86 30 92 50 C108 46 118 60 112 70 "
             "C124 72 122 80 112 80 Z'/>";
    default:
      return "<path d='M20 80 C4 78 8 60 26 62 C30 48 50 46 56 58 C66 46 84 50 84 64 C98 62 104 72 98 80 "
             "Z'/>";
  }
}

// Each AddSvg recipe contains the full SVG text and the pixel size, so editing one shape here
// rebuilds that sprite alone and needs no version bump.
void Planner::ScreenArt() {
  std::vector<std::string> ui{"UI"}, common{"Common"};
  for (const auto& [name, hex] : kButtonColours) {
    AddSvg("UI/Buttons/Round_" + name, ui, RoundButton(hex), 256, 256);
    AddSvg("UI/Buttons/Rounded_" + name, ui,
           Svg(240, 100,
               "<rect x='6' y='12' width='228' height='84' rx='40' fill='" + Dark(hex, 0.65f) +
                   "'/><rect x='6' y='6' width='228' height='84' rx='40' fill='" + hex +
                   "'/><rect x='30' y='14' width='180' height='22' rx='11' fill='#FFFFFF' opacity='0.22'/>"),
           480, 200);
  }
  // Shared line style of the button marks. The fill must be none, or open paths such as the arrow
  // would be filled in as shapes.
  const std::string white =
      "stroke='#FFFFFF' stroke-width='9' stroke-linecap='round' stroke-linejoin='round' fill='none'";
  AddSvg("UI/Buttons/Back", ui,
         RoundButton("#4A90D9",
                     "<path d='M56 28 L34 48 L56 68' " + white + "/><path d='M36 48 L68 48' " + white + "/>"),
         256, 256);
  AddSvg("UI/Buttons/Home", ui,
         RoundButton("#5DBB63", "<path d='M28 50 L50 30 L72 50 M36 44 L36 70 L64 70 L64 44' " + white + "/>"),
         256, 256);
  AddSvg("UI/Buttons/Close", ui,
         RoundButton("#E5736B", "<path d='M36 34 L64 62 M64 34 L36 62' " + white + "/>"), 256, 256);
  AddSvg("UI/Buttons/Play", ui, RoundButton("#F5A04A", "<path d='M40 30 L68 48 L40 66 Z' fill='#FFFFFF'/>"),
         256, 256);
  AddSvg("UI/Buttons/Pause", ui,
         RoundButton("#F5A04A",
                     "<rect x='34' y='30' width='11' height='36' rx='3' fill='#FFFFFF'/><rect x='55' "
                     "y='30' width='11' height='36' rx='3' fill='#FFFFFF'/>"),
         256, 256);
  // The strings like 1f3b5 are Unicode code points in hexadecimal, by which the emoji art is
  // looked up. A scale of 0.5 puts a mark of 128 pixels on the 256-pixel button.
  AddSvg("UI/Buttons/MusicOn", ui, RoundButton("#5DBB63"), 256, 256, "1f3b5", 0.5f);
  AddSvg("UI/Buttons/MusicOff", ui, RoundButton("#9AA0A6"), 256, 256, "1f507", 0.5f);
  AddSvg("UI/Buttons/Settings", ui, RoundButton("#9AA0A6"), 256, 256, "2699", 0.5f);
  AddSvg("UI/Buttons/Feedback", ui, RoundButton("#9C6ADE"), 256, 256, "2709", 0.5f);
  AddSvg("UI/Buttons/Videos", ui, RoundButton("#EC8FB5"), 256, 256, "1f3ac", 0.5f);
  AddSvg("UI/Buttons/Worksheets", ui, RoundButton("#F2C94C"), 256, 256, "1f4c4", 0.5f);
  AddSvg("UI/Buttons/DailyPath", ui, RoundButton("#5DBB63"), 256, 256, "1f4c5", 0.5f);
  AddSvg("UI/Panels/Panel", ui,
         Svg(160, 120,
             "<rect x='4' y='6' width='152' height='110' rx='16' fill='#C9DDF0'/><rect x='4' y='4' "
             "width='152' height='108' rx='16' fill='#FFFFFF' stroke='#BFD6EE' stroke-width='2'/>"),
         640, 480);
  AddSvg("UI/Panels/Dialog", ui,
         Svg(200, 125,
             "<rect x='4' y='6' width='192' height='116' rx='18' fill='#C9DDF0'/><rect x='4' y='4' "
             "width='192' height='114' rx='18' fill='#FFFFFF' stroke='#BFD6EE' stroke-width='2'/><path d='M4 "
             "34 L4 22 Q4 4 22 4 L178 4 Q196 4 196 22 L196 34 Z' fill='#4A90D9'/>"),
         800, 500);
  AddSvg("UI/Panels/Dim", ui, Svg(10, 10, "<rect width='10' height='10' fill='#1F2A36' opacity='0.55'/>"), 16,
         16);
  AddSvg(
      "UI/Frames/Frame", ui,
      Svg(100, 100,
          "<rect x='5' y='5' width='90' height='90' rx='12' fill='none' stroke='#7FB2E5' stroke-width='5'/>"),
      384, 384);
  AddSvg("UI/Frames/Slot", ui,
         Svg(100, 100,
             "<rect x='5' y='5' width='90' height='90' rx='12' fill='#FFFFFF' opacity='0.5'/><rect x='5' "
             "y='5' width='90' height='90' rx='12' fill='none' stroke='#AEB4BA' stroke-width='4'/>"),
         384, 384);
  // With an empty SVG the emoji stands alone on a transparent canvas, and at scale 1.0 it fills
  // the whole square.
  AddSvg("UI/TutorialHand", ui, "", 256, 256, "1f446", 1.0f);
  AddSvg("UI/Icons/Lock", ui, "", 128, 128, "1f512", 1.0f);
  AddSvg("UI/Icons/Tick", ui,
         Svg(100, 100,
             "<circle cx='50' cy='50' r='44' fill='#5DBB63' stroke='#3E8E41' stroke-width='4'/><path d='M28 "
             "52 L44 66 L72 36' stroke='#FFFFFF' stroke-width='10' stroke-linecap='round' "
             "stroke-linejoin='round' fill='none'/>"),
         128, 128);
  AddSvg("UI/Icons/Star", ui, "", 128, 128, "2b50", 1.0f);
  AddSvg("UI/Overlays/ComingSoon", ui,
         Svg(100, 100, "<rect x='2' y='2' width='96' height='96' rx='14' fill='#FFFFFF' opacity='0.6'/>"),
         384, 384, "1f512", 0.4f);
  AddSvg("Common/Effects/Star", common,
         Svg(100, 100,
             "<circle cx='50' cy='50' r='46' fill='#FFF3B0' opacity='0.45'/><polygon points='50,12 60,38 "
             "88,39 66,56 74,84 50,68 26,84 34,56 12,39 40,38' fill='#F7CB45' stroke='#E0A800' "
             "stroke-width='2.5' stroke-linejoin='round'/>"),
         256, 256);
  AddSvg("Common/Effects/Sparkle", common, "", 128, 128, "2728", 1.0f);
  // Each colour takes two numbers, so the six colours give pieces 1 to 12, with rectangles on the
  // odd numbers and circles on the even ones.
  int piece = 1;
  for (const char* hex : {"#E5534B", "#4A90D9", "#5DBB63", "#F7CB45", "#9C6ADE", "#EC8FB5"}) {
    AddSvg("Common/Confetti/Piece_" + std::to_string(piece++), common,
           Svg(30, 20, std::string("<rect x='1' y='1' width='28' height='18' rx='3' fill='") + hex + "'/>"),
           48, 32);
    AddSvg("Common/Confetti/Piece_" + std::to_string(piece++), common,
           Svg(20, 20, std::string("<circle cx='10' cy='10' r='9' fill='") + hex + "'/>"), 32, 32);
  }
  AddSvg("UI/Transition/Cloud", ui,
         Svg(150, 100, "<g fill='#FFFFFF' stroke='#D6E6F5' stroke-width='2'>" + CloudPath(0) + "</g>"), 1536,
         1024);
  AddSvg("UI/Transition/Wipe", ui, Svg(100, 100, "<rect width='100' height='100' fill='#EAF3FB'/>"), 512,
         512);
  // The loop counts from 0 for the outline and from 1 for the name, so Cloud_1 uses the outline of
  // the transition cloud above.
  for (int i = 0; i < 3; ++i)
    AddSvg("Common/Clouds/Cloud_" + std::to_string(i + 1), common,
           Svg(150, 100, "<g fill='#FFFFFF' opacity='0.95'>" + CloudPath(i) + "</g>"), 600, 400);
  // The gradient is called g here and in the meadow below. The two do not clash, because each SVG
  // is a document of its own.
  AddSvg("Common/Backgrounds/Sky", common,
         Svg(192, 108,
             "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
             "stop-color='#BFE0F7'/><stop offset='1' stop-color='#EAF6FD'/></linearGradient></defs><rect "
             "width='192' height='108' fill='url(#g)'/>"),
         1920, 1080);
  AddSvg("Common/Backgrounds/Meadow", common,
         Svg(192, 108,
             "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
             "stop-color='#BFE0F7'/><stop offset='1' stop-color='#EAF6FD'/></linearGradient></defs><rect "
             "width='192' height='108' fill='url(#g)'/><path d='M0 80 C50 66 120 70 192 78 L192 108 L0 108 "
             "Z' fill='#9ED39A'/><path d='M0 92 C60 82 130 86 192 94 L192 108 L0 108 Z' fill='#7DC27A'/>"),
         1920, 1080);
  AddSvg("Common/Tray", common,
         Svg(200, 100,
             "<path d='M10 30 L190 30 L172 88 Q170 94 162 94 L38 94 Q30 94 28 88 Z' fill='#C58B52' "
             "stroke='#8B5A2B' stroke-width='4' stroke-linejoin='round'/><rect x='6' y='24' width='188' "
             "height='12' rx='6' fill='#D9A56E' stroke='#8B5A2B' stroke-width='3'/>"),
         512, 256);
  AddSvg("Common/Box", common,
         Svg(100, 100,
             "<polygon points='14,40 86,40 80,92 20,92' fill='#D9A56E' stroke='#8B5A2B' stroke-width='3' "
             "stroke-linejoin='round'/><polygon points='14,40 4,24 40,24 50,40' fill='#C58B52' "
             "stroke='#8B5A2B' stroke-width='3' stroke-linejoin='round'/><polygon points='86,40 96,24 60,24 "
             "50,40' fill='#C58B52' stroke='#8B5A2B' stroke-width='3' stroke-linejoin='round'/>"),
         384, 384);
  std::string rope = "<rect x='0' y='4' width='200' height='12' rx='6' fill='#C9A46A'/>";
  // Strands start every 10 units from 0 to 190 and lean 8 units to the right, so the last one ends
  // at 198, inside the rope's 200.
  for (int x = 0; x < 200; x += 10)
    rope += "<path d='M" + std::to_string(x) + " 16 L" + std::to_string(x + 8) +
            " 4' stroke='#9C7A45' stroke-width='2'/>";
  AddSvg("Common/Rope", common, Svg(200, 20, rope), 800, 80);
  Context* ctx = &ctx_;
  // The recipe names the text, the font path and the star's art, but not the sizes, colours or
  // positions used in the closure. Changing those needs a new kPictureVersion.
  AddDrawn("UI/Splash/Logo", ui,
           "logo|Zentaly|" + ctx_.options.font.string() + HexHash(ctx_.art.EmojiSvg("2b50")),
           [ctx]() -> Surface {
             Surface canvas = ctx->kit->Canvas(1024, 512);
             Surface star = ctx->kit->RenderSvg(ctx->art.EmojiSvg("2b50"), 200);
             Surface text = ctx->kit->Text("Zentaly", 170, {74, 144, 217}, 8, {255, 255, 255});
             if (!canvas || !star || !text) return nullptr;
             PictureKit::BlitCentered(star.get(), canvas.get(), 512, 130);
             PictureKit::BlitCentered(text.get(), canvas.get(), 512, 360);
             return canvas;
           });
  // The characters that games animate, as single sprites; their animator states come with
  // the games that use them.
  const std::pair<const char*, const char*> characters[] = {
      {"Cat", "1f431"},         {"Fox", "1f98a"},  {"Crocodile", "1f40a"}, {"Panda", "1f43c"},
      {"Hippo", "1f99b"},       {"Bird", "1f426"}, {"Dinosaur", "1f995"},  {"Train", "1f682"},
      {"Caterpillar", "1f41b"}, {"Girl", "1f467"}, {"Boy", "1f466"}};
  // The scale of 0.95 leaves a narrow margin: on 512 pixels the emoji is 486 wide.
  for (const auto& [name, emoji] : characters)
    AddSvg(std::string("Characters/") + name, {"Characters"}, "", 512, 512, emoji, 0.95f);
}

// A button tile: a rounded square in a calm colour with art (or the title when no art is
// given), so a child finds the category by its picture.
void Planner::Tile(const std::string& id, const std::string& title, const Json& art,
                   std::vector<std::string> labels, bool jpg, int w, int h) {
  // Both settings are optional, so an empty object is valid art and gives a blue tile that shows
  // its title.
  std::string hex = art.value("color", std::string("#4A90D9"));
  std::vector<std::string> icons;
  for (const auto& i : art.value("icons", Json::array())) icons.push_back(i.get<std::string>());
  std::string recipe =
      "tile|" + title + "|" + hex + "|" + std::to_string(w) + "x" + std::to_string(h) + (jpg ? "jpg" : "");
  // The icon hashes make a tile follow its drawings. The shape of the tile itself is not in the
  // recipe, so changing the layout below calls for a new kPictureVersion.
  for (const auto& i : icons) recipe += i + HexHash(ctx_.art.EmojiSvg(i));
  Context* ctx = &ctx_;
  // JPEG has no transparency, so a jpg tile is drawn as a white page that covers the whole canvas
  // instead of a rounded button with clear corners.
  bool paper = jpg;
  AddDrawn(
      id, std::move(labels), recipe,
      [ctx, title, hex, icons, w, h, paper]() -> Surface {
        Surface canvas = ctx->kit->Canvas(w, h);
        // The page has a coloured frame set in by a twentieth: 512 wide puts it at x = 25 with a
        // width of 460. The button is a dark block ending at h - 2 under a bright face ending at h
        // - 10, which leaves a rim of 8 pixels.
        std::string body = paper
                               ? "<rect x='0' y='0' width='" + std::to_string(w) + "' height='" +
                                     std::to_string(h) + "' fill='#FFFFFF'/><rect x='" +
                                     std::to_string(w / 20) + "' y='" + std::to_string(h / 20) + "' width='" +
                                     std::to_string(w * 9 / 10) + "' height='" + std::to_string(h * 9 / 10) +
                                     "' rx='8' fill='none' stroke='" + hex + "' stroke-width='6'/>"
                               : "<rect x='4' y='8' width='" + std::to_string(w - 8) + "' height='" +
                                     std::to_string(h - 10) + "' rx='" + std::to_string(w / 8) + "' fill='" +
                                     Dark(hex, 0.7f) + "'/><rect x='4' y='2' width='" +
                                     std::to_string(w - 8) + "' height='" + std::to_string(h - 12) +
                                     "' rx='" + std::to_string(w / 8) + "' fill='" + hex + "'/>";
        // The drawing box equals the pixel size here, so the numbers in the body are pixels.
        Surface bg = ctx->kit->RenderSvg(Svg(w, h, body), w, h);
        if (!bg) return nullptr;
        PictureKit::BlitCentered(bg.get(), canvas.get(), w / 2, h / 2);
        int n = static_cast<int>(icons.size());
        // Icons share 80% of the width but stay within 60% of the height. On a tile of 384 x 384,
        // three icons get min(230, 307 / 3) = 102 pixels each. Testing for zero icons first avoids
        // a division by zero.
        int iconSize = n == 0 ? 0 : std::min(h * 6 / 10, w * 8 / 10 / n);
        for (int i = 0; i < n; ++i) {
          Surface art = ctx->kit->RenderSvg(ctx->art.EmojiSvg(icons[i]), iconSize);
          if (!art) return nullptr;
          // Spreads the row evenly about the middle. For three icons of 102 pixels on a width of
          // 384 the centres are 90, 192 and 294. On paper the row sits lower, to leave room for
          // the title.
          PictureKit::BlitCentered(art.get(), canvas.get(), w / 2 + (2 * i - n + 1) * iconSize / 2,
                                   paper ? h * 58 / 100 : h / 2);
        }
        // The title is shown when there is no icon to show, and on each paper tile: white on the
        // coloured button, a dark shade of the frame colour on the page.
        if (n == 0 || paper) {
          Rgb ink;
          ParseHex(paper ? Dark(hex, 0.6f) : "#FFFFFF", ink);
          // The title wraps at 85% of the width. If the text cannot be drawn, the tile is still
          // returned without it, whereas a failed icon or background fails the whole tile.
          if (Surface t = ctx->kit->Text(title, h / 10, ink, 0, {}, w * 85 / 100))
            PictureKit::BlitCentered(t.get(), canvas.get(), w / 2, n == 0 ? h / 2 : h * 18 / 100);
        }
        return canvas;
      },
      jpg);
}

// Reports every problem it finds instead of stopping at the first. `gameIds` belongs to the caller
// and is shared by all lists, so a gameId must be unique across the whole catalogue, not just
// within its list.
bool Planner::CheckGameList(const std::string& list, const Json& j, std::set<std::string>& gameIds) {
  bool ok = true;
  // Logs, counts and remembers the failure, then lets the checks continue.
  auto bad = [&](const std::string& why) {
    LogError("GameButtons_" + list + ": " + why);
    ++ctx_.contentErrors;
    ok = false;
  };
  const Json* settings = j.contains("categorySettings") ? &j["categorySettings"] : nullptr;
  // A missing key yields a null value here, which is not a string, so absent and wrongly typed
  // fields are caught by one test.
  if (!settings || !settings->is_object() || !settings->value("bgSound", Json()).is_string() ||
      !settings->value("categorySound", Json()).is_string())
    bad("categorySettings needs the texts bgSound and categorySound");
  // Without an array there is nothing to walk through, so this is the one problem that ends the
  // check early.
  if (!j.contains("buttons") || !j["buttons"].is_array()) {
    bad("no buttons list");
    return false;
  }
  // Static, so the pattern is compiled once. regex_match needs the whole string to fit: gid12
  // passes, gid12a does not.
  static const std::regex gid("gid[0-9]+");
  for (const auto& b : j["buttons"]) {
    std::string title = b.value("title", std::string("?"));
    for (const char* f : {"title", "imageName", "prefabName", "gameName", "gameType", "gameId"})
      if (!b.contains(f) || !b[f].is_string()) bad(title + ": the text field " + f + " is missing");
    // The order of the tests matters: the number is read only after the field is known to exist
    // and to be a whole number.
    if (!b.contains("difficultyRating") || !b["difficultyRating"].is_number_integer() ||
        b["difficultyRating"].get<int>() < 0 || b["difficultyRating"].get<int>() > 255)
      bad(title + ": difficultyRating must be a whole number 0 to 255");
    // A missing prefabName is reported twice, once as missing and once as empty, and so adds two
    // to the error count.
    if (b.value("prefabName", std::string()).empty()) bad(title + ": prefabName is empty");
    std::string id = b.value("gameId", std::string());
    // Only well-formed ids enter the set, so a malformed id used twice is reported for its form
    // each time and not as a duplicate.
    if (!std::regex_match(id, gid))
      bad(title + ": gameId \"" + id + "\" is not gid followed by a number");
    else if (!gameIds.insert(id).second)
      bad(title + ": gameId " + id + " is used twice");
  }
  return ok;
}

void Planner::Lists() {
  const fs::path lists = content() / "lists";
  LoadJson(ctx_, lists / "button_art.json", buttonArt_);
  // Game families add their list entries and button art from their own folders.
  for (const auto& extra : FindFiles(ctx_.options.source / "games", "button_art.json")) {
    Json more;
    if (!LoadJson(ctx_, extra, more)) continue;
    // Entries merge one by one into their section. A later file replaces an earlier entry of the
    // same name, the opposite of Add, where the first one wins.
    for (const auto& [section, items] : more.items())
      for (const auto& [k, v] : items.items()) buttonArt_[section][k] = v;
  }
  // Directory order is not fixed, while the map sorts the lists by name. That keeps the same
  // button first for a shared image, and the same list blamed for a repeated gameId, on each run.
  std::map<std::string, Json> gameLists;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(lists, ec)) {
    std::string stem = f.path().stem().string();
    if (f.path().extension() == ".json" && stem.rfind("GameButtons_", 0) == 0) {
      Json j;
      // "GameButtons_" has 12 characters, so GameButtons_Math is stored as Math. That short name
      // is what list_entries.json and the jsonFile fields refer to.
      if (LoadJson(ctx_, f.path(), j)) gameLists[stem.substr(12)] = j;
    }
  }
  // Runs after all base lists are loaded, since games can add to a list but not create one. The
  // contains test also keeps operator[] from quietly making a new list.
  for (const auto& extra : FindFiles(ctx_.options.source / "games", "list_entries.json")) {
    Json more;
    if (!LoadJson(ctx_, extra, more)) continue;
    for (const auto& [list, entries] : more.items()) {
      if (!gameLists.contains(list)) {
        LogError(extra.string() + ": no game list GameButtons_" + list);
        ++ctx_.contentErrors;
        continue;
      }
      for (const auto& e : entries) gameLists[list]["buttons"].push_back(e);
    }
  }
  std::set<std::string> gameIds;
  // Used where a button has no art of its own. It has to be an empty object, because Tile calls
  // value() on it and that throws on a null.
  const Json noArt = Json::object();
  for (auto& [list, j] : gameLists) {
    // The result is not used: a list with mistakes is still planned, and contentErrors carries the
    // news. The check comes after the merge, so entries from games are held to the same rules.
    CheckGameList(list, j, gameIds);
    // Written from the merged JSON, not from the source file. The ordered type keeps the fields in
    // the order the content gave them.
    AddData("Lists/GameButtons_" + list, j.dump(2) + "\n", {"Json"});
    for (const auto& b : j.value("buttons", Json::array())) {
      std::string image = b.value("imageName", std::string());
      if (image.empty()) continue;
      const Json& art = buttonArt_.contains("GameButtons") && buttonArt_["GameButtons"].contains(image)
                            ? buttonArt_["GameButtons"][image]
                            : noArt;
      Tile("GameButtons/" + image, b.value("title", image), art, {"ButtonImage"});
    }
  }
  Json categories;
  if (LoadJson(ctx_, lists / "CategoryButtons.json", categories)) {
    const auto& buttons = categories.value("buttons", Json::array());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const auto& b = buttons[i];
      // The first entry is checked here as well, although it gets no tile below.
      for (const char* f : {"title", "imageName", "jsonFile"})
        if (!b.value(f, Json()).is_string()) {
          LogError(std::string("CategoryButtons entry ") + std::to_string(i) + ": the text field " + f +
                   " is missing");
          ++ctx_.contentErrors;
        }
      if (i == 0) continue;  // the screen never shows the first entry
      std::string file = b.value("jsonFile", std::string()), image = b.value("imageName", std::string());
      // A category has to point to a list that was loaded above. The error is counted, and the
      // tile is planned all the same.
      if (!gameLists.contains(file)) {
        LogError("CategoryButtons: \"" + b.value("title", std::string()) +
                 "\" names the missing list GameButtons_" + file);
        ++ctx_.contentErrors;
      }
      const Json& art =
          buttonArt_.contains("CategoryButtons") && buttonArt_["CategoryButtons"].contains(image)
              ? buttonArt_["CategoryButtons"][image]
              : noArt;
      if (!image.empty()) Tile("CategoryButtons/" + image, b.value("title", image), art, {"ButtonImage"});
    }
    AddData("Lists/CategoryButtons", categories.dump(2) + "\n", {"Json"});
  }
  // Worksheets: the tab list, one list per tab, tab pictures and thumbnails.
  Json tabs;
  if (LoadJson(ctx_, lists / "Worksheets" / "Categories_Worksheets.json", tabs)) {
    AddData("Worksheets/Categories_Worksheets", tabs.dump(2) + "\n", {"Json"});
    for (const auto& c : tabs.value("categoryList", Json::array())) {
      std::string file = c.value("jsonFileName", std::string()),
                  thumb = c.value("thumbnailImage", std::string());
      // The art is looked up by the tab's list name, not by its picture. The tab and all the
      // worksheet thumbnails under it share this colour and these icons.
      const Json& art = buttonArt_.contains("Worksheets") && buttonArt_["Worksheets"].contains(file)
                            ? buttonArt_["Worksheets"][file]
                            : noArt;
      if (!thumb.empty())
        Tile("Worksheets/CategoryButtons/" + thumb, c.value("title", thumb), art, {"ButtonImage"}, false, 256,
             256);
      Json sheets;
      // LoadJson has already counted the error, so the tab just goes without its list and
      // thumbnails; its own picture is planned by now.
      if (!LoadJson(ctx_, lists / "Worksheets" / ("Worksheets_" + file + ".json"), sheets)) continue;
      AddData("Worksheets/Worksheets_" + file, sheets.dump(2) + "\n", {"Json"});
      std::string path = sheets.value("thumbnailsPath", std::string());
      for (const auto& w : sheets.value("worksheetButtons", Json::array())) {
        std::string link = w.value("downloadLink", std::string());
        // Accepts relative links only: one with "://" is a full address and one with a leading
        // slash is absolute. The empty test comes first so that front() has a character to read.
        if (link.empty() || link.find("://") != std::string::npos || link.front() == '/') {
          LogError("Worksheets_" + file + ": downloadLink must be relative to the content address: " + link);
          ++ctx_.contentErrors;
        }
        std::string t = w.value("thumbnailImage", std::string());
        // The path and the name are joined as they stand, so thumbnailsPath has to end in a slash
        // to name a folder. These tiles are paper pages of 512 x 384.
        if (!t.empty()) Tile(path + t, w.value("title", t), art, {"ButtonImage"}, true, 512, 384);
      }
    }
  }
}

void Planner::Narration() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(content() / "narration", ec))
    if (f.path().extension() == ".json") files.push_back(f.path());
  // Sorted before the games' files are appended, so a shared line is seen first and is the one
  // kept when a game repeats its key.
  std::sort(files.begin(), files.end());
  for (const auto& f : FindFiles(ctx_.options.source / "games", "narration.json")) files.push_back(f);
  std::map<std::string, std::string> seen;
  Context* ctx = &ctx_;
  for (const auto& f : files) {
    Json j;
    if (!LoadJson(ctx_, f, j)) continue;
    for (const auto& [key, sentence] : j.items()) {
      // This key is left free for notes in the content files and is not spoken.
      if (key == "comment") continue;
      // The type is tested first because get<std::string>() throws on a value that is not a
      // string.
      if (!sentence.is_string() || sentence.get<std::string>().empty() || !SafeKey(key)) {
        LogError(f.string() + ": bad narration line \"" + key + "\"");
        ++ctx_.contentErrors;
        continue;
      }
      std::string text = sentence.get<std::string>();
      // Several files may repeat a key with the same sentence, which is then spoken once. A
      // different sentence is an error, and the first one stays.
      auto [it, fresh] = seen.emplace(key, text);
      if (!fresh) {
        if (it->second != text) {
          LogError(f.string() + ": \"" + key + "\" is already spoken as \"" + it->second + "\"");
          ++ctx_.contentErrors;
        }
        continue;
      }
      // The suffix has six characters, and the length test demands at least one before it:
      // Hello_Tivra takes the second voice, while a key without the suffix takes the first. The
      // suffix stays in the id.
      bool second = key.size() > 6 && key.compare(key.size() - 6, 6, "_Tivra") == 0;
      Voice v = second ? ctx_.tivra : ctx_.nubo;
      std::string id = "Audios/Game/" + key;
      // The recipe holds the voice settings as well as the sentence, so changing a voice rebuilds
      // just the lines spoken with it.
      Add({id,
           id + ".wav",
           "audio",
           {"Audio", "Narration"},
           SoundRecipe(kVoiceLoudness) + "|" + v.espeakVoice + "|" + std::to_string(v.rate) + "|" +
               std::to_string(v.pitch) + "|" + text,
           [v, text](const fs::path& target) { return Speak(text, v, target); }});
    }
  }
  (void)ctx;
}

void Planner::Sounds() {
  // The built-in clip set: twelve music loops and four short sounds, each named by its key.
  struct Track {
    std::string key;
    MusicStyle style;
  };
  std::vector<Track> tracks = {{"zentaly_app_bg", {11, 76, 60, 0, 0.35f, true}},
                               {"zentaly_game_bg_default", {12, 84, 62, 1, 0.4f, false}}};
  // Read as roots[i - 1] for i from 1 to 10, so more loops need more entries here.
  const int roots[] = {60, 62, 65, 57, 64, 59, 67, 61, 63, 58};
  // Fixed formulas vary the ten loops without chance, so each run plans the same music. For i = 3
  // the style is 103, 78 + 21 % 20 = 79, 65, 3, 0.45 and true.
  for (int i = 1; i <= 10; ++i)
    tracks.push_back({"zentaly_game_bg_" + std::to_string(i),
                      {static_cast<unsigned>(100 + i), 78 + (i * 7) % 20, roots[i - 1], i % 5,
                       0.3f + 0.05f * static_cast<float>(i % 4), i % 3 == 0}});
  Json db = Json::object();
  for (const auto& t : tracks) {
    std::string id = "Audios/Music/" + t.key;
    // A copy, because the closure outlives `tracks`.
    const MusicStyle s = t.style;
    // Each style value is written into the recipe. A new field in MusicStyle has to be added here
    // too, or changing it would not rebuild the clip.
    Add({id,
         id + ".wav",
         "audio",
         {"Audio", "MainAppDatabase", "Music"},
         SoundRecipe(kMusicLoudness) + "|music|" + std::to_string(s.seed) + "|" + std::to_string(s.bpm) +
             "|" + std::to_string(s.rootMidi) + "|" + std::to_string(s.progression) + "|" +
             std::to_string(s.melodyDensity) + (s.bells ? "b" : ""),
         [s](const fs::path& target) { return WriteWav(target, Normalised(Music(s), kMusicLoudness)); }});
  }
  const std::set<std::string> builtIn = {"MainApp/ButtonClick", "MainApp/PlayGame", "MainApp/Buzzer",
                                         "Completion/completion_clap"};
  for (const auto& name : EffectNames()) {
    bool splash = name.rfind("Splash/", 0) == 0;
    // Names under Splash/ keep their folder directly below Audios, while the others go below
    // Audios/Game.
    std::string id = splash ? "Audios/" + name : "Audios/Game/" + name;
    std::vector<std::string> labels = {"Audio"};
    if (builtIn.contains(name)) labels.push_back("MainAppDatabase");
    if (splash) labels.push_back("SplashScreen");
    if (name.rfind("Common/", 0) == 0) labels.push_back("Common");
    // The loudness in the recipe and the one given to Normalised must be the same constant, or a
    // new target would not rebuild the clips it changes.
    Add({id, id + ".wav", "audio", labels, SoundRecipe(kVoiceLoudness) + "|effect|" + name,
         [name](const fs::path& target) {
           Wave w;
           // Effect fills the wave and reports whether it could; on failure nothing is written and
           // Build counts the asset as failed.
           return Effect(name, w) && WriteWav(target, Normalised(std::move(w), kVoiceLoudness));
         }});
  }
  const char* fields[][2] = {{"appBg", "zentaly_app_bg"}, {"gameBgDefault", "zentaly_game_bg_default"}};
  // These addresses repeat ids given to Add above. They are spelled out by hand, so renaming a
  // clip has to be done in both places.
  for (const auto& f : fields) db[f[0]] = "Audios/Music/" + std::string(f[1]);
  for (int i = 1; i <= 10; ++i)
    db["gameBg" + std::to_string(i)] = "Audios/Music/zentaly_game_bg_" + std::to_string(i);
  db["buttonClick"] = "Audios/Game/MainApp/ButtonClick";
  db["gameButtonClick"] = "Audios/Game/MainApp/PlayGame";
  db["buzzerSound"] = "Audios/Game/MainApp/Buzzer";
  db["clapSound"] = "Audios/Game/Completion/completion_clap";
  db["splashScreenClip"] = "Audios/Splash/splash_logo";
  AddData("Data/MainAppDatabase", db.dump(2) + "\n", {"Data", "MainAppDatabase"});
}

}  // namespace

// The Planner is a temporary and ends with this statement. What it returns still points to ctx.
std::vector<Output> Plan(Context& ctx) { return Planner(ctx).Run(); }

bool Build(Context& ctx, const std::vector<Output>& outputs) {
  const fs::path out = ctx.options.out;
  const fs::path statePath = out / ".assetgen-state.json";
  nlohmann::json state = nlohmann::json::object();
  {
    std::string text;
    if (ReadFile(statePath, text)) {
      state = nlohmann::json::parse(text, nullptr, false);
      if (state.is_discarded() || !state.is_object()) state = nlohmann::json::object();  // rebuild everything
    }
  }
  std::vector<int> todo;
  std::vector<std::string> hashes(outputs.size());
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    hashes[i] = HexHash(outputs[i].recipe);
    std::error_code ec;
    // A file deleted by hand is rebuilt even if its recipe is unchanged. If the test itself fails,
    // the file counts as absent.
    bool present = fs::exists(out / outputs[i].file, ec);
    if (!present || state.value(outputs[i].file, std::string()) != hashes[i])
      todo.push_back(static_cast<int>(i));
  }
  LogInfo(std::to_string(outputs.size()) + " assets, " + std::to_string(todo.size()) + " to build");
  // Jobs set their own entry from different threads. A vector<bool> packs neighbours into shared
  // bytes, which would make those writes race; separate chars do not.
  std::vector<char> done(outputs.size(), 0);
  int failed = RunParallel(static_cast<int>(todo.size()), ctx.options.jobs, [&](int k) {
    const Output& o = outputs[static_cast<std::size_t>(todo[static_cast<std::size_t>(k)])];
    bool ok = o.make(out / o.file);
    if (!ok) LogError("failed to build " + o.file);
    done[static_cast<std::size_t>(todo[static_cast<std::size_t>(k)])] = ok;
    return ok;
  });
  // Files of earlier runs that nothing makes any more.
  std::set<std::string> planned;
  for (const auto& o : outputs) planned.insert(o.file);
  nlohmann::json next = nlohmann::json::object();
  // Walks the files recorded by the last run, so a file in the output folder that was never
  // recorded is left alone. The path test is repeated because these names come from disk and not
  // from Add.
  for (auto& [file, hash] : state.items()) {
    if (!planned.contains(file) && SafeKey(file)) {
      std::error_code ec;
      // The error code keeps a file that is already gone, or cannot be deleted, from throwing.
      fs::remove(out / file, ec);
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    bool built = std::find(todo.begin(), todo.end(), static_cast<int>(i)) != todo.end();
    // A failed output is left out of the new state, so the next run tries it again even if an
    // older file of that name still exists.
    if (!built || done[i]) next[outputs[i].file] = hashes[i];
  }
  // The state is written after the builds. A run cut short leaves the old hashes in place, and
  // whatever was stale is built again next time.
  std::string stateText = next.dump(1), oldState;
  if (!ReadFile(statePath, oldState) || oldState != stateText) WriteFileAtomic(statePath, stateText);

  // Lists each planned output, including one that failed to build; the return value tells the
  // caller about failures.
  Json manifest = {{"version", 1}, {"entries", Json::array()}};
  for (const auto& o : outputs)
    manifest["entries"].push_back(
        {{"id", o.id}, {"address", o.id}, {"labels", o.labels}, {"type", o.type}, {"file", o.file}});
  std::string text = manifest.dump(1) + "\n", old;
  // Leave the manifest untouched when it is the same, so nothing that reads it rebuilds.
  if (!ReadFile(out / "manifest.json", old) || old != text) WriteFileAtomic(out / "manifest.json", text);
  if (failed > 0) LogError(std::to_string(failed) + " asset(s) failed");
  return failed == 0;
}

// Draws a labelled grid of the sprites in the manifest, read from the built files. With a prefix
// it takes the PNG sprites whose id starts with it; without one it takes the pictures directly in
// AllImages, plus the photos when grouping.
bool ContactSheet(Context& ctx, const fs::path& target, const std::string& prefix, bool byCategory) {
  const bool everything = !prefix.empty();
  std::string text;
  if (!ReadFile(ctx.options.out / "manifest.json", text)) {
    LogError("no manifest in " + ctx.options.out.string() + ": build the catalogue first");
    return false;
  }
  auto manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded()) return false;
  struct Cell {
    std::string name, file, group;
  };
  std::vector<Cell> pictures;
  for (const auto& e : manifest.value("entries", nlohmann::json::array())) {
    std::string id = e.value("id", std::string());
    if (e.value("type", std::string()) != "sprite") continue;
    // "AllImages/" has 10 characters, so a further slash from there on means a subfolder:
    // AllImages/Numbers/Number_1 is not counted as built in.
    bool builtIn = id.rfind("AllImages/", 0) == 0 && id.find('/', 10) == std::string::npos;
    bool photo = id.rfind("AllImages/RealImages/", 0) == 0;
    std::string file = e.value("file", std::string());
    if (everything) {
      // All these cells share the empty group, so asking for categories has no effect together
      // with a prefix.
      if (id.rfind(prefix, 0) == 0 && file.ends_with(".png")) pictures.push_back({id, file, ""});
    } else if (builtIn) {
      std::string name = id.substr(10);
      pictures.push_back({name, file, Field(name, 0)});
    } else if (byCategory && photo) {
      // Photos are dealt by their own categories.
      std::string rest = id.substr(21);
      // "AllImages/RealImages/" has 21 characters, so what remains is the category and the word.
      // The added "photos " keeps a photo category from merging with a picture group of the same
      // name.
      pictures.push_back({rest, file, "photos " + rest.substr(0, rest.find('/'))});
    }
  }
  // Grouped, each category starts a row of its own, in the order the catalogue first names it.
  std::vector<std::string> order;
  for (const auto& p : pictures)
    if (std::find(order.begin(), order.end(), p.group) == order.end()) order.push_back(p.group);
  // The sort is stable, so pictures within a group keep their manifest order.
  if (byCategory)
    std::stable_sort(pictures.begin(), pictures.end(), [&](const Cell& a, const Cell& b) {
      return std::find(order.begin(), order.end(), a.group) < std::find(order.begin(), order.end(), b.group);
    });
  const int cell = 150, thumb = 112, columns = 16;
  std::vector<std::pair<int, int>> at;  // column, row of each picture
  int row = 0, column = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    bool newGroup = byCategory && i > 0 && pictures[i].group != pictures[i - 1].group;
    // One test covers both reasons to start a row, so a group that ends in the last column moves
    // the next one down by one row and not two.
    if (column == columns || (newGroup && column > 0)) column = 0, ++row;
    at.emplace_back(column++, row);
  }
  int rows = pictures.empty() ? 0 : row + 1;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 32, SDL_PIXELFORMAT_ARGB8888));
  // The background is opaque, so transparent pictures are blended onto it and the sheet itself has
  // no clear parts.
  SDL_FillRect(sheet.get(), nullptr, 0xFFF7F7F2u);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    int x = at[i].first * cell, y = at[i].second * cell;
    // A picture that cannot be loaded leaves its cell blank but still gets its label, which shows
    // on the sheet what is missing.
    Surface img(IMG_Load((ctx.options.out / pictures[i].file).c_str()));
    if (img) {
      Surface argb(SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      // Fit the thumbnail box, keeping the picture's aspect.
      int tw = argb->w >= argb->h ? thumb : thumb * argb->w / argb->h;
      // The longer side becomes 112 and the other follows: a button of 480 x 200 is shown at 112 x
      // 46.
      int th = argb->w >= argb->h ? thumb * argb->h / argb->w : thumb;
      // The thumbnail is centred in a box of 112 x 112 that starts 4 pixels below the top of the
      // cell.
      SDL_Rect dst{x + (cell - tw) / 2, y + 4 + (thumb - th) / 2, tw, th};
      SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitScaled(argb.get(), nullptr, sheet.get(), &dst);
    }
    // Spaces in place of underscores give a long name points where it can wrap.
    std::string label = Replace(pictures[i].name, "_", " ");
    if (Surface t = ctx.kit->Text(label, 10, {40, 40, 40}, 0, {}, cell - 6)) {
      // The label is cropped, not scaled. It starts 118 pixels down and is at most 30 high, so it
      // ends at 148 and stays inside its cell of 150.
      SDL_Rect dst{x + 3, y + thumb + 6, std::min(t->w, cell - 6), std::min(t->h, cell - thumb - 8)};
      SDL_Rect src{0, 0, dst.w, dst.h};
      SDL_SetSurfaceBlendMode(t.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(t.get(), &src, sheet.get(), &dst);
    }
  }
  bool ok = PictureKit::SavePng(sheet.get(), target);
  if (ok) LogInfo("contact sheet of " + std::to_string(pictures.size()) + " pictures: " + target.string());
  return ok;
}

}  // namespace assetgen
