#pragma once
// The driver of one Tolm THS meter over ABNT NBR 14522 for the length of one
// call. The factory reads the meter's header (0x21, 0x22 or 0x51) through it,
// fills the call's header record and, by the firmware version the meter
// reports, hands over a firmware variant that keeps the header options and
// the block already read.
//
// Every command has one shape: a payload writer, one exchange through the
// call's ABNT link, the answer reader handed by value to a decoder.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "abnt/abnt_client.h"
#include "abnt/abnt_client_settings.h"
#include "abnt/answers/abnt14522.h"
#include "controller/abnt_kit/abnt_session.h"

namespace tvx::tolm_ths {

// Which command supplies the call's header record.
enum HeaderType : std::int32_t {
  kHeaderCurrentParameters = 0,   // 0x21
  kHeaderPreviousParameters = 1,  // 0x22
  kHeaderMassMemory = 2,          // 0x51
};

// The payload that opens the parameter-block commands.
struct TolmThsHeaderOptions {
  std::uint32_t payload_form = 0;  // 0 to 3; any other form writes nothing
  std::uint8_t channel_group = 0;  // 0 to 6: channels 1-3 ... 19-21
  std::uint16_t group_word = 0;    // forms 1 and 3, high byte first
  std::uint8_t group_code = 0;     // form 2, first byte
};

// The meter's firmware line, from the two version bytes of its header.
enum FirmwareGroup : std::int32_t {
  kFirmwareV1_6 = 0,   // "01" "06"
  kFirmwareV1_7 = 1,   // "01" "07"
  kFirmwareV1_X = 2,   // "01", any other minor
  kFirmwareOther = 3,  // any other major
};
FirmwareGroup firmware_group(const std::string& major, const std::string& minor);

// The reader number as the header shows it: each byte in lower-case hex
// without its leading zero, joined (01 2A 03 gives "12a3").
std::string reader_text(const std::array<std::uint8_t, 3>& reader_number);

class TolmThsService : public sdk::abnt::Abnt14522 {
 public:
  // Settings, link and header record outlive the service; it owns none.
  TolmThsService(const sdk::abnt::AbntClientSettings& settings, sdk::abnt::AbntClient& client,
                 abnt_kit::AbntAnswerHeaderInfo& header);
  virtual ~TolmThsService() = default;
  TolmThsService(const TolmThsService&) = delete;
  TolmThsService& operator=(const TolmThsService&) = delete;

  void set_header_options(const TolmThsHeaderOptions& options) { options_ = options; }
  const TolmThsHeaderOptions& header_options() const { return options_; }

  // Reads the header block of `header_type` and fills the header record;
  // TolmThsErrorUnknownHeaderParamaterException before anything is sent for
  // a type other than 0, 1 or 2. A failed read leaves record and cache as
  // they were.
  void header_parameters(std::int32_t header_type);

  // The record every reply of the call takes its header from.
  const abnt_kit::AbntAnswerHeaderInfo& response_header() const { return *header_; }

  // The whole parameter blocks; the block the header read (or the last
  // reading) kept answers without a second exchange.
  virtual sdk::abnt::Cmd21 current_parameters();
  virtual sdk::abnt::Cmd22 previous_parameters();
  virtual sdk::abnt::Cmd51 parameters_with_mass_memory();

  // The firmware variant takes over what the first object learnt: the header
  // options and the block read.
  void take_over(const TolmThsService& first);

 protected:
  // Writes the payload header of the current options when it runs.
  sdk::abnt::AbntPayload make_payload_header() const;
  sdk::abnt::AbntClient& client() { return *client_; }

 private:
  using CachedBlock = std::variant<std::monostate, sdk::abnt::Cmd21, sdk::abnt::Cmd22, sdk::abnt::Cmd51>;

  template <typename Block>
  Block read_block(std::uint8_t code);
  void fill_header(const sdk::abnt::Cmd20& block, std::int32_t header_type);

  const sdk::abnt::AbntClientSettings* settings_;
  sdk::abnt::AbntClient* client_;
  abnt_kit::AbntAnswerHeaderInfo* header_;
  TolmThsHeaderOptions options_;
  CachedBlock cached_;
};

// The firmware variants: they differ from the base in commands built later
// (display codes, tariff type), never in the parameter readings.
class TolmThsServiceV1_7 : public TolmThsService {
 public:
  using TolmThsService::TolmThsService;
};
class TolmThsServiceV1_6 : public TolmThsServiceV1_7 {
 public:
  using TolmThsServiceV1_7::TolmThsServiceV1_7;
};
class TolmThsServiceV1_X : public TolmThsServiceV1_6 {
 public:
  using TolmThsServiceV1_6::TolmThsServiceV1_6;
};

// Builds the call's driver: header options (none: all zero) with the
// settings' channel group, the header read, then the variant of the meter's
// firmware group. Everything the header read raises passes out unchanged.
std::unique_ptr<TolmThsService> make_tolm_ths_service(const sdk::abnt::AbntClientSettings& settings,
                                                      sdk::abnt::AbntClient& client,
                                                      abnt_kit::AbntAnswerHeaderInfo& header,
                                                      const std::optional<TolmThsHeaderOptions>& options,
                                                      std::int32_t header_type);

}  // namespace tvx::tolm_ths
