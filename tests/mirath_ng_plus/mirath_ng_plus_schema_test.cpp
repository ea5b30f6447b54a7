// The family's schema as clients see it: the members of the standard
// response, the reasons the services rely on, and both services' methods in
// their fixed order with their request and reply types.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mirath_ng_plus/mirath_ng_plus_service.grpc.pb.h"
#include "mirath_ng_plus_ext/mirath_ng_plus_ext_service.grpc.pb.h"
#include "services/mirath_ng_plus/mirath_ng_plus_service_impl.h"

namespace {

using google::protobuf::DescriptorPool;

// Nothing else here calls into the service files' objects, so the linker
// would leave their descriptors out of the pool; reading their tables keeps
// them in.
const google::protobuf::ServiceDescriptor* service(const google::protobuf::internal::DescriptorTable& table,
                                                   const std::string& name) {
  const auto* file = DescriptorPool::generated_pool()->FindFileByName(table.filename);
  return file == nullptr ? nullptr : file->FindServiceByName(name);
}

TEST(MirathNgPlusSchema, StandardResponseMembers) {
  const auto* d = tvx::mirath_ng_plus::StandardResponse::descriptor();
  const std::vector<std::pair<int, std::string>> members = {
      {1, "phy_exception"}, {2, "abnt_exception"},           {3, "data_rx"},
      {4, "data_tx"},       {5, "mirath_ng_plus_exception"}, {6, "mirath_ng_plus_ext_exception"},
      {8, "pima_exception"}};
  ASSERT_EQ(d->field_count(), static_cast<int>(members.size()));
  for (const auto& [number, name] : members) {
    const auto* f = d->FindFieldByNumber(number);
    ASSERT_NE(f, nullptr) << number;
    EXPECT_EQ(f->name(), name);
    ASSERT_NE(f->containing_oneof(), nullptr) << name;
    EXPECT_EQ(f->containing_oneof()->name(), "resp");
  }
}

TEST(MirathNgPlusSchema, ReasonsTheServicesRelyOn) {
  const auto* family = tvx::mirath_ng_plus::MirathNgPlusExceptions::MirathNgPlusExceptionsResult_descriptor();
  const std::vector<std::pair<int, std::string>> reasons = {
      {61, "MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"},
      {90, "MIRATH_NG_PLUS_ERROR_NOT_IMPLEMENTED"},
      {91, "MIRATH_NG_PLUS_ERROR_NOT_AVAILABLE_IN_THIS_VERSION"},
      {39, "MIRATH_NG_PLUS_ERROR_MISSING_RESERVED_TIME_PARAMS_FIELD"}};
  for (const auto& [number, name] : reasons) {
    const auto* v = family->FindValueByNumber(number);
    ASSERT_NE(v, nullptr) << number;
    EXPECT_EQ(v->name(), name);
  }
  const auto* ext = tvx::mirath_ng_plus::MirathNgPlusExtExceptions::MirathNgPlusExtExceptionsResult_descriptor();
  ASSERT_NE(ext->FindValueByNumber(8), nullptr);
  EXPECT_EQ(ext->FindValueByNumber(8)->name(), "MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK");
}

struct Method {
  const char* name;
  const char* request;
  const char* reply;
};

void expect_methods(const google::protobuf::ServiceDescriptor* s, const std::vector<Method>& methods) {
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->method_count(), static_cast<int>(methods.size()));
  for (int i = 0; i < s->method_count(); ++i) {
    const auto* m = s->method(i);
    const auto& want = methods[static_cast<std::size_t>(i)];
    EXPECT_EQ(m->name(), want.name) << i;
    EXPECT_EQ(m->input_type()->full_name(), want.request) << want.name;
    EXPECT_EQ(m->output_type()->full_name(), want.reply) << want.name;
    EXPECT_FALSE(m->client_streaming()) << want.name;
    EXPECT_TRUE(m->server_streaming()) << want.name;
  }
}

TEST(MirathNgPlusSchema, BaseServiceMethodsInOrder) {
  const std::string p = "tvx.mirath_ng_plus.";
  // clang-format off
  const std::vector<std::vector<std::string>> rows = {
      {"ExecExportationFilePar", "par.MirathNgPlusExportationFileParRequest", "par.MirathNgPlusExportationFileParReply"},
      {"ExecImportationFilePar", "par.MirathNgPlusImportationFileParRequest", "par.MirathNgPlusImportationFileParReply"},
      {"ExecGenerateDiagnosis", "MirathNgPlusListOfDiagnosticsRequest", "MirathNgPlusDiagnosisReply"},
      {"ExecReadingUserOutput", "uo.MirathNgPlusExecReadingUserOutputRequest", "uo.MirathNgPlusExecReadingUserOutputReply"},
      {"ExecReadingUserOutputV2", "uo.MirathNgPlusExecReadingUserOutputRequest", "uo.MirathNgPlusExecReadingUserOutputReply"},
      {"ExecStopAllMirathNgPlusUserOutputPorts", "uo.MirathNgPlusExecStopAllUserOutputPortsRequest", "uo.MirathNgPlusExecStopAllUserOutputPortsReply"},
      {"ExecStopReadingUserOutput", "uo.MirathNgPlusExecStopReadingUserOutputRequest", "uo.MirathNgPlusExecStopReadingUserOutputReply"},
      {"GetBillingParameters", "GetBillingParametersRequest", "GetBillingParametersReply"},
      {"GetBriefVerification", "GetBriefCommandRequest", "GetBriefCommandReply"},
      {"GetBriefDemandReplacement", "GetBriefCommandRequest", "GetBriefCommandReply"},
      {"GetCurrentParameters", "MirathNgPlusCurrentParametersRequest", "MirathNgPlusCurrentParametersReply"},
      {"GetCurrentTotalizers", "MirathNgPlusCurrentTotalizersRequest", "MirathNgPlusCurrentTotalizersReply"},
      {"GetDate", "MirathNgPlusGetDateRequest", "MirathNgPlusGetDateReply"},
      {"GetDemandLoadProfile", "LoadProfileDemandRequest", "LoadProfileDemandReply"},
      {"GetDiagnosis", "MirathNgPlusDiagnosisRequest", "MirathNgPlusGetDiagnosisReply"},
      {"GetDisplayParameters", "MirathNgPlusGetDisplayParametersRequest", "MirathNgPlusGetDisplayParametersReply"},
      {"GetDisplayParametersV2", "GetDisplayParametersRequest", "GetDisplayParametersReply"},
      {"GetExtendedHolidays", "MirathNgPlusGetExtendedHolidaysRequest", "MirathNgPlusGetExtendedHolidaysReply"},
      {"GetFiscalPage", "MirathNgPlusFiscalPageRequest", "MirathNgPlusFiscalPageReply"},
      {"GetFiscalPageV2", "FiscalPageRequest", "FiscalPageReply"},
      {"GetHolidays", "MirathNgPlusHolidaysRequest", "MirathNgPlusHolidaysReply"},
      {"GetInstallationCode", "MirathNgPlusGetInstallationCodeRequest", "MirathNgPlusGetInstallationCodeReply"},
      {"GetMagnitudesAndConstChannels", "MirathNgPlusMagnitudesAndConstChannelsRequest", "MirathNgPlusMagnitudesAndConstChannelsReply"},
      {"GetMeasurementParameters", "MirathNgPlusMeasurementParametersRequest", "MirathNgPlusMeasurementParametersReply"},
      {"GetNationalHolidays", "MirathNgPlusGetNationalHolidaysRequest", "MirathNgPlusGetNationalHolidaysReply"},
      {"GetRegistersMode", "MirathNgPlusGetRegistersModeRequest", "MirathNgPlusGetRegistersModeReply"},
      {"GetReservedTime", "MirathNgPlusGetReservedTimeRequest", "MirathNgPlusGetReservedTimeReply"},
      {"GetSchedulesSegments", "MirathNgPlusGetSchedulesSegmentsRequest", "MirathNgPlusGetSchedulesSegmentsReply"},
      {"GetSegmentsSchedulesSatSunHolidays", "MirathNgPlusGetSegmentsSchedulesSatSunHolidaysRequest", "MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply"},
      {"GetSummerTime", "MirathNgPlusGetSummerTimeRequest", "MirathNgPlusGetSummerTimeReply"},
      {"GetTime", "MirathNgPlusGetTimeRequest", "MirathNgPlusGetTimeReply"},
      {"GetTotalLoadProfile", "MirathNgPlusTotalLoadProfileRequest", "MirathNgPlusTotalLoadProfileReply"},
      {"GetTotalLoadProfile7023", "LoadProfile7023Request", "LoadProfile7023Reply"},
      {"SetDate", "MirathNgPlusSetDateRequest", "MirathNgPlusSetDateReply"},
      {"SetBillingParameters", "SetBillingParametersRequest", "SetDefaultResponseReply"},
      {"SetDisplayParameters", "SetDisplayParametersRequest", "SetDefaultResponseReply"},
      {"SetExtendedHolidays", "MirathNgPlusSetExtendedHolidaysRequest", "MirathNgPlusSetExtendedHolidaysReply"},
      {"SetInstallationCode", "MirathNgPlusSetInstallationCodeRequest", "MirathNgPlusSetInstallationCodeReply"},
      {"SetNationalHolidays", "MirathNgPlusSetNationalHolidaysRequest", "MirathNgPlusSetNationalHolidaysReply"},
      {"SetPasswordProgramming", "MirathNgPlusSetPasswordProgrammingRequest", "MirathNgPlusSetPasswordProgrammingReply"},
      {"SetRegistersMode", "MirathNgPlusSetRegistersModeRequest", "MirathNgPlusSetRegistersModeReply"},
      {"SetReservedTime", "MirathNgPlusSetReservedTimeRequest", "MirathNgPlusSetReservedTimeReply"},
      {"SetSchedulesSegments", "MirathNgPlusSetSchedulesSegmentsRequest", "MirathNgPlusSetSchedulesSegmentsReply"},
      {"SetSegmentsSchedulesOfSaturdaysSundaysHolidays", "MirathNgPlusSetSegmentsSchedulesSatSunHolidaysRequest", "MirathNgPlusSetSegmentsSchedulesSatSunHolidaysReply"},
      {"SetSummerTime", "MirathNgPlusSetSummerTimeRequest", "MirathNgPlusSetSummerTimeReply"},
      {"SetTime", "MirathNgPlusSetTimeRequest", "MirathNgPlusSetTimeReply"},
  };
  // clang-format on
  ASSERT_EQ(rows.size(), 46u);
  std::vector<std::string> storage;
  storage.reserve(rows.size() * 2);
  std::vector<Method> methods;
  for (const auto& r : rows) {
    storage.push_back(p + r[1]);
    const char* request = storage.back().c_str();
    storage.push_back(p + r[2]);
    methods.push_back({r[0].c_str(), request, storage.back().c_str()});
  }
  expect_methods(service(descriptor_table_mirath_5fng_5fplus_2fmirath_5fng_5fplus_5fservice_2eproto, "MirathNgPlus"),
                 methods);
}

TEST(MirathNgPlusSchema, ExtServiceMethodsInOrder) {
  expect_methods(
      service(descriptor_table_mirath_5fng_5fplus_5fext_2fmirath_5fng_5fplus_5fext_5fservice_2eproto,
              "MirathNgPlusExt"),
      {{"ExecClockTest", "tvx.mirath_ng_plus.ext.MirathNgPlusExecClockTestRequest",
        "tvx.mirath_ng_plus.ext.MirathNgPlusExecClockTestReply"},
       {"GetChangeLog", "tvx.mirath_ng_plus.ext.MirathNgPlusGetChangeLogRequest",
        "tvx.mirath_ng_plus.ext.MirathNgPlusGetChangeLogReply"},
       {"SetMassConfigurationDisplay", "tvx.mirath_ng_plus.ext.MirathNgPlusSetMassConfigurationDisplayRequest",
        "tvx.mirath_ng_plus.ext.MirathNgPlusSetMassConfigurationDisplayReply"}});
}

// Fields that travel side by side on the wire but whose numbering differs
// between read and set messages; a slip here is invisible to the compiler.
TEST(MirathNgPlusSchema, NumberingThatDiffersBetweenReadAndSet) {
  const auto* get = tvx::mirath_ng_plus::MirathNgPlusGetExtendedHolidaysParams::descriptor();
  EXPECT_EQ(get->FindFieldByName("mobile_holiday")->number(), 2);
  EXPECT_EQ(get->FindFieldByName("fixed_holiday")->number(), 3);
  const auto* set = tvx::mirath_ng_plus::MirathNgPlusExtendedHolidaysParams::descriptor();
  EXPECT_EQ(set->FindFieldByName("mobile_holiday")->number(), 1);
  EXPECT_EQ(set->FindFieldByName("fixed_holiday")->number(), 2);
  const auto* flat = tvx::mirath_ng_plus::MirathNgPlusCurrentParametersData::descriptor();
  EXPECT_EQ(flat->field_count(), 87);
  EXPECT_EQ(flat->FindFieldByName("multiplication_constants_channel_12")->number(), 23);
  EXPECT_EQ(flat->FindFieldByName("composition_calc_pf_channel_1")->number(), 36);
  EXPECT_TRUE(flat->FindFieldByName("set_1_fourth_post_time_4")->has_presence());
  EXPECT_EQ(tvx::mirath_ng_plus::DisplayCodesProto_descriptor()->value_count(), 97);
  EXPECT_EQ(tvx::mirath_ng_plus::uo::UserOutputTypeProto_descriptor()->value_count(), 56);
}

TEST(MirathNgPlusSchema, ServicesConstruct) {
  tvx::mirath_ng_plus::MirathNgPlusServiceImpl base;
  tvx::mirath_ng_plus::MirathNgPlusExtServiceImpl ext;
  SUCCEED();
}

}  // namespace
