#include "services/residential_water_meter/residential_failures.h"

#include "call/meter_protocol_reasons.h"
#include "call/phy_exception_result.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "residential_water_meter/models/water_meter_exceptions.pb.h"
#include "utils/utils_exceptions.h"

namespace tvx::residential_water_meter {

namespace {

using Reason = ResidentialWaterMeterExceptions;

constexpr const char* kPhyMember = "std.phy_exception.result";
constexpr const char* kJvgMember = "std.jvg_water_meter_exception.result";
constexpr const char* kVrkMember = "std.vrk_exception.result";
constexpr const char* kResidentialMember = "std.residential_water_meter_exception.result";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct ResidentialRow {
  bool (*matches)(const std::exception&);
  Reason::ResidentialWaterMeterExceptionsResult result;
};

const ResidentialRow kResidentialRows[] = {
    {is_a<ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_PULSE_PERIOD_MUST_BE_BETWEEN_1_AND_450},
    {is_a<ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_PULSE_WEIGHT_MUST_BE_BETWEEN_1_AND_4294967295},
    {is_a<ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_MISSING_PULSE_INFORMATIONS_PARAMS_FIELD},
    {is_a<ResidentialWaterMeterErrorVerifyModeInvalidException>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_VERIFY_MODE_INVALID},
    {is_a<ResidentialWaterMeterLoadProfileGroupOneWithNoValueException>,
     Reason::RESIDENTIAL_WATER_METER_LOAD_PROFILE_GROUP_ONE_BUFFER_WITH_NO_VALUE},
    {is_a<ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException>,
     Reason::RESIDENTIAL_WATER_METER_LOAD_PROFILE_GROUP_TWO_BUFFER_WITH_NO_VALUE},
    {is_a<ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_LOAD_PROFILE_GROUP_ONE_TEMPLATES_SIZE_EXCEEDS_LIMITS_OF_8},
    {is_a<ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8>,
     Reason::RESIDENTIAL_WATER_METER_ERROR_LOAD_PROFILE_GROUP_TWO_TEMPLATES_SIZE_EXCEEDS_LIMITS_OF_8},
    {is_a<ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException>,
     Reason::RESIDENTIAL_WATER_METER_LOAD_PROFILE_GROUP_ONE_TEMPLATES_CANNOT_HAVE_DUPLICATE_ITENS_EXCEPTION},
    {is_a<ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException>,
     Reason::RESIDENTIAL_WATER_METER_LOAD_PROFILE_GROUP_TWO_TEMPLATES_CANNOT_HAVE_DUPLICATE_ITENS_EXCEPTION},
    {is_a<ResidentialWaterMeterErrorPulseSwitchSpeedOptions>,
     Reason::RESIDENTIAL_WATER_METER_INVALID_PULSE_SWITCH_SPEED_OPTIONS},
    {is_a<sdk::utils::InvalidUInt8ArgumentException>,
     Reason::RESIDENTIAL_WATER_METER_INVALID_UINT8_ARGUMENTS_EXCEPTION},
    {is_a<sdk::utils::InvalidUInt16ArgumentException>,
     Reason::RESIDENTIAL_WATER_METER_INVALID_UINT16_ARGUMENTS_EXCEPTION},
};

runner::Outcome classify_standard(const std::exception& failure) {
  // Only the serial and shared transport reasons have rows; the TCP ones
  // take the generic reason.
  if (auto phy = tvx::phy::phy_layer_result(failure);
      phy && *phy <= tvx::PhyLayerException::PHY_ERROR_SERVICE_CANCELLED) {
    return runner::reply_code(kPhyMember, *phy);
  }
  if (auto water = tvx::protocols::water_meter_reason(failure)) {
    const bool jvg = water->message == tvx::protocols::WaterMeterReason::Message::jvg;
    return runner::reply_code(jvg ? kJvgMember : kVrkMember, water->value);
  }
  for (const ResidentialRow& row : kResidentialRows) {
    if (row.matches(failure)) return runner::reply_code(kResidentialMember, row.result);
  }
  runner::Outcome outcome =
      runner::reply_code(kResidentialMember, Reason::RESIDENTIAL_WATER_METER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  outcome.message = failure.what();
  outcome.print_after_reply = true;
  return outcome;
}

}  // namespace

runner::Outcome classify_residential(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return classify_standard(e);
  } catch (...) {
    return runner::reply_code(kResidentialMember,
                              Reason::RESIDENTIAL_WATER_METER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  }
}

}  // namespace tvx::residential_water_meter
