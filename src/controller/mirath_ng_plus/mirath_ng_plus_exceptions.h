#pragma once
// The family's failure classes that the shared ABNT kit does not hold: the
// service's own request checks, the load-profile checks and the few layer
// classes that only this family's catch list names. Same shape as the kit's:
// std::exception alone, no data, thrown by value, what() the class's name.
#include <exception>

#include "controller/abnt_kit/kit_exceptions.h"

namespace tvx::mirath_ng_plus {

struct MirathNgPlusErrorNumberOfHoursOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorNumberOfHoursOutOfRangeException"; }
};
struct MirathNgPlusErrorNumberOfDaysOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorNumberOfDaysOutOfRangeException"; }
};
struct MirathNgPlusErrorFieldNumberOfHoursRequiredException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorFieldNumberOfHoursRequiredException"; }
};
struct MirathNgPlusErrorFieldNumberOfDaysRequiredException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorFieldNumberOfDaysRequiredException"; }
};
struct MirathNgPlusErrorInvalidFieldAreFilledException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidFieldAreFilledException"; }
};
struct MirathNgPlusErrorMinValueEntriesPerDataPageIsOneException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMinValueEntriesPerDataPageIsOneException"; }
};
struct MirathNgPlusErrorMaxEntriesPerDataPage65535Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaxEntriesPerDataPage65535Exception"; }
};
struct MirathNgPlusErrorNoMassMemoryRegistersException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorNoMassMemoryRegistersException"; }
};
struct MirathNgPlusErrorMissingSetDateFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetDateFieldException"; }
};
struct MirathNgPlusErrorSelectOnlyOneSetDateFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorSelectOnlyOneSetDateFieldException"; }
};
struct MirathNgPlusErrorMissingSetTimeFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetTimeFieldException"; }
};
struct MirathNgPlusErrorSelectOnlyOneSetTimeFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorSelectOnlyOneSetTimeFieldException"; }
};
struct MirathNgPlusErrorMissingSetNationalHolidaysFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetNationalHolidaysFieldException"; }
};
struct MirathNgPlusErrorMissingSetSchedulesSegmentsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetSchedulesSegmentsFieldException"; }
};
struct MirathNgPlusErrorMissingSetSummerTimeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetSummerTimeParamsFieldException"; }
};
struct MirathNgPlusErrorMissingInstallationCodeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingInstallationCodeParamsFieldException"; }
};
struct MirathNgPlusErrorMissingRegistersModeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingRegistersModeParamsFieldException"; }
};
struct MirathNgPlusErrorMissingSetReservedTimeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetReservedTimeParamsFieldException"; }
};
struct MirathNgPlusErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException";
  }
};
struct MirathNgPlusErrorMissingSetPasswordProgrammingFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingSetPasswordProgrammingFieldException"; }
};
struct MirathNgPlusErrorMissingLoadProfileParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingLoadProfileParamsFieldException"; }
};
struct MirathNgPlusErrorMissingCurrentTotalizersParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingCurrentTotalizersParamsFieldException"; }
};
struct MirathNgPlusErrorMissingUserOutputEncryptedInformationException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorMissingUserOutputEncryptedInformationException";
  }
};
struct MirathNgPlusErrorMissingExportationFileParParamsException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMissingExportationFileParParamsException"; }
};

}  // namespace tvx::mirath_ng_plus

namespace tvx::mirath_ng_plus::ext {

struct MirathNgPlusErrorInvalidReadingModeEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidReadingModeEnumException"; }
};
struct MirathNgPlusExtErrorMissingExecClockTestParamsFieldException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusExtErrorMissingExecClockTestParamsFieldException"; }
};
struct MirathNgPlusExtErrorMissingMassConfigurationDisplayParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusExtErrorMissingMassConfigurationDisplayParamsFieldException";
  }
};

}  // namespace tvx::mirath_ng_plus::ext

namespace sdk::abnt {

struct MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException"; }
};

}  // namespace sdk::abnt
