#pragma once
// Device records to the family's replies. Each converter selects the reply's
// `data`, copies the identification texts into its header and fills the
// member's fields; what the reply holds depends on the model (a 7021 meter
// has no demand information, fourth post or demand registers).
#include "controller/mirath_ng_plus/mirath_ng_plus_records.h"
#include "mirath_ng_plus/current_parameters.pb.h"
#include "mirath_ng_plus/current_totalizers.pb.h"
#include "protocols/abnt_messages.pb.h"

namespace tvx::mirath_ng_plus {

void copy_identification_to_header(tvx::AbntResponseHeader& header, const MeterIdentificationStrings& texts);

template <typename Reply>
void fill_reply_header(Reply& reply, const MeterIdentificationStrings& texts) {
  copy_identification_to_header(*reply.mutable_data()->mutable_header(), texts);
}

void fill_current_parameters(const CurrentParameters& parameters, CurrentParametersProto& proto, const int& model);
void fill_current_totalizers(const TotalizerCtx& totalizers, CurrentTotalizersProto& proto, const int& model);

MirathNgPlusCurrentParametersReply convert_current_parameters_reply(const MeterIdentificationStrings& texts,
                                                                    const CurrentParameters& parameters,
                                                                    const int& model);
MirathNgPlusCurrentTotalizersReply convert_current_totalizers_reply(const MeterIdentificationStrings& texts,
                                                                    const TotalizerCtx& totalizers, const int& model);

}  // namespace tvx::mirath_ng_plus
