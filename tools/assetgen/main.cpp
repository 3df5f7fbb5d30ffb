// Builds the asset catalogue: pictures, speech, music, effects, screen art, content lists
// and the manifest. Run by the build; see README.md beside this file.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/assetgen/plan.h"

namespace {

// Prints both forms of the command line and returns 2, so main can hand it straight back as an
// exit code that differs from the 1 of a failed build.
int Usage() {
  std::cerr << "usage: assetgen --source REPO --out CATALOGUE --art NODE_MODULES --font TTF [--jobs N]\n"
               "       assetgen --source REPO --out CATALOGUE --art DIR --font TTF --contact-sheet OUT.png "
               "[--prefix ID_PREFIX] [--by-category]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::Context ctx;
  std::string sheet;
  std::string prefix;
  bool byCategory = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument by moving i past it. A flag that comes last gets an empty string,
    // which for the four required paths is caught by the check after the loop.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--source")
      ctx.options.source = value();
    else if (a == "--out")
      ctx.options.out = value();
    else if (a == "--art")
      ctx.options.art = value();
    else if (a == "--font")
      ctx.options.font = value();
    else if (a == "--jobs")
      ctx.options.jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--contact-sheet")
      sheet = value();
    else if (a == "--prefix")
      prefix = value();
    else if (a == "--by-category")
      byCategory = true;
    else
      return Usage();
  }
  if (ctx.options.source.empty() || ctx.options.out.empty() || ctx.options.art.empty() ||
      ctx.options.font.empty())
    return Usage();
  ctx.kit = std::make_unique<assetgen::PictureKit>(ctx.options.font.string());
  // Both later paths use the loaded art table, so this comes before the choice between contact
  // sheet and build.
  if (!ctx.art.Load(ctx.options.source / "content", ctx.options.art)) return 1;
  // A contact sheet is a run of its own: it returns here, before any output is planned or built.
  if (!sheet.empty()) return assetgen::ContactSheet(ctx, sheet, prefix, byCategory) ? 0 : 1;
  // Two clearly different voices: the main narrator and the social stories' second one.
  ctx.nubo = {"en-us+f3", 135, 58};
  ctx.tivra = {"en-gb-x-rp+f4", 130, 50};
  auto outputs = assetgen::Plan(ctx);
  bool ok = assetgen::Build(ctx, outputs);
  // Content errors do not stop the build. They are reported after it and turn the exit code to 1
  // even when Build itself succeeded.
  if (ctx.contentErrors > 0) {
    assetgen::LogError(std::to_string(ctx.contentErrors) + " content error(s); see above");
    ok = false;
  }
  return ok ? 0 : 1;
}
