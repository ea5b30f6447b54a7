#pragma once
// The single-phase recloser's device service over the Jvd link: frame
// options (control code from the relationship bits and the info group), the
// opening exchange that fills the call's header, and the clock commands.
// No protobuf here: the service surface turns the records into replies.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controller/dlms_kit/local_clock.h"
#include "jvd/jvd_serializer.h"
#include "phy/phy.h"
#include "utils/calendar.h"
#include "utils/waits.h"

namespace tvx::monophase_recloser {

// The link settings of one call: destination, source 0xFFFE, retries and
// reply time-out in seconds.
using JvdClientSettings = sdk::jvd::JvdSettings;

// This station's address in every frame.
inline constexpr std::uint16_t kRecloserSourceAddress = 0xFFFE;

// Device kinds of the header record.
inline constexpr int kModelMonophase = 0;
inline constexpr int kModelThreephase = 1;
// Header made without the opening exchange: no kind known.
inline constexpr int kModelUnknown = -1;

// The identification that opens every recloser reply.
struct MonophaseRecloserHeaderInfo {
  MonophaseRecloserHeaderInfo() = default;
  explicit MonophaseRecloserHeaderInfo(std::string address_text) : address(std::move(address_text)) {}
  std::string date;  // "DD/MM/YYYY"
  std::string time;  // "hh:mm:ss"
  std::string firmware_version;
  std::string hardware_version;
  std::string address;
  int model = kModelUnknown;
};

// Info groups of the commands built here (the full table is in the .cpp).
enum JvdInfoGroups : std::uint32_t {
  kInfoGroupGeneralInfo = 0,
  kInfoGroupDeviceClock = 33,
};

// The device clock as CP56Time2a carries it; `year` counts from 2000.
struct MonophaseRecloserCp56Time2a {
  std::uint32_t system_date = 0;  // 1: the server's date was asked for
  std::uint32_t system_time = 0;
  std::uint16_t milliseconds = 0;
  std::uint8_t seconds = 0;
  std::uint8_t minutes = 0;
  std::uint8_t hours = 0;
  std::uint8_t day = 0;
  std::uint8_t day_of_week = 0;  // bits 5 to 7 of the device's day byte
  std::uint8_t month = 0;
  std::uint8_t year = 0;
};

// Seven bytes: milliseconds of the minute (low first), minutes, hours, day
// with the weekday (0 Sunday) in bits 5 to 7, month, year.
std::vector<std::uint8_t> encode_cp56_time2a(const MonophaseRecloserCp56Time2a& time);
// Reads seven bytes at the parser into `time` (the two flags untouched).
void decode_cp56_time2a(sdk::jvd::JvdParser& parser, MonophaseRecloserCp56Time2a& time);
// MonophaseRecloserErrorDateIsInvalid / MonophaseRecloserErrorTimeIsInvalid.
void check_cp56_date_time(const MonophaseRecloserCp56Time2a& time);

// The computer's local civil time, whole seconds (by default
// dlms_kit::local_date_time_now).
using LocalClock = std::function<sdk::utils::SdkDateTime()>;

// Outcomes of the clock synchronisation.
enum SynchronizeResult : int { kAlreadySynchronized = 1, kSynchronized = 2, kSynchronizeFailed = 3 };

class MonophaseRecloserService {
 public:
  MonophaseRecloserService(const JvdClientSettings& settings, sdk::phy::Phy* phy, MonophaseRecloserHeaderInfo* header,
                           LocalClock clock = dlms_kit::local_date_time_now,
                           sdk::utils::Clock& waits = sdk::utils::system_clock());
  MonophaseRecloserService(const MonophaseRecloserService&) = delete;
  MonophaseRecloserService& operator=(const MonophaseRecloserService&) = delete;

  // Relationship bits 6..5 of the control code; the handler sets 1.
  std::uint32_t relationship_communication = 0;
  // The command about to run.
  std::uint32_t info_group = 0;

  // control code = relationship bits | function code of the info group.
  // MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException (above
  // 3) or MonophaseRecloserErrorInvalidJvdInfoGroupsException (26, 40, above 44).
  void update_jvd_frame_options();
  std::uint8_t control_code() const { return control_code_; }

  // Reads items by identifier (at most ten per frame) and returns their value
  // texts, indexed like `identifiers`; an item the device did not return
  // stays empty, one it returned unasked is passed over by its size.
  std::vector<std::string> read_items(const std::vector<std::uint8_t>& identifiers);

  // Clock of the device (info group 33 selected by the caller).
  void get_device_time(MonophaseRecloserCp56Time2a& time);
  // Checks date and time first; nothing is sent for a value that is not valid.
  void set_device_time(MonophaseRecloserCp56Time2a& time);
  // Reads the device clock and writes the computer's when they differ by more
  // than one second. A failed read raises; a failed write gives
  // kSynchronizeFailed, except a cancelled call, which raises.
  int exec_synchronize_date_time();

  // General information (versions) and device clock into the header.
  void monophase_recloser_initial_read(MonophaseRecloserHeaderInfo* header);
  MonophaseRecloserHeaderInfo* last_frame_info() const { return header_; }

  sdk::utils::SdkDateTime now() const { return clock_(); }

 private:
  JvdClientSettings settings_;
  sdk::jvd::JvdSerializer serializer_;
  MonophaseRecloserHeaderInfo* header_;
  LocalClock clock_;
  std::uint8_t control_code_ = 0;
};

// One service for the call; with `initial_read` the opening exchange runs
// first and fills the header.
MonophaseRecloserService make_monophase_recloser_service(const JvdClientSettings& settings, sdk::phy::Phy* phy,
                                                         MonophaseRecloserHeaderInfo* header, bool initial_read,
                                                         LocalClock clock = dlms_kit::local_date_time_now);

}  // namespace tvx::monophase_recloser
