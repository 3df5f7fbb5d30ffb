#include "engine/core/engine.h"
#include "engine/core/log.h"

int main() {
  engine::Engine engine;
  engine::log::Info("zentaly");
  return 0;
}
