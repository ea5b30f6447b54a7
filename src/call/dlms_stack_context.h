#pragma once
// What the server hands to every DLMS stack it builds: the invocation-counter
// store all its associations share and the process log. The stack itself
// takes both through its constructors and knows no process-wide state.
#include <memory>

#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/info_log.h"
#include "dlms/link_layer/link_layer.h"
#include "dlms/managers/dlms_device_manager.h"

namespace tvx::call {

// One store per server process: two associations under one key and title
// never reuse a counter. The server gives it its state file at start.
sdk::dlms::InvocationCounterStore& server_counter_store();

// INFO lines into the process log, formatted only while it is on.
sdk::dlms::InfoLog server_info_log();

// A client over `link` with the server's store and log; the link layer logs
// there too.
std::unique_ptr<sdk::dlms::DlmsClient> make_server_dlms_client(
    sdk::dlms::link_layer::LinkLayer* link, sdk::dlms::DlmsClientParams& params,
    const sdk::dlms::DlmsClientSettings& settings = sdk::dlms::DlmsClientSettings());

// Manager options with the server's store and log.
sdk::dlms::managers::ManagerOptions server_manager_options();

}  // namespace tvx::call
