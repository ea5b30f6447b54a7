#pragma once
// Reply builders of the Tolm THS readings: the call's header record and the
// driver's result record in, one data reply out. A builder never sets `std`.
#include "abnt/answers/parameter_block_records.h"
#include "controller/abnt_kit/abnt_session.h"
#include "tolm_ths/current_parameters.pb.h"
#include "tolm_ths/parameters_with_mass_memory.pb.h"
#include "tolm_ths/previous_parameters.pb.h"
#include "tolm_ths/standardized_reading_utils.pb.h"

namespace tvx::tolm_ths {

using HeaderRecord = abnt_kit::AbntAnswerHeaderInfo;

tvx::TolmCurrentParametersReply make_current_parameters_reply(const HeaderRecord& header,
                                                              const sdk::abnt::Cmd21& block);
tvx::TolmPreviousParametersReply make_previous_parameters_reply(const HeaderRecord& header,
                                                                const sdk::abnt::Cmd22& block);
tvx::TolmParametersWithMassMemoryReply make_parameters_with_mass_memory_reply(const HeaderRecord& header,
                                                                              const sdk::abnt::Cmd51& block);

// The parameter record of the combined readings (same fields without header).
void fill_parameters_info(tvx::TolmParametersInfo& info, const sdk::abnt::Cmd20& block);
void fill_parameters_info(tvx::TolmPreviousParametersInfo& info, const sdk::abnt::Cmd20& block);

}  // namespace tvx::tolm_ths
