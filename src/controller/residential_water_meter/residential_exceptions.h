#pragma once
// Failures of the residential water meter's device layer, request
// converters and parameter file: one class per cause, no data, what() is
// the class's own name.
#include <exception>

namespace tvx::residential_water_meter {

class NamedFailure : public std::exception {
 public:
  explicit NamedFailure(const char* name) : name_(name) {}
  const char* what() const noexcept override { return name_; }

 private:
  const char* name_;
};

class ResidentialWaterMeterErrorLoadProfileGroupOnePeriodTimeConfigurationInvalidValue : public NamedFailure {
 public:
  ResidentialWaterMeterErrorLoadProfileGroupOnePeriodTimeConfigurationInvalidValue()
      : NamedFailure("ResidentialWaterMeterErrorLoadProfileGroupOnePeriodTimeConfigurationInvalidValue") {}
};
class ResidentialWaterMeterErrorLoadProfileGroupTwoPeriodTimeConfigurationInvalidValue : public NamedFailure {
 public:
  ResidentialWaterMeterErrorLoadProfileGroupTwoPeriodTimeConfigurationInvalidValue()
      : NamedFailure("ResidentialWaterMeterErrorLoadProfileGroupTwoPeriodTimeConfigurationInvalidValue") {}
};
class ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8 : public NamedFailure {
 public:
  ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8()
      : NamedFailure("ResidentialWaterMeterErrorLoadProfileGroupOneTemplatesSizeExceedsLimitOf8") {}
};
class ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8 : public NamedFailure {
 public:
  ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8()
      : NamedFailure("ResidentialWaterMeterErrorLoadProfileGroupTwoTemplatesSizeExceedsLimitOf8") {}
};
class ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException : public NamedFailure {
 public:
  ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException()
      : NamedFailure("ResidentialWaterMeterLoadProfileGroupOneTemplatesCannotHaveDuplicateItensException") {}
};
class ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException : public NamedFailure {
 public:
  ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException()
      : NamedFailure("ResidentialWaterMeterLoadProfileGroupTwoTemplatesCannotHaveDuplicateItensException") {}
};
class ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException()
      : NamedFailure("ResidentialWaterMeterErrorMissingPulseInformationsParamsFieldException") {}
};
class ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295 : public NamedFailure {
 public:
  ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295()
      : NamedFailure("ResidentialWaterMeterErrorPulseWeightValueMustBeBetween1And4294967295") {}
};
class ResidentialWaterMeterErrorPulseSwitchSpeedOptions : public NamedFailure {
 public:
  ResidentialWaterMeterErrorPulseSwitchSpeedOptions()
      : NamedFailure("ResidentialWaterMeterErrorPulseSwitchSpeedOptions") {}
};
class ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450 : public NamedFailure {
 public:
  ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450()
      : NamedFailure("ResidentialWaterMeterErrorPulsePeriodValueMustBeBetween1And450") {}
};
class ResidentialWaterMeterErrorVerifyModeInvalidException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorVerifyModeInvalidException()
      : NamedFailure("ResidentialWaterMeterErrorVerifyModeInvalidException") {}
};
class ResidentialWaterMeterLoadProfileGroupOneWithNoValueException : public NamedFailure {
 public:
  ResidentialWaterMeterLoadProfileGroupOneWithNoValueException()
      : NamedFailure("ResidentialWaterMeterLoadProfileGroupOneWithNoValueException") {}
};
class ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException : public NamedFailure {
 public:
  ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException()
      : NamedFailure("ResidentialWaterMeterLoadProfileGroupTwoWithNoValueException") {}
};
class ResidentialWaterMeterErrorMissingGeneralCmdParamsFieldException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorMissingGeneralCmdParamsFieldException()
      : NamedFailure("ResidentialWaterMeterErrorMissingGeneralCmdParamsFieldException") {}
};
class ResidentialWaterMeterErrorInvalidJvgWaterMeterEnabledDisabledOptionException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorInvalidJvgWaterMeterEnabledDisabledOptionException()
      : NamedFailure("ResidentialWaterMeterErrorInvalidJvgWaterMeterEnabledDisabledOptionException") {}
};

// Parameter file.
class ResidentialWaterMeterErrorFailureToCreateTheFileException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorFailureToCreateTheFileException()
      : NamedFailure("ResidentialWaterMeterErrorFailureToCreateTheFileException") {}
};
class ResidentialWaterMeterErrorInvalidFileParFormatException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorInvalidFileParFormatException()
      : NamedFailure("ResidentialWaterMeterErrorInvalidFileParFormatException") {}
};
class ResidentialWaterMeterErrorInvalidHashJsonException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorInvalidHashJsonException()
      : NamedFailure("ResidentialWaterMeterErrorInvalidHashJsonException") {}
};
class ResidentialWaterMeterErrorThisFilePathNotExistsException : public NamedFailure {
 public:
  ResidentialWaterMeterErrorThisFilePathNotExistsException()
      : NamedFailure("ResidentialWaterMeterErrorThisFilePathNotExistsException") {}
};

}  // namespace tvx::residential_water_meter
