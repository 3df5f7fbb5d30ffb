#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Tests listen to what was logged; the sink gets every line after it is written.
using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);
// Silences the stderr copy (the sinks still hear everything); benchmarks use it.
void SetQuiet(bool quiet);

}  // namespace engine::log
