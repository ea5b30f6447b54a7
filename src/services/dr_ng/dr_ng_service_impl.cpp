#include "services/dr_ng/dr_ng_service_impl.h"

#include "services/dr_ng/dr_ng_replies.h"
#include "services/dr_ng/dr_ng_road.h"

namespace tvx::dr_ng {

grpc::Status DrNgServiceImpl::ExecPairingDisplay(grpc::ServerContext* context, const ExecDisplayPairingRequest* request,
                                                 grpc::ServerWriter<ExecDisplayPairingReply>* writer) {
  return run_dr_ng_command(*context, *writer, request->info(), [request](DrNgManager& unit) {
    const auto& params = request->params();
    return make_pairing_data_reply(
        unit.exec_pairing_display(to_display_pairing_args(params.display_number(), params.meter_number())));
  });
}

grpc::Status DrNgServiceImpl::ExecRepairingDisplay(grpc::ServerContext* context,
                                                   const ExecDisplayRepairingRequest* request,
                                                   grpc::ServerWriter<ExecDisplayRepairingReply>* writer) {
  return run_dr_ng_command(*context, *writer, request->info(), [request](DrNgManager& unit) {
    const auto& params = request->params();
    return make_repairing_data_reply(unit.exec_repairing_display(to_display_repairing_args(
        params.display_number(), params.current_meter_number(), params.new_meter_number(), params.repairing_key())));
  });
}

}  // namespace tvx::dr_ng
