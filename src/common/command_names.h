#pragma once
// Command names that the meter families' parameter files carry under an
// entry's "service" key. Each family writes and matches only its own list,
// exactly (same length, same bytes, letter case counts): near-duplicates in
// different families ("SetRegisterMode" against "SetRegistersMode" and so on)
// are different constants and are never unified.
//
// constexpr views: no static-initialisation order to depend on, nothing to
// destroy, read from any thread without a lock.

#include <array>
#include <cstddef>
#include <string_view>

namespace sdk::common {

// True when name is one of the names in list, compared exactly.
template <std::size_t N>
constexpr bool is_command_name(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::string_view each : list) {
    if (each == name) {
      return true;
    }
  }
  return false;
}

// The names of list a followed by those of list b.
template <std::size_t A, std::size_t B>
constexpr std::array<std::string_view, A + B> concat_command_names(const std::array<std::string_view, A>& a,
                                                                   const std::array<std::string_view, B>& b) {
  std::array<std::string_view, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// Tolm NG parameter-file command names.
namespace tolm_ng {
inline constexpr std::string_view kSetBillingParameters = "SetBillingParameters";
inline constexpr std::string_view kSetChannelMagnitudes = "SetChannelMagnitudes";
inline constexpr std::string_view kSetConsumptionLimitParameters = "SetConsumptionLimitParameters";
inline constexpr std::string_view kSetDateTime = "SetDateTime";
inline constexpr std::string_view kSetDemandInterval = "SetDemandInterval";
inline constexpr std::string_view kSetDisplayCodes = "SetDisplayCodes";
inline constexpr std::string_view kSetDisplayParameters = "SetDisplayParameters";
inline constexpr std::string_view kSetDisplayRemoteParameters = "SetDisplayRemoteParameters";
inline constexpr std::string_view kSetEventsAlarms = "SetEventsAlarms";
inline constexpr std::string_view kSetLoadProfileInstantaneousValueParameters =
    "SetLoadProfileInstantaneousValueParameters";
inline constexpr std::string_view kSetMassMemoryIntervals = "SetMassMemoryIntervals";
inline constexpr std::string_view kSetMobileCommunicationParameters = "SetMobileCommunicationParameters";
inline constexpr std::string_view kSetMultiplicationConstants = "SetMultiplicationConstants";
inline constexpr std::string_view kSetNetworkParameters = "SetNetworkParameters";
inline constexpr std::string_view kSetPasswordExpiration = "SetPasswordExpiration";
inline constexpr std::string_view kSetPasswordProgramming = "SetPasswordProgramming";
inline constexpr std::string_view kSetPowerQualityParameters = "SetPowerQualityParameters";
inline constexpr std::string_view kSetReactiveTariffParameters = "SetReactiveTariffParameters";
inline constexpr std::string_view kSetRegisterMode = "SetRegisterMode";
inline constexpr std::string_view kSetSimpleTariff = "SetSimpleTariff";
inline constexpr std::string_view kSetSummerTime = "SetSummerTime";
inline constexpr std::string_view kSetTariff = "SetTariff";
inline constexpr std::string_view kSetUserOutputType = "SetUserOutputType";

inline constexpr std::array<std::string_view, 23> kCommandNames = {
    kSetBillingParameters,
    kSetChannelMagnitudes,
    kSetConsumptionLimitParameters,
    kSetDateTime,
    kSetDemandInterval,
    kSetDisplayCodes,
    kSetDisplayParameters,
    kSetDisplayRemoteParameters,
    kSetEventsAlarms,
    kSetLoadProfileInstantaneousValueParameters,
    kSetMassMemoryIntervals,
    kSetMobileCommunicationParameters,
    kSetMultiplicationConstants,
    kSetNetworkParameters,
    kSetPasswordExpiration,
    kSetPasswordProgramming,
    kSetPowerQualityParameters,
    kSetReactiveTariffParameters,
    kSetRegisterMode,
    kSetSimpleTariff,
    kSetSummerTime,
    kSetTariff,
    kSetUserOutputType,
};
}  // namespace tolm_ng

// Tolm THS parameter-file command names (first group).
namespace tolm_ths {
inline constexpr std::string_view kSetAutomaticReplacementDemand = "SetAutomaticReplacementDemand";
inline constexpr std::string_view kSetDate = "SetDate";
inline constexpr std::string_view kSetDemandInterval = "SetDemandInterval";
inline constexpr std::string_view kSetDisplayCodes = "SetDisplayCodes";
inline constexpr std::string_view kSetDisplayGreatnessPresentationTime = "SetDisplayGreatnessPresentationTime";
inline constexpr std::string_view kSetDisplayMagnitudes = "SetDisplayMagnitudes";
inline constexpr std::string_view kSetDivisionBy100Condition = "SetDivisionBy100Condition";
inline constexpr std::string_view kSetHourlySegments = "SetHourlySegments";
inline constexpr std::string_view kSetInstallationCode = "SetInstallationCode";
inline constexpr std::string_view kSetMagnitudesOfChannels = "SetMagnitudesOfChannels";
inline constexpr std::string_view kSetMeterInitialization = "SetMeterInitialization";
inline constexpr std::string_view kSetMultiplicationConstants = "SetMultiplicationConstants";
inline constexpr std::string_view kSetMultiplicationConstantsTc = "SetMultiplicationConstantsTc";
inline constexpr std::string_view kSetMultiplicationConstantsTp = "SetMultiplicationConstantsTp";
inline constexpr std::string_view kSetNationalHolidays = "SetNationalHolidays";
inline constexpr std::string_view kSet2SegmentsSchedules = "Set2SegmentsSchedules";
inline constexpr std::string_view kSetOperationModeEnergy = "SetOperationModeEnergy";
inline constexpr std::string_view kSetProgrammingPassword = "SetProgrammingPassword";
inline constexpr std::string_view kSetReactiveTaxes = "SetReactiveTaxes";
inline constexpr std::string_view kSetReservedHours = "SetReservedHours";
inline constexpr std::string_view kSetSegmentsSchedulesSatSunHolidays = "SetSegmentsSchedulesSatSunHolidays";
inline constexpr std::string_view kSetSummerTime = "SetSummerTime";
inline constexpr std::string_view kSetTaxType = "SetTaxType";
inline constexpr std::string_view kSetTime = "SetTime";
inline constexpr std::string_view kSetUserOutputType = "SetUserOutputType";

inline constexpr std::array<std::string_view, 25> kCommandNames = {
    kSetAutomaticReplacementDemand,
    kSetDate,
    kSetDemandInterval,
    kSetDisplayCodes,
    kSetDisplayGreatnessPresentationTime,
    kSetDisplayMagnitudes,
    kSetDivisionBy100Condition,
    kSetHourlySegments,
    kSetInstallationCode,
    kSetMagnitudesOfChannels,
    kSetMeterInitialization,
    kSetMultiplicationConstants,
    kSetMultiplicationConstantsTc,
    kSetMultiplicationConstantsTp,
    kSetNationalHolidays,
    kSet2SegmentsSchedules,
    kSetOperationModeEnergy,
    kSetProgrammingPassword,
    kSetReactiveTaxes,
    kSetReservedHours,
    kSetSegmentsSchedulesSatSunHolidays,
    kSetSummerTime,
    kSetTaxType,
    kSetTime,
    kSetUserOutputType,
};
}  // namespace tolm_ths

// Tolm THS parameter-file command names (second group); the Tolm THS file
// carries them like those of the first group.
namespace tolm_ths_ext {
inline constexpr std::string_view kSetExtendedHolidays = "SetExtendedHolidays";
inline constexpr std::string_view kSetTimeWithoutReplacementDemand = "SetTimeWithoutReplacementDemand";

inline constexpr std::array<std::string_view, 2> kCommandNames = {
    kSetExtendedHolidays,
    kSetTimeWithoutReplacementDemand,
};
}  // namespace tolm_ths_ext

// Jvx 330 parameter-file command names. The Jvx 330 parameter-file code also
// knows "SetDisplayCodes", which it spells itself.
namespace jvx330 {
inline constexpr std::string_view kSetBillingParameters = "SetBillingParameters";
inline constexpr std::string_view kSetChannelMagnitudes = "SetChannelMagnitudes";
inline constexpr std::string_view kSetDateTime = "SetDateTime";
inline constexpr std::string_view kSetDemandInterval = "SetDemandInterval";
inline constexpr std::string_view kSetDisplayParameters = "SetDisplayParameters";
inline constexpr std::string_view kSetAlarmsEvents = "SetAlarmsEvents";
inline constexpr std::string_view kSetLoadProfileInstantaneousValueParameters =
    "SetLoadProfileInstantaneousValueParameters";
inline constexpr std::string_view kSetMassMemoryIntervals = "SetMassMemoryIntervals";
inline constexpr std::string_view kSetMobileCommunicationParameters = "SetMobileCommunicationParameters";
inline constexpr std::string_view kSetMultiplicationConstants = "SetMultiplicationConstants";
inline constexpr std::string_view kSetNetworkParameters = "SetNetworkParameters";
inline constexpr std::string_view kSetPasswordExpiration = "SetPasswordExpiration";
inline constexpr std::string_view kSetPasswordProgramming = "SetPasswordProgramming";
inline constexpr std::string_view kSetPowerQualityParameters = "SetPowerQualityParameters";
inline constexpr std::string_view kSetPreBillingParameters = "SetPreBillingParameters";
inline constexpr std::string_view kSetReactiveTariffParameters = "SetReactiveTariffParameters";
inline constexpr std::string_view kSetRelayControlParameters = "SetRelayControlParameters";
inline constexpr std::string_view kSetSimpleTariff = "SetSimpleTariff";
inline constexpr std::string_view kSetSummerTime = "SetSummerTime";
inline constexpr std::string_view kSetTariff = "SetTariff";
inline constexpr std::string_view kSetUserOutputType = "SetUserOutputType";

inline constexpr std::array<std::string_view, 21> kCommandNames = {
    kSetBillingParameters,
    kSetChannelMagnitudes,
    kSetDateTime,
    kSetDemandInterval,
    kSetDisplayParameters,
    kSetAlarmsEvents,
    kSetLoadProfileInstantaneousValueParameters,
    kSetMassMemoryIntervals,
    kSetMobileCommunicationParameters,
    kSetMultiplicationConstants,
    kSetNetworkParameters,
    kSetPasswordExpiration,
    kSetPasswordProgramming,
    kSetPowerQualityParameters,
    kSetPreBillingParameters,
    kSetReactiveTariffParameters,
    kSetRelayControlParameters,
    kSetSimpleTariff,
    kSetSummerTime,
    kSetTariff,
    kSetUserOutputType,
};
}  // namespace jvx330

// Mirath NG Plus parameter-file command names.
namespace mirath_ng_plus {
inline constexpr std::string_view kSetDate = "SetDate";
inline constexpr std::string_view kSetExtendedHolidays = "SetExtendedHolidays";
inline constexpr std::string_view kSetInstallationCode = "SetInstallationCode";
inline constexpr std::string_view kSetMassConfigurationDisplay = "SetMassConfigurationDisplay";
inline constexpr std::string_view kSetNationalHolidays = "SetNationalHolidays";
inline constexpr std::string_view kSetPasswordProgramming = "SetPasswordProgramming";
inline constexpr std::string_view kSetRegistersMode = "SetRegistersMode";
inline constexpr std::string_view kSetReservedTime = "SetReservedTime";
inline constexpr std::string_view kSetSchedulesSegments = "SetSchedulesSegments";
inline constexpr std::string_view kSetSegmentsSchedulesSatSunHolidays = "SetSegmentsSchedulesSatSunHolidays";
inline constexpr std::string_view kSetSummerTime = "SetSummerTime";
inline constexpr std::string_view kSetTime = "SetTime";

inline constexpr std::array<std::string_view, 12> kCommandNames = {
    kSetDate,
    kSetExtendedHolidays,
    kSetInstallationCode,
    kSetMassConfigurationDisplay,
    kSetNationalHolidays,
    kSetPasswordProgramming,
    kSetRegistersMode,
    kSetReservedTime,
    kSetSchedulesSegments,
    kSetSegmentsSchedulesSatSunHolidays,
    kSetSummerTime,
    kSetTime,
};
}  // namespace mirath_ng_plus

// Recloser parameter-file command names. The second reclosing name begins
// with a lower-case "s": files written by the server carry it so, and the
// reader matches it so.
namespace recloser {
inline constexpr std::string_view kSetAutomaticReclosing79_1 = "SetAutomaticReclosing79_1";
// Lower-case "s" on purpose: this is the text files carry.
inline constexpr std::string_view kSetAutomaticReclosing79_2 = "setAutomaticReclosing79_2";
inline constexpr std::string_view kSetControlParameters = "SetControlParameters";
inline constexpr std::string_view kSetDCDataCalibration = "SetDCDataCalibration";
inline constexpr std::string_view kSetDeviceTime = "SetDeviceTime";
inline constexpr std::string_view kSetFault_AlarmAndInrushCurrentBlocking_1 =
    "SetFault_AlarmAndInrushCurrentBlocking_1";
inline constexpr std::string_view kSetFault_AlarmAndInrushCurrentBlocking_2 =
    "SetFault_AlarmAndInrushCurrentBlocking_2";
inline constexpr std::string_view kSetPhaseInstant50_1 = "SetPhaseInstant50_1";
inline constexpr std::string_view kSetPhaseInstant50_2 = "SetPhaseInstant50_2";
inline constexpr std::string_view kSetPhaseInstant51_1 = "SetPhaseInstant51_1";
inline constexpr std::string_view kSetPhaseInstant51_2 = "SetPhaseInstant51_2";
inline constexpr std::string_view kSetProtectionChannelDataCalibration = "SetProtectionChannelDataCalibration";
inline constexpr std::string_view kSetProtectionParameters = "SetProtectionParameters";
inline constexpr std::string_view kSetSerialPortParameters = "SetSerialPortParameters";
inline constexpr std::string_view kSetWirelessDebuggingBoxParameters = "SetWirelessDebuggingBoxParameters";
inline constexpr std::string_view kSetWirelessParameters = "SetWirelessParameters";

inline constexpr std::array<std::string_view, 16> kCommandNames = {
    kSetAutomaticReclosing79_1,
    kSetAutomaticReclosing79_2,
    kSetControlParameters,
    kSetDCDataCalibration,
    kSetDeviceTime,
    kSetFault_AlarmAndInrushCurrentBlocking_1,
    kSetFault_AlarmAndInrushCurrentBlocking_2,
    kSetPhaseInstant50_1,
    kSetPhaseInstant50_2,
    kSetPhaseInstant51_1,
    kSetPhaseInstant51_2,
    kSetProtectionChannelDataCalibration,
    kSetProtectionParameters,
    kSetSerialPortParameters,
    kSetWirelessDebuggingBoxParameters,
    kSetWirelessParameters,
};
}  // namespace recloser

namespace tolm_ths {
// Every name the Tolm THS parameter file carries: both groups.
inline constexpr std::array<std::string_view, 27> kParameterFileCommandNames =
    concat_command_names(kCommandNames, tolm_ths_ext::kCommandNames);
}  // namespace tolm_ths

}  // namespace sdk::common
