#pragma once

#include <string>

#include "platform/SDKLib.h"

namespace net {
class ProtoResult;
}

namespace KyvGame::LoginNotify {

// A message to the platform side (logins, failures, reports).
void Deal(WukGame::PLATFORM_DEAL_TYPE type, const std::string& text);

// The result's text with its parameters as a tip; true when the answer failed.
bool ShowResultError(const net::ProtoResult& result);

}  // namespace KyvGame::LoginNotify
