#pragma once

#include <string_view>

#include "core/util/CSMsgResult.h"
#include "core/util/WukUtil.h"
#include "protocol/package/CSPkg.h"

namespace KyvGame {

// The body member of a checked package, or null (the check has shown its tip and logged).
template <class R>
const R* CheckedBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

}  // namespace KyvGame
