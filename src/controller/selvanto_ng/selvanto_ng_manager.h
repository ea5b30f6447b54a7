#pragma once
// The per-request manager of a Selvanto NG call: the HHU registration when
// the request asks for it, the DLMS stack addressed to the RPC's unit, and
// the device service opened on first use (association and header read).
// Built after the transport, destroyed before it.
#include <memory>
#include <string>

#include "controller/selvanto_ng/selvanto_ng_service.h"
#include "controller/selvanto_ng/selvanto_ng_target.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/managers/dlms_device_manager.h"

namespace tvx::selvanto_ng {

struct HhuSettings {
  bool enabled = false;
  // The identification written to the unit: always ten zeros, whatever the
  // request's own id says (the unit may rely on it).
  std::string id = "0000000000";
};

class SelvantoNgManager {
 public:
  // Checks the settings (a missing key or password is refused before any
  // byte is sent), runs the HHU registration when enabled (not for the DR),
  // then builds the stack for the unit of `kind`.
  SelvantoNgManager(SelvantoNgTargetKind kind, sdk::dlms::link_layer::PhyHandle& phy,
                    sdk::dlms::DlmsDataListenerSlot data_listener, sdk::dlms::DlmsClientSettings settings,
                    HhuSettings hhu, std::shared_ptr<sdk::phy::PhyCallbacks> callbacks);
  // Releases the association, if one was opened; raises nothing.
  ~SelvantoNgManager();
  SelvantoNgManager(const SelvantoNgManager&) = delete;
  SelvantoNgManager& operator=(const SelvantoNgManager&) = delete;

  // The device service; on first use it is created and, except for the DR,
  // connected and its header read.
  SelvantoNgService& service();
  const SelvantoNgHeader& header() { return service().header(); }
  // Releases the association once the command is done, so that its closing
  // frames come before the result; the service and its header stay.
  void release() noexcept {
    if (service_) service_->disconnect();
  }

  const sdk::dlms::DlmsClientSettings& settings() const { return settings_; }
  SelvantoNgTargetKind target_kind() const { return kind_; }

 private:
  void register_hhu();
  void build_stack(const sdk::dlms::DlmsClientSettings& settings, SelvantoNgTargetKind addressing);
  void open_service();

  SelvantoNgTargetKind kind_;
  sdk::dlms::link_layer::PhyHandle& phy_;
  sdk::dlms::DlmsDataListenerSlot data_listener_;
  sdk::dlms::DlmsClientSettings settings_;
  HhuSettings hhu_;
  std::shared_ptr<sdk::phy::PhyCallbacks> callbacks_;
  // The stack before the service: the service's connection refers to the
  // client, so it goes first.
  std::unique_ptr<sdk::dlms::managers::DlmsStack> stack_;
  std::unique_ptr<SelvantoNgService> service_;
  bool header_read_ = false;
};

}  // namespace tvx::selvanto_ng
