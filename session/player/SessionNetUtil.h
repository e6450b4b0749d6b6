#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "protocol/schema/Result.h"

namespace KyvGame {

// Shows a server refusal (a non-zero Ret) as its result text with the result's parameters; true when
// shown. An id the table lacks still shows a tip that names it.
inline bool ShowResultTip(const net::ProtoResult& result) {
    if (result.Ret == 0) return false;
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(result));
    return true;
}

}  // namespace KyvGame
