#include "server/app_identity.h"

namespace tvx {
namespace {
const std::string kAppName = "tarvexSDK";
}  // namespace

std::string get_app_name() { return kAppName; }

std::string get_app_version() { return "2.4.2"; }

}  // namespace tvx
