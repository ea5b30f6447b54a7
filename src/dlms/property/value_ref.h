#pragma once
// The value a property reader fills or a writer sends, with its type: a
// reader or writer handed a value of another type raises
// PropertyValueTypeMismatch instead of writing over memory it does not own.
#include <cstddef>
#include <typeinfo>

#include "dlms/dlms_exception.h"

namespace sdk::dlms {

// A row's reader or writer was given a value of a type it does not handle
// (or none): a fault of the caller, reported as the stack's internal error.
class PropertyValueTypeMismatch : public DlmsException {
 public:
  PropertyValueTypeMismatch() : DlmsException(kInternalError) {}
};

// Where a reader stores its value.
class ValueOut {
 public:
  ValueOut() = default;
  ValueOut(std::nullptr_t) {}
  ValueOut(void*) = delete;  // an untyped pointer cannot be checked
  template <typename T>
  ValueOut(T* value) : value_(value), type_(value != nullptr ? &typeid(T) : nullptr) {}

  template <typename T>
  T& as() const {
    if (type_ == nullptr || *type_ != typeid(T)) throw PropertyValueTypeMismatch();
    return *static_cast<T*>(value_);
  }

 private:
  void* value_ = nullptr;
  const std::type_info* type_ = nullptr;
};

// The value a writer encodes.
class ValueIn {
 public:
  ValueIn() = default;
  ValueIn(std::nullptr_t) {}
  ValueIn(const void*) = delete;  // an untyped pointer cannot be checked
  template <typename T>
  ValueIn(const T* value) : value_(value), type_(value != nullptr ? &typeid(T) : nullptr) {}

  template <typename T>
  const T& as() const {
    if (type_ == nullptr || *type_ != typeid(T)) throw PropertyValueTypeMismatch();
    return *static_cast<const T*>(value_);
  }

 private:
  const void* value_ = nullptr;
  const std::type_info* type_ = nullptr;
};

}  // namespace sdk::dlms
