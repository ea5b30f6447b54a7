#pragma once
// What the per-request device managers of the DLMS families share: the
// settings check, the HDLC parameters, the stack (link layer, association
// parameters, client), the lazily created device service, and its release
// on every path. A family instantiates DlmsDeviceManager with its device
// service and adds one forwarding operation per RPC.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/hdlc/framing_builders.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "phy/phy_exceptions.h"

namespace sdk::dlms::managers {

// Mechanism above 1: AK then EK present; mechanism 1: the LLS password.
// Raises the settings exception of the first that is missing.
void check_dlms_settings(const DlmsClientSettings& settings);

// HDLC client address of a family, from the settings.
using ClientAddressRule = std::function<std::uint8_t(const DlmsClientSettings&)>;
// 16 for mechanism 0, 1 otherwise.
std::uint8_t public_or_management_client(const DlmsClientSettings& settings);
// 3 for mechanism 1, 16 for mechanism 0, 1 otherwise.
std::uint8_t reading_public_or_management_client(const DlmsClientSettings& settings);

struct HdlcDerivation {
  ClientAddressRule client_address = public_or_management_client;
  bool copy_broadcast = true;  // outside mode E, the settings' broadcast flag
};

constexpr std::uint16_t kManagerMaxInfoLength = 522;

// A new record: response time-out (when not 0), server address (mode E: the
// one-byte form of the low byte; else logical and physical parts), 522 for
// both information lengths, the family's client address.
HdlcParameters make_hdlc_parameters(const DlmsClientSettings& settings, const HdlcDerivation& derivation);

struct ManagerOptions {
  HdlcDerivation hdlc;
  bool check_settings = true;
  // The client gets the request's settings rather than a default record.
  bool client_takes_request_settings = false;
  link_layer::LinkLayerBuilders builders = link_layer::framing_link_layer_builders();
  // The call's cancellation: when given, every wait of the link layer and
  // the client (1 s, 3 s, 10 s) ends as soon as the call is cancelled.
  std::shared_ptr<sdk::phy::PhyCallbacks> callbacks;
  // The invocation counters every client of the process shares (required:
  // a stack built without them raises std::invalid_argument) and where the
  // link layer and the client log. The server's come from the call layer
  // (call/dlms_stack_context.h).
  InvocationCounterStore* counters = nullptr;
  InfoLog log;
};

// Fields in the order they are built; destruction runs backwards, so the
// service goes before the client, the client before the link layer, and
// the transport after everything that refers to it.
struct DlmsStack {
  HdlcParameters hdlc_parameters;
  std::unique_ptr<link_layer::LinkLayer> link_layer;
  std::unique_ptr<DlmsClientParams> client_params;
  std::unique_ptr<DlmsClient> client;
};

// Builds the stack over `phy`. `data_listener` must outlive it.
void build_dlms_stack(DlmsStack& stack, link_layer::PhyHandle& phy, const DlmsClientSettings& settings,
                      DlmsDataListenerSlot& data_listener, const ManagerOptions& options);

// Service: a device service with connect() and disconnect(); its factory
// creates (and normally connects) it on the client.
template <typename Service>
class DlmsDeviceManager {
 public:
  using ServiceFactory = std::function<std::unique_ptr<Service>(DlmsClient& client)>;

  // Builds nothing yet: the first operation checks the settings and builds.
  DlmsDeviceManager(link_layer::PhyHandle phy, std::shared_ptr<void> first_listener, DlmsDataListenerSlot data_listener,
                    DlmsClientSettings settings, ManagerOptions options, ServiceFactory factory)
      : settings_(std::move(settings)),
        phy_(std::move(phy)),
        first_listener_(std::move(first_listener)),
        data_listener_(std::move(data_listener)),
        options_(std::move(options)),
        factory_(std::move(factory)) {}

  // Ends the link through the service, if one was made; raises nothing.
  ~DlmsDeviceManager() { close_service(); }

  DlmsDeviceManager(const DlmsDeviceManager&) = delete;
  DlmsDeviceManager& operator=(const DlmsDeviceManager&) = delete;

  // Checks the settings (when the family does) and builds the stack anew;
  // a service already open is closed first, so its link is released.
  void create_dlms_client() {
    if (options_.check_settings) check_dlms_settings(settings_);
    close_service();
    stack_ = std::make_unique<DlmsStack>();
    build_dlms_stack(*stack_, phy_, settings_, data_listener_, options_);
  }

  // The device service, created on first use; a failed creation leaves
  // none, so the next operation tries again.
  Service& service() {
    if (!service_) {
      if (!stack_) create_dlms_client();
      open_service();
    }
    return *service_;
  }

  // Forwards one RPC to the service: manager.forward(&Service::get_date_time, args...).
  template <typename Result, typename... Params, typename... Args>
  Result forward(Result (Service::*operation)(Params...), Args&&... args) {
    return (service().*operation)(std::forward<Args>(args)...);
  }

  // Disconnects and deletes the service; the stack stays for a reopening.
  void close_service() noexcept {
    if (!service_) return;
    try {
      service_->disconnect();
    } catch (...) {
      // The link is released below whatever the meter answered.
    }
    service_.reset();
  }

  bool has_service() const { return service_ != nullptr; }
  DlmsClient* client() { return stack_ ? stack_->client.get() : nullptr; }
  DlmsStack* stack() { return stack_.get(); }
  const DlmsClientSettings& settings() const { return settings_; }
  link_layer::PhyHandle& phy() { return phy_; }

 private:
  // A creation that fails after the link opened (association refused, a
  // first read failing) still releases the meter's link.  A silent meter or
  // a cancelled call is not kept waiting for a DISC that cannot be answered.
  void open_service() {
    try {
      service_ = factory_(*stack_->client);
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      throw;
    } catch (const sdk::phy::PhyExceptionCancelled&) {
      throw;
    } catch (...) {
      stack_->client->disconnect();  // never raises
      throw;
    }
  }

  DlmsClientSettings settings_;
  link_layer::PhyHandle phy_;
  std::shared_ptr<void> first_listener_;  // kept alive for the call
  DlmsDataListenerSlot data_listener_;
  ManagerOptions options_;
  ServiceFactory factory_;
  std::unique_ptr<DlmsStack> stack_;
  std::unique_ptr<Service> service_;
};

}  // namespace sdk::dlms::managers
