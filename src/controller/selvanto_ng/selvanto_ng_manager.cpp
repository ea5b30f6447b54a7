#include "controller/selvanto_ng/selvanto_ng_manager.h"

#include <utility>

#include "call/dlms_stack_context.h"
#include "controller/dlms_kit/failure_texts.h"

namespace tvx::selvanto_ng {
namespace {

namespace managers = sdk::dlms::managers;

// The CPU answers the reading (3, LLS), public (16) and management (1)
// clients; every other unit the management client alone.
managers::HdlcDerivation derivation_for(SelvantoNgTargetKind addressing) {
  managers::HdlcDerivation derivation;
  derivation.copy_broadcast = false;
  if (addressing == SelvantoNgTargetKind::cpu) {
    derivation.client_address = managers::reading_public_or_management_client;
  } else {
    derivation.client_address = [](const sdk::dlms::DlmsClientSettings&) -> std::uint8_t { return 1; };
  }
  return derivation;
}

}  // namespace

SelvantoNgManager::SelvantoNgManager(SelvantoNgTargetKind kind, sdk::dlms::link_layer::PhyHandle& phy,
                                     sdk::dlms::DlmsDataListenerSlot data_listener,
                                     sdk::dlms::DlmsClientSettings settings, HhuSettings hhu,
                                     std::shared_ptr<sdk::phy::PhyCallbacks> callbacks)
    : kind_(kind),
      phy_(phy),
      data_listener_(std::move(data_listener)),
      settings_(std::move(settings)),
      hhu_(std::move(hhu)),
      callbacks_(std::move(callbacks)) {
  managers::check_dlms_settings(settings_);
  if (hhu_.enabled && kind_ != SelvantoNgTargetKind::dr) register_hhu();
  // The CS goes on with the session of its registration.
  if (service_) return;
  settings_.set_server_address(kSelvantoNgPhysicalAddress, server_address_for_target_kind(kind_));
  build_stack(settings_, kind_);
}

SelvantoNgManager::~SelvantoNgManager() {
  if (service_) service_->disconnect();
}

void SelvantoNgManager::build_stack(const sdk::dlms::DlmsClientSettings& settings, SelvantoNgTargetKind addressing) {
  managers::ManagerOptions options = tvx::call::server_manager_options();
  options.hdlc = derivation_for(addressing);
  options.client_takes_request_settings = true;
  options.callbacks = callbacks_;
  stack_ = std::make_unique<managers::DlmsStack>();
  managers::build_dlms_stack(*stack_, phy_, settings, data_listener_, options);
}

// A temporary session with the CS itself (never through the gateway) that
// writes the HHU identification before anything else.
void SelvantoNgManager::register_hhu() {
  sdk::dlms::DlmsClientSettings cs = settings_;
  cs.set_server_address(kSelvantoNgPhysicalAddress, kSelvantoNgUnitLogicalAddress);
  cs.set_gateway(false);
  build_stack(cs, SelvantoNgTargetKind::cs);
  service_ = std::make_unique<SelvantoNgService>(std::make_unique<SelvantoNgConnection>(*stack_->client),
                                                 SelvantoNgTargetKind::cs);
  open_service();
  service_->write_hhu(hhu_.id);
  if (kind_ == SelvantoNgTargetKind::cs) return;
  service_->disconnect();
  service_.reset();
  stack_.reset();
}

// An opening that fails after the link came up still releases it; a silent
// unit or a cancelled call is not kept waiting for a release.
void SelvantoNgManager::open_service() {
  try {
    service_->connect();
  } catch (const std::exception& failure) {
    if (!dlms_kit::is_transport_failure(failure)) stack_->client->disconnect();
    throw;
  }
}

SelvantoNgService& SelvantoNgManager::service() {
  if (!service_) {
    if (kind_ == SelvantoNgTargetKind::mm) stack_->client->set_unnumbered_frames(true);
    service_ = std::make_unique<SelvantoNgService>(std::make_unique<SelvantoNgConnection>(*stack_->client), kind_);
    if (kind_ == SelvantoNgTargetKind::dr) return *service_;
    open_service();
  }
  // The CS's registration session has not read the header yet.
  if (!header_read_ && kind_ != SelvantoNgTargetKind::dr) {
    service_->read_header();
    header_read_ = true;
  }
  return *service_;
}

}  // namespace tvx::selvanto_ng
