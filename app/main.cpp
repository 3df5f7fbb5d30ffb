#include "app/app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  zentaly::AppOptions options = zentaly::ParseArgs(argc, argv);
  engine::Engine engine;
  zentaly::BuildApp(engine, options);
  engine::log::Info("zentaly");
  return 0;
}
