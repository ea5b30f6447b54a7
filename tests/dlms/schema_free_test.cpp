// The DLMS value layer linked on its own: no generated schema code, no server.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "dlms/client_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"

namespace {

using namespace sdk::dlms;

TEST(DlmsWithoutSchema, ValuesSettingsAndReasons) {
  std::array<uint8_t, 16> area{};
  DlmsSerializer serializer(area.data(), static_cast<uint16_t>(area.size()));
  serializer.write_long_unsigned(900);
  const auto bytes = serializer.bytes();
  DlmsParser parser(bytes.data(), static_cast<uint32_t>(bytes.size()));
  EXPECT_EQ(parser.read_long_unsigned(), 900);

  DlmsClientSettings settings;
  settings.set_key_format(kKeyFormatHex);
  settings.set_ak("000102030405060708090A0B0C0D0E0F");
  ASSERT_TRUE(settings.ak().has_value());
  EXPECT_EQ((*settings.ak())[15], 0x0F);

  EXPECT_EQ(dlms_exception_reason(kSecurityFail), 40);
}

}  // namespace
