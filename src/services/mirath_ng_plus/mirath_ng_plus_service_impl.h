#pragma once
// tvx.MirathNgPlus and tvx.ext.MirathNgPlusExt. The generated bases register
// every method; a method not yet built answers UNIMPLEMENTED.
#include "mirath_ng_plus/mirath_ng_plus_service.grpc.pb.h"
#include "mirath_ng_plus_ext/mirath_ng_plus_ext_service.grpc.pb.h"

namespace tvx::mirath_ng_plus {

class MirathNgPlusServiceImpl final : public tvx::MirathNgPlus::Service {
 public:
  grpc::Status GetCurrentParameters(grpc::ServerContext* context, const MirathNgPlusCurrentParametersRequest* request,
                                    grpc::ServerWriter<MirathNgPlusCurrentParametersReply>* writer) override;
  grpc::Status GetCurrentTotalizers(grpc::ServerContext* context, const MirathNgPlusCurrentTotalizersRequest* request,
                                    grpc::ServerWriter<MirathNgPlusCurrentTotalizersReply>* writer) override;
  grpc::Status GetDate(grpc::ServerContext* context, const MirathNgPlusGetDateRequest* request,
                       grpc::ServerWriter<MirathNgPlusGetDateReply>* writer) override;
  grpc::Status GetExtendedHolidays(grpc::ServerContext* context, const MirathNgPlusGetExtendedHolidaysRequest* request,
                                   grpc::ServerWriter<MirathNgPlusGetExtendedHolidaysReply>* writer) override;
  grpc::Status GetHolidays(grpc::ServerContext* context, const MirathNgPlusHolidaysRequest* request,
                           grpc::ServerWriter<MirathNgPlusHolidaysReply>* writer) override;
  grpc::Status GetMagnitudesAndConstChannels(
      grpc::ServerContext* context, const MirathNgPlusMagnitudesAndConstChannelsRequest* request,
      grpc::ServerWriter<MirathNgPlusMagnitudesAndConstChannelsReply>* writer) override;
  grpc::Status GetNationalHolidays(grpc::ServerContext* context, const MirathNgPlusGetNationalHolidaysRequest* request,
                                   grpc::ServerWriter<MirathNgPlusGetNationalHolidaysReply>* writer) override;
  grpc::Status GetReservedTime(grpc::ServerContext* context, const MirathNgPlusGetReservedTimeRequest* request,
                               grpc::ServerWriter<MirathNgPlusGetReservedTimeReply>* writer) override;
  grpc::Status GetSegmentsSchedulesSatSunHolidays(
      grpc::ServerContext* context, const MirathNgPlusGetSegmentsSchedulesSatSunHolidaysRequest* request,
      grpc::ServerWriter<MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply>* writer) override;
  grpc::Status GetSchedulesSegments(grpc::ServerContext* context,
                                    const MirathNgPlusGetSchedulesSegmentsRequest* request,
                                    grpc::ServerWriter<MirathNgPlusGetSchedulesSegmentsReply>* writer) override;
  grpc::Status GetSummerTime(grpc::ServerContext* context, const MirathNgPlusGetSummerTimeRequest* request,
                             grpc::ServerWriter<MirathNgPlusGetSummerTimeReply>* writer) override;
  grpc::Status GetTime(grpc::ServerContext* context, const MirathNgPlusGetTimeRequest* request,
                       grpc::ServerWriter<MirathNgPlusGetTimeReply>* writer) override;
};

class MirathNgPlusExtServiceImpl final : public tvx::ext::MirathNgPlusExt::Service {};

}  // namespace tvx::mirath_ng_plus
