#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

#include "common/command_names.h"
#include "common/gateway_ssh.h"

namespace {

using namespace sdk::common;

TEST(CommandNames, ListSizesAndExactMatching) {
  EXPECT_EQ(tolm_ng::kCommandNames.size(), 23U);
  EXPECT_EQ(tolm_ths::kCommandNames.size(), 25U);
  EXPECT_EQ(tolm_ths::kParameterFileCommandNames.size(), 27U);
  EXPECT_EQ(jvx330::kCommandNames.size(), 21U);
  EXPECT_EQ(mirath_ng_plus::kCommandNames.size(), 12U);
  EXPECT_EQ(recloser::kCommandNames.size(), 16U);

  struct Case {
    bool matched;
    bool expected;
    const char* what;
  };
  const Case cases[] = {
      {is_command_name(tolm_ng::kCommandNames, "SetSummerTime"), true, "Tolm NG SetSummerTime"},
      {is_command_name(tolm_ng::kCommandNames, "SetSummertime"), false, "letter case counts"},
      {is_command_name(tolm_ng::kCommandNames, "SetSummerTime "), false, "length counts"},
      {is_command_name(tolm_ng::kCommandNames, "SetTime"), false, "another family's name"},
      {is_command_name(tolm_ng::kCommandNames, "SetRegistersMode"), false, "near-duplicate"},
      {is_command_name(mirath_ng_plus::kCommandNames, "SetRegistersMode"), true, "its own family"},
      {is_command_name(recloser::kCommandNames, "setAutomaticReclosing79_2"), true, "lower-case s"},
      {is_command_name(recloser::kCommandNames, "SetAutomaticReclosing79_2"), false, "capital S"},
      {is_command_name(jvx330::kCommandNames, "SetDisplayCodes"), false, "spelt by the Jvx 330 code"},
      {is_command_name(tolm_ths::kParameterFileCommandNames, "SetTimeWithoutReplacementDemand"), true,
       "second Tolm THS group"},
      {is_command_name(tolm_ng::kCommandNames, "SetLoadProfileInstantaneousValueParameters"), true, "longest name"},
      {is_command_name(tolm_ng::kCommandNames, "SetLoadProfileInstantaneousValueParameter"), false,
       "longest name cut short"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.matched, c.expected) << c.what;
  }
  EXPECT_EQ(tolm_ng::kSetLoadProfileInstantaneousValueParameters.size(), 42U);
  EXPECT_EQ(recloser::kSetFault_AlarmAndInrushCurrentBlocking_1.size(), 40U);
}

template <typename T, typename = void>
struct streamable : std::false_type {};
template <typename T>
struct streamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

TEST(GatewaySsh, DefaultsAndPasswordCannotBePrinted) {
  const GatewaySshSettings settings;
  EXPECT_EQ(settings.user, "root");
  EXPECT_EQ(settings.password.reveal(), "quib");
  GatewaySshSettings configured;
  configured.password = SecretText("other");
  EXPECT_NE(configured.password, settings.password);
  static_assert(!streamable<SecretText>::value, "a password must not be streamable");
  static_assert(!fmt::is_formattable<SecretText>::value, "a password must not be formattable");
}

}  // namespace
