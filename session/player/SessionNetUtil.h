#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "protocol/schema/Result.h"

namespace KyvGame {

// Shows a server refusal (a non-zero Ret) as its text with the result's parameters; true when shown.
inline bool ShowResultTip(const net::ProtoResult& result) {
    if (result.Ret == 0) return false;
    std::vector<FormatArg> args;
    const size_t count = std::min<size_t>(result.ParamCnt, result.Params.size());
    for (size_t i = 0; i < count; ++i) args.emplace_back(std::string_view(result.Params[i]));
    CoreHooks::ShowTip(G::R(result.Ret, std::span<const FormatArg>(args)));
    return true;
}

}  // namespace KyvGame
