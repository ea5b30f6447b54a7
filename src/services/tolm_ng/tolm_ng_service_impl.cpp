#include "services/tolm_ng/tolm_ng_service_impl.h"

#include "services/tolm_ng/tolm_ng_replies.h"
#include "services/tolm_ng/tolm_ng_road.h"

namespace tvx::tolm_ng {

grpc::Status TolmNgServiceImpl::GetDateTime(grpc::ServerContext* context, const TolmNGGetDateTimeRequest* request,
                                            grpc::ServerWriter<TolmNGGetDateTimeReply>* writer) {
  return run_tolm_ng_rpc(*context, *writer, request->info(), [](TolmNgService& s) {
    const TolmNgDateTime reading = s.get_date_time();
    return make_date_time_reply(s.get_header(), reading);
  });
}

}  // namespace tvx::tolm_ng
