/*
 * Holds the question tables of the five table-driven games and plays their recordings. A mode
 * number from 0 to 4 picks the game and a row index the question: WhModeRows turns the mode into a
 * table, ClipKey turns mode and index into a sound key, and the five sound functions play that key
 * through PlayRow. The tables are read-only, and an unknown mode or index leads to an empty
 * result, not an error. Row order matters, because the picture lists of the game templates follow
 * it.
 */
#include <string>
#include <vector>

#include "core/audio/audio_handler.h"
#include "games/questions/wh_questions/wh_who.h"

namespace Zentaly::Games::Questions {

namespace {

// Mode 0. A row is the question shown, the answer word and the clip name without its _Nubo ending.
// The 28 rows match the 28 pictures of WH_Who_Proffesion one to one, so a row added, removed or
// moved here needs the same change there, or questions get another row's picture.
const std::vector<WhRow> Profession = {
    {"Who puts out fires?", "FireFighter", "who puts out fires"},
    {"Who takes care of people who are sick or hurt?", "Doctor",
     "who takes care of people who are sick or hurt"},
    {"Who keeps people safe?", "Policemen", "who keeps people safe"},
    {"Who flies an airplane?", "Pilot", "who flies an airplane"},
    {"Who sails a ship?", "Helmsman", "who sails a ship"},
    {"Who travels to space?", "Astronaut", "who travels to space"},
    {"Who grows food?", "Farmer", "who grows food"},
    {"Who constructs buildings?", "Construction workers", "who constructs buildings"},
    {"Who helps the doctor?", "Nurse", "who helps the doctor"},
    {"Who protects our country?", "Soldier", "who protects our country"},
    {"Who helps children learn?", "Teacher", "who helps children learn"},
    {"Who delivers letters and packages?", "Postman", "who delivers letters and packages"},
    {"Who keeps swimmers safe?", "Lifeguard", "who keeps swimmers safe"},
    {"Who fixes leaking pipes?", "Plumber", "who fixes leaking pipes"},
    {"Who cooks the food?", "Chef", "who cooks the food"},
    {"Who guards buildings?", "Security Guard", "who guards buildings"},
    {"Who plays musical instruments?", "Musician", "who plays musical instruments"},
    {"Who gives judgements in the court?", "Judge", "who gives judgements in the court"},
    {"Who gives us a haircut?", "Barber", "who gives us a haircut"},
    {"Who experiments and finds new things?", "Scientist", "who experiments and finds new things"},
    {"Who writes books?", "Writer", "who writes books"},
    {"Who makes us laugh in a circus?", "clown", "who makes us laugh in a circus"},
    {"Who brings us gifts on Christmas?", "SantaClaus", "who brings us gifts on christmas"},
    {"Who teaches dance?", "Dancer", "who teaches dance"},
    {"Who drives a taxi?", "Taxi Driver", "who drives a taxi"},
    {"Who bakes cakes, bread and cookies?", "Baker", "who bakes cakes, bread and cookies"},
    {"Who paints?", "Artist", "who paints"},
    {"Who repairs cars?", "Mechanic", "who repairs cars"},
};

// Mode 1, 12 rows beside the 12 pictures of WH_What_School. The answer words may differ in
// spelling from the picture names, as Lunch box and lunch-box do, because the two are joined by
// index and not by text.
const std::vector<WhRow> School = {
    {"What is used to erase a chalkboard?", "Chalkboard Eraser", "what is used to erase a chalkboard"},
    {"What is used to make calculations?", "calculator", "what is used to make calculations"},
    {"What is used to paint?", "paintbrush", "what is used to paint"},
    {"What is used to carry books?", "backpack", "what is used to carry books"},
    {"What do we sit on in a classroom?", "bench", "what do we sit on in a classroom"},
    {"What do we read?", "book", "what do we read"},
    {"What do we erase with?", "eraser", "what do we erase with"},
    {"What do we write with?", "pencil", "what do we write with"},
    {"What is used to draw lines?", "ruler", "what is used to draw lines"},
    {"What is used to sharpen a pencil?", "sharpener", "what is used to sharpen a pencil"},
    {"What is used to keep your food?", "Lunch box", "what is used to keep your food"},
    {"What is used to store water?", "Water Bottle", "what is used to store water"},
};

// Mode 2, 16 rows in step with the pictures of WH_What_Home. Questions may recur in another table,
// as the toothbrush one does in General, but not within a table: the tests require that no
// question repeats in a play-through.
const std::vector<WhRow> Home = {
    {"What do we use to wash clothes?", "washing machine", "what do we use to wash clothes"},
    {"What do we use to wipe our hands?", "towel", "what do we use to wipe our hands"},
    {"What do you wash hands with?", "soap", "what do you wash hands with"},
    {"What do we use to brush our teeth?", "toothbrush", "what do we use to brush our teeth"},
    {"What do we sleep on?", "bed", "what do we sleep on"},
    {"What do we use to make tea?", "kettle", "what do we use to make tea"},
    {"What do we use to throw garbage in?", "Trash can", "what do we use to throw garbage in"},
    {"What do we use to put flowers in?", "flowerpot", "what do we use to put flowers in"},
    {"What do we see the time on?", "clock", "what do we see the time on"},
    {"What do we use to heat food?", "oven", "what do we use to heat food"},
    {"What do we use to keep our food fresh and cool?", "refrigerator",
     "what do we use to keep our food fresh and cool"},
    {"What do we use to take a bath?", "bathtub", "what do we use to take a bath"},
    {"What do we use to watch movies?", "television", "what do we use to watch movies"},
    {"What do we sit on?", "chair", "what do we sit on"},
    {"What do we store things in?", "cupboard", "what do we store things in"},
    {"What do we dry out hair with?", "hairdryer", "what do we dry our hair with"},
};

// Mode 3, 12 rows in step with WH_What_General. Where a question is shared with another table, its
// clip name is the same too, so both play one recording: "What do we write with?" is also in
// School.
const std::vector<WhRow> General = {
    {"What do we write with?", "pencil", "what do we write with"},
    {"What do we wear on our heads?", "cap", "what do we wear on our heads"},
    {"What do we use to eat food?", "spoon", "what do we use to eat food"},
    {"What do we use to comb our hair?", "Hairbrush", "what do we use to comb our hair"},
    {"What do we use to brush our teeth?", "toothbrush", "what do we use to brush our teeth"},
    {"What do dogs chew on?", "Bones", "what do dogs chew on"},
    {"What do we wear?", "clothes", "what do we wear"},
    {"What do we play with?", "toys", "what do we play with"},
    {"What do we drink from?", "Water Bottle", "what do we drink from"},
    {"What is hot?", "fire", "what is hot"},
    {"What do we drive?", "car", "what do we drive"},
    {"What do we sit on?", "chair", "what do we sit on"},
};

// Mode 4, 27 rows in step with WH_Where. The clip name is stored and not derived from the
// question, since the two can differ: the first row shows "Where are shoes kept?" and plays "where
// are the shoes kept".
const std::vector<WhRow> Where = {
    {"Where are shoes kept?", "Shoerack", "where are the shoes kept"},
    {"Where do we keep fruits?", "Fruit basket", "where do we keep fruits"},
    {"Where do we park our cars?", "Garage", "where do we park our cars"},
    {"Where do we drive cars?", "Road", "where do we drive cars"},
    {"Where do we keep our clothes?", "Closet", "where do we keep our clothes"},
    {"Where do we keep our books?", "Bookshelf", "where do we keep our books"},
    {"Where can we swim?", "Swimming pool", "where can we swim"},
    {"Where can we sit?", "Chair", "where can we sit"},
    {"where can we eat?", "Dining Table", "where can we eat"},
    {"Where can we play?", "Park", "where can we play"},
    {"Where can we borrow books from?", "Library", "where can we borrow books from"},
    {"Where do we sleep?", "Bed", "where do we sleep"},
    {"Where do we wash our hands?", "Sink", "where do we wash our hands"},
    {"Where do we play outdoor games?", "Playground", "where do we play outdoor games"},
    {"Where can we study?", "study room", "where can we study"},
    {"Where can we keep our toys?", "toy box", "where can we keep our toys"},
    {"Where can we take a bath?", "Bathroom", "where can we take a bath"},
    {"Where do we keep dishes?", "Kitchen", "where do we keep dishes"},
    {"Where do we go when we fall sick?", "Hospital", "where do we go when we fall sick"},
    {"Where should we throw waste?", "Trash can", "where should we throw waste"},
    {"Where do birds live?", "Nest", "where do birds live"},
    {"Where do dogs live?", "Kennel", "where do dogs live"},
    {"Where do bees live?", "Bee hive", "where do bees live"},
    {"Where do ants live?", "Ant hill", "where do ants live"},
    {"Where do horses live?", "Stable", "where do horses live"},
    {"Where do rabbits live?", "Burrow", "where do rabbits live"},
    {"Where do lions live?", "Den", "where do lions live"},
};

// Gives WhModeRows something to refer to for an unknown mode. Its size is 0, so the range check in
// ClipKey turns down any index.
const std::vector<WhRow> None;

// Returns silently when the row does not exist or there is no audio handler, so the sound
// functions below need no checks of their own.
void PlayRow(int mode, int index) {
  std::string key = Who_Questions_Sounds::ClipKey(mode, index);
  if (key.empty()) return;
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlaySound(key);
}

}  // namespace

// Returns a reference to a table that lives until the program ends. The tables are globals built
// at start-up, so do not call this from the initialiser of a global in another source file: they
// may not be filled yet. The mode numbers must agree with those the sound functions pass and with
// the game's GAME_TYPE.
const std::vector<WhRow>& WhModeRows(int mode) {
  switch (mode) {
    case 0:
      return Profession;
    case 1:
      return School;
    case 2:
      return Home;
    case 3:
      return General;
    case 4:
      return Where;
    default:
      return None;
  }
}

// Mode 0 with index 0 gives the sound path followed by "who puts out fires_Nubo". Mode 0 with
// index 28 gives an empty string, as the last row is 27.
std::string Who_Questions_Sounds::ClipKey(int mode, int index) {
  const auto& rows = WhModeRows(mode);
  // Guards the unchecked rows[index] below, where a bad index would be undefined behaviour. The
  // cast keeps the comparison between signed numbers.
  if (index < 0 || index >= static_cast<int>(rows.size())) return {};
  return std::string(AudioHandler::InstructionSoundPath) + rows[index].clip + "_Nubo";
}

void Who_Questions_Sounds::ProfessionSound(int index) { PlayRow(0, index); }
void Who_Questions_Sounds::WhatSchoolSound(int index) { PlayRow(1, index); }
void Who_Questions_Sounds::WhatHomeSound(int index) { PlayRow(2, index); }
void Who_Questions_Sounds::WhatGeneralSound(int index) { PlayRow(3, index); }
void Who_Questions_Sounds::WhereSound(int index) { PlayRow(4, index); }

}  // namespace Zentaly::Games::Questions
