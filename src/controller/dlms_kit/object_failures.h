#pragma once
// Which failures belong to one object rather than to the link: a data-access
// result the meter gave for that object, or a value that does not decode.
// Only these may become a reading's placeholder ("NaN", an empty or fixed
// text); time-outs, cancellation, link and association failures always end
// the call.
#include <exception>
#include <functional>

namespace tvx::dlms_kit {

bool is_object_failure(const std::exception& failure);

// Runs `read`; an object failure gives `fallback()`, anything else passes.
template <typename Value>
Value read_or(const std::function<Value()>& read, const std::function<Value()>& fallback) {
  try {
    return read();
  } catch (const std::exception& failure) {
    if (!is_object_failure(failure)) throw;
  }
  return fallback();
}

}  // namespace tvx::dlms_kit
