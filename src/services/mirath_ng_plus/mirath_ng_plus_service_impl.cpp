#include "services/mirath_ng_plus/mirath_ng_plus_service_impl.h"

#include "controller/abnt_kit/enum_conversions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_abstraction.h"
#include "controller/mirath_ng_plus/settings_replies.h"
#include "services/mirath_ng_plus/mirath_ng_plus_instances.h"
#include "services/mirath_ng_plus/mirath_ng_plus_replies.h"
#include "services/mirath_ng_plus/mirath_ng_plus_road.h"

namespace tvx::mirath_ng_plus {

using Dev = MirathNgPlusDevService;

grpc::Status MirathNgPlusServiceImpl::GetCurrentParameters(
    grpc::ServerContext* context, const MirathNgPlusCurrentParametersRequest* request,
    grpc::ServerWriter<MirathNgPlusCurrentParametersReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [request](Dev& s) {
    // The group travels only in the command: the factory read group 0.
    const std::uint8_t group = abnt_kit::channel_group_to_device(request->group_of_channels());
    const CurrentParameters parameters = s.current_parameters(group);
    return convert_current_parameters_reply(s.answer_header(), parameters, s.model());
  });
}

grpc::Status MirathNgPlusServiceImpl::GetCurrentTotalizers(
    grpc::ServerContext* context, const MirathNgPlusCurrentTotalizersRequest* request,
    grpc::ServerWriter<MirathNgPlusCurrentTotalizersReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const TotalizerCtx totalizers = s.current_totalizers();
    return convert_current_totalizers_reply(s.answer_header(), totalizers, s.model());
  });
}

grpc::Status MirathNgPlusServiceImpl::GetDate(grpc::ServerContext* context, const MirathNgPlusGetDateRequest* request,
                                              grpc::ServerWriter<MirathNgPlusGetDateReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const DateFields date = s.get_date();
    return convert_get_date_reply(s.answer_header(), date);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetExtendedHolidays(
    grpc::ServerContext* context, const MirathNgPlusGetExtendedHolidaysRequest* request,
    grpc::ServerWriter<MirathNgPlusGetExtendedHolidaysReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const mirath_ng_plus::GetExtendedHolidays holidays = s.extended_holidays();
    return convert_get_extended_holidays_reply(s.answer_header(), holidays);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetHolidays(grpc::ServerContext* context,
                                                  const MirathNgPlusHolidaysRequest* request,
                                                  grpc::ServerWriter<MirathNgPlusHolidaysReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const HolidaysReading holidays = s.holidays();
    return convert_holidays_reply(s.answer_header(), holidays);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetMagnitudesAndConstChannels(
    grpc::ServerContext* context, const MirathNgPlusMagnitudesAndConstChannelsRequest* request,
    grpc::ServerWriter<MirathNgPlusMagnitudesAndConstChannelsReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const MirathNgPlusMagnitudesAndConstChannels channels = s.magnitudes_and_const_channels();
    return convert_magnitudes_and_const_channels_reply(s.answer_header(), channels);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetNationalHolidays(
    grpc::ServerContext* context, const MirathNgPlusGetNationalHolidaysRequest* request,
    grpc::ServerWriter<MirathNgPlusGetNationalHolidaysReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const std::array<DateFields, 15> holidays = s.national_holidays();
    return convert_get_national_holidays_reply(s.answer_header(), holidays);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetReservedTime(grpc::ServerContext* context,
                                                      const MirathNgPlusGetReservedTimeRequest* request,
                                                      grpc::ServerWriter<MirathNgPlusGetReservedTimeReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const ReservedTime reserved = s.reserved_time();
    return convert_get_reserved_time_reply(s.answer_header(), reserved);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetSegmentsSchedulesSatSunHolidays(
    grpc::ServerContext* context, const MirathNgPlusGetSegmentsSchedulesSatSunHolidaysRequest* request,
    grpc::ServerWriter<MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const SegmentsSchedulesSatSunHolidays modes = s.segments_schedules_sat_sun_holidays();
    return convert_get_segments_schedules_reply(s.answer_header(), modes);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetSchedulesSegments(
    grpc::ServerContext* context, const MirathNgPlusGetSchedulesSegmentsRequest* request,
    grpc::ServerWriter<MirathNgPlusGetSchedulesSegmentsReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const SchedulesSegments segments = s.schedules_segments();
    return convert_get_schedules_segments_reply(s.answer_header(), segments);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetSummerTime(grpc::ServerContext* context,
                                                    const MirathNgPlusGetSummerTimeRequest* request,
                                                    grpc::ServerWriter<MirathNgPlusGetSummerTimeReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const SummerTimeFields summer = s.summer_time();
    return convert_get_summer_time_reply(s.answer_header(), summer);
  });
}

grpc::Status MirathNgPlusServiceImpl::GetTime(grpc::ServerContext* context, const MirathNgPlusGetTimeRequest* request,
                                              grpc::ServerWriter<MirathNgPlusGetTimeReply>* writer) {
  return run_mirath_ng_plus_read(*context, *writer, *request, [](Dev& s) {
    const TimeFields time = s.get_time();
    return convert_get_time_reply(s.answer_header(), time);
  });
}

}  // namespace tvx::mirath_ng_plus
