// The driver's line protocol: one command in, one line of JSON out.
#pragma once

#include <string>

#include "tools/drive/Driver.h"

namespace baccarat {

/// The answer holds "ok": true, or "ok": false and "error".
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace baccarat
