#include "services/residential_water_meter/residential_water_meter_service_impl.h"

#include <exception>

#include "controller/residential_water_meter/parameter_file.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "services/residential_water_meter/load_profile_listener_grpc.h"
#include "services/residential_water_meter/residential_replies.h"
#include "services/residential_water_meter/residential_road.h"
#include "utils/utils_exceptions.h"

namespace tvx::services {

namespace rwm = tvx::residential_water_meter;
using rwm::ResidentialWaterMeterExceptions;
using rwm::ResidentialWaterMeterManager;

namespace {

using FileReason = ResidentialWaterMeterExceptions::ResidentialWaterMeterExceptionsResult;

// The parameter-file catch list, once for export and import: each failure
// class has one reason whichever RPC raised it.
FileReason classify_file_failure(std::exception_ptr failure) {
  using Reason = ResidentialWaterMeterExceptions;
  try {
    std::rethrow_exception(failure);
  } catch (const rwm::ResidentialWaterMeterErrorFailureToCreateTheFileException&) {
    return Reason::RESIDENTIAL_WATER_METER_ERROR_FAILURE_TO_CREATE_THE_FILE_EXCEPTION;
  } catch (const rwm::ResidentialWaterMeterErrorThisFilePathNotExistsException&) {
    return Reason::RESIDENTIAL_WATER_METER_ERROR_THIS_FILE_PATH_NOT_EXISTS_EXCEPTION;
  } catch (const rwm::ResidentialWaterMeterErrorInvalidHashJsonException&) {
    return Reason::RESIDENTIAL_WATER_METER_ERROR_INVALID_HASH_JSON_EXCEPTION;
  } catch (const rwm::ResidentialWaterMeterErrorInvalidFileParFormatException&) {
    return Reason::RESIDENTIAL_WATER_METER_ERROR_INVALID_FILE_PAR_FORMAT_EXCEPTION;
  } catch (...) {
    return Reason::RESIDENTIAL_WATER_METER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK;
  }
}

// Runs a parameter-file body that builds its reply; a failure streams one
// reply carrying its reason instead. The call ends with status OK either way.
template <typename Reply, typename Body>
grpc::Status run_file_command(grpc::ServerWriter<Reply>& writer, Body&& body) {
  Reply reply;
  try {
    reply = body();
  } catch (...) {
    reply = Reply();
    reply.mutable_std()->mutable_residential_water_meter_exception()->set_result(
        classify_file_failure(std::current_exception()));
  }
  writer.Write(reply);
  return grpc::Status::OK;
}

}  // namespace

grpc::Status ResidentialWaterMeterServicev2Impl::ExecExportationFilePar(
    Context*, const rwm::ResidentialWaterMeterExportationFileParRequest* request,
    Writer<rwm::ResidentialWaterMeterExportationFileParReply>* writer) {
  return run_file_command(*writer, [&] {
    rwm::export_file_par(*request, request->file_path());
    rwm::ResidentialWaterMeterExportationFileParReply reply;
    reply.mutable_data()->set_status(rwm::EXPORTATION_SUCCESSFUL);
    return reply;
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::ExecImportationFilePar(
    Context*, const rwm::ResidentialWaterMeterImportationFileParRequest* request,
    Writer<rwm::ResidentialWaterMeterImportationFileParReply>* writer) {
  return run_file_command(*writer, [&] { return rwm::import_file_par(request->file_path()); });
}

grpc::Status ResidentialWaterMeterServicev2Impl::ExecGeneralCmd(
    Context* context, const rwm::ResidentialWaterMeterGeneralCmdRequest* request,
    Writer<rwm::ResidentialWaterMeterGeneralCmdReply>* writer) {
  return rwm::run_vrk_client_command(*context, *writer, request->info(), [&](sdk::vrk::VrkClient& client) {
    if (!request->has_params()) throw rwm::ResidentialWaterMeterErrorMissingGeneralCmdParamsFieldException();
    const rwm::VrkGeneralCmdCtx ctx = rwm::to_vrk_general_cmd_ctx(request->params());
    rwm::ResidentialWaterMeterGeneralCmdReply reply;
    reply.mutable_data()->set_cmd_response(rwm::ResidentialWaterMeterService::general_cmd(client, ctx));
    reply.mutable_data()->set_cmd_response_status(rwm::CMD_EXECUTION_SUCCESSFUL);
    writer->Write(reply);
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::ExecVerifyMode(Context* context,
                                                                const rwm::ExecVerifyModeRequest* request,
                                                                Writer<rwm::ExecVerifyModeReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    const rwm::JvgWaterMeterEnabledDisabled mode =
        rwm::to_jvg_water_meter_enabled_disabled(request->params().verify_mode());
    const rwm::WritingCommandsStandardResponse outcome = m.exec_verify_mode(mode);
    rwm::ExecVerifyModeReply reply;
    rwm::fill_residential_water_meter_header(*m.get_header(), reply.mutable_data()->mutable_header());
    reply.mutable_data()->set_cmd_execution_status(rwm::to_writing_status(outcome));
    writer->Write(reply);
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::ExecEnterFactoryMode(Context* context,
                                                                      const rwm::ExecEnterFactoryModeRequest* request,
                                                                      Writer<rwm::ExecEnterFactoryModeReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    m.exec_enter_factory_mode();
    rwm::ExecEnterFactoryModeReply reply;
    reply.mutable_data()->set_cmd_response_status(rwm::CMD_EXECUTION_SUCCESSFUL);
    writer->Write(reply);
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::GetLoadProfileParameters(
    Context* context, const rwm::GetLoadProfileParametersRequest* request,
    Writer<rwm::GetLoadProfileParametersReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    const rwm::LoadProfileParametersData data = m.get_load_profile_parameters();
    writer->Write(rwm::make_get_load_profile_parameters_reply(data, *m.get_header()));
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::GetLoadProfileReading(Context* context,
                                                                       const rwm::LoadProfileRequest* request,
                                                                       Writer<rwm::LoadProfileReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    // A page size that does not fit 16 bits is refused before the meter is read.
    const std::uint32_t per_page = request->params().entries_per_page();
    if (per_page > 0xFFFFU) throw sdk::utils::InvalidUInt16ArgumentException();
    const rwm::ResidentialWaterMeterHeader& header = *m.get_header();
    tvx::controller::residential_water_meter::LoadProfileListenerGrpc<rwm::LoadProfileReply> listener(
        *writer, static_cast<std::uint16_t>(per_page));
    rwm::LoadProfileReply first;
    rwm::fill_residential_water_meter_header(header, first.mutable_header());
    writer->Write(first);
    for (int selector : rwm::to_load_profile_selection(request->params())) m.load_profile_reading(listener, selector);
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::GetPulseInformations(Context* context,
                                                                      const rwm::GetPulseInformationsRequest* request,
                                                                      Writer<rwm::GetPulseInformationsReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    const rwm::PulseInformations data = m.get_pulse_informations();
    writer->Write(rwm::make_get_pulse_informations_reply(data, *m.get_header()));
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::SetLoadProfileParameters(
    Context* context, const rwm::SetLoadProfileParametersRequest* request,
    Writer<rwm::SetLoadProfileParametersReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    rwm::LoadProfileParametersData data = rwm::to_load_profile_parameters_data(request->params());
    const rwm::WritingCommandsStandardResponse outcome = m.set_load_profile_parameters(data);
    writer->Write(rwm::make_set_load_profile_parameters_reply(outcome, *m.get_header()));
  });
}

grpc::Status ResidentialWaterMeterServicev2Impl::SetPulseInformations(Context* context,
                                                                      const rwm::SetPulseInformationsRequest* request,
                                                                      Writer<rwm::SetPulseInformationsReply>* writer) {
  return rwm::run_water_meter_command(*context, *writer, request->info(), [&](ResidentialWaterMeterManager& m) {
    rwm::PulseInformationsCtx ctx = rwm::to_pulse_informations_ctx(request->params());
    const rwm::WritingCommandsStandardResponse outcome = m.set_pulse_informations(ctx);
    writer->Write(rwm::make_set_pulse_informations_reply(outcome, *m.get_header()));
  });
}

}  // namespace tvx::services
