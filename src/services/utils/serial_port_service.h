#pragma once
#include "serial/serial.h"
#include "utils/serial_port.grpc.pb.h"

#include <functional>
#include <vector>

namespace tvx::services {

using PortLister = std::function<std::vector<serial::PortInfo>()>;

// Orders ports by name length, then byte by byte (COM2 before COM10).
void sort_ports(std::vector<serial::PortInfo>& ports);

// The transceivers clients use to reach meters are the "Prolific" adapters.
bool is_transceiver(const serial::PortInfo& port);

// Lists the machine's serial ports in three forms.  The lister is injectable
// so that tests can present any set of ports.
class SerialPortServiceImpl final : public tvx::SerialPort::Service {
 public:
  SerialPortServiceImpl();
  explicit SerialPortServiceImpl(PortLister lister);

  grpc::Status ListSerialPorts(grpc::ServerContext* context, const ListSerialPortsRequest* request,
                               ListSerialPortsResponse* response) override;
  grpc::Status ListTranceiverPorts(grpc::ServerContext* context, const ListTranceiverPortsRequest* request,
                                   ListTranceiverPortsResponse* response) override;
  grpc::Status ListOnlySerialPorts(grpc::ServerContext* context, const ListSerialPortsRequest* request,
                                   ListOnlySerialPortsResponse* response) override;

 private:
  std::vector<serial::PortInfo> sorted_ports() const;

  PortLister lister_;
};

}  // namespace tvx::services
