/*
 * Checks deletion and atomic replacement on real files, folders and links, each test in its own
 * temporary folder, by looking at what is left on disk as well as at the returned values.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/test_support.h"

namespace engine::files {
namespace {

using testing_net::TempDir;

TEST(FilesTest, OnlyRegularFilesAreDeleted) {
  TempDir dir;
  std::ofstream(dir / "plain") << "x";
  std::ofstream(dir / "target") << "keep";
  std::filesystem::create_directory(dir / "folder");
  // The link points at a regular file, so a check that followed links would accept it; lstat sees
  // the link itself, and both it and its target must survive.
  std::filesystem::create_symlink(dir / "target", dir / "link");
  struct Case {
    const char* name;
    bool deleted;
  } cases[] = {{"plain", true}, {"folder", false}, {"link", false}, {"missing", false}};
  for (auto& c : cases) EXPECT_EQ(RemoveRegularFile(dir / c.name), c.deleted) << c.name;
  EXPECT_FALSE(std::filesystem::exists(dir / "plain"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(ReadFile(dir / "target"), "keep");
}

TEST(FilesTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomically(dir / "f.json", "first"));
  ASSERT_TRUE(WriteFileAtomically(dir / "f.json", "second"));
  EXPECT_EQ(ReadFile(dir / "f.json"), "second");
  // A folder in the way: the write fails and leaves no temporary file.
  std::filesystem::create_directories(dir / "busy" / "inner");
  std::string error;
  // The temporary file is fully written before rename fails, since a file cannot replace a folder;
  // the failure path then has to unlink it.
  EXPECT_FALSE(WriteFileAtomically(dir / "busy", "x", &error));
  EXPECT_FALSE(error.empty());
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    entries += e.path().filename() != "." ? 1 : 0;
  EXPECT_EQ(entries, 2) << "only f.json and busy remain";
  EXPECT_FALSE(ReadFile(dir / "absent", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::files
