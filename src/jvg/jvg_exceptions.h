#pragma once
// Failures of the Jvg water-meter layer: one class per cause, no data,
// what() is the class's own name.
#include <exception>

namespace sdk::jvg_water_meter {

class JvgWaterMeterInvalidMeterNumberSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidMeterNumberSizeException"; }
};
class JvgWaterMeterInvalidPasswordNumberSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidPasswordNumberSizeException"; }
};
class JvgWaterMeterInvalidStartByteException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidStartByteException"; }
};
class JvgWaterMeterInvalidMeterNumberException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidMeterNumberException"; }
};
class JvgWaterMeterInvalidMeterPasswordException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidMeterPasswordException"; }
};
class JvgWaterMeterInvalidEndByteException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidEndByteException"; }
};
class JvgWaterMeterInvalidIdException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidIdException"; }
};
class JvgWaterMeterInvalidCRCException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidCRCException"; }
};
// A reply whose data are shorter than its decoder needs.
class JvgWaterMeterInvalidCmdAnswerMessageSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterInvalidCmdAnswerMessageSizeException"; }
};
class JvgWaterMeterParserError : public std::exception {
 public:
  const char* what() const noexcept override { return "JvgWaterMeterParserError"; }
};

}  // namespace sdk::jvg_water_meter
