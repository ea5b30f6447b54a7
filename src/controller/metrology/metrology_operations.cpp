#include "controller/metrology/metrology_operations.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>

#include "controller/dlms_kit/attribute_descriptor.h"
#include "dlms/dlms_exception.h"

namespace tvx::metrology {

namespace {

const MetrologyCommand selvanto_ng_metrology_commands[] = {
    {kClockTest, 3, "1.0.0.3.139.255", 2},         {kCsDoor, 1, "0.0.96.2.172.255", 2},
    {kFirmwareChecksum, 1, "0.0.96.2.130.255", 2}, {kOpenRelay, 70, "0.0.96.3.10.255", 1},
    {kCloseRelay, 70, "0.0.96.3.10.255", 2},       {kRelayState, 70, "0.0.96.3.10.255", 2},
};

const MetrologyCommand tolm_ng_metrology_commands[] = {
    {kTolmClockTest, 3, "1.0.0.3.139.255", 2},
    {kTolmFirmwareCrc, 1, "0.0.96.2.147.255", 2},
};

// DLMS codes a relay action ignores: the meter is already there or will be.
constexpr int kIgnoredActionCodes[] = {61, 62, 64, 65};
constexpr std::chrono::milliseconds kRelaySettle{1000};
// Access selector of the range checks: one untagged byte before the
// parameters.
constexpr std::uint32_t kRangeSelector = 1;

template <std::size_t N>
const MetrologyCommand& find_in(const MetrologyCommand (&table)[N], int id) {
  const auto* row = std::find_if(std::begin(table), std::end(table), [id](const auto& r) { return r.id == id; });
  if (row == std::end(table)) throw std::invalid_argument("Invalid Cmd id");
  return *row;
}

std::unique_ptr<dlms_kit::AttributeDescriptorHolder> descriptor_of(const MetrologyCommand& command) {
  return dlms_kit::make_attribute_descriptor(command.class_id, command.logical_name, command.index, 0, 0);
}

sdk::dlms::DlmsParser& get(
    sdk::dlms::DlmsClient& client, const MetrologyCommand& command,
    sdk::dlms::DlmsWriter access = [](sdk::dlms::DlmsSerializer&) {}) {
  auto holder = descriptor_of(command);
  sdk::dlms::DlmsClientListenerEmpty quiet;
  return client.get(*holder->descriptor, std::move(access), quiet);
}

void set_long_unsigned(sdk::dlms::DlmsClient& client, const MetrologyCommand& command, std::uint16_t value) {
  auto holder = descriptor_of(command);
  client.set(*holder->descriptor, [value](sdk::dlms::DlmsSerializer& s) { s.write_long_unsigned(value); });
}

}  // namespace

const MetrologyCommand& find_selvanto_ng_metrology_command(int id) {
  return find_in(selvanto_ng_metrology_commands, id);
}

const MetrologyCommand& find_tolm_ng_metrology_command(int id) { return find_in(tolm_ng_metrology_commands, id); }

void selvanto_ng_exec_clock_test(sdk::dlms::DlmsClient& client, std::uint16_t interval) {
  set_long_unsigned(client, find_selvanto_ng_metrology_command(kClockTest), interval);
}

int selvanto_ng_get_door_status(sdk::dlms::DlmsClient& client) {
  return get(client, find_selvanto_ng_metrology_command(kCsDoor)).read_boolean() ? 0 : 1;
}

std::string selvanto_ng_get_firmware_crc(sdk::dlms::DlmsClient& client, std::uint32_t first, std::uint32_t second,
                                         std::uint32_t third) {
  auto access = [first, second, third](sdk::dlms::DlmsSerializer& s) {
    s.write_length(kRangeSelector);
    s.write_structure([&](sdk::dlms::DlmsSerializer& items) {
      items.write_double_long_unsigned(first);
      items.write_double_long_unsigned(second);
      items.write_double_long_unsigned(third);
    });
  };
  return get(client, find_selvanto_ng_metrology_command(kFirmwareChecksum), access)
      .read_value(sdk::dlms::DlmsDataStringFormat::HEX_FORMAT);
}

void selvanto_ng_exec_relay_action(sdk::dlms::DlmsClient& client, int id) {
  auto holder = descriptor_of(find_selvanto_ng_metrology_command(id));
  try {
    client.action(*holder->descriptor, [](sdk::dlms::DlmsSerializer& s) { s.write_integer(0); });
  } catch (const sdk::dlms::DlmsException& e) {
    if (std::find(std::begin(kIgnoredActionCodes), std::end(kIgnoredActionCodes), e.code()) ==
        std::end(kIgnoredActionCodes)) {
      throw;
    }
  }
}

int selvanto_ng_open_relay(sdk::dlms::DlmsClient& client, sdk::utils::Sleeper& sleeper) {
  selvanto_ng_exec_relay_action(client, kOpenRelay);
  sleeper.sleep_for(kRelaySettle);
  return selvanto_ng_get_relay_status(client);
}

int selvanto_ng_close_relay(sdk::dlms::DlmsClient& client, sdk::utils::Sleeper& sleeper) {
  selvanto_ng_exec_relay_action(client, kCloseRelay);
  sleeper.sleep_for(kRelaySettle);
  return selvanto_ng_get_relay_status(client);
}

int selvanto_ng_get_relay_status(sdk::dlms::DlmsClient& client) {
  return get(client, find_selvanto_ng_metrology_command(kRelayState)).read_boolean() ? kRelayClosed : kRelayOpened;
}

void tolm_ng_exec_clock_test(sdk::dlms::DlmsClient& client, std::uint16_t interval) {
  set_long_unsigned(client, find_tolm_ng_metrology_command(kTolmClockTest), interval);
}

std::string tolm_ng_get_firmware_crc(sdk::dlms::DlmsClient& client, std::uint32_t start, std::uint32_t final_address) {
  auto access = [start, final_address](sdk::dlms::DlmsSerializer& s) {
    s.write_length(kRangeSelector);
    s.write_structure([&](sdk::dlms::DlmsSerializer& items) {
      items.write_double_long_unsigned(start);
      items.write_double_long_unsigned(final_address);
    });
  };
  const std::uint32_t crc =
      get(client, find_tolm_ng_metrology_command(kTolmFirmwareCrc), access).read_double_long_unsigned();
  return fmt::format("{:08X}", ~crc);
}

}  // namespace tvx::metrology
