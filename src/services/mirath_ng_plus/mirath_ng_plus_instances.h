#pragma once
// The handler instances of the read RPCs, one row per reply type: the
// channel group the device-service factory reads and the parameter block
// of its header read. A reply type without a row does not build.
//
// Every reading here reads channel group 0 with the current-parameters
// block (command 0x21); a request's own group (GetCurrentParameters'
// group_of_channels) travels only in the command body. The load-profile
// readings, whose group comes from the request and whose block is the mass
// memory's, add their rows with their bodies.
#include <cstdint>

#include "mirath_ng_plus/mirath_ng_plus_service.grpc.pb.h"
#include "services/mirath_ng_plus/mirath_ng_plus_road.h"

namespace tvx::mirath_ng_plus {

struct FirstGroupCurrentBlock {
  template <typename Request>
  static std::uint8_t channel_group(const Request&) {
    return 0;
  }
  static constexpr ParametersMirathNgPlus kBlock = kCurrentParameters;
};

// clang-format off
template <> struct ReadInstance<MirathNgPlusCurrentParametersReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusCurrentTotalizersReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetDateReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetExtendedHolidaysReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetNationalHolidaysReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetReservedTimeReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetSchedulesSegmentsReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetSummerTimeReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusGetTimeReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusHolidaysReply> : FirstGroupCurrentBlock {};
template <> struct ReadInstance<MirathNgPlusMagnitudesAndConstChannelsReply> : FirstGroupCurrentBlock {};
// clang-format on

}  // namespace tvx::mirath_ng_plus
