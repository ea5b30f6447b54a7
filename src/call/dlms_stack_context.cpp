#include "call/dlms_stack_context.h"

#include "server/log/logger.h"

namespace tvx::call {

sdk::dlms::InvocationCounterStore& server_counter_store() {
  static sdk::dlms::InvocationCounterStore store;
  return store;
}

sdk::dlms::InfoLog server_info_log() {
  return sdk::dlms::InfoLog(
      [](const std::string& line) { tvx::Logger::instance().log(tvx::LogLevel::Info, "{}", line); },
      [] { return tvx::Logger::instance().enabled(); });
}

std::unique_ptr<sdk::dlms::DlmsClient> make_server_dlms_client(sdk::dlms::link_layer::LinkLayer* link,
                                                               sdk::dlms::DlmsClientParams& params,
                                                               const sdk::dlms::DlmsClientSettings& settings) {
  link->set_log(server_info_log());
  return std::make_unique<sdk::dlms::DlmsClient>(link, params, settings, server_counter_store(), server_info_log());
}

sdk::dlms::managers::ManagerOptions server_manager_options() {
  sdk::dlms::managers::ManagerOptions options;
  options.counters = &server_counter_store();
  options.log = server_info_log();
  return options;
}

}  // namespace tvx::call
