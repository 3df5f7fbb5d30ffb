/*
 * Loads real libraries by file name to check the fallback between names, symbol lookup and the
 * error text.
 */
#include "engine/core/shared_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(SharedLibrary, TheFirstNameThatOpensIsUsedAndItsFunctionsCanBeCalled) {
  SharedLibrary lib({"libno-such-library.so.1", "libm.so.6"});
  ASSERT_TRUE(lib.Open()) << lib.error();
  auto cosine = reinterpret_cast<double (*)(double)>(lib.Symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(lib.Symbol("no_such_function_here"), nullptr);
}

TEST(SharedLibrary, ALibraryThatIsMissingSaysWhyAndGivesNoFunctions) {
  SharedLibrary lib({"libno-such-library.so.1"});
  EXPECT_FALSE(lib.Open());
  EXPECT_NE(lib.error().find("libno-such-library.so.1"), std::string::npos) << lib.error();
  // With glibc, dlsym on a null handle searches the global scope, so Symbol must stop at the
  // failed Open.
  EXPECT_EQ(lib.Symbol("cos"), nullptr);
}

}  // namespace
}  // namespace engine
