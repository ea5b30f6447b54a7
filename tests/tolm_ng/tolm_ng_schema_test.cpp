// The family's schema as clients see it: the envelope, the reason codes,
// the shared files' contents and the service's 99 methods in their fixed
// order with their request and reply types and streaming kind.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/tolm_ng/tolm_ng_service_impl.h"
#include "tolm_ng/tolm_ng_exceptions.pb.h"
#include "tolm_ng/tolm_ng_service.grpc.pb.h"
#include "tolm_ng/utils_tolm_ng.pb.h"

namespace {

using google::protobuf::DescriptorPool;

// Nothing else here calls into the service file's objects, so the linker
// would leave its descriptor out of the pool; reading its table keeps it in.
const google::protobuf::ServiceDescriptor* tolm_ng_service() {
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(
      descriptor_table_tolm_5fng_2ftolm_5fng_5fservice_2eproto.filename);
  return file == nullptr ? nullptr : file->FindServiceByName("TolmNG");
}

TEST(TolmNgSchema, StandardResponseMembersInOneOf) {
  const auto* d = tvx::tolm_ng::StandardResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"},     {2, "data_rx"},          {3, "data_tx"},
      {4, "tolm_ng_exception"}, {5, "dlms_exception"},   {6, "hdlc_exception"},
      {7, "emode_exception"},   {9, "original_data_tx"}, {10, "original_data_rx"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
  EXPECT_EQ(d->FindFieldByNumber(8), nullptr);
  // The meter variant has presence: absent differs from UNKNOWN_METER_TYPE.
  EXPECT_TRUE(tvx::tolm_ng::MeterType::descriptor()->FindFieldByName("type")->has_presence());
}

TEST(TolmNgSchema, ReasonCodesRunWithoutGap) {
  const auto* e = tvx::tolm_ng::TolmNGExceptionsProto::TolmNGExceptionsResult_descriptor();
  ASSERT_EQ(e->value_count(), 469);
  for (int i = 0; i < e->value_count(); ++i) EXPECT_EQ(e->value(i)->number(), i);
  const std::vector<std::pair<int, std::string>> spot = {
      {0, "TOLM_NG_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
      {16, "TOLM_NG_DISPLAY_CODE_ENUM_UNKNWON"},
      {17, "TOLM_NG_ERROR_MISSING_TARVEX_SDK_EXCEPTION"},
      {50, "TOLM_NG_ERROR_MASTER_KEY_SIZE_MUST_BE_32"},
      {281, "TOLM_NG_ERROR_MASTER_KEY_SIZE_MUST_BE_32_EXCEPTION"},
      {402, "TOLM_TM_ERROR_FUNCTION_NOT_SUPPORTED_IN_THIS_DEVICE_EXCEPTION"},
      {468, "TOLM_TM_DEVICE_LIST_IS_EMPTY"}};
  for (const auto& [number, name] : spot) EXPECT_EQ(e->FindValueByNumber(number)->name(), name);
}

TEST(TolmNgSchema, SharedFileHoldsItsMessagesAndEnumerations) {
  const auto* file = tvx::tolm_ng::StandardRequest::descriptor()->file();
  EXPECT_EQ(file->name(), "tolm_ng/utils_tolm_ng.proto");
  EXPECT_EQ(file->message_type_count(), 48);
  EXPECT_EQ(file->enum_type_count(), 51);
  EXPECT_EQ(tvx::tolm_ng::TolmNgObisNameProto_descriptor()->value_count(), 228);
  EXPECT_EQ(tvx::tolm_ng::UnityProto_descriptor()->value_count(), 22);
}

struct Method {
  const char* name;
  const char* request;
  const char* reply;
};

TEST(TolmNgSchema, ServiceMethodsInOrder) {
  // clang-format off
  const std::vector<Method> methods = {
      {"ExecClockTest", "TolmNGClockTestRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecCloseBilling", "TolmNGExecCloseBillingRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecDeleteEventsLog", "TolmNGExecDeleteEventsLogRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecDeleteMassMemoryLog", "TolmNGExecDeleteMassMemoryLogRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecExportationFilePar", "par.TolmNgExportationFileParRequest", "par.TolmNgExportationFileParReply"},
      {"ExecFirmwareUpdate", "TolmNGFirmwareUpdateRequest", "TolmNGFirmwareUpdateReply"},
      {"ExecImportationFilePar", "par.TolmNgImportationFileParRequest", "par.TolmNgImportationFileParReply"},
      {"ExecMakeTVXFile", "TolmNgExecMakeTVXFileRequest", "TolmNgExecMakeTVXFileReply"},
      {"ExecMakeMeterInformations", "MeterInformationsRequest", "MeterInformationsReply"},
      {"ExecMeterInformationsFile", "MeterInformationsListRequest", "MeterInformationsListReply"},
      {"ExecOpenedOrClosedRelay", "TolmNgExecOpenedOrClosedRelayRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecResetFraudAlarms", "ResetFraudAlarms", "TolmNGSetCommandsDefaultReply"},
      {"ExecResetPowerQualityReadings", "TolmNGExecResetPowerQualityReadingsRequest", "TolmNGSetCommandsDefaultReply"},
      {"ExecVerifyTVXFile", "TolmNgExecTVXVerifyFileRequest", "TolmNgExecTVXVerifyFileReply"},
      {"GetAlarmsParameters", "TolmNgGetAlarmsParametersRequest", "TolmNgGetAlarmsParametersReply"},
      {"GetBillingDailyData", "TolmNGGetBillingDailyDataRequest", "TolmNGGetBillingDailyDataReply"},
      {"GetBillingMonthData", "TolmNGGetBillingMonthDataRequest", "TolmNGGetBillingMonthDataReply"},
      {"GetBillingParameters", "TolmNGGetBillingParametersRequest", "TolmNGGetBillingParametersReply"},
      {"GetChannelMagnitudes", "TolmNGGetChannelMagnitudesRequest", "TolmNGGetChannelMagnitudesReply"},
      {"GetConfigurationParameters", "TolmNGGetConfigurationParametersRequest", "TolmNGGetConfigurationParametersReply"},
      {"GetConfigurationTariff", "TolmNgGetConfigurationTariffRequest", "TolmNgGetConfigurationTariffReply"},
      {"GetDateCloseBilling", "TolmNGGetDateCloseBillingRequest", "TolmNGGetDateCloseBillingReply"},
      {"GetDateTime", "TolmNGGetDateTimeRequest", "TolmNGGetDateTimeReply"},
      {"GetConsumptionLimitParameters", "GetConsumptionLimitParametersRequest", "GetConsumptionLimitParametersReply"},
      {"GetDemandInterval", "TolmNGGetDemandIntervalRequest", "TolmNGGetDemandIntervalReply"},
      {"GetDemandRegisters", "TolmNGGetDemandRegistersRequest", "TolmNGGetDemandRegistersReply"},
      {"GetDisplayCodes", "TolmNGGetDisplayCodeRequest", "TolmNGGetDisplayCodeReply"},
      {"GetDisplayParameters", "TolmNGGetDisplayParametersRequest", "TolmNGGetDisplayParametersReply"},
      {"GetDisplayParametersData", "TolmNGGetDisplayParametersDataRequest", "TolmNGGetDisplayParametersDataReply"},
      {"GetDisplayRemoteParameters", "GetDisplayRemoteParametersRequest", "GetDisplayRemoteParametersReply"},
      {"GetDrpDrcMeasurementTable", "TolmNGGetDrpDrcMeasurementTableRequest", "TolmNGGetDrpDrcMeasurementTableReply"},
      {"GetElectricityGridEventsRegister", "TolmNGGetElectricityGridEventsRegisterRequest", "TolmNGGetElectricityGridEventsRegisterReply"},
      {"GetEnergyRegisters", "TolmNGGetEnergyRegistersRequest", "TolmNGGetEnergyRegistersReply"},
      {"GetEventsAlarms", "TolmNgGetEventsAlarmsRequest", "TolmNgGetEventsAlarmsReply"},
      {"GetEventsParameters", "TolmNGGetEventsParametersRequest", "TolmNGGetEventsParametersReply"},
      {"GetEventsThresholdsLimits", "TolmNgGetEventsThresholdsLimitsRequest", "TolmNgGetEventsThresholdsLimitsReply"},
      {"GetFiscalPage", "TolmNgGetFiscalPageRequest", "TolmNgGetFiscalPageReply"},
      {"GetFraudDetectionRegisters", "TolmNGGetFraudDetectionRegistersRequest", "TolmNGGetFraudDetectionRegistersReply"},
      {"GetGeneralParameters", "TolmNGGetGeneralParametersRequest", "TolmNGGetGeneralParametersReply"},
      {"GetInstallationCode", "TolmNGGetInstallationCodeRequest", "TolmNGGetInstallationCodeReply"},
      {"GetInstantaneousValues", "TolmNgGetInstantaneousValuesRequest", "TolmNgGetInstantaneousValuesReply"},
      {"GetLoadProfileInstantaneousValuesParameters", "GetLoadProfileInstantaneousValuesParametersRequest", "GetLoadProfileInstantaneousValuesParametersReply"},
      {"GetLoadProfileInstantaneousValues", "TolmNgGetLoadProfileInstantaneousValuesRequest", "TolmNgGetLoadProfileInstantaneousValuesReply"},
      {"GetMassMemory", "TolmNGMassMemoryRequest", "TolmNGMassMemoryReply"},
      {"GetMassMemoryIntervals", "TolmNGMassMemoryIntervalsRequest", "TolmNGMassMemoryIntervalsReply"},
      {"GetMassMemoryParameters", "TolmNGMassMemoryParametersRequest", "TolmNGMassMemoryParametersReply"},
      {"GetMobileCommunicationParameters", "TolmNgGetMobileCommunicationParametersRequest", "TolmNgGetMobileCommunicationParametersReply"},
      {"GetMultiplicationConstants", "TolmNGGetMultiplicationConstantsRequest", "TolmNGGetMultiplicationConstantsReply"},
      {"GetNetworkParameters", "TolmNGGetNetworkParametersRequest", "TolmNGGetNetworkParametersReply"},
      {"GetNicModuleVersion", "TolmNgGetNicModuleVersionRequest", "TolmNgGetNicModuleVersionReply"},
      {"GetPasswordExpiration", "TolmNGGetPasswordExpirationRequest", "TolmNGGetPasswordExpirationReply"},
      {"GetPermanentChangeLog", "TolmNgGetPermanentChangeLogRequest", "TolmNgGetPermanentChangeLogReply"},
      {"GetPermanentChangeLogV2", "TolmNgGetPermanentChangeLogV2Request", "TolmNgGetPermanentChangeLogV2Reply"},
      {"GetPowerQualityParameters", "TolmNGGetPowerQualityParametersRequest", "TolmNGGetPowerQualityParametersReply"},
      {"GetPowerQualityParametersData", "TolmNGGetPowerQualityParametersDataRequest", "TolmNGGetPowerQualityParametersDataReply"},
      {"GetPowerQualityValues", "TolmNgGetPowerQualityValuesRequest", "TolmNgGetPowerQualityValuesReply"},
      {"GetPowerQualityValuesV2", "TolmNgGetPowerQualityValuesV2Request", "TolmNgGetPowerQualityValuesV2Reply"},
      {"GetReactiveRegisters", "TolmNGReactiveRegistersRequest", "TolmNGReactiveRegistersReply"},
      {"GetReactiveTariffParameters", "TolmNgGetReactiveTariffParametersRequest", "TolmNgGetReactiveTariffParametersReply"},
      {"GetRegisterMode", "TolmNgGetRegisterModeRequest", "TolmNgGetRegisterModeReply"},
      {"GetRegistersDicFicDmic", "TolmNGGetRegistersDicFicDmicRequest", "TolmNGGetRegistersDicFicDmicReply"},
      {"GetRegistersDrpDrc", "TolmNGGetRegistersDrpDrcRequest", "TolmNGGetRegistersDrpDrcReply"},
      {"GetRelayControlRegisters", "TolmNGGetRelayControlRegistersRequest", "TolmNGGetRelayControlRegistersReply"},
      {"GetRelayStatus", "TolmNGGetRelayStatusRequest", "TolmNGGetRelayStatusReply"},
      {"GetResumedEnergyRegisters", "TolmNGResumedEnergyRegistersRequest", "TolmNGResumedEnergyRegistersReply"},
      {"GetResumedInstantValues", "TolmNGResumedInstantValuesRequest", "TolmNGResumedInstantValuesReply"},
      {"GetSimpleTariff", "TolmNgGetSimpleTariffRequest", "TolmNgGetSimpleTariffReply"},
      {"GetStandardEventsRegisters", "TolmNGGetStandardEventsRegistersRequest", "TolmNGGetStandardEventsRegistersReply"},
      {"GetSummerTime", "TolmNGGetSummerTimeRequest", "TolmNGGetSummerTimeReply"},
      {"GetTariff", "TolmNGGetTariffRequest", "TolmNGGetTariffReply"},
      {"GetUserOutputType", "TolmNGGetUserOutputTypeRequest", "TolmNGGetUserOutputTypeReply"},
      {"GetVoltageInterruptionLog", "TolmNGVoltageInterruptionLogRequest", "TolmNGVoltageInterruptionLogReply"},
      {"SetBillingParameters", "TolmNGSetBillingParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetChannelMagnitudes", "TolmNgSetChannelMagnitudesRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetDateTime", "TolmNgSetDateTimeRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetConsumptionLimitParameters", "SetConsumptionLimitParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetDemandInterval", "TolmNGSetDemandIntervalRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetDisplayCodes", "TolmNgSetDisplayCodesRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetDisplayParameters", "TolmNGSetDisplayParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetDisplayRemoteParameters", "SetDisplayRemoteParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetEventsAlarms", "TolmNGSetEventsAlarmsRequest", "TolmNGSetEventsAlarmsReply"},
      {"SetInstallationCode", "TolmNGSetInstallationCodeRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetLoadProfileInstantaneousValueParameters", "SetLoadProfileInstantaneousValuesParametersRequest", "SetLoadProfileInstantaneousValuesParametersReply"},
      {"SetMassMemoryIntervals", "TolmNGSetMassMemoryIntervalsRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetMobileCommunicationParameters", "TolmNgSetMobileCommunicationParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetMultiplicationConstants", "TolmNGSetMultiplicationConstantsRequest", "TolmNGSetMultiplicationConstantsReply"},
      {"SetNetworkParameters", "TolmNGSetNetworkParametersRequest", "TolmNGSetNetworkParametersReply"},
      {"SetPasswordExpiration", "TolmNGSetPasswordExpirationRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetPasswordProgramming", "TolmNGSetPasswordProgrammingRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetPowerQualityParameters", "TolmNGSetPowerQualityParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetReactiveTariffParameters", "TolmNgSetReactiveTariffParametersRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetRegisterMode", "SetRegisterModeRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetSimpleTariff", "TolmNgSetSimpleTariffRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetSummerTime", "TolmNgSetSummerTimeRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetTariff", "TolmNgSetTariffssRequest", "TolmNGSetCommandsDefaultReply"},
      {"SetUserOutputType", "TolmNGSetUserOutputTypeRequest", "TolmNGSetCommandsDefaultReply"},
      {"GetDisplayCodesList", "TolmNgGetDisplayCodesListRequest", "TolmNgGetDisplayCodesListReply"},
      {"SetBluetoothConnectionDevice", "TolmTMBluetoothConnectionRequest", "TolmNGSetCommandsDefaultReply"},
      {"GetWhitelistDevicesWithTemperature", "TolmTMConnectedDevicesTemperatureRequest", "TolmTMConnectedDevicesTemperatureReply"},
  };
  // clang-format on
  const auto* s = tolm_ng_service();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->full_name(), "tvx.TolmNG");
  ASSERT_EQ(s->method_count(), 99);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = methods[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want.name) << i;
    EXPECT_EQ(m->input_type()->full_name(), std::string("tvx.tolm_ng.") + want.request) << want.name;
    EXPECT_EQ(m->output_type()->full_name(), std::string("tvx.tolm_ng.") + want.reply) << want.name;
    EXPECT_FALSE(m->client_streaming()) << want.name;
    // Only the meter-information file answers in one message.
    EXPECT_EQ(m->server_streaming(), std::string(want.name) != "ExecMeterInformationsFile") << want.name;
  }
}

}  // namespace
