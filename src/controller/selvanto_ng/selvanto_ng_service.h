#pragma once
// The device service of a Selvanto NG unit: one per request, on one DLMS
// association. Every operation reaches the unit through numbered commands of
// the family's property table (SelvantoNgConnection); the header read when
// the session opens is kept and carried by every reply.
#include <cstdint>
#include <memory>
#include <string>

#include "controller/selvanto_ng/selvanto_ng_classes.h"
#include "controller/selvanto_ng/selvanto_ng_connection.h"
#include "controller/selvanto_ng/selvanto_ng_target.h"
#include "utils/calendar.h"

namespace tvx::selvanto_ng {

struct SelvantoNgHeader {
  std::string date;  // "DD/MM/YYYY" of the unit's clock
  std::string time;  // "hh:mm:ss"
  std::string model;
  std::int32_t wiring = 0;  // 1 single-phase ("1P2L"), 2 polyphase ("2P3L", "3P4L"), 0 other
  std::string serial_number;
  std::string software_version;
};

// Command ids of the property table used here.
namespace commands {
inline constexpr SimpleCmdId kCpuSoftwareVersion = 5;
inline constexpr SimpleCmdId kModel = 6;
inline constexpr SimpleCmdId kSerialNumber = 7;
inline constexpr SimpleCmdId kCloseBilling = 8;
inline constexpr SimpleCmdId kReset = 15;
inline constexpr SimpleCmdId kSoftwareVersion = 20;
inline constexpr SimpleCmdId kIndividualRelayReset = 50;
inline constexpr SimpleCmdId kHhuIdentifier = 52;
inline constexpr SimpleCmdId kClockTest = 232;
inline constexpr SimpleCmdId kClock = 381;
// Method 1 (reset) of the load profiles 0.1 to 0.8.24.3.0.255.
inline constexpr SimpleCmdId kFirstLoadProfileReset = 362;
}  // namespace commands

// The selector of exec_clear_load_profile_memory that resets every group.
inline constexpr std::int32_t kAllLoadProfiles = 8;

// Reset selectors of command 15.
inline constexpr std::uint8_t kResetPowerQualityIndicators = 0x01;

class SelvantoNgService {
 public:
  SelvantoNgService(std::unique_ptr<SelvantoNgConnection> connection, SelvantoNgTargetKind kind);
  virtual ~SelvantoNgService() = default;
  SelvantoNgService(const SelvantoNgService&) = delete;
  SelvantoNgService& operator=(const SelvantoNgService&) = delete;

  virtual void connect();
  virtual void disconnect() noexcept;
  // Reads software version, serial number, clock and model, each on its own:
  // a read the unit refuses is dropped (and logged), a transport failure
  // ends the call.
  virtual void read_header();
  virtual const SelvantoNgHeader& header() const { return header_; }
  // Writes the HHU identification (command 52); a refusal of the unit is
  // reason ERROR_WHILE_WRITING_HHU, a transport failure keeps its own.
  virtual void write_hhu(const std::string& identifier);

  virtual void exec_clock_test(std::uint16_t interval);
  virtual void exec_close_billing();
  virtual void exec_reset(std::uint8_t selector);
  virtual void exec_individual_relay_reset();
  // Selector 0 to 7 resets load profile 0.(selector + 1).24.3.0.255, 8 all
  // eight in order (the first failure ends it); any other selector is
  // reason NOT_FOUND before anything is sent.
  virtual void exec_clear_load_profile_memory(std::int32_t selector);
  virtual sdk::utils::SdkDateTime get_date_time();

  SelvantoNgTargetKind target_kind() const { return kind_; }
  SelvantoNgConnection& connection() { return *connection_; }
  // The whole COSEM objects, on the connection's client.
  SelvantoNgClass7& class7() { return class7_; }
  SelvantoNgClass11& class11() { return class11_; }
  SelvantoNgClass20& class20() { return class20_; }

 private:
  // Runs one header read; false when the unit refused it.
  template <typename Value>
  bool guarded_read(SimpleCmdId id, Value& value);

  std::unique_ptr<SelvantoNgConnection> connection_;
  SelvantoNgClass7 class7_;
  SelvantoNgClass11 class11_;
  SelvantoNgClass20 class20_;
  SelvantoNgHeader header_;
  SelvantoNgTargetKind kind_;
  std::string close_billing_text_ = "00000000";
};

// Wiring from the model text: "1P2L" 1, "2P3L" and "3P4L" 2, any other 0.
std::int32_t wiring_of_model(const std::string& model);
// "app_main: 1.4.2;boot: 3" gives "1.4.2"; no tag or no ':' after it, "".
std::string extract_app_version(const std::string& text);

}  // namespace tvx::selvanto_ng
