// The DLMS core linked on its own: no generated schema code, no server.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dlms/client_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/managers/dlms_device_manager.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"
#include "phy/phy_exceptions.h"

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

// Records what is sent; a read finds the call cancelled.
class CancelledLine : public sdk::phy::Phy {
 public:
  CancelledLine() : sdk::phy::Phy(sdk::phy::PHY_KIND_SERIAL, "line") {}
  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override {
    written.emplace_back(bytes, bytes + length);
    return length;
  }
  std::uint32_t read(std::uint8_t*, std::uint32_t) override { throw sdk::phy::PhyExceptionCancelled(); }
  void configure(const sdk::phy::PhySerialConfig&) override {}
  std::vector<std::vector<std::uint8_t>> written;
};

// A whole stack (HDLC link layer, client, association) built by the device
// managers with the log and counter store the test hands in.
TEST(DlmsWithoutSchema, StackOverATransportWithItsOwnLogAndCounters) {
  auto owned = std::make_unique<CancelledLine>();
  CancelledLine& line = *owned;
  link_layer::PhyHandle phy = std::move(owned);
  DlmsDataListenerSlot listener = std::make_shared<DlmsDataListenerEmpty>();
  InvocationCounterStore counters;
  std::vector<std::string> lines;
  managers::ManagerOptions options;
  options.counters = &counters;
  options.log = InfoLog([&lines](const std::string& text) { lines.push_back(text); });
  DlmsClientSettings settings;
  settings.set_communication_mode(1);
  managers::DlmsStack stack;
  managers::build_dlms_stack(stack, phy, settings, listener, options);

  EXPECT_THROW(stack.client->connect(), sdk::phy::PhyExceptionCancelled);
  ASSERT_EQ(line.written.size(), 1u);  // the SNRM, never repeated after a cancellation
  EXPECT_EQ(line.written[0].front(), 0x7E);
  EXPECT_EQ(line.written[0].back(), 0x7E);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Connecting with communication mode: 1");
}

}  // namespace
