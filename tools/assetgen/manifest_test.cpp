// Checks the built catalogue against the content it was made from: every picture, clip,
// narration key and list that the app can ask for is in the manifest and on disk.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "tools/assetgen/art.h"
#include "tools/assetgen/sound.h"

// The process's own environment, handed to posix_spawnp so that a started program inherits it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The environment names the folders when set; otherwise the build's own, passed in by CMake.
fs::path EnvPath(const char* name, const char* fallback) {
  // A variable that is set but empty counts as unset and falls back too.
  const char* v = std::getenv(name);
  return v && *v ? fs::path(v) : fs::path(fallback);
}

// Parses with exceptions off. A missing file reads as an empty string, which is not valid JSON, so
// a missing file and a malformed one both come back as a discarded value for the caller to test
// with is_discarded().
Json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return Json::parse(s.str(), nullptr, false);
}

std::string ReplaceAll(std::string s, char from, char to) {
  std::replace(s.begin(), s.end(), from, to);
  return s;
}

// Splits a picture name at its underscores. An empty field in the middle is kept, so later fields
// hold their positions, but a trailing underscore adds none: "a__b" gives three fields and "a_b_"
// gives two.
std::vector<std::string> Fields(const std::string& name) {
  std::vector<std::string> out;
  std::stringstream s(name);
  for (std::string f; std::getline(s, f, '_');) out.push_back(f);
  return out;
}

// The first of several values joined by "$": "x$y" gives "x". Without a "$", find returns npos and
// substr keeps the whole field.
std::string BeforeDollar(const std::string& f) { return f.substr(0, f.find('$')); }

// One manifest entry, stored under its id in Catalogue::entries_. The file is relative to the
// catalogue folder.
struct Entry {
  std::string type, file;
  std::vector<std::string> labels;
  bool Has(const std::string& l) const { return std::find(labels.begin(), labels.end(), l) != labels.end(); }
};

// Loads the manifest once for the whole suite into static members that the tests share, then
// checks before each test that the load worked. Tests look ids up in entries_ and open the files
// below dir_.
class Catalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    source_ = EnvPath("ZENTALY_SOURCE_DIR", ASSETGEN_SOURCE_DIR);
    dir_ = EnvPath("ZENTALY_BUILD_DIR", ASSETGEN_BUILD_DIR) / "catalogue";
    manifest_ = ReadJson(dir_ / "manifest.json");
    // A discarded value is no object, and value() would throw on it. Returning here leaves the
    // report to SetUp, which fails each test with the folder's name.
    if (manifest_.is_discarded()) return;
    // Missing fields become empty values instead of exceptions, so a faulty entry shows up in the
    // test that checks it. A repeated id overwrites the earlier entry in this map, which therefore
    // cannot reveal duplicates.
    for (const auto& e : manifest_.value("entries", Json::array()))
      entries_[e.value("id", std::string())] = {e.value("type", std::string()),
                                                e.value("file", std::string()),
                                                e.value("labels", std::vector<std::string>())};
  }
  // A fatal failure in SetUp makes gtest skip the test's body, so the tests need not check the
  // manifest again.
  void SetUp() override {
    ASSERT_FALSE(source_.empty()) << "ZENTALY_SOURCE_DIR is not set";
    ASSERT_FALSE(manifest_.is_discarded()) << "no readable manifest in " << dir_;
  }

  // Expects `id` as an entry of `type` carrying `label`; reports which name failed.
  static void ExpectEntry(const std::string& id, const std::string& type, const std::string& label) {
    auto it = entries_.find(id);
    // ASSERT leaves only this helper, not the test that called it. The caller carries on with its
    // next name, and one that needs the entry afterwards must look it up again and allow for its
    // absence.
    ASSERT_NE(it, entries_.end()) << "missing from the manifest: " << id;
    EXPECT_EQ(it->second.type, type) << id;
    EXPECT_TRUE(it->second.Has(label)) << id << " lacks the label " << label;
  }

  static std::vector<std::string> PictureNames() {
    std::vector<std::string> out;
    const Json table = ReadJson(source_ / "content/pictures/picture_names.json");
    for (const auto& e : table["allImages"]) out.push_back(e["name"]);
    return out;
  }
  static std::vector<std::pair<std::string, std::string>> WordTablePictures() {  // folder, name
    std::vector<std::pair<std::string, std::string>> out;
    const Json tables = ReadJson(source_ / "content/words/adjective_images.json");
    for (const auto& [table, t] : tables.items()) {
      // Top-level values that are not objects are no tables and are passed over, since they have
      // no folder or lists to read.
      if (!t.is_object()) continue;
      // The lists are nested, one list of names inside another; they are flattened into pairs that
      // all carry the table's folder.
      for (const auto& list : t["lists"])
        for (const auto& n : list) out.emplace_back(t["folder"], n);
    }
    return out;
  }
  // Gathers narration from two places: each .json file directly in content/narration, and files
  // named exactly narration.json at any depth below games. The games folder may be absent, the
  // narration folder may not.
  static std::vector<fs::path> NarrationFiles() {
    std::vector<fs::path> out;
    for (const auto& f : fs::directory_iterator(source_ / "content/narration"))
      if (f.path().extension() == ".json") out.push_back(f.path());
    std::error_code ec;
    if (fs::is_directory(source_ / "games"))
      for (const auto& f : fs::recursive_directory_iterator(source_ / "games", ec))
        if (f.path().filename() == "narration.json") out.push_back(f.path());
    return out;
  }

  static inline fs::path source_, dir_;
  static inline Json manifest_;
  static inline std::map<std::string, Entry> entries_;
};

TEST_F(Catalogue, EveryEntryIsWellFormedAndItsFileExists) {
  static const std::set<std::string> types = {"text", "sprite", "audio", "data"};
  std::set<std::string> ids;
  // Goes over the raw manifest and not entries_, because the map has already merged entries that
  // share an id.
  for (const auto& e : manifest_["entries"]) {
    std::string id = e.value("id", std::string()), file = e.value("file", std::string());
    EXPECT_TRUE(ids.insert(id).second) << "listed twice: " << id;
    EXPECT_EQ(e.value("address", std::string()), id);
    EXPECT_TRUE(types.contains(e.value("type", std::string()))) << id;
    EXPECT_FALSE(e.value("labels", Json::array()).empty()) << id;
    // Dropping the extension must give the id back, folders included: "AllImages/x.png" belongs to
    // the id "AllImages/x".
    EXPECT_EQ(fs::path(file).replace_extension().string(), id) << "file and id disagree: " << file;
    EXPECT_TRUE(fs::is_regular_file(dir_ / file)) << "file missing: " << file;
  }
}

TEST_F(Catalogue, PictureTagsAgreeWithTheirNames) {
  // The tags are stored beside each name for readers; they must be what the name says.
  const Json table = ReadJson(source_ / "content/pictures/picture_names.json");
  for (const auto& e : table["allImages"]) {
    auto f = Fields(e["name"]);
    // Guards the indexing below, which reaches up to field 5.
    ASSERT_EQ(f.size(), 6u) << e["name"];
    // Pairs each tag with the position of its field in the name. Field 2, the number, has no tag
    // and is left out.
    const std::pair<const char*, int> keys[] = {
        {"category", 0}, {"object", 1}, {"color", 3}, {"shape", 4}, {"function", 5}};
    for (const auto& [key, index] : keys) {
      std::vector<std::string> values;
      // One field may hold several values, and the tag must list them in the same order: "x$y" has
      // to be stored as ["x", "y"].
      std::stringstream s(f[static_cast<std::size_t>(index)]);
      for (std::string v; std::getline(s, v, '$');) values.push_back(v);
      EXPECT_EQ(e["tags"][key].get<std::vector<std::string>>(), values) << e["name"] << " " << key;
    }
  }
}

TEST_F(Catalogue, EveryPictureIsASquareSpriteOfItsName) {
  std::vector<std::string> ids;
  auto names = PictureNames();
  // The exact count notices pictures dropped from the table by accident, since the loops below
  // only check names that are still listed. Adding or removing a picture on purpose means changing
  // this number, and the same goes for the photo count below.
  EXPECT_EQ(names.size(), 329u);
  for (const auto& n : names) ids.push_back("AllImages/" + n);
  for (int n = 1; n <= 26; ++n) {
    // Letters are numbered from 1 to 26, while the numbers further down start at 0 and run to 10,
    // eleven pictures in all.
    ids.push_back("AllImages/Alphabets/Capital_Letters_" + std::to_string(n));
    ids.push_back("AllImages/Alphabets/Small_Letters_" + std::to_string(n));
  }
  for (int n = 0; n <= 10; ++n) ids.push_back("AllImages/Numbers/Number_" + std::to_string(n));
  std::size_t photos = 0;
  const Json table = ReadJson(source_ / "content/pictures/picture_names.json");
  for (const auto& [category, words] : table["realImages"].items())
    for (const auto& w : words)
      ids.push_back("AllImages/RealImages/" + category + "/" + w.get<std::string>()), ++photos;
  EXPECT_EQ(photos, 97u);
  for (const auto& [folder, name] : WordTablePictures()) ids.push_back("AllImages/" + folder + "/" + name);
  for (const auto& id : ids) {
    ExpectEntry(id, "sprite", "CommonImage");
    auto it = entries_.find(id);
    // ExpectEntry has already reported a missing id; without this check the next line would
    // dereference end().
    if (it == entries_.end()) continue;
    // PNG header: width and height are the big-endian words at bytes 16 and 20.
    std::ifstream in(dir_ / it->second.file, std::ios::binary);
    // Zeroed first, so a file that is missing or too short reads as size 0 and fails the
    // comparison instead of yielding stray bytes.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    // Puts four bytes together, highest first. For 384 the bytes are 0, 0, 1 and 128, and 1 * 256
    // + 128 = 384.
    auto word = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    EXPECT_EQ(word(16), 384) << id;
    EXPECT_EQ(word(20), 384) << id;
  }
}

// A coarse look of a picture: its outline as a 48 x 48 mask and the mean colour of its ink.
struct Look {
  // Stored row by row: the cell in column cx of row cy is bit cy * 48 + cx.
  std::bitset<48 * 48> mask;
  float r = 0, g = 0, b = 0;
};

// Adds up colour and alpha cell by cell and divides the colour sums at the end. The sums start
// from what `out` already holds, so it must be a fresh Look. Returns false when the file cannot be
// loaded or converted.
bool LoadLook(const fs::path& file, Look& out) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return false;
  // The shifts below rely on this layout, alpha in the top byte and then red, green and blue,
  // whatever format the PNG was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  const auto* px = static_cast<const std::uint32_t*>(s->pixels);
  // The pitch is in bytes and the pixels are four bytes wide, hence the division. The cell size
  // comes from the width alone and serves both axes, which relies on square pictures: 384 / 48
  // gives cells of 8 x 8 pixels.
  const int stride = s->pitch / 4, cell = s->w / 48;
  double ink = 0;
  for (int cy = 0; cy < 48; ++cy)
    for (int cx = 0; cx < 48; ++cx) {
      int alpha = 0;
      for (int y = cy * cell; y < (cy + 1) * cell; ++y)
        for (int x = cx * cell; x < (cx + 1) * cell; ++x) {
          std::uint32_t p = px[y * stride + x];
          int a = static_cast<int>(p >> 24);
          alpha += a;
          // Only pixels that are more than half opaque count as ink, so soft edges and the
          // transparent ground do not pull the mean colour.
          if (a > 128) {
            out.r += static_cast<float>((p >> 16) & 255), out.g += static_cast<float>((p >> 8) & 255);
            out.b += static_cast<float>(p & 255), ink += 1;
          }
        }
      // A cell is set when its mean alpha is above 128. With 8 x 8 pixels the sum has to pass 128
      // * 64 = 8192, out of at most 16320.
      out.mask[static_cast<std::size_t>(cy * 48 + cx)] = alpha > 128 * cell * cell;
    }
  // A picture without ink keeps a colour of 0, 0, 0 instead of dividing by zero.
  if (ink > 0)
    out.r /= static_cast<float>(ink), out.g /= static_cast<float>(ink), out.b /= static_cast<float>(ink);
  SDL_FreeSurface(s);
  return true;
}

// Shared cells divided by the cells set in either mask, from 0 for outlines that never meet to 1
// for equal ones. Two masks of 100 cells with 80 in common give 80 / 120, about 0.67. Two empty
// masks count as equal.
float OutlineOverlap(const Look& a, const Look& b) {
  auto either = (a.mask | b.mask).count();
  return either ? static_cast<float>((a.mask & b.mask).count()) / static_cast<float>(either) : 1.f;
}

// Lightness and colour axes (CIE L*a*b*, D65) of an sRGB colour: distances in it follow
// how different two colours look.
std::array<double, 3> Lab(assetgen::Rgb c) {
  // Undoes the sRGB transfer curve, because the matrix below holds only for linear light.
  auto linear = [](double v) {
    v /= 255.0;
    return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
  };
  double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  // Each axis is divided by its value for D65 white; the divisor for y is 1. White thus comes out
  // at about 1 on all three, which the last line turns into a lightness of 100 and colour axes
  // near 0.
  double x = (r * 0.4124 + g * 0.3576 + b * 0.1805) / 0.95047, y = r * 0.2126 + g * 0.7152 + b * 0.0722,
         z = (r * 0.0193 + g * 0.1192 + b * 0.9505) / 1.08883;
  // A cube root with a straight line near black, where the root would be too steep. The two
  // branches meet at the threshold, both giving about 0.207.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Below this distance two colours are shades of one another (yellow and orange, red and
// brown, white and grey), not colours a child tells apart at a glance.
constexpr double kClearColourDistance = 40;

TEST_F(Catalogue, PicturesOneLevelCanHoldDifferInDrawingOrClearlyInColour) {
  // A game deals a level from one category or one object word and judges the child by
  // picture name, so two such pictures drawn alike would make a right answer look wrong.
  assetgen::ArtTable art;
  // Chooses the art anew from the content table, so this test judges the choice of drawing and
  // colour without looking at the rendered files.
  ASSERT_TRUE(art.Load(source_ / "content", EnvPath("ZENTALY_ART_DIR", ASSETGEN_ART_DIR)));
  struct Picture {
    std::string name;
    std::set<std::string> levels;  // the categories and the object word it can be dealt by
    assetgen::ArtChoice art;
  };
  std::vector<Picture> pictures;
  for (const auto& n : PictureNames()) {
    auto f = Fields(n);
    // The fields are passed in Choose's own order: object, colour, shape, number and then the
    // whole category field, with "$" still in it.
    Picture p{n, {}, art.Choose(f[1], f[3], f[4], std::atoi(f[2].c_str()), f[0])};
    std::stringstream categories(f[0]);
    // A picture with several categories can turn up in a level of each of them, so it joins them
    // all. The prefixes keep a category apart from an object word of the same spelling.
    for (std::string c; std::getline(categories, c, '$');) p.levels.insert("category " + c);
    p.levels.insert("object " + f[1]);
    pictures.push_back(std::move(p));
  }
  const Json table = ReadJson(source_ / "content/pictures/picture_names.json");
  for (const auto& [category, words] : table["realImages"].items())
    for (const auto& w : words) {
      std::string word = w.get<std::string>();
      // Photos belong to a group of their own per category, so they are compared with other photos
      // of that category but never with the drawn pictures.
      pictures.push_back({"RealImages/" + category + "/" + word,
                          {"photos " + category},
                          art.Choose(ReplaceAll(word, ' ', '-'), "#", "#", 1)});
    }
  int alike = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      const Picture &a = pictures[i], &b = pictures[j];
      // Pictures without a common category, object word or photo group are not dealt together, so
      // they may look alike.
      if (std::none_of(a.levels.begin(), a.levels.end(), [&](const auto& l) { return b.levels.contains(l); }))
        continue;
      // A card's drawing is its word; other pictures share a drawing when they share art.
      bool oneDrawing = a.art.kind == b.art.kind &&
                        (a.art.kind == assetgen::ArtChoice::Kind::Card ? a.art.label == b.art.label
                                                                       : a.art.source == b.art.source);
      if (!oneDrawing) continue;
      assetgen::Rgb ca, cb;
      // When either colour cannot be resolved the distance is 0, so a shared drawing then counts
      // as alike. Otherwise it is the straight-line distance in Lab: differences of 30, 20 and 20
      // give the root of 1700, about 41.2, just enough to pass.
      double distance = art.Colour(a.art.color, ca) && art.Colour(b.art.color, cb) ? std::sqrt([&] {
        auto la = Lab(ca), lb = Lab(cb);
        double d = 0;
        for (int k = 0; k < 3; ++k) d += (la[k] - lb[k]) * (la[k] - lb[k]);
        return d;
      }())
                                                                                   : 0.0;
      if (distance >= kClearColourDistance) continue;
      ++alike;
      ADD_FAILURE() << a.name << " and " << b.name << " both show " << a.art.source << " in " << a.art.color
                    << " and " << b.art.color;
    }
  EXPECT_EQ(alike, 0) << "pairs of pictures one level can hold that look alike";
}

TEST_F(Catalogue, NoTwoBuiltInPicturesLookTheSame) {
  // The art table names different art; this checks that it also renders differently, and
  // that no art came out empty.
  std::vector<std::pair<std::string, Look>> looks;
  for (const auto& n : PictureNames()) {
    Look l;
    ASSERT_TRUE(LoadLook(dir_ / ("AllImages/" + n + ".png"), l)) << n << ": " << IMG_GetError();
    // 48 * 48 / 20 is 115 in whole numbers, so at least 116 of the 2304 cells must be covered.
    EXPECT_GT(l.mask.count(), 48u * 48u / 20) << n << " is nearly empty";
    looks.emplace_back(n, l);
  }
  for (std::size_t i = 0; i < looks.size(); ++i)
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      const auto& [an, a] = looks[i];
      const auto& [bn, b] = looks[j];
      // The sum of the differences of the three channel means, each from 0 to 255.
      float colour = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      // Both conditions must hold for a failure. One shape in two colours passes, and so do two
      // shapes in one colour. Means that differ by 5, 4 and 2 add up to 11 and still count as the
      // same colour.
      EXPECT_FALSE(OutlineOverlap(a, b) > 0.97f && colour < 12) << an << " and " << bn << " look the same";
    }
}

TEST_F(Catalogue, EveryNarrationKeyIsAClip) {
  for (const auto& f : NarrationFiles()) {
    Json j = ReadJson(f);
    ASSERT_FALSE(j.is_discarded()) << f;
    // Only the keys matter here, as they name the clips. The key "comment" is a note inside the
    // file and is not spoken.
    for (const auto& [key, sentence] : j.items())
      if (key != "comment") ExpectEntry("Audios/Game/" + key, "audio", "Audio");
  }
}

TEST_F(Catalogue, EveryWordThePicturesSpeakIsAClip) {
  // The audio service speaks field 1 (object), 3 (colour) and the first value of field 0
  // (category) of a picture name, with "-" read as a space; letters in lower case; numbers.
  std::set<std::string> words = {"big", "medium", "small", "excavator"};
  // Adds the three spoken fields of one name. A field of "#" holds no word and is skipped; "a-b$c"
  // becomes "a b". The set merges words that many pictures share, so each clip is checked once.
  auto addName = [&](const std::string& name) {
    auto f = Fields(name);
    // Field 0 may list several categories, but only its first value is spoken.
    for (int i : {0, 1, 3})
      if (BeforeDollar(f[static_cast<std::size_t>(i)]) != "#")
        words.insert(ReplaceAll(BeforeDollar(f[static_cast<std::size_t>(i)]), '-', ' '));
  };
  for (const auto& n : PictureNames()) addName(n);
  for (const auto& p : WordTablePictures()) addName(p.second);
  for (char c = 'a'; c <= 'z'; ++c) words.insert(std::string(1, c));
  for (int n = 0; n <= 10; ++n) words.insert(std::to_string(n));
  // The clip's name keeps the spaces of the spoken word and ends in the voice's suffix.
  for (const auto& w : words) ExpectEntry("Audios/Game/ObjectSounds/" + w + "_Nubo", "audio", "Audio");
}

TEST_F(Catalogue, BuiltInClipSetIsCompleteAndNamedByItsKeys) {
  const std::vector<std::pair<std::string, std::string>> clips = {
      {"appBg", "zentaly_app_bg"},
      {"gameBgDefault", "zentaly_game_bg_default"},
      {"gameBg1", "zentaly_game_bg_1"},
      {"gameBg2", "zentaly_game_bg_2"},
      {"gameBg3", "zentaly_game_bg_3"},
      {"gameBg4", "zentaly_game_bg_4"},
      {"gameBg5", "zentaly_game_bg_5"},
      {"gameBg6", "zentaly_game_bg_6"},
      {"gameBg7", "zentaly_game_bg_7"},
      {"gameBg8", "zentaly_game_bg_8"},
      {"gameBg9", "zentaly_game_bg_9"},
      {"gameBg10", "zentaly_game_bg_10"},
      {"buttonClick", "MainApp/ButtonClick"},
      {"gameButtonClick", "MainApp/PlayGame"},
      {"buzzerSound", "MainApp/Buzzer"},
      {"clapSound", "Completion/completion_clap"}};
  // The database is an entry itself. Its fields hold the ids of the clips, so each clip is looked
  // up by what the database says and not by a fixed path.
  ExpectEntry("Data/MainAppDatabase", "data", "MainAppDatabase");
  Json db = ReadJson(dir_ / "Data/MainAppDatabase.json");
  for (const auto& [field, key] : clips) {
    // A missing field gives an empty id, which ExpectEntry reports as missing from the manifest.
    std::string id = db.value(field, std::string());
    ExpectEntry(id, "audio", "MainAppDatabase");
    // Music is recognised by its asset name, which must be the key's last segment.
    EXPECT_EQ(fs::path(id).filename().string(), fs::path(key).filename().string()) << field;
  }
  // The splash clip is checked apart from the table above because it must carry a different label.
  ExpectEntry(db.value("splashScreenClip", std::string()), "audio", "SplashScreen");
  for (const char* effect : {"Common/TrainWhistle", "Common/Buzzer_WrongSound", "Common/ColorByNumber"})
    ExpectEntry(std::string("Audios/Game/") + effect, "audio", "Audio");
}

TEST_F(Catalogue, ClipsAre22kMonoPcm) {
  for (const auto& [id, e] : entries_) {
    if (e.type != "audio") continue;
    // Reads the plain 44-byte WAV header at fixed offsets: channels at 22, sample rate at 24, bits
    // per sample at 34.
    std::ifstream in(dir_ / e.file, std::ios::binary);
    unsigned char h[44] = {};
    in.read(reinterpret_cast<char*>(h), 44);
    // Reading fewer than 44 bytes sets the stream's fail state, so a missing or cut-off file stops
    // here.
    ASSERT_TRUE(in) << "short file: " << id;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(h), 4), "RIFF") << id;
    EXPECT_EQ(h[22] | (h[23] << 8), 1) << "channels of " << id;
    // WAV stores numbers lowest byte first: 22050 is 34 + 86 * 256, with 0 in the third byte.
    EXPECT_EQ(h[24] | (h[25] << 8) | (h[26] << 16), 22050) << "rate of " << id;
    EXPECT_EQ(h[34], 16) << "bits of " << id;
  }
}

// What ffmpeg's EBU R128 meter reads for a clip: a meter of its own, so the test does not
// grade the generator with the generator's arithmetic. A clip shorter than one 400 ms block
// is padded with silence to one block, which is how the generator reads it too.
struct Reading {
  // NAN marks a value that was not read, so it cannot be mistaken for a level. A reading with a
  // non-empty error must not be compared with the targets.
  double lufs = NAN, samplePeak = NAN, truePeak = NAN;
  std::string error;
};

// Looks for the section first and only then for the label after it, since "Peak:" appears under
// both the sample peak and the true peak. Returns NAN when either is absent.
double AfterLabel(std::string_view text, std::string_view section, std::string_view label) {
  auto at = text.find(section);
  if (at == std::string_view::npos || (at = text.find(label, at)) == std::string_view::npos) return NAN;
  // strtod needs a terminated string, which a view does not promise, so a short piece is copied.
  // It skips leading spaces and stops at the unit.
  return std::strtod(std::string(text.substr(at + label.size(), 32)).c_str(), nullptr);
}

// Runs `argv` and returns what it wrote to its error stream; false when it did not run or
// did not exit with 0.
bool RunForErrorStream(std::vector<std::string> args, std::string& log) {
  // posix_spawnp wants writable, null-terminated arguments. The pointers lead into the strings of
  // `args`, this function's own copy, which must stay unchanged until the program has started.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFd[2];
  // Close-on-exec, so programs started by the other workers do not hold this pipe open.
  if (pipe2(pipeFd, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is discarded, as only the error stream is wanted.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The duplicate on descriptor 2 does not inherit close-on-exec, so it survives the start of the
  // program while both original pipe ends close.
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 2);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end before reading; otherwise read would wait for ever after
  // the program has ended. When the spawn failed, no writer is left and the loop ends at once.
  close(pipeFd[1]);
  char buf[4096];
  // The pipe is emptied before waiting. A program that writes more than the pipe holds would
  // block, and waiting for it first would then never finish.
  for (ssize_t got; (got = read(pipeFd[0], buf, sizeof buf)) > 0;)
    log.append(buf, static_cast<std::size_t>(got));
  close(pipeFd[0]);
  int status = 0;
  // The order matters: waitpid runs only after a successful spawn, since a pid of 0 would make it
  // wait for any child in the process group.
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One ffmpeg reads a batch of clips, each through its own meter: starting ffmpeg costs far
// more than metering a word.
std::vector<Reading> MeasureLoudness(const std::vector<fs::path>& files) {
  std::vector<std::string> args = {"ffmpeg", "-hide_banner", "-nostats", "-nostdin"};
  std::string graph;
  // Builds one chain per clip, joined by semicolons. Clip 0 goes from [0:a] through apad and
  // ebur128 to [o0], clip 1 from [1:a] to [o1], and the loop after this one maps these outputs.
  for (std::size_t k = 0; k < files.size(); ++k) {
    args.insert(args.end(), {"-i", files[k].string()});
    graph += (k ? ";[" : "[") + std::to_string(k) +
             ":a]apad=whole_dur=0.4,ebur128=peak=true+sample:framelog=verbose[o" + std::to_string(k) + "]";
  }
  args.insert(args.end(), {"-filter_complex", graph});
  // Every labelled output of the graph needs a destination; the null format runs the meter and
  // throws the sound away.
  for (std::size_t k = 0; k < files.size(); ++k)
    args.insert(args.end(), {"-map", "[o" + std::to_string(k) + "]", "-f", "null", "-"});
  std::string log;
  std::vector<Reading> out(files.size());
  // One failed run says nothing reliable about any clip in it, so the whole batch gets the error,
  // with the last 300 characters of the log.
  if (!RunForErrorStream(args, log)) {
    for (auto& r : out)
      r.error = "ffmpeg (a test dependency) failed: " +
                log.substr(log.size() - std::min<std::size_t>(log.size(), 300));
    return out;
  }
  // Each clip's meter is the filter numbered 2k + 1 (after its apad); it logs its summary
  // when the graph closes. ffmpeg also builds the graph once empty to learn its outputs, so
  // the last summary of each meter is the one that read the clip.
  std::string_view text = log;
  for (std::size_t k = 0; k < files.size(); ++k) {
    // Clip 3, for example, is read by filter 7. The " @" after the number keeps filter 1 from
    // matching filter 11.
    auto at = text.rfind("[Parsed_ebur128_" + std::to_string(2 * k + 1) + " @");
    if (at == std::string_view::npos) {
      out[k].error = "no summary from ffmpeg";
      continue;
    }
    // Cuts the log at the next filter's line, so that a value missing here is not taken from
    // another clip's summary. If no line follows, the length is larger than what remains and
    // substr stops at the end.
    std::string_view summary = text.substr(at, text.find("[Parsed_", at + 1) - at);
    out[k].lufs = AfterLabel(summary, "Integrated loudness:", "I:");
    out[k].samplePeak = AfterLabel(summary, "Sample peak:", "Peak:");
    out[k].truePeak = AfterLabel(summary, "True peak:", "Peak:");
    if (std::isnan(out[k].lufs) || std::isnan(out[k].truePeak))
      out[k].error = "no reading in ffmpeg's summary";
  }
  return out;
}

TEST_F(Catalogue, EveryClipIsAtItsLoudnessAndUnderThePeakCeiling) {
  // A child should never be startled by one word louder than the last: speech and effects
  // share one loudness, music has its own softer one, and no clip peaks above the ceiling.
  std::vector<std::pair<std::string, Entry>> clips;
  for (const auto& [id, e] : entries_)
    if (e.type == "audio") clips.emplace_back(id, e);
  ASSERT_FALSE(clips.empty());
  // Sized before the workers start, so it never moves in memory. Each worker writes only the slots
  // of the batches it claimed, which is why no lock is needed.
  std::vector<Reading> readings(clips.size());
  constexpr std::size_t kBatch = 40;
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers;
  // Half the hardware threads, but at least two, which also covers a machine where the count is
  // unknown and reported as 0.
  for (unsigned w = 0; w < std::max(2u, std::thread::hardware_concurrency() / 2); ++w)
    workers.emplace_back([&] {
      // fetch_add hands each batch to exactly one worker. With 100 clips the claims start at 0, 40
      // and 80, the last covers 20 clips, and a claim of 120 ends the loop.
      for (std::size_t first; (first = next.fetch_add(kBatch)) < clips.size();) {
        std::vector<fs::path> files;
        for (std::size_t i = first; i < std::min(first + kBatch, clips.size()); ++i)
          files.push_back(dir_ / clips[i].second.file);
        auto got = MeasureLoudness(files);
        std::copy(got.begin(), got.end(), readings.begin() + static_cast<std::ptrdiff_t>(first));
      }
    });
  // All readings must be written before the loop below looks at them. Failures travel inside the
  // readings, and the test's verdict is given on this thread alone.
  for (auto& w : workers) w.join();

  std::vector<std::string> faults;
  std::map<bool, std::pair<double, double>> spread;  // music or not -> lowest, highest reading
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const auto& [id, e] = clips[i];
    const Reading& r = readings[i];
    if (!r.error.empty()) {
      faults.push_back(id + ": " + r.error);
      continue;
    }
    bool music = e.Has("Music");
    double target = music ? assetgen::kMusicLoudness : assetgen::kVoiceLoudness;
    // try_emplace sets both ends of the range to the first reading of its kind; later calls leave
    // the range alone and only return it for widening.
    auto& range = spread.try_emplace(music, r.lufs, r.lufs).first->second;
    range = {std::min(range.first, r.lufs), std::max(range.second, r.lufs)};
    std::ostringstream line;
    line << id << ": " << r.lufs << " LUFS (target " << target << "), true peak " << r.truePeak << " dBFS";
    // The higher of the two peaks decides, so a clip has to stay under the ceiling by both
    // measures.
    bool overCeiling = std::max(r.truePeak, r.samplePeak) > assetgen::kPeakCeiling;
    if (overCeiling) line << " over the ceiling of " << assetgen::kPeakCeiling << " dBFS";
    // The tolerance is 2 LU to either side: for a target of -18, readings from -20 to -16 pass.
    if (std::fabs(r.lufs - target) > 2.0 || overCeiling) faults.push_back(line.str());
  }
  std::ostringstream report;
  for (const auto& [music, range] : spread)
    report << (music ? "music" : "speech and effects") << " read " << range.first << " to " << range.second
           << " LUFS; ";
  report << faults.size() << " fault(s)";
  // At most 20 faults are printed, while the count before them covers them all.
  for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 20); ++i) report << "\n  " << faults[i];
  EXPECT_TRUE(faults.empty()) << report.str();
}

TEST_F(Catalogue, GameListsHaveTheirSchemaAndUniqueGameIds) {
  const std::vector<std::string> lists = {"Matching",      "Sorting",       "WHQuestions",
                                          "LearnNewWords", "Letters",       "ReceptiveLanguage",
                                          "Puzzles",       "JigsawPuzzles", "SequencingAndPatterns",
                                          "Coloring",      "Memory",        "NumbersAndCounting",
                                          "SocialGames",   "SocialVideos"};
  // Declared outside the loop because a gameId must be unique across all the lists, not just
  // within its own.
  std::set<std::string> gameIds;
  for (const auto& list : lists) {
    std::string id = "Lists/GameButtons_" + list;
    ExpectEntry(id, "data", "Json");
    Json j = ReadJson(dir_ / (id + ".json"));
    ASSERT_TRUE(j.contains("categorySettings")) << id;
    EXPECT_TRUE(j["categorySettings"]["bgSound"].is_string()) << id;
    EXPECT_TRUE(j["categorySettings"]["categorySound"].is_string()) << id;
    std::string categorySound = j["categorySettings"]["categorySound"];
    // An empty categorySound is allowed and means that there is no clip to look for.
    if (!categorySound.empty()) ExpectEntry("Audios/Game/CategorySounds/" + categorySound, "audio", "Audio");
    ASSERT_TRUE(j["buttons"].is_array()) << id;
    for (const auto& b : j["buttons"]) {
      for (const char* f : {"title", "imageName", "prefabName", "gameName", "gameType", "gameId"})
        EXPECT_TRUE(b.contains(f) && b[f].is_string()) << id << ": " << f;
      EXPECT_FALSE(b.value("prefabName", std::string()).empty()) << id;
      EXPECT_TRUE(b["difficultyRating"].is_number_integer()) << id;
      // insert reports false for an id already seen. A button without a gameId enters as an empty
      // string, so a second one is reported as a repeat.
      EXPECT_TRUE(gameIds.insert(b.value("gameId", std::string())).second)
          << "gameId used twice: " << b["gameId"];
      ExpectEntry("GameButtons/" + b.value("imageName", std::string()), "sprite", "ButtonImage");
    }
  }
}

TEST_F(Catalogue, CategoryListNamesExistingListsAndPictures) {
  ExpectEntry("Lists/CategoryButtons", "data", "Json");
  Json j = ReadJson(dir_ / "Lists/CategoryButtons.json");
  ASSERT_GT(j["buttons"].size(), 1u) << "the first entry is never shown";
  // Starts at 1 because entry 0 is never shown, so its list and picture are not required to exist.
  for (std::size_t i = 1; i < j["buttons"].size(); ++i) {
    const auto& b = j["buttons"][i];
    ExpectEntry("Lists/GameButtons_" + b.value("jsonFile", std::string()), "data", "Json");
    ExpectEntry("CategoryButtons/" + b.value("imageName", std::string()), "sprite", "ButtonImage");
  }
}

TEST_F(Catalogue, WorksheetListsHaveThumbnailsAndRelativeLinks) {
  ExpectEntry("Worksheets/Categories_Worksheets", "data", "Json");
  Json tabs = ReadJson(dir_ / "Worksheets/Categories_Worksheets.json");
  ASSERT_FALSE(tabs["categoryList"].empty());
  for (const auto& c : tabs["categoryList"]) {
    ExpectEntry("Worksheets/CategoryButtons/" + c.value("thumbnailImage", std::string()), "sprite",
                "ButtonImage");
    // The list's id is put together from the tab's jsonFileName, so a misspelt name shows up as a
    // missing entry.
    std::string id = "Worksheets/Worksheets_" + c.value("jsonFileName", std::string());
    ExpectEntry(id, "data", "Json");
    Json sheets = ReadJson(dir_ / (id + ".json"));
    for (const auto& w : sheets["worksheetButtons"]) {
      for (const char* f : {"title", "subTitle", "description", "thumbnailImage", "downloadLink", "type"})
        EXPECT_TRUE(w.contains(f) && w[f].is_string()) << id << ": " << f;
      // The path is set once per list and put in front of each name with no separator added, so it
      // has to bring its own trailing slash.
      std::string thumb =
          sheets.value("thumbnailsPath", std::string()) + w.value("thumbnailImage", std::string());
      ExpectEntry(thumb, "sprite", "ButtonImage");
      // The extension can only be checked on the entry's file, since ids carry none. A missing
      // entry has already been reported by the line above.
      if (auto it = entries_.find(thumb); it != entries_.end()) {
        EXPECT_TRUE(it->second.file.ends_with(".jpg")) << thumb;
      }
      std::string link = w.value("downloadLink", std::string());
      EXPECT_EQ(link.find("://"), std::string::npos) << "links are relative to the content address: " << link;
    }
  }
}

TEST_F(Catalogue, AnimationTablesLoadInTheAnimator) {
  ExpectEntry("Data/animations/animator_controllers", "data", "Animations");
  // Uses the library's default json type and not the ordered alias of this file, because the
  // tables are passed on to the engine's FromJson.
  nlohmann::json table = nlohmann::json::parse(
      std::ifstream(dir_ / "Data/animations/animator_controllers.json"), nullptr, false);
  ASSERT_TRUE(table.is_object());
  // The states each controller must offer by name. The check goes one way: further controllers or
  // states in the table are accepted.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"TutorialHand", {"Idle", "Click"}},
      {"SceneTransition", {"SceneIdle", "SceneExit", "SceneEntry"}},
      {"CategoryTitle", {"Show", "Hide"}}};
  for (const auto& [name, states] : expected) {
    ASSERT_TRUE(table.contains(name)) << name;
    auto loaded = engine::AnimatorController::FromJson(table[name]);
    // Stops the test with the loader's own message, as the controller is dereferenced right after.
    ASSERT_TRUE(loaded) << name << ": " << loaded.error;
    for (const auto& state : states)
      EXPECT_NE(loaded.controller->FindState(state), nullptr) << name << " " << state;
  }
}

}  // namespace
