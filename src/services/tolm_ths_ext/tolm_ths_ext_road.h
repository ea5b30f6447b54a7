#pragma once
// The road of every tvx.ext.TolmTHSExt call: the Tolm THS road (frames named
// "ABNT 14522", the session settings built inside the call) with the Ext
// catch list, and the Tolm THS driver built with its header read (0x21,
// header options all zero) before the extended command.
#include <memory>

#include "services/tolm_ths/tolm_ths_road.h"
#include "services/tolm_ths_ext/tolm_ths_ext_failures.h"

namespace tvx::tolm_ths {

inline runner::Road tolm_ths_ext_road(const tvx::StandardRequest& info) {
  runner::Road road = tolm_ths_road(info);
  road.classify = classify_tolm_ths_ext;
  return road;
}

// One Ext reading: `read` takes the call's ABNT link and the answer-header
// record the header read filled, and returns the one data reply.
template <typename Reply, typename Read>
grpc::Status run_tolm_ths_ext_reading(grpc::ServerContextBase& context, grpc::ServerWriterInterface<Reply>& writer,
                                      const tvx::StandardRequest& info, Read&& read) {
  return runner::run_rpc<runner::AbntLink>(
      context, writer, tolm_ths_ext_road(info), tolm_ths_link(info), [&](runner::AbntLink& link) {
        const auto header = abnt_kit::make_answer_header_info();
        const std::unique_ptr<TolmThsService> service = make_tolm_ths_service(
            link.settings(), link.client(), *header, TolmThsHeaderOptions{}, kHeaderCurrentParameters);
        writer.Write(read(link.client(), service->response_header()));
      });
}

}  // namespace tvx::tolm_ths
