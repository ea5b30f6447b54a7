#pragma once
// The DL/T 645 layer's one failure class, with the reason as a number.
#include <exception>

namespace sdk::dlt645 {

// Reasons raised by the settings, the client and the generic service.
enum Dlt645Reason : int {
  kDlt645InvalidMeterAddress = 3,   // address text not 12 characters, or an answer from another meter
  kDlt645InvalidPayload = 4,        // a write without data, or data that does not fit a frame
  kDlt645EmptyAddressReply = 5,     // a read-address answer without data (the attempt is repeated)
  kDlt645AbnormalReply = 7,         // the meter set the abnormal bit of its control byte
  kDlt645OtherIdentifier = 8,       // the answer is for another data identifier
  kDlt645InvalidPassword = 9,       // password text shorter than 8 characters
  kDlt645InvalidOperatorCode = 10,  // operator-code text shorter than 8 characters
};

class Dlt645Exceptions : public std::exception {
 public:
  explicit Dlt645Exceptions(int reason) : reason_(reason) {}
  int reason() const { return reason_; }
  const char* what() const noexcept override { return "Dlt645Exception"; }

 private:
  int reason_;
};

}  // namespace sdk::dlt645
