#include "utils/file_in_place.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::ptrdiff_t entries(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// The text lands whole or the target keeps what it had, and no temporary file
// outlives a failed save, whether creating it or renaming it failed.
TEST(FileInPlace, SavedWholeOrNotAtAll) {
  char pattern[] = "/tmp/file_in_place_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder(pattern);
  const fs::path path = folder / "a.txt";

  const std::string binary("first\r\n\x00x", 9);  // written byte for byte
  ASSERT_TRUE(sdk::utils::write_file_in_place(path.string(), binary));
  EXPECT_EQ(file_text(path), binary);
  ASSERT_TRUE(sdk::utils::write_file_in_place(path.string(), "second"));
  EXPECT_EQ(file_text(path), "second");

  EXPECT_FALSE(sdk::utils::write_file_in_place((folder / "missing" / "b.txt").string(), "x"));
  fs::create_directory(folder / "taken");
  EXPECT_FALSE(sdk::utils::write_file_in_place((folder / "taken").string(), "x"));  // rename onto a folder fails
  EXPECT_EQ(file_text(path), "second");
  EXPECT_EQ(entries(folder), 2);
  fs::remove_all(folder);
}

}  // namespace
