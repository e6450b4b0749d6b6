#pragma once

#include <string>

#include "platform/SDKLib.h"

namespace KyvGame::LoginNotify {

// A message to the platform side (logins, failures, reports).
void Deal(WukGame::PLATFORM_DEAL_TYPE type, const std::string& text);

}  // namespace KyvGame::LoginNotify
