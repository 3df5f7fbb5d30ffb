#pragma once

// What the question games' end-to-end tests share: the spoken question checked clip by
// clip, and a catalogue with some pictures taken away.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"

namespace Zentaly::Games::Questions {

// The clips appear in this order among `played` (others may come between them).
inline bool InOrder(const std::vector<std::string>& played, const std::vector<std::string>& clips) {
  auto at = played.begin();
  for (const auto& clip : clips) {
    at = std::find(at, played.end(), clip);
    if (at == played.end()) return false;
    ++at;
  }
  return true;
}

// The app on the built catalogue without the pictures `Dropped` names.
class DroppedPicturesTest : public Testing::AppTest {
 protected:
  virtual bool Dropped(const std::string& id) const = 0;
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) { return Dropped(id); });
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

}  // namespace Zentaly::Games::Questions
