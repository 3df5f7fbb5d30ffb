#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/art.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sound.h"

namespace assetgen {

struct Options {
  fs::path source;  // the repository root
  fs::path out;     // the catalogue folder
  fs::path art;     // the folder the pinned art packages are installed in (node_modules)
  fs::path font;
  int jobs = 8;
};

// One file of the catalogue and its manifest entry.
struct Output {
  std::string id;  // path in the catalogue without extension
  std::string file;
  std::string type;  // "text", "sprite", "audio", "data"
  std::vector<std::string> labels;
  std::string recipe;  // every input of the file; its hash decides whether to rebuild it
  std::function<bool(const fs::path& target)> make;
};

struct Context {
  Options options;
  ArtTable art;
  std::unique_ptr<PictureKit> kit;
  Voice nubo, tivra;
  int contentErrors = 0;  // broken or clashing content: the run fails after logging each one
};

// Every output of the catalogue, in manifest order. Content errors are logged and counted
// in `ctx.contentErrors`.
std::vector<Output> Plan(Context& ctx);

// Builds what changed since the last run, removes what is no longer planned, writes the
// manifest; false when anything failed.
bool Build(Context& ctx, const std::vector<Output>& outputs);

// One sheet of the built-in pictures with their names, read from the built catalogue; with
// `prefix`, every PNG sprite whose id starts with it instead. `byCategory` gives each
// category (and each photo category) rows of its own, as games deal them side by side.
bool ContactSheet(Context& ctx, const fs::path& target, const std::string& prefix, bool byCategory = false);

}  // namespace assetgen
