#include "services/tolm/tolm_road.h"

#include "dlms/managers/dlms_device_manager.h"
#include "services/tolm/tolm_failures.h"

namespace tvx::tolm {

runner::Road tolm_road(const StandardRequest& info) {
  return {&info.phy(), runner::default_serial(), "DLMS/COSEM", classify_tolm};
}

runner::DlmsAssociation::Options tolm_association(const StandardRequest& info) {
  runner::DlmsAssociation::Options options;
  options.settings = &info.dlms_settings();
  options.timeout_byte = runner::timeout_byte(info.phy());
  options.hdlc = make_tolm_hdlc_parameters;
  options.connect = false;  // the device service opens the association
  return options;
}

sdk::dlms::HdlcParameters make_tolm_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings) {
  sdk::dlms::managers::HdlcDerivation derivation;
  derivation.client_address = sdk::dlms::managers::reading_public_or_management_client;
  return sdk::dlms::managers::make_hdlc_parameters(settings, derivation);
}

}  // namespace tvx::tolm
