/*
 * Routes a typed line either to the client's own handler or to the server as a request, and
 * reports whether it was handed on. A true result says nothing about whether the command worked.
 */
#include "session/player/GmCommand.h"

#include "core/app/DLogger.h"
#include "core/util/WukPlatform.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

bool GmCommand::Execute(const std::string& strGM, bool logLine) {
    if (WukPlatform::IsSDKVersion()) {
        DLogger::Warning("GM line refused in an SDK build");
        return false;
    }
    if (logLine) DLogger::Error("input : {0}", strGM);
    // Must come before the look at the first character, which an empty string does not have.
    if (strGM.empty()) return false;
    if (strGM.front() == '$') {
        // A client line without a handler ends here and is not passed on to the server.
        if (!handleClientGm) return false;
        handleClientGm(strGM.substr(1));
        return true;
    }
    return SendToServer(strGM);
}

bool GmCommand::SendToServer(const std::string& strGM) {
    // Repeated from Execute because callers may come here directly.
    if (WukPlatform::IsSDKVersion()) {
        DLogger::Warning("GM line refused in an SDK build");
        return false;
    }
    // The record holds 255 bytes and its terminator.
    if (strGM.size() > kMaxLineBytes) {
        DLogger::Error("GM line longer than {0} bytes", kMaxLineBytes);
        return false;
    }
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_GM_REQ);
    if (!pkg) return false;
    pkg->Body->GMReq()->input = strGM;
    // Awaits nothing, no overlay: the answer 2013 reaches the console's push handler.
    return GameClient::Instance().SendCSMsg(*pkg);
}

}  // namespace KyvGame
