/*
 * Holds the regions of every colouring picture as one JSON text and hands it out parsed, as a
 * table keyed by mode name. Each mode is an array of pictures, and each picture has a name and an
 * array of regions. The text is parsed on the first call to ColouringPictures, and the same table
 * is returned from then on. The order of the pictures matters: the colouring game picks picture
 * and palette with one index, so reordering a list here means reordering the palettes in
 * colour_by_number_game.cpp too. "Number" has six pictures and six palettes, the other three modes
 * four of each.
 */
#include "games/counting/color_by_number/colouring_pictures.h"

#include "engine/core/log.h"

namespace Zentaly::Games::Counting {

namespace {
// The colouring pictures, drawn from simple white shapes that the child fills. Each region:
// [shape, x, y, width, height, rotation (a multiple of 90 degrees, so the label stays
// upright and unskewed), number]; later regions lie on top.
// Picture i of a mode is coloured with palette i of that mode, so its numbers run from 1 to
// the palette's size.
const char* const kPictures = R"json({
  "Number": [
    {"name": "House", "regions": [
      ["square", 0, -3.1, 6.4, 1.0, 0, 4], ["square", -0.6, -1.0, 3.6, 3.2, 0, 5],
      ["triangle", -0.6, 1.6, 4.4, 2.0, 0, 2], ["square", -0.6, -1.6, 1.0, 1.8, 0, 3],
      ["square", 0.6, -0.4, 0.8, 0.8, 0, 3], ["square", -1.8, -0.4, 0.8, 0.8, 0, 3],
      ["circle", 2.3, 2.6, 1.4, 1.4, 0, 1]]},
    {"name": "Boat", "regions": [
      ["square", 0, -2.8, 6.4, 1.6, 0, 3], ["dome", 0, -1.4, 4.8, 1.4, 180, 2],
      ["square", 0, 0.9, 0.5, 3.2, 0, 1], ["triangle", 1.2, 1.0, 1.8, 2.6, 0, 4],
      ["triangle", -1.1, 0.6, 1.4, 1.8, 0, 4], ["triangle", 0.5, 2.8, 0.9, 0.7, -90, 5]]},
    {"name": "Rocket", "regions": [
      ["petal", 0, 0.3, 2.2, 5.2, 0, 3], ["circle", 0, 1.2, 1.0, 1.0, 0, 1],
      ["triangle", -1.4, -1.6, 1.2, 1.6, 0, 2], ["triangle", 1.4, -1.6, 1.2, 1.6, 0, 2],
      ["triangle", 0, -3.0, 1.2, 1.2, 180, 4], ["star", -2.4, 2.6, 1.0, 1.0, 0, 1],
      ["star", 2.4, 2.0, 1.0, 1.0, 0, 1]]},
    {"name": "Flower", "regions": [
      ["square", 0, -1.9, 0.5, 3.4, 0, 3], ["petal", -0.8, -2.0, 0.8, 1.8, 90, 4],
      ["petal", 0.8, -1.4, 0.8, 1.8, 90, 4], ["petal", 0, 2.1, 1.2, 2.2, 0, 1],
      ["petal", 0, -0.3, 1.2, 2.2, 0, 1], ["petal", -1.2, 0.9, 1.2, 2.2, 90, 1],
      ["petal", 1.2, 0.9, 1.2, 2.2, 90, 1], ["circle", 0, 0.9, 1.3, 1.3, 0, 2]]},
    {"name": "Tree", "regions": [
      ["square", 0, -2.2, 1.0, 2.8, 0, 4], ["circle", 0, 0.8, 4.6, 4.0, 0, 2],
      ["circle", -1.1, 1.5, 0.8, 0.8, 0, 5], ["circle", 1.1, 0.6, 0.8, 0.8, 0, 5],
      ["circle", -0.2, -0.3, 0.8, 0.8, 0, 5], ["heart", 2.4, 2.9, 1.0, 0.9, 0, 1],
      ["star", -2.4, 2.9, 1.0, 1.0, 0, 3]]},
    {"name": "Night", "regions": [
      ["square", 0, 0, 6.4, 7.0, 0, 3], ["circle", -1.4, 1.8, 1.8, 1.8, 0, 1],
      ["star", 1.4, 2.4, 1.0, 1.0, 0, 1], ["star", 2.0, 0.4, 0.9, 0.9, 0, 1],
      ["heart", 0, -1.6, 2.4, 2.2, 0, 2], ["diamond", -2.0, -1.4, 1.2, 1.6, 0, 4],
      ["diamond", 2.0, -1.2, 1.0, 1.4, 0, 4]]}
  ],
  "Animals": [
    {"name": "Cat", "regions": [
      ["square", 0, 1.0, 6.4, 5.0, 0, 1], ["square", 0, -2.5, 6.4, 2.0, 0, 3],
      ["dome", -2.2, -1.2, 1.8, 1.0, 0, 4], ["circle", 0.6, -0.9, 2.6, 2.0, 0, 5],
      ["circle", 0.6, 0.8, 1.8, 1.6, 0, 5], ["triangle", 0.0, 1.8, 0.7, 0.8, 0, 6],
      ["triangle", 1.2, 1.8, 0.7, 0.8, 0, 6], ["circle", -1.8, 2.4, 1.6, 0.9, 0, 2]]},
    {"name": "Pig", "regions": [
      ["square", 0, 1.2, 6.4, 4.6, 0, 1], ["square", 0, -2.4, 6.4, 2.2, 0, 4],
      ["square", -0.9, -1.7, 0.6, 0.9, 0, 5], ["square", 0.9, -1.7, 0.6, 0.9, 0, 5],
      ["circle", 0, -0.6, 3.6, 2.4, 0, 6], ["circle", -1.6, 0.3, 1.6, 1.5, 0, 6],
      ["dome", 2.3, -0.9, 1.4, 1.4, 0, 3], ["circle", 2.0, 2.4, 1.4, 0.8, 0, 2]]},
    {"name": "Dog", "regions": [
      ["square", 0, 1.2, 6.4, 4.6, 0, 1], ["square", 0, -2.4, 6.4, 2.2, 0, 5],
      ["circle", 0.4, -0.8, 3.0, 1.8, 0, 3], ["circle", -1.4, 0.6, 1.6, 1.6, 0, 3],
      ["petal", -2.1, 0.7, 0.7, 1.3, 0, 4], ["heart", -1.4, -0.2, 0.7, 0.6, 0, 2],
      ["dome", 2.2, -1.2, 1.6, 1.0, 0, 6]]},
    {"name": "Turtle", "regions": [
      ["square", 0, 1.6, 6.4, 3.8, 0, 1], ["square", 0, -1.6, 6.4, 2.6, 0, 2],
      ["circle", 2.1, -0.6, 1.0, 0.9, 0, 6], ["circle", -1.1, -1.2, 0.8, 0.7, 0, 6],
      ["circle", 1.1, -1.2, 0.8, 0.7, 0, 6], ["dome", 0, -0.2, 3.4, 1.8, 0, 5],
      ["diamond", 0, 0.0, 1.1, 0.9, 0, 3], ["heart", -2.2, 2.4, 0.9, 0.8, 0, 4]]}
  ],
  "Vehicles": [
    {"name": "Car", "regions": [
      ["square", 0, 1.0, 6.4, 5.0, 0, 1], ["square", 0, -2.6, 6.4, 1.8, 0, 5],
      ["dome", -2.4, 0.6, 1.2, 1.8, 0, 3], ["dome", 0, 0.3, 3.0, 1.4, 0, 2],
      ["square", 0, -0.9, 5.0, 1.4, 0, 6], ["square", 0, 0.4, 1.2, 0.7, 0, 4],
      ["circle", -1.5, -1.8, 1.0, 1.0, 0, 5], ["circle", 1.5, -1.8, 1.0, 1.0, 0, 5],
      ["circle", 2.3, 2.6, 1.0, 1.0, 0, 2]]},
    {"name": "Bus", "regions": [
      ["square", 0, 1.3, 6.4, 4.4, 0, 3], ["square", 0, -2.5, 6.4, 2.0, 0, 4],
      ["square", 0, -0.4, 5.4, 2.2, 0, 1], ["square", 0, -1.1, 5.4, 0.4, 0, 2],
      ["square", -1.6, 0.2, 0.9, 0.7, 0, 5], ["square", 0, 0.2, 0.9, 0.7, 0, 5],
      ["square", 2.3, -0.4, 0.7, 1.4, 0, 6], ["circle", -1.6, -1.6, 0.9, 0.9, 0, 5],
      ["circle", 1.6, -1.6, 0.9, 0.9, 0, 5]]},
    {"name": "Train", "regions": [
      ["square", 0, 1.2, 6.4, 4.6, 0, 1], ["square", 0, -2.5, 6.4, 2.0, 0, 4],
      ["square", 0, -2.1, 6.4, 0.4, 0, 5], ["square", -0.5, -0.6, 3.6, 1.6, 0, 2],
      ["square", 1.0, 0.9, 1.4, 1.4, 0, 3], ["square", -1.6, 0.7, 0.6, 1.0, 0, 6],
      ["circle", -1.6, 1.9, 1.0, 0.7, 0, 5], ["circle", -1.6, -1.5, 0.9, 0.9, 0, 6],
      ["circle", 0, -1.5, 0.9, 0.9, 0, 6], ["circle", 1.4, -1.5, 0.9, 0.9, 0, 6]]},
    {"name": "Plane", "regions": [
      ["square", 0, 0.5, 6.4, 6.0, 0, 1], ["square", 0, -3.0, 6.4, 1.0, 0, 3],
      ["petal", 0.2, 0.4, 1.0, 3.6, 0, 5], ["triangle", -2.2, 1.1, 0.9, 1.0, 0, 5],
      ["petal", 0, 0.4, 1.4, 5.0, 90, 4], ["circle", 1.3, 0.5, 0.6, 0.6, 0, 6],
      ["circle", 2.2, 0.5, 0.6, 0.6, 0, 6], ["circle", 2.0, 2.6, 1.6, 0.9, 0, 2]]}
  ],
  "Birds": [
    {"name": "Bird", "regions": [
      ["square", 0, 0.8, 6.4, 5.4, 0, 1], ["square", 0, -2.8, 6.4, 1.4, 0, 6],
      ["square", 0, -1.2, 5.6, 0.5, 0, 5], ["circle", 0, 0.2, 2.4, 2.0, 0, 2],
      ["circle", 0.9, 1.5, 1.3, 1.2, 0, 2], ["petal", -0.4, 0.1, 0.8, 1.8, 90, 3],
      ["triangle", 1.8, 1.5, 0.6, 0.7, -90, 4]]},
    {"name": "Owl", "regions": [
      ["square", 0, 0.6, 6.4, 5.8, 0, 3], ["square", 0, -2.9, 6.4, 1.2, 0, 6],
      ["petal", 0, 0, 2.6, 4.0, 0, 1], ["petal", -1.3, -0.4, 0.8, 1.8, 0, 5],
      ["petal", 1.3, -0.4, 0.8, 1.8, 0, 5], ["circle", -0.55, 1.0, 0.8, 0.8, 0, 2],
      ["circle", 0.55, 1.0, 0.8, 0.8, 0, 2], ["triangle", 0, 0.2, 0.6, 0.6, 180, 4]]},
    {"name": "Robin", "regions": [
      ["square", 0, 1.0, 6.4, 5.0, 0, 1], ["square", 0, -2.6, 6.4, 1.8, 0, 5],
      ["circle", 0, 0, 2.6, 2.2, 0, 6], ["circle", 0.3, -0.2, 1.4, 1.2, 0, 3],
      ["circle", 1.0, 1.4, 1.2, 1.2, 0, 6], ["triangle", 1.9, 1.35, 0.6, 0.6, -90, 4],
      ["star", -2.3, 2.5, 0.9, 0.9, 0, 2]]},
    {"name": "Chick", "regions": [
      ["square", 0, 1.0, 6.4, 5.0, 0, 1], ["square", 0, -2.6, 6.4, 1.8, 0, 5],
      ["circle", -1.3, -0.5, 0.8, 1.0, 0, 4], ["circle", 0, 0.4, 1.8, 1.6, 0, 2],
      ["triangle", 1.0, 0.5, 0.6, 0.6, -90, 3], ["dome", 0, -1.0, 3.4, 1.2, 180, 6]]}
  ]
})json";
}  // namespace

const nlohmann::json& ColouringPictures() {
  // A function-local static is built the first time control gets here, and exactly once even if
  // several threads call together. Building it on demand also keeps it independent of the order in
  // which static objects of different files are initialised. The = form matters: with braces,
  // nlohmann may wrap the parsed value in a one-element array.
  static const nlohmann::json table = [] {
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // a throw out of the initialiser, which would leave the static unbuilt and repeat the parse on
    // the next call. The parser accepts no comments and no trailing commas by default, so notes on
    // a picture belong outside the raw string.
    auto parsed = nlohmann::json::parse(kPictures, nullptr, false);
    // A discarded value is not an object. It is still returned after the log line, and looking up
    // a mode in it by name throws a type error. The check covers syntax only, so keeping the seven
    // fields of a region complete and in order is up to whoever edits the text.
    if (parsed.is_discarded()) engine::log::Error("Colouring pictures: the table does not parse");
    return parsed;
  }();
  // The reference stays valid until static objects are destroyed at exit, so callers may keep it.
  // The table is const, so operator[] cannot add a missing key and requires the key to exist: a
  // mode name must match exactly, capitals included.
  return table;
}

}  // namespace Zentaly::Games::Counting
