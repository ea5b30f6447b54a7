// The family's schema as clients see it: the members of the standard
// response, the reasons the service relies on, and the service's methods in
// their fixed order with their request and reply types.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/tolm_ths/tolm_ths_service_impl.h"
#include "tolm_ths/tolm_ths_service.grpc.pb.h"
#include "tolm_ths/utils_tolm_ths.pb.h"

namespace {

using google::protobuf::DescriptorPool;

TEST(TolmThsSchema, StandardResponseMembers) {
  const auto* d = tvx::StandardResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"}, {2, "abnt_exception"},     {3, "data_rx"},
      {4, "data_tx"},       {5, "tolm_ths_exception"}, {6, "tolm_ths_ext_exception"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
}

TEST(TolmThsSchema, ReasonsTheServiceReliesOn) {
  const auto* family = tvx::TolmExceptions::TolmExceptionsResult_descriptor();
  EXPECT_EQ(family->value_count(), 163);
  const std::vector<std::pair<int, std::string>> reasons = {{0, "TOLM_ENUM_INVALID_VALUE"},
                                                            {139, "TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
                                                            {144, "TOLM_THS_ERROR_INVALID_PAR_FILE_FORMAT_EXCEPTION"},
                                                            {151, "TOLM_THS_ERROR_INVALID_TVX_FILE"}};
  for (const auto& [number, name] : reasons) {
    const auto* v = family->FindValueByNumber(number);
    ASSERT_NE(v, nullptr) << number;
    EXPECT_EQ(v->name(), name);
  }
  const auto* ext = tvx::TolmThsExtExceptions::TolmThsExtExceptionsResult_descriptor();
  EXPECT_EQ(ext->value_count(), 156);
  ASSERT_NE(ext->FindValueByNumber(116), nullptr);
  EXPECT_EQ(ext->FindValueByNumber(116)->name(), "TOLM_THS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK");
}

// A reason 0 travels as an empty message, yet the member stays set.
TEST(TolmThsSchema, ZeroReasonKeepsItsMember) {
  tvx::StandardResponse std_reply;
  std_reply.mutable_tolm_ths_exception()->set_result(tvx::TolmExceptions::TOLM_ENUM_INVALID_VALUE);
  tvx::StandardResponse back;
  ASSERT_TRUE(back.ParseFromString(std_reply.SerializeAsString()));
  EXPECT_EQ(back.resp_case(), tvx::StandardResponse::kTolmThsException);
  EXPECT_EQ(back.tolm_ths_exception().result(), 0);
}

struct Method {
  const char* name;
  const char* request;
  const char* reply;
};

TEST(TolmThsSchema, ServiceMethodsInOrder) {
  // clang-format off
  const std::vector<Method> methods = {
      {"ExecExportationFilePar", "tolm_ths.par.ExportationFileParRequest", "tolm_ths.par.ExportationFileParReply"},
      {"ExecFastFirmwareUpdate", "TolmExecFastFirmwareUpdateRequest", "TolmExecFastFirmwareUpdateReply"},
      {"ExecFirmwareUpdate", "TolmExecFirmwareUpdateRequest", "TolmExecFirmwareUpdateReply"},
      {"ExecImportationFilePar", "tolm_ths.par.ImportationFileParRequest", "tolm_ths.par.ImportationFileParReply"},
      {"ExecMeterInitialization", "TolmExecMeterInitializationRequest", "TolmExecMeterInitializationReply"},
      {"ExecReadingUserOutputExtended", "TolmThsExecReadingUserOutputExtendedRequest", "TolmThsExecReadingUserOutputExtendedReply"},
      {"ExecReadingUserOutputMagnitudes", "TolmThsExecReadingUserOutputMagnitudesRequest", "TolmThsExecReadingUserOutputMagnitudesReply"},
      {"ExecReadingUserOutputMixed", "TolmThsExecReadingUserOutputMixedRequest", "TolmThsExecReadingUserOutputMixedReply"},
      {"ExecReadingUserOutputNormal", "TolmThsExecReadingUserOutputNormalRequest", "TolmThsExecReadingUserOutputNormalReply"},
      {"ExecStopAllTolmThsUserOutputPorts", "TolmThsExecStopAllUserOutputPortsRequest", "TolmThsExecStopAllUserOutputPortsReply"},
      {"ExecStopContinuousReadingFiscalPage", "TolmThsStopContinuousReadingFiscalPageRequest", "TolmThsStopContinuousReadingFiscalPageReply"},
      {"ExecStopReadingUserOutputExtended", "TolmThsExecStopReadingUserOutputExtendedRequest", "TolmThsExecStopReadingUserOutputExtendedReply"},
      {"ExecStopReadingUserOutputMagnitudes", "TolmThsExecStopReadingUserOutputMagnitudesRequest", "TolmThsExecStopReadingUserOutputMagnitudesReply"},
      {"ExecStopReadingUserOutputMixed", "TolmThsExecStopReadingUserOutputMixedRequest", "TolmThsExecStopReadingUserOutputMixedReply"},
      {"ExecStopReadingUserOutputNormal", "TolmThsExecStopReadingUserOutputNormalRequest", "TolmThsExecStopReadingUserOutputNormalReply"},
      {"ExecVerifyTVXFile", "TolmThsExecVerifyTVXFileRequest", "TolmThsExecVerifyTVXFileReply"},
      {"GetAutomaticReplacementDemand", "TolmThsAutomaticReplacementDemandRequest", "TolmThsAutomaticReplacementDemandReply"},
      {"GetBriefDemandReplacement", "TolmBriefDemandReplacementRequest", "TolmBriefDemandReplacementReply"},
      {"GetBriefRecovery", "TolmBriefRecoveryRequest", "TolmBriefRecoveryReply"},
      {"GetBriefVerification", "TolmBriefVerificationRequest", "TolmBriefVerificationReply"},
      {"GetClockWithoutReplacementDemand", "TolmThsClockWithoutReplacementDemandRequest", "TolmThsClockWithoutReplacementDemandReply"},
      {"GetConfigChangeLog", "TolmConfigChangeLogRequest", "TolmConfigChangeLogReply"},
      {"GetContinuousReadingFiscalPage", "ContinuousReadingFiscalPageRequest", "ContinuousReadingFiscalPageReply"},
      {"GetCurrentLoadProfile", "TolmCurrentLoadProfileRequest", "TolmCurrentLoadProfileReply"},
      {"GetCurrentParameters", "TolmCurrentParametersRequest", "TolmCurrentParametersReply"},
      {"GetCurrentPartialRegisters", "TolmCurrentPartialRegistersRequest", "TolmCurrentPartialRegistersReply"},
      {"GetCurrentTotalizers", "TolmCurrentTotalizersRequest", "TolmCurrentTotalizersReply"},
      {"GetDate", "TolmThsDateRequest", "TolmThsDateReply"},
      {"GetDemandInterval", "TolmThsDemandIntervalRequest", "TolmThsDemandIntervalReply"},
      {"GetDemandReplacement", "TolmDemandReplacementRequest", "TolmDemandReplacementReply"},
      {"GetDisplayCodes", "TolmThsDisplayCodesRequest", "TolmThsDisplayCodesReply"},
      {"GetDisplayMagnitudes", "TolmThsDisplayMagnitudesRequest", "TolmThsDisplayMagnitudesReply"},
      {"GetDivisionBy100Condition", "TolmDivisionBy100ConditionRequest", "TolmDivisionBy100ConditionReply"},
      {"GetEnergyFaultLog", "TolmEnergyFaultLogRequest", "TolmEnergyFaultLogReply"},
      {"GetExtendedHolidays", "TolmThsExtendHolidaysRequest", "TolmThsExtendHolidaysReply"},
      {"GetFiscalPage", "TolmFiscalPageRequest", "TolmFiscalPageReply"},
      {"GetHolidays", "TolmHolidaysRequest", "TolmHolidaysReply"},
      {"GetHourlySegments", "TolmThsHourlySegmentsRequest", "TolmThsHourlySegmentsReply"},
      {"GetInstallationCode", "TolmGetInstallationCodeRequest", "TolmGetInstallationCodeReply"},
      {"GetMagnitudesAndConstChannels", "TolmMagnitudesAndConstChannelsRequest", "TolmMagnitudesAndConstChannelsReply"},
      {"GetMagnitudesOfChannels", "TolmThsMagnitudesOfChannelsRequest", "TolmThsMagnitudesOfChannelsReply"},
      {"GetMassMemoryVerification", "TolmMassMemoryVerificationRequest", "TolmMassMemoryVerificationReply"},
      {"GetMeasurementParameters", "TolmMeasurementParametersRequest", "TolmMeasurementParametersReply"},
      {"GetMultiplicationConstants", "TolmMultiplicationConstantsRequest", "TolmMultiplicationConstantsReply"},
      {"GetMultiplicationConstantsTc", "TolmThsMultiplicationConstantsTcRequest", "TolmThsMultiplicationConstantsTcReply"},
      {"GetMultiplicationConstantsTp", "TolmThsMultiplicationConstantsTpRequest", "TolmThsMultiplicationConstantsTpReply"},
      {"GetNationalHolidays", "TolmThsNationalHolidaysRequest", "TolmThsNationalHolidaysReply"},
      {"GetOperationModeEnergy", "TolmThsOperationModeEnergyRequest", "TolmThsOperationModeEnergyReply"},
      {"GetParametersWithMassMemory", "TolmParametersWithMassMemoryRequest", "TolmParametersWithMassMemoryReply"},
      {"GetPreviousLoadProfile", "TolmPreviousLoadProfileRequest", "TolmPreviousLoadProfileReply"},
      {"GetPreviousParameters", "TolmPreviousParametersRequest", "TolmPreviousParametersReply"},
      {"GetPreviousPartialRegisters", "TolmPreviousPartialRegistersRequest", "TolmPreviousPartialRegistersReply"},
      {"GetPreviousTotalizers", "TolmPreviousTotalizersRequest", "TolmPreviousTotalizersReply"},
      {"GetReactiveTaxes", "TolmThsReactiveTaxesRequest", "TolmThsReactiveTaxesReply"},
      {"GetRecovery", "TolmRecoveryRequest", "TolmRecoveryReply"},
      {"GetReservedHours", "TolmReservedHoursRequest", "TolmReservedHoursReply"},
      {"GetSegmentsSchedulesSatSunHolidays", "TolmThsSegmentsSchedulesSatSunHolidaysRequest", "TolmThsSegmentsSchedulesSatSunHolidaysReply"},
      {"GetSetOf2SegmentsSchedules", "TolmSetOf2SegmentsSchedulesRequest", "TolmSetOf2SegmentsSchedulesReply"},
      {"GetSummerTime", "TolmThsSummerTimeRequest", "TolmThsSummerTimeReply"},
      {"GetTariffType", "TolmThsTariffTypeRequest", "TolmThsTariffTypeReply"},
      {"GetTime", "TolmThsTimeRequest", "TolmThsTimeReply"},
      {"GetTotalLoadProfile", "TolmTotalLoadProfileRequest", "TolmTotalLoadProfileReply"},
      {"GetUserOutputType", "TolmThsUserOutputTypeRequest", "TolmThsUserOutputTypeReply"},
      {"GetVerification", "TolmVerificationRequest", "TolmVerificationReply"},
      {"SetAutomaticReplacementDemand", "TolmSetAutomaticReplacementDemandRequest", "TolmSetAutomaticReplacementDemandReply"},
      {"SetClockWithoutReplacementDemand", "TolmSetClockWithoutReplacementDemandRequest", "TolmSetClockWithoutReplacementDemandReply"},
      {"SetDate", "TolmSetDateRequest", "TolmSetDateReply"},
      {"SetDemandInterval", "TolmSetDemandIntervalRequest", "TolmSetDemandIntervalReply"},
      {"SetDisplayCodes", "TolmSetDisplayCodesRequest", "TolmSetDisplayCodesReply"},
      {"SetDisplayGreatnessPresentationTime", "TolmSetDisplayGreatnessPresentationTimeRequest", "TolmSetDisplayGreatnessPresentationTimeReply"},
      {"SetDisplayMagnitudes", "TolmSetDisplayMagnitudesRequest", "TolmSetDisplayMagnitudesReply"},
      {"SetDivisionBy100Condition", "TolmSetDivisionBy100ConditionRequest", "TolmSetDivisionBy100ConditionReply"},
      {"SetExtendedHolidays", "TolmSetExtendedHolidaysRequest", "TolmSetExtendedHolidaysReply"},
      {"SetHourlySegments", "TolmSetHourlySegmentsRequest", "TolmSetHourlySegmentsReply"},
      {"SetInstallationCode", "TolmSetInstallationCodeRequest", "TolmSetInstallationCodeReply"},
      {"SetMagnitudesOfChannels", "TolmSetMagnitudesOfChannelsRequest", "TolmSetMagnitudesOfChannelsReply"},
      {"SetMeterInitialization", "TolmSetMeterInitializationRequest", "TolmSetMeterInitializationReply"},
      {"SetMultiplicationConstants", "TolmSetMultiplicationConstantsRequest", "TolmSetMultiplicationConstantsReply"},
      {"SetMultiplicationConstantTC", "TolmSetMultiplicationConstantTCRequest", "TolmSetMultiplicationConstantTCReply"},
      {"SetMultiplicationConstantTP", "TolmSetMultiplicationConstantTPRequest", "TolmSetMultiplicationConstantTPReply"},
      {"SetNationalHolidays", "TolmSetNationalHolidaysRequest", "TolmSetNationalHolidaysReply"},
      {"SetOperationModeEnergy", "TolmSetOperationModeEnergyRequest", "TolmSetOperationModeEnergyReply"},
      {"SetProgrammingPassword", "TolmSetProgrammingPasswordRequest", "TolmSetProgrammingPasswordReply"},
      {"SetReactiveTaxes", "TolmSetReactiveTaxesRequest", "TolmSetReactiveTaxesReply"},
      {"SetReservedHours", "TolmSetReservedHoursRequest", "TolmSetReservedHoursReply"},
      {"SetSegmentsSchedulesOfSaturdaysSundaysHolidays", "TolmSetSegmentsSchedulesSatSunHolidaysRequest", "TolmSetSegmentsSchedulesSatSunHolidaysReply"},
      {"SetSetOf2SegmentsSchedules", "TolmSetSetOf2SegmentsSchedulesRequest", "TolmSetSetOf2SegmentsSchedulesReply"},
      {"SetSummerTime", "TolmSetSummerTimeRequest", "TolmSetSummerTimeReply"},
      {"SetTariffType", "TolmSetTariffTypeRequest", "TolmSetTariffTypeReply"},
      {"SetTime", "TolmSetTimeRequest", "TolmSetTimeReply"},
      {"SetUniversalSchedulePost", "TolmSetUniversalSchedulePostRequest", "TolmSetUniversalSchedulePostReply"},
      {"SetUserOutputType", "TolmSetUserOutputTypeRequest", "TolmSetUserOutputTypeReply"},
  };
  // clang-format on
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(
      descriptor_table_tolm_5fths_2ftolm_5fths_5fservice_2eproto.filename);
  ASSERT_NE(file, nullptr);
  const auto* s = file->FindServiceByName("TolmTHS");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->method_count(), 92);
  ASSERT_EQ(methods.size(), 92U);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = methods[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want.name) << i;
    EXPECT_EQ(m->input_type()->full_name(), std::string("tvx.") + want.request) << want.name;
    EXPECT_EQ(m->output_type()->full_name(), std::string("tvx.") + want.reply) << want.name;
    EXPECT_FALSE(m->client_streaming()) << want.name;
    EXPECT_TRUE(m->server_streaming()) << want.name;
  }
}

}  // namespace
