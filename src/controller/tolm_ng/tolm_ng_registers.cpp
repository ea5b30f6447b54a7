#include "controller/tolm_ng/tolm_ng_registers.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "controller/dlms_kit/object_failures.h"
#include "controller/dlms_kit/register_objects.h"
#include "utils/number_text.h"

namespace tvx::tolm_ng {
namespace {

using sdk::dlms::Obis;

constexpr std::uint16_t kRegisterClass = 3;
constexpr std::uint8_t kValueAttribute = 2;
constexpr const char* kDefault = "DEFAULT";

// The five texts of a total and its four tariffs: name with E = 0 to 4.
void add_tariffs(std::vector<std::string>& names, const char* pattern, int first = 0) {
  for (int e = first; e <= 4; ++e) names.push_back(fmt::format(fmt::runtime(pattern), e));
}

// Names built once; the tables point into this store, which lives as long
// as the program.
const std::string& stored(std::string name) {
  static std::vector<std::unique_ptr<std::string>> store;
  store.push_back(std::make_unique<std::string>(std::move(name)));
  return *store.back();
}

std::vector<RegisterMaker> build_makers() {
  std::vector<RegisterMaker> rows;
  const auto add = [&rows](const std::string& name, std::int32_t unit, std::uint32_t divisor) {
    rows.push_back({stored(name).c_str(), unit, divisor});
  };
  const auto add_five = [&add](const char* pattern, std::int32_t unit, std::uint32_t divisor) {
    std::vector<std::string> names;
    add_tariffs(names, pattern);
    for (const auto& name : names) add(name, unit, divisor);
  };
  add_five("1.0.16.8.{}.255", kUnitWh, 1);
  add("1.0.134.7.0.255", kUnitVa, 10);
  add("1.0.16.7.0.255", kUnitW, 1);
  add("1.0.139.7.0.255", kUnitVar, 10);
  add("1.0.15.7.0.255", kUnitW, 10);
  for (int e : {1, 2, 12, 40, 51, 62}) add(fmt::format("1.0.81.7.{}.255", e), kUnitDegree, 10);
  add("1.0.12.198.0.255", kUnitSecond, 3600);
  add("1.0.12.198.0.101", kUnitSecond, 1);
  add("1.0.1.7.0.255", kUnitW, 10);
  add("1.0.9.7.0.255", kUnitVa, 10);
  add("1.0.3.7.0.255", kUnitVar, 10);
  add_five("1.0.128.2.{}.255", kUnitWithoutUnity, 1);
  add("1.0.128.14.0.255", kUnitW, 1);
  add("1.0.12.141.0.255", kUnitPercent, 100);
  add("1.0.12.141.0.101", kUnitPercent, 100);
  add("1.0.12.140.0.255", kUnitPercent, 100);
  add("1.0.12.140.0.101", kUnitPercent, 100);
  add("1.0.12.199.0.255", kUnitWithoutUnity, 1);
  add("1.0.12.199.0.101", kUnitWithoutUnity, 1);
  add_five("1.0.5.2.{}.255", kUnitVar, 10);
  add_five("1.0.5.8.{}.255", kUnitVarh, 1);
  add_five("1.0.1.2.{}.255", kUnitW, 10);
  add_five("1.0.1.8.{}.255", kUnitWh, 1);
  add_five("1.0.3.8.{}.255", kUnitVarh, 1);
  add_five("1.0.8.2.{}.255", kUnitVar, 10);
  add_five("1.0.8.8.{}.255", kUnitVarh, 1);
  add("1.0.14.7.0.255", kUnitHz, 100);
  return rows;
}

std::vector<RegisterGetter> build_getters() {
  std::vector<RegisterGetter> rows;
  const auto add = [&rows](const std::string& name, RegisterForm form, std::int32_t unit, std::uint32_t divisor,
                           const char* format = kDefault) {
    rows.push_back({stored(name).c_str(), form, unit, divisor, format});
  };
  const auto add_tariff_values = [&add](const char* pattern, std::int32_t unit, std::uint32_t divisor, int first = 0) {
    std::vector<std::string> names;
    add_tariffs(names, pattern, first);
    for (const auto& name : names) add(name, RegisterForm::Value, unit, divisor);
  };
  using F = RegisterForm;
  add_tariff_values("1.0.128.8.{}.255", kUnitWh, 1);
  add("1.0.128.9.0.255", F::Value, kUnitVah, 1);
  add_tariff_values("1.0.15.8.{}.255", kUnitWh, 1);
  add("1.0.15.9.0.255", F::Value, kUnitWh, 1);
  add("1.0.15.29.0.255", F::Value, kUnitWh, 1);
  add_tariff_values("1.0.16.8.{}.255", kUnitWh, 1);
  add("1.0.16.9.0.255", F::Value, kUnitWh, 1);
  add("1.0.16.128.0.255", F::Value, kUnitWh, 1);
  add_tariff_values("1.0.9.8.{}.255", kUnitVah, 1);
  add("1.0.9.9.0.255", F::Value, kUnitVah, 1);
  add("1.0.9.29.0.255", F::Value, kUnitVah, 1);
  add_tariff_values("1.0.10.8.{}.255", kUnitVah, 1, 1);
  add("1.0.10.9.0.255", F::Value, kUnitVah, 1);
  add("1.0.10.29.0.255", F::Value, kUnitVah, 1);
  add("1.0.3.8.0.255", F::Value, kUnitVarh, 1);
  add("1.0.4.8.0.255", F::Value, kUnitVarh, 1);
  add_tariff_values("1.0.15.2.{}.255", kUnitW, 10);
  add("1.0.12.184.0.255", F::Value, kUnitV, 100);
  add("1.0.11.129.0.255", F::Value, kUnitPercent, 10);
  add("1.0.11.134.0.255", F::Value, kUnitA, 100);
  add("1.0.11.161.0.255", F::Value, kUnitA, 100);
  add("1.0.11.39.0.255", F::Value, kUnitPercent, 10, "{:01.01f}");
  add("1.0.11.162.0.255", F::Value, kUnitA, 100);
  add("1.0.12.39.0.255", F::Value, kUnitV, 100, "{:01.02f}");
  add("1.0.12.177.0.255", F::Value, kUnitV, 100, "{:01.02f}");
  for (const char* name :
       {"1.0.12.163.0.255", "1.0.11.130.0.255", "1.0.142.128.0.255", "1.0.11.41.0.255", "1.0.12.45.0.255"}) {
    add(name, F::Raw, kUnitSecond, 1);
  }
  add("1.0.134.7.0.255", F::Text, kUnitVa, 10);
  add("1.0.16.7.0.255", F::Text, kUnitW, 1);
  add("1.0.139.7.0.255", F::Text, kUnitVar, 10);
  add("1.0.15.7.0.255", F::Text, kUnitW, 10);
  for (int e : {1, 2, 12, 40, 51, 62}) add(fmt::format("1.0.81.7.{}.255", e), F::Text, kUnitDegree, 10);
  for (int e : {1, 2, 12, 40, 51, 62}) add(fmt::format("1.0.81.7.{}.255", e), F::TextDirect, kUnitDegree, 10);
  add("0.0.96.6.3.255", F::Text, kUnitV, 100);
  return rows;
}

ValueUnity failed_reading() { return {"NaN", kUnitUnknown}; }

}  // namespace

const std::vector<RegisterMaker>& register_makers() {
  static const std::vector<RegisterMaker> rows = build_makers();
  return rows;
}

std::unique_ptr<TolmNgCmdDetailedInfos> make_register_descriptor(const std::string& logical_name) {
  for (const RegisterMaker& row : register_makers()) {
    if (logical_name == row.logical_name) {
      return dlms_kit::make_attribute_descriptor(kRegisterClass, logical_name, kValueAttribute, row.unit,
                                                 static_cast<std::int32_t>(row.divisor));
    }
  }
  throw std::invalid_argument("no register descriptor for " + logical_name);
}

const std::vector<RegisterGetter>& register_getters() {
  static const std::vector<RegisterGetter> rows = build_getters();
  return rows;
}

const RegisterGetter& find_register_getter(const std::string& logical_name, RegisterForm form) {
  for (const RegisterGetter& row : register_getters()) {
    if (row.form == form && logical_name == row.logical_name) return row;
  }
  throw std::invalid_argument("no register getter for " + logical_name);
}

TolmNgClass3::TolmNgClass3(DlmsClient* client) : DlmsClassMixin(client, kRegisterClass) {
  logical_names_.assign(dlms_kit::kRegisterObjectList.begin(), dlms_kit::kRegisterObjectList.end());
}

std::string TolmNgClass3::fetch_text(const RegisterGetter& getter) {
  if (getter.form == RegisterForm::TextDirect) return get_value(Obis(getter.logical_name)).read_value();
  auto holder = dlms_kit::make_attribute_descriptor(kRegisterClass, getter.logical_name, kValueAttribute, getter.unit,
                                                    static_cast<std::int32_t>(getter.divisor));
  return client()->get(*holder->descriptor, sdk::dlms::kEmptyPayloadWriter, quiet_).read_value();
}

ValueUnity TolmNgClass3::read_register(const RegisterGetter& getter) {
  const auto scaled = [&getter](const std::string& raw) {
    return ValueUnity{sdk::utils::scaled_number_text(raw, getter.divisor, getter.format), getter.unit};
  };
  switch (getter.form) {
    case RegisterForm::Value:
      return scaled(fetch_text(getter));
    case RegisterForm::Raw:
      return {fetch_text(getter), getter.unit};
    case RegisterForm::Text:
    case RegisterForm::TextDirect:
      break;
  }
  // The meter's refusal, a value that does not decode or does not scale
  // reads "NaN"; a silent or lost link ends the reading.
  const std::optional<std::string> raw =
      dlms_kit::read_or<std::optional<std::string>>([&]() -> std::optional<std::string> { return fetch_text(getter); },
                                                    []() -> std::optional<std::string> { return std::nullopt; });
  if (!raw) return failed_reading();
  try {
    return scaled(*raw);
  } catch (const std::exception&) {
    return failed_reading();
  }
}

std::uint16_t TolmNgClass3::read_long_unsigned(const std::string& logical_name) {
  return get_value(Obis(logical_name)).read_long_unsigned();
}

}  // namespace tvx::tolm_ng
