#include "services/jvx_330/jvx_330_road.h"

#include "dlms/tables/jvx_exceptions.h"
#include "services/jvx_330/jvx_330_failures.h"

namespace tvx::jvx_330 {

runner::Road jvx330_road(const StandardRequest& info) {
  return {&info.phy(), runner::default_serial(), "DLMS/COSEM", classify_jvx330};
}

runner::DlmsAssociation::Options jvx330_association(const StandardRequest& info) {
  runner::DlmsAssociation::Options options;
  options.settings = &info.dlms_settings();
  options.timeout_byte = runner::timeout_byte(info.phy());
  // Defaults of the managers: 16 for mechanism 0, 1 otherwise, 522 bytes.
  options.hdlc = [](const sdk::dlms::DlmsClientSettings& settings) {
    return sdk::dlms::managers::make_hdlc_parameters(settings, {});
  };
  options.connect = false;  // the device service opens the association
  return options;
}

std::exception_ptr jvx330_refusal_failure(std::string text) {
  return std::make_exception_ptr(sdk::jvx::JvxExceptions(sdk::jvx::JvxExceptionReason{}, std::move(text)));
}

}  // namespace tvx::jvx_330
