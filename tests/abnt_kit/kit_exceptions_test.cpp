// The failure classes: their texts, the coded ones, and the namesakes that a
// family's catch list must name one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "controller/abnt_kit/kit_exceptions.h"
#include "utils/utils_exceptions.h"

namespace {

using namespace tvx::abnt_kit;

std::string what_of(const FailureClass& c) {
  try {
    std::rethrow_exception(c.make());
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

TEST(KitExceptions, EveryClassSaysItsOwnName) {
  std::set<std::string> qualified;
  for (const FailureClass& c : failure_classes()) {
    SCOPED_TRACE(c.qualified_name);
    EXPECT_TRUE(qualified.insert(c.qualified_name).second) << "listed twice";
    EXPECT_EQ(what_of(c), c.name);
    const std::string q = c.qualified_name;
    const std::string last = q.substr(q.rfind("::") + 2);
    if (last != "MirathNgPlusExceptionErrors") {
      EXPECT_EQ(last, c.name);
    }
  }
}

TEST(KitExceptions, CodedClassesKeepTheirCode) {
  const tvx::mirath_ng_plus::MirathNgPlusExceptionErrors errors(64);
  EXPECT_STREQ(errors.what(), "MirathNgPlusExceptions");
  EXPECT_EQ(errors.code(), 64);
  const tvx::mirath_ng_plus::DisplayConfigurationsExceptions display(tvx::mirath_ng_plus::kRepeatedScreenOn7021);
  const tvx::mirath_ng_plus::DisplayConfigurationsExceptions copy(display);
  EXPECT_EQ(copy.code(), 11);
  EXPECT_STREQ(copy.what(), "DisplayConfigurationsExceptions");
}

TEST(KitExceptions, NamesakesAreDistinctTypesListedTogether) {
  std::set<std::string> names;
  for (const NamesakeGroup& g : namesake_groups()) {
    SCOPED_TRACE(g.name);
    names.insert(g.name);
    ASSERT_EQ(g.members.size(), 2U);
    EXPECT_NE(std::strcmp(g.members[0].qualified_name, g.members[1].qualified_name), 0);
  }
  EXPECT_EQ(names,
            (std::set<std::string>{
                "MirathNgPlusErrorInvalidDayFieldSizeException", "MirathNgPlusErrorInvalidMonthFieldSizeException",
                "MirathNgPlusErrorInvalidYearFieldSizeException", "MirathNgPlusErrorYearValueIsOutOfRangeException"}));
  // A catch clause for one namesake does not catch the other.
  using Family = tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException;
  using Utils = sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException;
  static_assert(!std::is_base_of_v<Family, Utils> && !std::is_base_of_v<Utils, Family>);
  EXPECT_THROW(
      {
        try {
          throw Utils();
        } catch (const Family&) {
          FAIL() << "caught by the namesake";
        }
      },
      Utils);
}

}  // namespace
