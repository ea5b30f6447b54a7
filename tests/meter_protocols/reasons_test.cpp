// Reason codes of the Jvd, Jvg and Vrk layers' failures: every class the
// layers raise has its row, and the schema keeps absent fields apart from
// present empty ones.
#include <gtest/gtest.h>

#include <functional>

#include "call/meter_protocol_reasons.h"
#include "jvd/jvd_exceptions.h"
#include "jvg/jvg_exceptions.h"
#include "phy/phy_exceptions.h"
#include "vrk/vrk_client.h"
#include "vrk/vrk_exceptions.h"

using tvx::protocols::WaterMeterReason;

namespace {
template <typename Failure>
std::function<void()> raise() {
  return [] { throw Failure(); };
}

template <typename Lookup>
auto look_up(const std::function<void()>& raise_failure, Lookup lookup) {
  try {
    raise_failure();
  } catch (const std::exception& failure) {
    return lookup(failure);
  }
  return decltype(lookup(std::exception()))();
}
}  // namespace

TEST(MeterProtocolReasons, EveryJvdClassHasItsCode) {
  using namespace sdk::jvd;
  const std::pair<std::function<void()>, int> rows[] = {
      {raise<JvdErrorSourceAddressOutOfRangeException>(), 0},
      {raise<JvdErrorDestinationAddressOutOfRangeException>(), 1},
      {raise<JvdErrorInvalidSourceAddressException>(), 2},
      {raise<JvdErrorInvalidDestinationAddressException>(), 3},
      {raise<JvdErrorInvalidStartByteException>(), 4},
      {raise<JvdErrorInvalidControlCodeException>(), 5},
      {raise<JvdErrorInvalidEndByteException>(), 6},
      {raise<JvdErrorInvalidCmdsReadingCountException>(), 7},
      {raise<JvdErrorInvalidCRCException>(), 8},
      {raise<JvdParserError>(), 9},
  };
  for (const auto& [failure, code] : rows) {
    const auto result = look_up(failure, tvx::protocols::jvd_result);
    ASSERT_TRUE(result.has_value()) << code;
    EXPECT_EQ(*result, code);
  }
  EXPECT_FALSE(look_up(raise<sdk::phy::PhyExceptionTimeout>(), tvx::protocols::jvd_result).has_value());
}

TEST(MeterProtocolReasons, WaterMeterClassesAndTheirMessages) {
  using namespace sdk::jvg_water_meter;
  using namespace sdk::vrk;
  constexpr auto jvg = WaterMeterReason::Message::jvg;
  constexpr auto vrk = WaterMeterReason::Message::vrk;
  const struct {
    std::function<void()> failure;
    bool has_code;
    WaterMeterReason::Message message;
    int value;
  } rows[] = {
      {raise<JvgWaterMeterInvalidMeterNumberSizeException>(), true, jvg, 0},
      {raise<JvgWaterMeterInvalidPasswordNumberSizeException>(), true, jvg, 1},
      {raise<JvgWaterMeterInvalidStartByteException>(), true, jvg, 2},
      {raise<JvgWaterMeterInvalidMeterNumberException>(), true, jvg, 3},
      {raise<JvgWaterMeterInvalidMeterPasswordException>(), true, jvg, 4},
      {raise<JvgWaterMeterInvalidIdException>(), true, jvg, 5},
      {raise<JvgWaterMeterInvalidEndByteException>(), true, jvg, 7},
      {raise<JvgWaterMeterInvalidCmdAnswerMessageSizeException>(), true, jvg, 8},
      {raise<JvgWaterMeterInvalidCRCException>(), true, jvg, 9},
      {raise<JvgWaterMeterParserError>(), true, jvg, 10},
      {raise<VrkErrorInvalidMeterNumberException>(), true, jvg, 3},
      {raise<VrkErrorWritingCommandFailedException>(), true, vrk, 1},
      {raise<VrkInvalidMeterHmacPasswordSizeException>(), true, vrk, 2},
      {raise<VrkInvalidMeterHmacPasswordFormatException>(), true, vrk, 3},
      // The other Vrk classes have no code in these enums.
      {raise<VrkInvalidMeterNumberSizeException>(), false, jvg, 0},
      {raise<VrkInvalidMeterNumberFormatException>(), false, jvg, 0},
      {raise<VrkInvalidMeterPasswordSizeException>(), false, jvg, 0},
      {raise<VrkInvalidMeterPasswordFormatException>(), false, jvg, 0},
      {raise<VrkErrorInvalidStartByteException>(), false, jvg, 0},
      {raise<VrkErrorInvalidMeterPasswordException>(), false, jvg, 0},
      {raise<VrkErrorInvalidIdException>(), false, jvg, 0},
      {raise<VrkErrorInvalidCRCException>(), false, jvg, 0},
      {raise<VrkClientParserError>(), false, jvg, 0},
      {raise<VrkBufferWithNoDataException>(), false, jvg, 0},
  };
  int row = 0;
  for (const auto& r : rows) {
    const auto reason = look_up(r.failure, tvx::protocols::water_meter_reason);
    EXPECT_EQ(reason.has_value(), r.has_code) << row;
    if (reason && r.has_code) {
      EXPECT_EQ(reason->message, r.message) << row;
      EXPECT_EQ(reason->value, r.value) << row;
    }
    ++row;
  }
}

TEST(MeterProtocolSchema, AbsentFieldsAreNotEmptyOnes) {
  tvx::JvgWaterMeterInfo info;
  EXPECT_FALSE(info.has_hmac());
  EXPECT_FALSE(info.has_number_of_retries());
  info.set_hmac("");
  info.set_number_of_retries(0);
  tvx::JvgWaterMeterInfo parsed;
  ASSERT_TRUE(parsed.ParseFromString(info.SerializeAsString()));
  EXPECT_TRUE(parsed.has_hmac());
  EXPECT_TRUE(parsed.has_number_of_retries());
  // An empty key that is present fails the Vrk size check.
  sdk::vrk::VrkMeterSettings settings;
  EXPECT_THROW(settings.set_hmac_password(parsed.hmac()), sdk::vrk::VrkInvalidMeterHmacPasswordSizeException);
  tvx::JvdInfo jvd;
  EXPECT_FALSE(jvd.has_number_of_retries());
  jvd.set_number_of_retries(0);
  EXPECT_TRUE(jvd.has_number_of_retries());
}
