#include "controller/dlms_kit/alarm_event_keys.h"

#include <algorithm>
#include <cctype>

namespace tvx::dlms_kit {
namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

template <typename Each>
void for_each_event(bool with_relay_group, Each each) {
  for (auto name : kGeneralEventNames) each(name);
  for (auto name : kFraudEventNames) each(name);
  if (with_relay_group) {
    for (auto name : kRelayEventNames) each(name);
  }
  for (auto name : kGridEventNames) each(name);
}

std::vector<std::string> run(const std::string& prefix, bool with_relay_group) {
  std::vector<std::string> keys;
  for_each_event(with_relay_group, [&](std::string_view name) { keys.push_back(prefix + std::string(name)); });
  if (prefix == "open_relay_") {
    keys.emplace_back(kOpenRelayIntervalEnabledKey);
    keys.emplace_back(kOpenRelayIntervalValueKey);
  }
  std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
  return keys;
}

std::vector<std::string> build() {
  std::vector<std::string> keys = run("open_relay_", false);
  for (const auto& more : {run("register_", true), run("report_", true)})
    keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

}  // namespace

const std::vector<std::string>& alarm_event_action_keys() {
  static const std::vector<std::string> keys = build();
  return keys;
}

}  // namespace tvx::dlms_kit
