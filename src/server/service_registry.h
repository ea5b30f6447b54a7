#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grpc {
class Service;
}

namespace tvx {

// One line per service, in the order the server registers them.  A family
// adds its line here when its service exists; nothing is registered in
// advance of being built.
struct ServiceEntry {
  std::string grpc_name;  // full gRPC service name, e.g. "tvx.AppInfo"
  std::function<std::unique_ptr<grpc::Service>()> make;
};

const std::vector<ServiceEntry>& service_registry();

}  // namespace tvx
