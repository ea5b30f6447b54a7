#pragma once
// The Tolm THS part of the runner's road: the request envelope's PHY and
// ABNT settings, frames named "ABNT 14522", the family's catch list, and the
// driver built with its header read once per call.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "controller/abnt_kit/abnt_session.h"
#include "controller/tolm_ths/tolm_ths_service.h"
#include "services/runner/abnt_link.h"
#include "services/runner/rpc_runner.h"
#include "tolm_ths/utils_tolm_ths.pb.h"

namespace tvx::tolm_ths {

inline constexpr const char* kProtocolName = "ABNT 14522";

runner::Road tolm_ths_road(const tvx::StandardRequest& info);
// The settings are built inside the call, so that a bad one gets its reason
// like any other failure: address mode, serial number, reader number, key,
// retries, time-out, and the channel group of `visibility` (absent or
// unknown: group 0).
runner::AbntLink::Options tolm_ths_link(const tvx::StandardRequest& info);

// How the driver of one RPC reads its header.
struct HeaderRead {
  std::int32_t type = kHeaderCurrentParameters;
  std::optional<TolmThsHeaderOptions> options;
};

// One Tolm THS RPC: `body` takes the driver (header read, variant chosen)
// and writes its replies itself.
template <typename Reply, typename Body>
grpc::Status run_tolm_ths_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                              const tvx::StandardRequest& info, const HeaderRead& header_read, Body&& body) {
  return runner::run_rpc<runner::AbntLink>(
      context, writer, tolm_ths_road(info), tolm_ths_link(info), [&](runner::AbntLink& link) {
        const auto header = abnt_kit::make_answer_header_info();
        const std::unique_ptr<TolmThsService> service =
            make_tolm_ths_service(link.settings(), link.client(), *header, header_read.options, header_read.type);
        body(*service, writer);
      });
}

// A reading of one reply: `read` takes the driver and returns the reply.
template <typename Reply, typename Read>
grpc::Status run_tolm_ths_reading(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                  const tvx::StandardRequest& info, const HeaderRead& header_read, Read&& read) {
  return run_tolm_ths_rpc(
      context, writer, info, header_read,
      [&](TolmThsService& service, grpc::ServerWriterInterface<Reply>& out) { out.Write(read(service)); });
}

}  // namespace tvx::tolm_ths
