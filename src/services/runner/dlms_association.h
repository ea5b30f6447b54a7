#pragma once
// Session kind of the runner: a DLMS/COSEM association over the call's
// transport (HDLC, HDLC opened through mode E, or the wrapper, as the
// request's DLMS settings choose).
#include <cstdint>
#include <functional>
#include <memory>

#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/link_layer.h"
#include "protocols/dlms_messages.pb.h"
#include "services/runner/rpc_runner.h"

namespace tvx::runner {

class DlmsAssociation {
 public:
  struct Options {
    const tvx::dlms::DlmsRequestInfo* settings = nullptr;
    // Settings a service built itself (the test bench, whose requests carry
    // only keys); when given, `settings` and `timeout_byte` are not read.
    const sdk::dlms::DlmsClientSettings* client_settings = nullptr;
    // Low byte of the request's timeout_in_seconds (0 when absent).
    std::uint8_t timeout_byte = 0;
    // The family's HDLC parameters from the settings; unset, the managers'
    // derivation (public or management client, 522-byte fields).
    std::function<sdk::dlms::HdlcParameters(const sdk::dlms::DlmsClientSettings&)> hdlc;
    // The client keeps the request's settings rather than a default record.
    bool client_takes_request_settings = false;
    // Open the association here; false when the family's meter model does.
    bool connect = true;
    // Plain APDUs go here; unset, nowhere.
    sdk::dlms::DlmsDataListenerSlot data_listener;
  };

  // Builds the settings, the link layer, the association parameters and the
  // client over edge.phy; connects when the options say so.
  DlmsAssociation(CallEdge& edge, const Options& options);
  DlmsAssociation(const DlmsAssociation&) = delete;
  DlmsAssociation& operator=(const DlmsAssociation&) = delete;

  sdk::dlms::DlmsClient& client() { return *client_; }
  const sdk::dlms::DlmsClientSettings& settings() const { return settings_; }
  const sdk::dlms::HdlcParameters& hdlc_parameters() const { return hdlc_; }

 private:
  // Built in this order and destroyed backwards: the client before its
  // parameters, these before the link layer.  None sends anything when
  // destroyed.
  sdk::dlms::DlmsClientSettings settings_;
  sdk::dlms::DlmsDataListenerSlot data_listener_;
  sdk::dlms::HdlcParameters hdlc_;
  std::unique_ptr<sdk::dlms::link_layer::LinkLayer> link_layer_;
  std::unique_ptr<sdk::dlms::DlmsClientParams> client_params_;
  std::unique_ptr<sdk::dlms::DlmsClient> client_;
};

// The low byte of a request's PHY time-out, as the DLMS settings keep it.
std::uint8_t timeout_byte(const tvx::PhyLayerParams& phy);

}  // namespace tvx::runner
