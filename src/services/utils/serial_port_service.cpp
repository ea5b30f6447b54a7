#include "services/utils/serial_port_service.h"

#include <algorithm>

namespace tvx::services {

void sort_ports(std::vector<serial::PortInfo>& ports) {
  std::sort(ports.begin(), ports.end(), [](const serial::PortInfo& a, const serial::PortInfo& b) {
    if (a.port.size() != b.port.size()) return a.port.size() < b.port.size();
    return a.port < b.port;
  });
}

bool is_transceiver(const serial::PortInfo& port) { return port.description.find("Prolific") != std::string::npos; }

SerialPortServiceImpl::SerialPortServiceImpl() : SerialPortServiceImpl([] { return serial::list_ports(); }) {}

SerialPortServiceImpl::SerialPortServiceImpl(PortLister lister) : lister_(std::move(lister)) {}

std::vector<serial::PortInfo> SerialPortServiceImpl::sorted_ports() const {
  auto ports = lister_();
  sort_ports(ports);
  return ports;
}

grpc::Status SerialPortServiceImpl::ListSerialPorts(grpc::ServerContext*, const ListSerialPortsRequest*,
                                                    ListSerialPortsResponse* response) {
  for (const auto& port : sorted_ports()) {
    response->add_ports(port.port);
    auto* info = response->add_ports_complete_info();
    info->set_ports(port.port);
    info->set_description(port.description);
    info->set_hardware_info(port.hardware_id);
  }
  return grpc::Status::OK;
}

grpc::Status SerialPortServiceImpl::ListTranceiverPorts(grpc::ServerContext*, const ListTranceiverPortsRequest*,
                                                        ListTranceiverPortsResponse* response) {
  for (const auto& port : sorted_ports()) {
    if (!is_transceiver(port)) continue;
    auto* info = response->add_ports_transceiver_info();
    info->set_ports(port.port);
    info->set_description(port.description);
  }
  response->set_status_status_ports_transceiver(response->ports_transceiver_info_size() > 0
                                                    ? sdk::TRANSCEIVER_FOUND_SERIAL_PORT
                                                    : sdk::TRANSCEIVER_NOT_FOUND_SERIAL_PORT);
  return grpc::Status::OK;
}

grpc::Status SerialPortServiceImpl::ListOnlySerialPorts(grpc::ServerContext*, const ListSerialPortsRequest*,
                                                        ListOnlySerialPortsResponse* response) {
  for (const auto& port : sorted_ports()) response->add_ports(port.port);
  return grpc::Status::OK;
}

}  // namespace tvx::services
