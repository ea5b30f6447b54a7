// The Tolm schema as clients see it: the standard response's members, the
// reason codes with their unusual field numbers, and the 74 methods of
// tvx.Tolm in their fixed order with their request and reply types.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/tolm/tolm_service_impl.h"
#include "tolm/tolm_service.grpc.pb.h"
#include "tolm/utils_tolm.pb.h"

namespace {

using google::protobuf::DescriptorPool;

// Nothing else here calls into the service file's objects, so the linker
// would leave its descriptor out of the pool; reading its table keeps it in.
const google::protobuf::ServiceDescriptor* tolm_service() {
  const auto* file =
      DescriptorPool::generated_pool()->FindFileByName(descriptor_table_tolm_2ftolm_5fservice_2eproto.filename);
  return file == nullptr ? nullptr : file->FindServiceByName("Tolm");
}

TEST(TolmSchema, StandardResponseMembersShareOneOneof) {
  const auto* d = tvx::tolm::StandardResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"},   {2, "data_rx"},          {3, "data_tx"},
      {4, "tolm_exception"},  {5, "dlms_exception"},   {6, "hdlc_exception"},
      {7, "emode_exception"}, {9, "original_data_tx"}, {10, "original_data_rx"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
}

TEST(TolmSchema, ReasonCodesAreTwoHundredSevenConsecutive) {
  const auto* reasons = tvx::tolm::TolmExceptionsProto::TolmExceptionsResult_descriptor();
  ASSERT_EQ(reasons->value_count(), 207);
  for (int i = 0; i < reasons->value_count(); ++i) EXPECT_EQ(reasons->value(i)->number(), i);
  const std::vector<std::pair<int, std::string>> named = {{0, "TOLM_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
                                                          {17, "TOLM_ERROR_MISSING_TARVEX_SDK_EXCEPTION"},
                                                          {57, "TOLM_ERROR_HOUR_VALUE_OUT_OF_RANGE"},
                                                          {80, "TOLM_ERROR_INVALID_TIME"},
                                                          {206, "TOLM_VOLTAGE_INTERRUPTION_INVALID_OBIS_EXCEPTION"}};
  for (const auto& [number, name] : named) {
    ASSERT_NE(reasons->FindValueByNumber(number), nullptr) << number;
    EXPECT_EQ(reasons->FindValueByNumber(number)->name(), name);
  }
}

TEST(TolmSchema, ReasonTravelsInFields207And208WithExplicitMessagePresence) {
  tvx::tolm::TolmExceptionsProto e;
  e.set_result(tvx::tolm::TolmExceptionsProto::TOLM_ERROR_MISSING_TARVEX_SDK_EXCEPTION);
  EXPECT_EQ(e.SerializeAsString(), std::string("\xF8\x0C\x11", 3));
  e.set_error_message("");
  EXPECT_EQ(e.SerializeAsString(), std::string("\xF8\x0C\x11\x82\x0D\x00", 6));
}

struct Method {
  const char* name;
  const char* request;
  const char* reply;
};

TEST(TolmSchema, ServiceMethodsInOrderAllServerStreaming) {
  // clang-format off
  const std::vector<Method> methods = {
      {"ExecClockTest", "TolmClockTestRequest", "TolmSetCommandsDefaultReply"},
      {"ExecCloseBilling", "TolmExecCloseBillingRequest", "TolmSetCommandsDefaultReply"},
      {"ExecDeleteEventsLog", "TolmExecDeleteEventsLogRequest", "TolmSetCommandsDefaultReply"},
      {"ExecDeleteMassMemoryLog", "TolmExecDeleteMassMemoryLogRequest", "TolmSetCommandsDefaultReply"},
      {"ExecFirmwareUpdate", "TolmFirmwareUpdateRequest", "TolmFirmwareUpdateReply"},
      {"ExecOpenedOrClosedRelay", "TolmExecOpenedOrClosedRelayRequest", "TolmSetCommandsDefaultReply"},
      {"ExecResetPowerQualityReadings", "TolmExecResetPowerQualityReadingsRequest", "TolmSetCommandsDefaultReply"},
      {"GetAlarmsParameters", "TolmGetAlarmsParametersRequest", "TolmGetAlarmsParametersReply"},
      {"GetBillingDailyData", "TolmGetBillingDailyDataRequest", "TolmGetBillingDailyDataReply"},
      {"GetBillingMonthData", "TolmGetBillingMonthDataRequest", "TolmGetBillingMonthDataReply"},
      {"GetBillingParameters", "TolmGetBillingParametersRequest", "TolmGetBillingParametersReply"},
      {"GetChannelMagnitudes", "TolmGetChannelMagnitudesRequest", "TolmGetChannelMagnitudesReply"},
      {"GetConfigurationParameters", "TolmGetConfigurationParametersRequest", "TolmGetConfigurationParametersReply"},
      {"GetConfigurationTariff", "TolmGetConfigurationTariffRequest", "TolmGetConfigurationTariffReply"},
      {"GetDateCloseBilling", "TolmGetDateCloseBillingRequest", "TolmGetDateCloseBillingReply"},
      {"GetDateTime", "TolmGetDateTimeRequest", "TolmGetDateTimeReply"},
      {"GetDemandInterval", "TolmGetDemandIntervalRequest", "TolmGetDemandIntervalReply"},
      {"GetDemandRegisters", "TolmGetDemandRegistersRequest", "TolmGetDemandRegistersReply"},
      {"GetDisplayCodes", "TolmGetDisplayCodeRequest", "TolmGetDisplayCodeReply"},
      {"GetDisplayParameters", "TolmGetDisplayParametersRequest", "TolmGetDisplayParametersReply"},
      {"GetDrpDrcMeasurementTable", "TolmGetDrpDrcMeasurementTableRequest", "TolmGetDrpDrcMeasurementTableReply"},
      {"GetElectricityGridEventsRegister", "TolmGetElectricityGridEventsRegisterRequest", "TolmGetElectricityGridEventsRegisterReply"},
      {"GetEnergyRegisters", "TolmGetEnergyRegistersRequest", "TolmGetEnergyRegistersReply"},
      {"GetEventsAlarms", "TolmGetEventsAlarmsRequest", "TolmGetEventsAlarmsReply"},
      {"GetEventsParameters", "TolmGetEventsParametersRequest", "TolmGetEventsParametersReply"},
      {"GetEventsThresholdsLimits", "TolmGetEventsThresholdsLimitsRequest", "TolmGetEventsThresholdsLimitsReply"},
      {"GetFraudDetectionRegisters", "TolmGetFraudDetectionRegistersRequest", "TolmGetFraudDetectionRegistersReply"},
      {"GetFiscalPage", "TolmGetFiscalPageRequest", "TolmGetFiscalPageReply"},
      {"GetGeneralParameters", "TolmGetGeneralParametersRequest", "TolmGetGeneralParametersReply"},
      {"GetInstallationCode", "TolmGetInstallationCodeRequest", "TolmGetInstallationCodeReply"},
      {"GetInstantaneousValues", "TolmGetInstantaneousValuesRequest", "TolmGetInstantaneousValuesReply"},
      {"GetMassMemoryIntervals", "TolmMassMemoryIntervalsRequest", "TolmMassMemoryIntervalsReply"},
      {"GetMassMemoryParameters", "TolmMassMemoryParametersRequest", "TolmMassMemoryParametersReply"},
      {"GetMassMemory", "TolmMassMemoryRequest", "TolmMassMemoryReply"},
      {"GetMultiplicationConstants", "TolmGetMultiplicationConstantsRequest", "TolmGetMultiplicationConstantsReply"},
      {"GetNetworkParameters", "TolmGetNetworkParametersRequest", "TolmGetNetworkParametersReply"},
      {"GetPasswordExpiration", "TolmGetPasswordExpirationRequest", "TolmGetPasswordExpirationReply"},
      {"GetPermanentChangeLog", "TolmGetPermanentChangeLogRequest", "TolmGetPermanentChangeLogReply"},
      {"GetPowerQualityParameters", "TolmGetPowerQualityParametersRequest", "TolmGetPowerQualityParametersReply"},
      {"GetPowerQualityParametersData", "TolmGetPowerQualityParametersDataRequest", "TolmGetPowerQualityParametersDataReply"},
      {"GetPowerQualityValues", "TolmGetPowerQualityValuesRequest", "TolmGetPowerQualityValuesReply"},
      {"GetReactiveRegisters", "TolmReactiveRegistersRequest", "TolmReactiveRegistersReply"},
      {"GetReactiveTariffParameters", "TolmGetReactiveTariffParametersRequest", "TolmGetReactiveTariffParametersReply"},
      {"GetRegistersDrpDrc", "TolmGetRegistersDrpDrcRequest", "TolmGetRegistersDrpDrcReply"},
      {"GetRegistersDicFicDmic", "TolmGetRegistersDicFicDmicRequest", "TolmGetRegistersDicFicDmicReply"},
      {"GetResumedEnergyRegisters", "TolmResumedEnergyRegistersRequest", "TolmResumedEnergyRegistersReply"},
      {"GetRelayControlRegisters", "TolmGetRelayControlRegistersRequest", "TolmGetRelayControlRegistersReply"},
      {"GetRelayStatus", "TolmGetRelayStatusRequest", "TolmGetRelayStatusReply"},
      {"GetResumedInstantValues", "TolmResumedInstantValuesRequest", "TolmResumedInstantValuesReply"},
      {"GetSimpleTariff", "TolmGetSimpleTariffRequest", "TolmGetSimpleTariffReply"},
      {"GetStandardEventsRegisters", "TolmGetStandardEventsRegistersRequest", "TolmGetStandardEventsRegistersReply"},
      {"GetSummerTime", "TolmGetSummerTimeRequest", "TolmGetSummerTimeReply"},
      {"GetTariffs", "TolmGetTariffRequest", "TolmGetTariffReply"},
      {"GetUserOutputType", "TolmGetUserOutputTypeRequest", "TolmGetUserOutputTypeReply"},
      {"GetVoltageInterruptionLog", "TolmVoltageInterruptionLogRequest", "TolmVoltageInterruptionLogReply"},
      {"SetBillingParameters", "TolmSetBillingParametersRequest", "TolmSetCommandsDefaultReply"},
      {"SetChannelMagnitudes", "TolmSetChannelMagnitudesRequest", "TolmSetCommandsDefaultReply"},
      {"SetDateTime", "TolmSetDateTimeRequest", "TolmSetCommandsDefaultReply"},
      {"SetDemandInterval", "TolmSetDemandIntervalRequest", "TolmSetCommandsDefaultReply"},
      {"SetDisplayCodes", "TolmSetDisplayCodesRequest", "TolmSetCommandsDefaultReply"},
      {"SetDisplayParameters", "TolmSetDisplayParametersRequest", "TolmSetCommandsDefaultReply"},
      {"SetEventsAlarms", "TolmSetEventsAlarmsRequest", "TolmSetCommandsDefaultReply"},
      {"SetInstallationCode", "TolmSetInstallationCodeRequest", "TolmSetCommandsDefaultReply"},
      {"SetMassMemoryIntervals", "TolmSetMassMemoryIntervalsRequest", "TolmSetCommandsDefaultReply"},
      {"SetMultiplicationConstants", "TolmSetMultiplicationConstantsRequest", "TolmSetMultiplicationConstantsReply"},
      {"SetNetworkParameters", "TolmSetNetworkParametersRequest", "TolmSetNetworkParametersReply"},
      {"SetPasswordExpiration", "TolmSetPasswordExpirationRequest", "TolmSetCommandsDefaultReply"},
      {"SetPasswordProgramming", "TolmSetPasswordProgrammingRequest", "TolmSetCommandsDefaultReply"},
      {"SetPowerQualityParameters", "TolmSetPowerQualityParametersRequest", "TolmSetCommandsDefaultReply"},
      {"SetReactiveTariffParameters", "TolmSetReactiveTariffParametersRequest", "TolmSetCommandsDefaultReply"},
      {"SetSimpleTariff", "TolmSetSimpleTariffRequest", "TolmSetCommandsDefaultReply"},
      {"SetSummerTime", "TolmSetSummerTimeRequest", "TolmSetCommandsDefaultReply"},
      {"SetTariffs", "TolmSetTariffssRequest", "TolmSetCommandsDefaultReply"},
      {"SetUserOutputType", "TolmSetUserOutputTypeRequest", "TolmSetCommandsDefaultReply"},
  };
  // clang-format on
  const auto* s = tolm_service();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->full_name(), "tvx.Tolm");
  ASSERT_EQ(s->method_count(), 74);
  ASSERT_EQ(methods.size(), 74u);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = methods[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want.name) << i;
    EXPECT_EQ(m->input_type()->full_name(), std::string("tvx.tolm.") + want.request) << want.name;
    EXPECT_EQ(m->output_type()->full_name(), std::string("tvx.tolm.") + want.reply) << want.name;
    EXPECT_FALSE(m->client_streaming()) << want.name;
    EXPECT_TRUE(m->server_streaming()) << want.name;
  }
}

TEST(TolmSchema, EveryRequestCarriesInfoAndEveryReplyStdInResp) {
  const auto* s = tolm_service();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* info = s->method(i)->input_type()->FindFieldByNumber(1);
    ASSERT_NE(info, nullptr) << s->method(i)->name();
    EXPECT_EQ(info->name(), "info");
    EXPECT_EQ(info->message_type(), tvx::tolm::StandardRequest::descriptor());
    const auto* std_member = s->method(i)->output_type()->FindFieldByNumber(1);
    ASSERT_NE(std_member, nullptr) << s->method(i)->name();
    EXPECT_EQ(std_member->message_type(), tvx::tolm::StandardResponse::descriptor());
    ASSERT_NE(std_member->containing_oneof(), nullptr);
    EXPECT_EQ(std_member->containing_oneof()->name(), "resp");
  }
}

}  // namespace
