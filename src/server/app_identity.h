#pragma once
#include <string>

namespace tvx {

std::string get_app_name();
std::string get_app_version();

}  // namespace tvx
