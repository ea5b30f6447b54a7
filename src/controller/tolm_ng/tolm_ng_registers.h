#pragma once
// The Tolm NG Register-class (class 3) mixin: its object list, the
// descriptor makers that bind a register to the unit and divisor its readings
// carry, and the getters, one table row per register reading.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controller/tolm_ng/tolm_ng_classes.h"

namespace tvx::tolm_ng {

// A register's presentation: logical name, unit code, divisor.
struct RegisterMaker {
  const char* logical_name;
  std::int32_t unit;
  std::uint32_t divisor;
};

// How a getter reads its register.
enum class RegisterForm {
  Value,       // scaled; every failure passes
  Text,        // scaled; the register's own refusal or bad value reads {"NaN", 21}
  Raw,         // the meter's text unscaled; every failure passes
  TextDirect,  // through the mixin's own class id; as Text
};

struct RegisterGetter {
  const char* logical_name;
  RegisterForm form;
  std::int32_t unit;
  std::uint32_t divisor;
  const char* format;  // "DEFAULT" or a {fmt} pattern
};

// The descriptor makers of this range, one row per register.
const std::vector<RegisterMaker>& register_makers();
// A new {3, name, 2, unit, divisor} of the maker of `logical_name`;
// std::invalid_argument for a name without a maker.
std::unique_ptr<TolmNgCmdDetailedInfos> make_register_descriptor(const std::string& logical_name);

// The getters of this range, one row per (register, form).
const std::vector<RegisterGetter>& register_getters();
// The row of (name, form); std::invalid_argument when there is none.
const RegisterGetter& find_register_getter(const std::string& logical_name, RegisterForm form);

class TolmNgClass3 : public DlmsClassMixin {
 public:
  explicit TolmNgClass3(DlmsClient* client);

  // The object list's 131 names, in member order.
  const std::vector<std::string>& logical_names() const { return logical_names_; }

  // One GET of attribute 2 read as the row says.
  ValueUnity read_register(const RegisterGetter& getter);
  ValueUnity read_register(const std::string& logical_name, RegisterForm form) {
    return read_register(find_register_getter(logical_name, form));
  }
  // Attribute 2 as a long-unsigned.
  std::uint16_t read_long_unsigned(const std::string& logical_name);

 private:
  // The value as the parser renders it: through a descriptor of the row,
  // or for TextDirect through the mixin's own class id.
  std::string fetch_text(const RegisterGetter& getter);

  std::vector<std::string> logical_names_;
};

}  // namespace tvx::tolm_ng
