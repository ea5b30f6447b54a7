#pragma once

// Saving a whole file or nothing: the text goes to a temporary file in the
// target's folder that is then renamed onto the target, so a failed save never
// leaves half a file and never destroys the previous one.

#include <string>

namespace sdk::utils {

// False when the temporary file cannot be created, written or renamed onto
// the path (nothing is left behind then).
bool write_file_in_place(const std::string& path, const std::string& text);

}  // namespace sdk::utils
