#pragma once

// The app on the built catalogue without some pictures, for the games' short-data tests.

#include <map>
#include <memory>
#include <string>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"

namespace Zentaly::Testing {

// Starts the app on a copy of the built catalogue without the entries `Dropped` names.
class DroppedPicturesTest : public AppTest {
 protected:
  virtual bool Dropped(const std::string& id) const = 0;
  std::string CatalogueDir() override {
    copy_ = std::make_unique<CatalogueCopy>(std::map<std::string, std::string>{},
                                            std::map<std::string, CatalogueCopy::Added>{},
                                            [this](const std::string& id) { return Dropped(id); });
    return copy_->dir();
  }
  std::unique_ptr<CatalogueCopy> copy_;
};

}  // namespace Zentaly::Testing
