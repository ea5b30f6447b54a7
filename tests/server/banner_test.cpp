#include "server/banner.h"
#include "server/app_identity.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Banner, IsEightRowsOf88BlockCharacters) {
  const std::string& banner = tvx::kBanner;
  ASSERT_EQ(banner.size(), 714u);
  ASSERT_EQ(banner.front(), '\n');
  ASSERT_EQ(banner.substr(banner.size() - 2), "\n\n");
  std::istringstream rows(banner.substr(1, banner.size() - 2));
  std::string row;
  int count = 0;
  while (std::getline(rows, row)) {
    ++count;
    EXPECT_EQ(row.size(), 88u) << "row " << count;
    EXPECT_EQ(row.find_first_not_of(" $\\|_/<"), std::string::npos) << row;
  }
  EXPECT_EQ(count, 8);
}

TEST(AppIdentity, NameAndVersion) {
  EXPECT_EQ(tvx::get_app_name(), "tarvexSDK");
  EXPECT_EQ(tvx::get_app_version(), "2.4.2");
}
