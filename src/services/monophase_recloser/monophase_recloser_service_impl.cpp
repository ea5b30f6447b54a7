#include "services/monophase_recloser/monophase_recloser_service_impl.h"

#include "controller/monophase_recloser/monophase_recloser_exceptions.h"
#include "services/monophase_recloser/monophase_recloser_replies.h"
#include "services/monophase_recloser/monophase_recloser_road.h"

namespace tvx::services {

namespace mpr = tvx::monophase_recloser;

namespace {

// Routes of the table of RPCs: the opening exchange or not; the record-file
// readings alone raise retries and time-out to 3.
constexpr mpr::RouteOptions kWithOpening{true, false};
constexpr mpr::RouteOptions kWithoutOpening{false, false};

void select_clock(mpr::MonophaseRecloserService& service) {
  service.info_group = mpr::kInfoGroupDeviceClock;
  service.update_jvd_frame_options();
}

}  // namespace

grpc::Status MonophaseRecloserServiceImpl::ExecConnectTest(
    grpc::ServerContext* context, const tvx::MonophaseRecloserExecConnectTestRequest* request,
    grpc::ServerWriter<tvx::MonophaseRecloserExecConnectTestReply>* writer) {
  return mpr::run_monophase_recloser_rpc(
      *context, *writer, request->info(), kWithoutOpening, [writer](mpr::MonophaseRecloserService& service) {
        service.relationship_communication = 1;
        select_clock(service);
        mpr::MonophaseRecloserCp56Time2a clock{};
        service.get_device_time(clock);
        tvx::MonophaseRecloserExecConnectTestReply reply;
        reply.mutable_data()->set_device_status(tvx::MonophaseRecloserExecConnectTestData::DEVICE_CONNECTED);
        writer->Write(reply);
      });
}

grpc::Status MonophaseRecloserServiceImpl::ExecSynchronizeDateTime(
    grpc::ServerContext* context, const tvx::MonophaseRecloserSynchronizeDateTimeRequest* request,
    grpc::ServerWriter<tvx::MonophaseRecloserSynchronizeDateTimeReply>* writer) {
  return mpr::run_monophase_recloser_rpc(
      *context, *writer, request->info(), kWithOpening, [writer](mpr::MonophaseRecloserService& service) {
        select_clock(service);
        const int result = service.exec_synchronize_date_time();
        tvx::MonophaseRecloserSynchronizeDateTimeReply reply;
        auto& data = *reply.mutable_data();
        mpr::fill_response_header(*data.mutable_header(), *service.last_frame_info());
        data.set_status_synchronize_date_time_reply(mpr::to_synchronize_status(result));
        writer->Write(reply);
      });
}

grpc::Status MonophaseRecloserServiceImpl::GetDeviceTime(grpc::ServerContext* context,
                                                         const tvx::MprGetDeviceTimeRequest* request,
                                                         grpc::ServerWriter<tvx::MprGetDeviceTimeReply>* writer) {
  return mpr::run_monophase_recloser_rpc(
      *context, *writer, request->info(), kWithOpening, [writer](mpr::MonophaseRecloserService& service) {
        mpr::MonophaseRecloserCp56Time2a clock{};
        select_clock(service);
        service.get_device_time(clock);
        tvx::MprGetDeviceTimeReply reply;
        auto& data = *reply.mutable_data();
        mpr::fill_response_header(*data.mutable_header(), *service.last_frame_info());
        mpr::fill_device_time(*data.mutable_date_time(), clock);
        writer->Write(reply);
      });
}

grpc::Status MonophaseRecloserServiceImpl::SetDeviceTime(grpc::ServerContext* context,
                                                         const tvx::MprSetDeviceTimeRequest* request,
                                                         grpc::ServerWriter<tvx::MprSetDeviceTimeReply>* writer) {
  return mpr::run_monophase_recloser_rpc(
      *context, *writer, request->info(), kWithOpening, [request, writer](mpr::MonophaseRecloserService& service) {
        service.info_group = mpr::kInfoGroupDeviceClock;
        if (!request->has_params()) throw mpr::MonophaseRecloserErrorMissingSetDeviceTimeException();
        mpr::MonophaseRecloserCp56Time2a clock = mpr::to_cp56_time2a(request->params(), service.now());
        service.update_jvd_frame_options();
        service.set_device_time(clock);
        tvx::MprSetDeviceTimeReply reply;
        auto& data = *reply.mutable_data();
        mpr::fill_response_header(*data.mutable_header(), *service.last_frame_info());
        data.set_response(tvx::WRITING_CMD_SUCCESS);
        writer->Write(reply);
      });
}

}  // namespace tvx::services
