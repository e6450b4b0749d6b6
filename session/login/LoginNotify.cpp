/*
 * Passes the enum's integer value and the unchanged text straight to DWukLib, keeping no state.
 */
#include "session/login/LoginNotify.h"

#include "platform/DWukLib.h"

namespace KyvGame::LoginNotify {

void Deal(WukGame::PLATFORM_DEAL_TYPE type, const std::string& text) {
    WukGame::DWukLib::DealMessage(static_cast<int32_t>(type), text);
}

}  // namespace KyvGame::LoginNotify
