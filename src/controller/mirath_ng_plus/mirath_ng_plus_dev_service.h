#pragma once
// The device service of one Mirath NG Plus meter for one call: every
// operation builds its own ABNT client over the call's settings and
// transport, runs its commands one after the other and decodes the answers.
//
// make_mirath_ng_plus_dev_service reads the parameter block once (kept for
// the call), the identification texts and the load-profile header, and picks
// the model by the version code: "0100", "0101", "0103" the 7021 meter,
// "0201" the 7023 meter, anything else the generic service (model 2).
#include <cstdint>
#include <memory>
#include <string>

#include "abnt/abnt_client.h"
#include "abnt/abnt_client_settings.h"
#include "abnt/answers/abnt14522.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_records.h"
#include "controller/mirath_ng_plus/settings_records.h"
#include "phy/phy.h"

namespace tvx::mirath_ng_plus {

class MirathNgPlusDevService : public sdk::abnt::Abnt14522 {
 public:
  // Settings and transport belong to the call and outlive the service.
  MirathNgPlusDevService(const sdk::abnt::AbntClientSettings* settings, sdk::phy::Phy* phy, const int& model);
  // A model variant of `source`: copies its texts and header and takes over
  // its cached parameter block; nothing is sent.
  MirathNgPlusDevService(MirathNgPlusDevService& source, const int& model);
  MirathNgPlusDevService(const MirathNgPlusDevService&) = delete;
  MirathNgPlusDevService& operator=(const MirathNgPlusDevService&) = delete;
  virtual ~MirathNgPlusDevService() = default;

  // The parameter block of `parameters` (0x21, 0x22 or 0x51 with 0x00 and the
  // group), read once and kept: later calls return the kept block.
  ParameterAnswer get_cmd_20_21_22(const ParametersMirathNgPlus& parameters, const std::uint8_t& group);
  // Reads the block once more and keeps its load-profile header.
  virtual void make_header_load_profile(const std::uint8_t& group, const ParametersMirathNgPlus& parameters);
  virtual void set_identification(const ParameterAnswer& answer);
  virtual ParameterAnswer decode_cmd21_answer(sdk::ByteBuffer reader);

  virtual const MeterIdentificationStrings& answer_header() const { return identification_; }
  MeterIdentificationStrings meter_identification() const { return identification_; }
  int model() const { return model_; }
  std::string port_name() const { return phy_->name(); }
  HeaderLoadProfile header_load_profile() const { return header_; }

  virtual CurrentParameters current_parameters(const std::uint8_t& group);
  virtual TotalizerCtx current_totalizers();
  virtual DateFields get_date();
  virtual TimeFields get_time();
  virtual std::array<DateFields, 15> national_holidays();
  virtual ReservedTime reserved_time();
  virtual SummerTimeFields summer_time();
  virtual SegmentsSchedulesSatSunHolidays segments_schedules_sat_sun_holidays();
  virtual SchedulesSegments schedules_segments();
  virtual HolidaysReading holidays();
  virtual GetExtendedHolidays extended_holidays();
  // Channels 1 to 12: the parameter block of groups 0 to 3.
  virtual MirathNgPlusMagnitudesAndConstChannels magnitudes_and_const_channels();

 protected:
  // Command 0x21 with 0x00 and `group`, decoded.
  CurrentParameters read_parameters(sdk::abnt::AbntClient& client, std::uint8_t group);
  // Command 0x21 without data, decoded: the calendar readings.
  ParameterAnswer read_plain_parameters();
  void make_totalizers(sdk::abnt::AbntClient& client, TotalizerCtx& result, const ChannelGroup& group);
  void make_demand_totalizers(sdk::abnt::AbntClient& client, DemandTotalizersInformations& result,
                              const ChannelGroup& group);

  const sdk::abnt::AbntClientSettings* settings_;
  sdk::phy::Phy* phy_;

 private:
  std::unique_ptr<ParameterAnswer> cached_parameters_;
  MeterIdentificationStrings identification_;
  HeaderLoadProfile header_;
  int model_;
};

// The 7021 meter: no command 0x80 in the parameters, no demand registers.
class MirathNgPlus7021 final : public MirathNgPlusDevService {
 public:
  explicit MirathNgPlus7021(MirathNgPlusDevService& source) : MirathNgPlusDevService(source, kModel7021) {}
  CurrentParameters current_parameters(const std::uint8_t& group) override;
  TotalizerCtx current_totalizers() override;
};

class MirathNgPlus7023 final : public MirathNgPlusDevService {
 public:
  explicit MirathNgPlus7023(MirathNgPlusDevService& source) : MirathNgPlusDevService(source, kModel7023) {}
};

std::unique_ptr<MirathNgPlusDevService> make_mirath_ng_plus_dev_service(const sdk::abnt::AbntClientSettings* settings,
                                                                        sdk::phy::Phy* phy, const std::uint8_t& group,
                                                                        const ParametersMirathNgPlus& parameters);

// The reader number's three bytes, each in lower-case hex without leading
// zeros: 12 05 AB gives "125ab".
std::string reader_text(const std::array<std::uint8_t, 3>& reader_number);

}  // namespace tvx::mirath_ng_plus
