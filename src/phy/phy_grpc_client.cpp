#include "phy/phy_grpc_client.h"

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "call/phy_serial_params.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_grpc_messages.grpc.pb.h"

namespace tvx::phy {
namespace {

using namespace std::chrono_literals;

// How often a call in flight looks at the caller's cancellation.
constexpr auto cancellation_poll_interval = 20ms;

// Runs one unary call with a deadline, asking the callbacks about
// cancellation while it is in flight. A cancelled caller cancels the call and
// the callbacks' exception leaves; a failed call raises the transport's
// time-out (deadline) or open exception.
template <typename Start>
void run_call(grpc::ClientContext& context, std::chrono::milliseconds timeout, sdk::phy::PhyCallbacks& callbacks,
              Start&& start) {
  context.set_deadline(std::chrono::system_clock::now() + timeout);
  std::mutex mutex;
  std::condition_variable finished_cv;
  bool finished = false;
  grpc::Status status;
  start([&](grpc::Status s) {
    std::lock_guard<std::mutex> lock(mutex);
    status = std::move(s);
    finished = true;
    finished_cv.notify_all();
  });
  std::unique_lock<std::mutex> lock(mutex);
  while (!finished_cv.wait_for(lock, cancellation_poll_interval, [&] { return finished; })) {
    try {
      lock.unlock();
      callbacks.check_cancelled();
      lock.lock();
    } catch (...) {
      context.TryCancel();
      lock.lock();
      finished_cv.wait(lock, [&] { return finished; });
      throw;
    }
  }
  if (status.ok()) return;
  if (status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED) {
    throw sdk::phy::PhyExceptionTimeout();
  }
  throw sdk::phy::PhyExceptionOpenError();
}

// The service's verdict on a write or a change of settings: a line that did
// not take the bytes or the settings is a failed operation, never a success.
void raise_if_refused(const tvx::CommunicationStatus& reply) {
  if (!reply.status()) throw sdk::phy::PhyExceptionOpenError();
}

}  // namespace

struct PhyGrpcClient::Channel {
  std::unique_ptr<tvx::PhyGrpcCommunicationProto::Stub> stub;
  std::chrono::milliseconds call_timeout;
};

PhyGrpcClient::PhyGrpcClient(const sdk::phy::PhyRemoteSettings& settings,
                             std::shared_ptr<sdk::phy::PhyListener> listener,
                             std::shared_ptr<sdk::phy::PhyCallbacks> callbacks)
    : Phy(sdk::phy::PHY_KIND_GRPC, fmt::format("{}:{}", settings.host, settings.port)),
      channel_(std::make_unique<Channel>()),
      listener_(std::move(listener)),
      callbacks_(std::move(callbacks)) {
  channel_->stub =
      tvx::PhyGrpcCommunicationProto::NewStub(grpc::CreateChannel(name(), grpc::InsecureChannelCredentials()));
  channel_->call_timeout = std::chrono::milliseconds(
      settings.call_timeout_ms > 0 ? settings.call_timeout_ms : sdk::phy::default_remote_call_timeout_ms);
}

PhyGrpcClient::~PhyGrpcClient() = default;

std::uint32_t PhyGrpcClient::write(const std::uint8_t* bytes, std::uint32_t length) {
  callbacks_->check_cancelled();
  tvx::BufferData request;
  request.mutable_buffer()->Reserve(static_cast<int>(length));
  for (std::uint32_t i = 0; i < length; ++i) request.add_buffer(bytes[i]);
  tvx::CommunicationStatus reply;
  grpc::ClientContext context;
  run_call(context, channel_->call_timeout, *callbacks_,
           [&](auto done) { channel_->stub->async()->PhyGrpcWrite(&context, &request, &reply, std::move(done)); });
  raise_if_refused(reply);
  listener_->on_tx(bytes, length);
  return length;
}

std::uint32_t PhyGrpcClient::read(std::uint8_t* buffer, std::uint32_t count) {
  callbacks_->check_cancelled();
  tvx::ReadRequest request;
  tvx::BufferData reply;
  grpc::ClientContext context;
  run_call(context, channel_->call_timeout, *callbacks_,
           [&](auto done) { channel_->stub->async()->PhyGrpcRead(&context, &request, &reply, std::move(done)); });
  // The service decides how much it returns; what exceeds count is dropped.
  const auto n = std::min<std::uint32_t>(static_cast<std::uint32_t>(reply.buffer_size()), count);
  if (n == 0) throw sdk::phy::PhyExceptionTimeout();
  for (std::uint32_t i = 0; i < n; ++i) {
    buffer[i] = static_cast<std::uint8_t>(reply.buffer(static_cast<int>(i)) & 0xFF);
  }
  listener_->on_rx(buffer, n);
  return n;
}

void PhyGrpcClient::configure(const sdk::phy::PhySerialConfig& settings) {
  tvx::PhySerialParams request;
  request.set_baudrate(sdk::phy::baudrate_to_proto(settings.baudrate));
  request.set_bytesize(sdk::phy::bytesize_code_to_proto(settings.bytesize));
  request.set_parity(sdk::phy::parity_code_to_proto(settings.parity));
  request.set_stopbits(sdk::phy::stopbits_code_to_proto(settings.stopbits));
  request.set_flowcontrol(sdk::phy::flowcontrol_code_to_proto(settings.flowcontrol));
  tvx::CommunicationStatus reply;
  grpc::ClientContext context;
  run_call(context, channel_->call_timeout, *callbacks_, [&](auto done) {
    channel_->stub->async()->PhySerialConfigure(&context, &request, &reply, std::move(done));
  });
  raise_if_refused(reply);
}

std::unique_ptr<sdk::phy::Phy> make_phy_grpc_client(const sdk::phy::PhyRemoteSettings& remote,
                                                    const sdk::phy::PhySerialConfig& serial,
                                                    std::shared_ptr<sdk::phy::PhyListener> listener,
                                                    std::shared_ptr<sdk::phy::PhyCallbacks> callbacks) {
  auto phy = std::make_unique<PhyGrpcClient>(remote, std::move(listener), std::move(callbacks));
  phy->configure(serial);
  return phy;
}

}  // namespace tvx::phy
