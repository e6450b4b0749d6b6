#include "session/login/LoginNotify.h"

#include <span>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/FormatArg.h"
#include "platform/DWukLib.h"
#include "protocol/schema/Result.h"

namespace KyvGame::LoginNotify {

void Deal(WukGame::PLATFORM_DEAL_TYPE type, const std::string& text) {
    WukGame::DWukLib::DealMessage(static_cast<int32_t>(type), text);
}

bool ShowResultError(const net::ProtoResult& result) {
    if (result.Ret == 0) return false;
    std::vector<FormatArg> args;
    for (size_t i = 0; i < result.ParamCnt && i < result.Params.size(); ++i) args.emplace_back(result.Params[i]);
    CoreHooks::ShowTip(G::R(result.Ret, std::span<const FormatArg>(args)));
    return true;
}

}  // namespace KyvGame::LoginNotify
