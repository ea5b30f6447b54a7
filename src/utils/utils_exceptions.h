#pragma once

// Failures of the text utilities: one class per cause, no data, derived
// directly from std::exception (so handlers catching std::invalid_argument or
// std::out_of_range do not catch them); what() is the class's own name.

#include <exception>

namespace sdk::utils {

// Hex texts and byte arrays.
class InvalidStringHexadecimalArgument : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidStringHexadecimalArgument"; }
};
class InvalidUInt8ArgumentException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidUInt8ArgumentException"; }
};
class UtilsErrorUint8OutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorUint8OutOfRangeException"; }
};
class InvalidUInt16ArgumentException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidUInt16ArgumentException"; }
};
class UtilsErrorUint16OutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorUint16OutOfRangeException"; }
};
class InvalidUInt32ArgumentException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidUInt32ArgumentException"; }
};
class UtilsErrorUint32OutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorUint32OutOfRangeException"; }
};
class InvalidStringSizeToConvertToArrayException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidStringSizeToConvertToArrayException"; }
};
class TheInputParameterMustBeMoreThanZero : public std::exception {
 public:
  const char* what() const noexcept override { return "TheInputParameterMustBeMoreThanZero"; }
};
class TheInputParameterMustBeAStringOfEvenLength : public std::exception {
 public:
  const char* what() const noexcept override { return "TheInputParameterMustBeAStringOfEvenLength"; }
};
class UtilsErrorStringIsNotEqualArraySizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorStringIsNotEqualArraySizeException"; }
};
class UtilsErrorSliceOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorSliceOutOfRangeException"; }
};

// Decimal and floating-point texts.
class InvalidStringDecimalArgument : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidStringDecimalArgument"; }
};
class InvalidDecimalNumberInStringFormatException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidDecimalNumberInStringFormatException"; }
};
class InvalidUInt64ArgumentException : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidUInt64ArgumentException"; }
};
class UtilsErrorUint64OutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorUint64OutOfRangeException"; }
};
class InvalidStringFloatArgument : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidStringFloatArgument"; }
};
class UtilsErrorFloatOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorFloatOutOfRangeException"; }
};
class InvalidStringFloatOrDoubleArgument : public std::exception {
 public:
  const char* what() const noexcept override { return "InvalidStringFloatOrDoubleArgument"; }
};
class UtilsErrorDoubleOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorDoubleOutOfRangeException"; }
};
class TolmThsErrorInvalidFloatNumberOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidFloatNumberOutOfRangeException"; }
};

// Tolm THS date and time fields.
class TolmThsErrorInvalidDayFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidDayFieldSizeException"; }
};
class TolmThsErrorInvalidMonthFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidMonthFieldSizeException"; }
};
class TolmThsErrorInvalidDateException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidDateException"; }
};
class TolmThsErrorInvalidHourFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidHourFieldSizeException"; }
};
class TolmThsErrorInvalidMinuteFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidMinuteFieldSizeException"; }
};
class TolmThsErrorInvalidNumberFormatInStringFieldException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidNumberFormatInStringFieldException"; }
};

// Mirath NG Plus date and time fields.
class MirathNgPlusErrorInvalidDayFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidDayFieldSizeException"; }
};
class MirathNgPlusErrorInvalidMonthFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidMonthFieldSizeException"; }
};
class MirathNgPlusErrorInvalidYearFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidYearFieldSizeException"; }
};
class MirathNgPlusErrorYearValueIsOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorYearValueIsOutOfRangeException"; }
};
class MirathNgPlusErrorInvalidHourFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidHourFieldSizeException"; }
};
class MirathNgPlusErrorInvalidMinuteFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidMinuteFieldSizeException"; }
};
class MirathNgPlusErrorInvalidSecondFieldSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidSecondFieldSizeException"; }
};
class MirathNgPlusErrorHourValueIsOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorHourValueIsOutOfRangeException"; }
};
class MirathNgPlusErrorMinuteValueIsOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorMinuteValueIsOutOfRangeException"; }
};
class MirathNgPlusErrorSecondValueIsOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "MirathNgPlusErrorSecondValueIsOutOfRangeException"; }
};

// Files.
class UtilsErrorThisFilePathNotExists : public std::exception {
 public:
  const char* what() const noexcept override { return "UtilsErrorThisFilePathNotExists"; }
};

}  // namespace sdk::utils
