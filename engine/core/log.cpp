/*
 * Prints each message to stderr unless quiet, then hands it to the sinks in ascending id order,
 * which is the order they were added.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine::log {
namespace {
std::map<int, Sink>& Sinks() {
  // Built on first use, so static initialisers elsewhere can already add sinks.
  static std::map<int, Sink> sinks;
  return sinks;
}
bool g_quiet = false;
int g_next = 1;

void Write(Level level, std::string_view message) {
  if (!g_quiet) {
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
  }
  // Copy so a sink may remove itself while being told.
  auto sinks = Sinks();
  for (auto& [id, sink] : sinks) sink(level, message);
}
}  // namespace

void Info(std::string_view m) { Write(Level::Info, m); }
void Warning(std::string_view m) { Write(Level::Warning, m); }
void Error(std::string_view m) { Write(Level::Error, m); }

int AddSink(Sink sink) {
  int id = g_next++;
  Sinks()[id] = std::move(sink);
  return id;
}
void RemoveSink(int id) { Sinks().erase(id); }
void SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine::log
