#include "controller/monophase_recloser/monophase_recloser_service.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "controller/monophase_recloser/monophase_recloser_exceptions.h"
#include "phy/phy_exceptions.h"

namespace tvx::monophase_recloser {

namespace {

// Function code (low five bits of the control code) of each info group; -1
// marks the groups that have none.
constexpr std::array<int, 45> kFunctionCodes = {
    0x0A, 0x01, 0x0C, 0x0D, 0x0B, 0x0B, 0x04, 0x05, 0x04, 0x05,  // 0-9
    0x0C, 0x0D, 0x04, 0x05, 0x0C, 0x0D, 0x03, 0x03, 0x00, 0x01,  // 10-19
    0x01, 0x00, 0x0C, 0x0D, 0x04, 0x05, -1,   0x07, 0x0F, 0x1E,  // 20-29
    0x1F, 0x16, 0x16, 0x12, 0x07, 0x0F, 0x09, 0x1C, 0x1C, 0x1C,  // 30-39
    -1,   0x13, 0x11, 0x03, 0x0B,                                // 40-44
};

constexpr std::uint32_t kMaxRelationship = 3;
constexpr unsigned kRelationshipShift = 5;
// Items one frame may ask for.
constexpr std::size_t kItemsPerFrame = 10;
// Clock payloads: the first byte selects reading or writing.
constexpr std::uint8_t kClockRead = 0x02;
constexpr std::uint8_t kClockWrite = 0x01;
constexpr std::size_t kCp56Bytes = 7;
// Value texts use this pattern for floating-point values.
constexpr const char* kValueFormat = "{:1.4f}";
// Identifiers of the versions read by the opening exchange.
constexpr std::uint8_t kHardwareVersionItem = 1;
constexpr std::uint8_t kSoftwareVersionItem = 2;
// Device clocks this far apart count as the same.
constexpr std::uint32_t kSynchronizedSkewSeconds = 1;

std::uint16_t full_year(std::uint8_t year) { return static_cast<std::uint16_t>(2000 + year); }

sdk::utils::SdkDateTime device_date_time(const MonophaseRecloserCp56Time2a& time) {
  return sdk::utils::make_date_time(full_year(time.year), time.month, time.day, time.hours, time.minutes, time.seconds,
                                    static_cast<std::uint8_t>(time.milliseconds & 0xFF));
}

// Skips a tagged value without reading it: tag, length, value.
void skip_item_value(sdk::jvd::JvdParser& parser) {
  parser.get_u8();
  const std::uint8_t length = parser.get_u8();
  if (parser.remaining() < length) throw sdk::jvd::JvdParserError();
  parser.skip(length);
}

}  // namespace

std::vector<std::uint8_t> encode_cp56_time2a(const MonophaseRecloserCp56Time2a& time) {
  const std::uint16_t millis = static_cast<std::uint16_t>(time.seconds * 1000u);
  // 1 = Sunday in the calendar helpers, 0 = Sunday on the wire.
  const std::uint8_t weekday =
      static_cast<std::uint8_t>(sdk::utils::weekday_from_ymd(full_year(time.year), time.month, time.day) - 1);
  return {static_cast<std::uint8_t>(millis & 0xFF),
          static_cast<std::uint8_t>(millis >> 8),
          time.minutes,
          time.hours,
          static_cast<std::uint8_t>((weekday << 5) | (time.day & 0x1F)),
          time.month,
          time.year};
}

void decode_cp56_time2a(sdk::jvd::JvdParser& parser, MonophaseRecloserCp56Time2a& time) {
  const std::uint16_t millis = parser.get_u16_le();
  time.seconds = static_cast<std::uint8_t>(millis / 1000);
  time.milliseconds = static_cast<std::uint16_t>(millis % 1000);
  time.minutes = parser.get_u8() & 0x3F;
  time.hours = parser.get_u8() & 0x1F;
  const std::uint8_t day = parser.get_u8();
  time.day = day & 0x1F;
  time.day_of_week = day & 0xE0;
  time.month = parser.get_u8() & 0x0F;
  time.year = parser.get_u8() & 0x7F;
}

void check_cp56_date_time(const MonophaseRecloserCp56Time2a& time) {
  if (time.year > 99 || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > sdk::utils::days_in_month(full_year(time.year), time.month)) {
    throw MonophaseRecloserErrorDateIsInvalid();
  }
  if (time.hours > 23 || time.minutes > 59 || time.seconds > 59) throw MonophaseRecloserErrorTimeIsInvalid();
}

MonophaseRecloserService::MonophaseRecloserService(const JvdClientSettings& settings, sdk::phy::Phy* phy,
                                                   MonophaseRecloserHeaderInfo* header, LocalClock clock,
                                                   sdk::utils::Clock& waits)
    : settings_(settings), serializer_(settings_, *phy, waits), header_(header), clock_(std::move(clock)) {}

void MonophaseRecloserService::update_jvd_frame_options() {
  control_code_ = 0;
  if (relationship_communication > kMaxRelationship) {
    throw MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException();
  }
  control_code_ = static_cast<std::uint8_t>(relationship_communication << kRelationshipShift);
  if (info_group >= kFunctionCodes.size() || kFunctionCodes[info_group] < 0) {
    throw MonophaseRecloserErrorInvalidJvdInfoGroupsException();
  }
  control_code_ = static_cast<std::uint8_t>(control_code_ | kFunctionCodes[info_group]);
}

std::vector<std::string> MonophaseRecloserService::read_items(const std::vector<std::uint8_t>& identifiers) {
  std::vector<std::string> values(identifiers.size());
  for (std::size_t first = 0; first < identifiers.size(); first += kItemsPerFrame) {
    const std::size_t count = std::min(kItemsPerFrame, identifiers.size() - first);
    sdk::jvd::JvdParser& parser = serializer_.request(control_code_, [&](sdk::jvd::JvdSerializer& out) {
      out.put_u8(static_cast<std::uint8_t>(count));
      for (std::size_t i = 0; i < count; ++i) out.put_u8(identifiers[first + i]);
    });
    for (std::size_t item = 0; item < count; ++item) {
      const std::uint8_t identifier = parser.get_u8();
      bool asked = false;
      for (std::size_t i = first; i < first + count; ++i) {
        if (identifiers[i] != identifier) continue;
        values[i] = parser.get_tagged_text(kValueFormat);
        asked = true;
        break;
      }
      if (!asked) skip_item_value(parser);
    }
  }
  return values;
}

void MonophaseRecloserService::get_device_time(MonophaseRecloserCp56Time2a& time) {
  sdk::jvd::JvdParser& parser = serializer_.request_unchecked_count(
      control_code_,
      [](sdk::jvd::JvdSerializer& out) {
        out.put_u8(kClockRead);
        for (std::size_t i = 0; i < kCp56Bytes; ++i) out.put_u8(0);
      },
      true);
  parser.get_u8();  // echo of the request's first byte
  decode_cp56_time2a(parser, time);
}

void MonophaseRecloserService::set_device_time(MonophaseRecloserCp56Time2a& time) {
  check_cp56_date_time(time);
  const std::vector<std::uint8_t> encoded = encode_cp56_time2a(time);
  sdk::jvd::JvdParser& parser = serializer_.request_unchecked_count(
      control_code_,
      [&encoded](sdk::jvd::JvdSerializer& out) {
        out.put_u8(kClockWrite);
        for (const std::uint8_t byte : encoded) out.put_u8(byte);
      },
      true);
  parser.get_u8();
  decode_cp56_time2a(parser, time);
}

int MonophaseRecloserService::exec_synchronize_date_time() {
  const sdk::utils::SdkDateTime local = clock_();
  MonophaseRecloserCp56Time2a device{};
  get_device_time(device);
  const std::uint32_t local_seconds = sdk::utils::date_time_to_epoch_seconds(local);
  const std::uint32_t device_seconds = sdk::utils::date_time_to_epoch_seconds(device_date_time(device));
  const std::uint32_t skew =
      local_seconds > device_seconds ? local_seconds - device_seconds : device_seconds - local_seconds;
  if (skew <= kSynchronizedSkewSeconds) return kAlreadySynchronized;
  MonophaseRecloserCp56Time2a setting{};
  setting.year = static_cast<std::uint8_t>(local.date.year - 2000);
  setting.month = local.date.month;
  setting.day = local.date.day;
  setting.hours = local.time.hour;
  setting.minutes = local.time.minute;
  setting.seconds = local.time.second;
  try {
    set_device_time(setting);
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;  // a cancelled call ends with its own reason
  } catch (const std::exception&) {
    return kSynchronizeFailed;
  }
  return kSynchronized;
}

void MonophaseRecloserService::monophase_recloser_initial_read(MonophaseRecloserHeaderInfo* header) {
  info_group = kInfoGroupGeneralInfo;
  relationship_communication = 1;
  update_jvd_frame_options();
  const std::vector<std::string> versions = read_items({kHardwareVersionItem, kSoftwareVersionItem});
  info_group = kInfoGroupDeviceClock;
  update_jvd_frame_options();
  MonophaseRecloserCp56Time2a clock{};
  get_device_time(clock);
  const sdk::utils::SdkDateTime device = device_date_time(clock);
  header->time = fmt::format("{:02d}:{:02d}:{:02d}", device.time.hour, device.time.minute, device.time.second);
  header->date = fmt::format("{:02d}/{:02d}/{:04d}", device.date.day, device.date.month, device.date.year);
  header->hardware_version = versions[0];
  header->firmware_version = versions[1];
  header->model = kModelMonophase;
}

MonophaseRecloserService make_monophase_recloser_service(const JvdClientSettings& settings, sdk::phy::Phy* phy,
                                                         MonophaseRecloserHeaderInfo* header, bool initial_read,
                                                         LocalClock clock) {
  if (initial_read) {
    MonophaseRecloserService opening(settings, phy, header, clock);
    opening.monophase_recloser_initial_read(header);
  }
  return MonophaseRecloserService(settings, phy, header, std::move(clock));
}

}  // namespace tvx::monophase_recloser
