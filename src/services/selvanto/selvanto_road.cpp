#include "services/selvanto/selvanto_road.h"

#include "dlms/managers/dlms_device_manager.h"
#include "services/selvanto/selvanto_failures.h"

namespace tvx::selvanto {

namespace {
constexpr std::uint16_t selvanto_max_info_length = 255;
constexpr std::uint8_t selvanto_client_address = 1;
}  // namespace

runner::Road selvanto_road(const SelvantoStdRequest& info) {
  // The transport, once open, stays open until a failure is answered.
  return {&info.phy(), runner::default_serial(), "DLMS/COSEM", classify_selvanto,
          runner::FailureOrder::reply_then_close_transport};
}

runner::DlmsAssociation::Options selvanto_association(const SelvantoStdRequest& info) {
  runner::DlmsAssociation::Options options;
  options.settings = &info.dlms_settings();
  options.timeout_byte = runner::timeout_byte(info.phy());
  options.hdlc = make_selvanto_hdlc_parameters;
  options.connect = false;  // the meter model opens the association
  return options;
}

sdk::dlms::HdlcParameters make_selvanto_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings) {
  sdk::dlms::managers::HdlcDerivation derivation;
  derivation.client_address = [](const sdk::dlms::DlmsClientSettings&) { return selvanto_client_address; };
  sdk::dlms::HdlcParameters parameters = sdk::dlms::managers::make_hdlc_parameters(settings, derivation);
  parameters.set_max_info_length(selvanto_max_info_length);
  return parameters;
}

}  // namespace tvx::selvanto
