#pragma once
// In-process stand-in for the local PHY service.
#include <grpcpp/grpcpp.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "phy/phy_grpc_messages.grpc.pb.h"

namespace phy_test {

class FakePhyService final : public tvx::PhyGrpcCommunicationProto::Service {
 public:
  // Echo: each write becomes the answer of the next read.
  explicit FakePhyService(bool echo = false) : echo_(echo) {}

  grpc::Status PhyGrpcWrite(grpc::ServerContext*, const tvx::BufferData* request,
                            tvx::CommunicationStatus* reply) override {
    std::lock_guard<std::mutex> lock(mutex_);
    writes_.emplace_back(request->buffer().begin(), request->buffer().end());
    if (echo_) read_replies_.push_back(*request);
    reply->set_status(!refuse_);
    return grpc::Status::OK;
  }

  grpc::Status PhyGrpcRead(grpc::ServerContext* context, const tvx::ReadRequest*, tvx::BufferData* reply) override {
    if (hold_reads_) {
      // A service that never answers: the call ends only by the client's
      // deadline or cancellation (bounded here so a broken client cannot
      // keep the test server alive).
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!context->IsCancelled() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return grpc::Status(grpc::StatusCode::CANCELLED, "held");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (fail_reads_) return grpc::Status(grpc::StatusCode::INTERNAL, "read failed");
    if (!read_replies_.empty()) {
      *reply = read_replies_.front();
      read_replies_.pop_front();
    }
    return grpc::Status::OK;
  }

  grpc::Status PhySerialConfigure(grpc::ServerContext*, const tvx::PhySerialParams* request,
                                  tvx::CommunicationStatus* reply) override {
    std::lock_guard<std::mutex> lock(mutex_);
    configures_.push_back(*request);
    reply->set_status(!refuse_);
    return grpc::Status::OK;
  }

  void queue_read(const std::vector<int>& elements) {
    std::lock_guard<std::mutex> lock(mutex_);
    tvx::BufferData data;
    for (int e : elements) data.add_buffer(e);
    read_replies_.push_back(data);
  }
  void hold_reads() { hold_reads_ = true; }
  // Writes and changes of settings answered with status false.
  void refuse() { refuse_ = true; }
  void fail_reads() {
    std::lock_guard<std::mutex> lock(mutex_);
    fail_reads_ = true;
  }
  std::vector<std::vector<int>> writes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
  }
  std::vector<tvx::PhySerialParams> configures() {
    std::lock_guard<std::mutex> lock(mutex_);
    return configures_;
  }

 private:
  bool echo_;
  std::mutex mutex_;
  bool fail_reads_ = false;
  std::atomic<bool> hold_reads_{false};
  std::atomic<bool> refuse_{false};
  std::deque<tvx::BufferData> read_replies_;
  std::vector<std::vector<int>> writes_;
  std::vector<tvx::PhySerialParams> configures_;
};

// Serves the given service on 127.0.0.1:port (0: a port the system picks).
class LoopbackServer {
 public:
  LoopbackServer(grpc::Service& service, int port = 0) {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:" + std::to_string(port), grpc::InsecureServerCredentials(), &port_);
    builder.RegisterService(&service);
    server_ = builder.BuildAndStart();
  }
  ~LoopbackServer() {
    if (server_) server_->Shutdown(std::chrono::system_clock::now());
  }
  bool running() const { return server_ != nullptr && port_ > 0; }
  int port() const { return port_; }

 private:
  int port_ = 0;
  std::unique_ptr<grpc::Server> server_;
};

}  // namespace phy_test
