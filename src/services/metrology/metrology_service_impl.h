#pragma once
// qz.MetrologyNg: the production test bench's checks on DR NG units and on
// Selvanto NG and Tolm NG meters, each over the serial port its request
// names, streaming the link traffic and ending with one result or error.
#include "metrology/metrology_service.grpc.pb.h"

namespace qz {

class MetrologyNgImpl final : public MetrologyNg::Service {
 public:
  grpc::Status ListSerialPorts(grpc::ServerContext* context, const EmptyRequest* request,
                               ListSerialPortParameters* reply) override;
  grpc::Status DrNgFirmwareIntegrity(grpc::ServerContext* context, const DrNgFirmwareIntegrityRequest* request,
                                     grpc::ServerWriter<CmdSimpleResponse>* writer) override;
  grpc::Status SelvantoNgCsDoorStatus(grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
                                      grpc::ServerWriter<SelvantoNgDoorStatusReply>* writer) override;
  grpc::Status SelvantoNgCpuFirmwareIntegrity(grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
                                              grpc::ServerWriter<SelvantoNgFirmwareIntegrityReply>* writer) override;
  grpc::Status SelvantoNgMmClockTest(grpc::ServerContext* context, const SelvantoNgMmClockTestRequest* request,
                                     grpc::ServerWriter<CmdSimpleResponse>* writer) override;
  grpc::Status SelvantoNgMmFirmwareIntegrity(grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
                                             grpc::ServerWriter<SelvantoNgFirmwareIntegrityReply>* writer) override;
  grpc::Status SelvantoNgExecRelayStatus(grpc::ServerContext* context, const SelvantoNgExecRelayStatusRequest* request,
                                         grpc::ServerWriter<SelvantoNgGetStatusRelayResponse>* writer) override;
  grpc::Status SelvantoNgGetRelayStatus(grpc::ServerContext* context, const SelvantoNgCmdSimpleRequest* request,
                                        grpc::ServerWriter<SelvantoNgGetStatusRelayResponse>* writer) override;
  grpc::Status TolmNgClockTest(grpc::ServerContext* context, const TolmNgClockTestRequest* request,
                               grpc::ServerWriter<CmdSimpleResponse>* writer) override;
  grpc::Status TolmNgFirmwareCrc(grpc::ServerContext* context, const TolmNgFirmwareCrcRequest* request,
                                 grpc::ServerWriter<TolmNgFirmwareCrcReply>* writer) override;
};

}  // namespace qz
