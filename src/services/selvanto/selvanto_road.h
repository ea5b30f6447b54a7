#pragma once
// The Selvanto part of the runner's road: the PHY parameters and DLMS
// settings of the request envelope, the family's HDLC choices, the device
// service built and its header read once per call.
#include <memory>
#include <utility>

#include "controller/selvanto/selvanto_service.h"
#include "selvanto/utils_selvanto.pb.h"
#include "services/runner/dlms_association.h"
#include "services/runner/rpc_runner.h"

namespace tvx::selvanto {

runner::Road selvanto_road(const SelvantoStdRequest& info);
runner::DlmsAssociation::Options selvanto_association(const SelvantoStdRequest& info);
// Defaults, then the time-out, the server address (mode E: one byte, else
// logical and physical parts with the broadcast flag), 255-byte information
// fields both ways and client address 1 whatever the authentication.
sdk::dlms::HdlcParameters make_selvanto_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings);

// One Selvanto RPC: `body` takes the device service (connected, header read)
// and returns the result reply, which is written; the association is never
// released by a request of ours.
template <typename Reply, typename Body>
grpc::Status run_selvanto_rpc(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                              const SelvantoStdRequest& info, Body&& body) {
  return runner::run_rpc<runner::DlmsAssociation>(context, writer, selvanto_road(info), selvanto_association(info),
                                                  [&](runner::DlmsAssociation& session) {
                                                    std::unique_ptr<SelvantoService> service;
                                                    make_selvanto_service(service, session.client());
                                                    writer.Write(body(*service));
                                                    service->disconnect();
                                                  });
}

}  // namespace tvx::selvanto
