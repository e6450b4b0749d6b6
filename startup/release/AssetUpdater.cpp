/*
 * Asks the update server what the client has to do before the game starts and turns the JSON reply
 * into an AssetVerInfo. CheckUpdate is a routine that drops the former answer, chooses the
 * address, waits for one GET and parses the body. Its caller waits for the routine to end and then
 * reads svrVerInfo(): no answer means the check failed, and AssetVersionMgr holds the text for it.
 * The updater is a single instance made on first use, so the answer stays readable until the next
 * check.
 */
#include "startup/release/AssetUpdater.h"

#include <memory>

#include "core/app/BLogger.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "engine/WebRequest.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/StartupText.h"
#include "startup/release/StartupUI.h"

namespace WukGame {

namespace {

// A static inside the function is built on the first call, so use during start-up does not depend
// on the order in which files are initialised.
std::unique_ptr<AssetUpdater>& AssetUpdaterSlot() {
    static std::unique_ptr<AssetUpdater> instance;
    return instance;
}

}  // namespace

std::string AssetUpdateTypeName(AssetUpdateType type) {
    switch (type) {
        case AssetUpdateType::UPDATE_NONE: return "UPDATE_NONE";
        case AssetUpdateType::UPDATE_ASSET: return "UPDATE_ASSET";
        case AssetUpdateType::UPDATE_PROGRAME: return "UPDATE_PROGRAME";
        case AssetUpdateType::UPDATE_ERROR: return "UPDATE_ERROR";
        case AssetUpdateType::UPDATE_REPAIR_CLIENT: return "UPDATE_REPAIR_CLIENT";
    }
    // Reached by numbers outside the enum, which ParseVerInfo lets through: 9 gives "9".
    return std::to_string(static_cast<int32_t>(type));
}

AssetUpdater& AssetUpdater::Instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!AssetUpdaterSlot()) AssetUpdaterSlot().reset(new AssetUpdater());
    return *AssetUpdaterSlot();
}

// References taken from Instance() are dangling after this; the next Instance() starts without an
// answer.
void AssetUpdater::ResetForTests() { AssetUpdaterSlot().reset(); }

template <class Json>
AssetVerInfo AssetUpdater::ParseVerInfo(const Json& verJson) {
    AssetVerInfo info;
    info.m_name = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "name");
    info.m_assetUrl = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "asseturl");
    info.m_version = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "version");
    info.m_area = AssetBundleUtil::ReadJsonKey<int32_t>(verJson, "area");
    // The number is cast unchecked, so an unknown kind is kept. A missing value or a text such as
    // "1" reads as 0, UPDATE_NONE.
    info.m_updateType = static_cast<AssetUpdateType>(AssetBundleUtil::ReadJsonKey<int32_t>(verJson, "update"));
    // The extra fields are read only for the kinds that use them; an "err" sent with update 1
    // leaves m_err empty.
    if (info.m_updateType == AssetUpdateType::UPDATE_PROGRAME) {
        info.m_err = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "err");
        info.m_progSize = AssetBundleUtil::ReadJsonKey<int32_t>(verJson, "prog_size");
        info.m_progUrl = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "prog_url");
        info.m_help = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "prog_help");
    } else if (info.m_updateType == AssetUpdateType::UPDATE_ERROR) {
        info.m_err = AssetBundleUtil::ReadJsonKey<std::string>(verJson, "err");
    }
    return info;
}

// The template's body is in this file, so other files can link only against this instantiation.
template AssetVerInfo AssetUpdater::ParseVerInfo<AssetBundleUtil::Json>(const AssetBundleUtil::Json&);

// startUI may be null. It is used after the wait, so a given one has to live until the routine
// ends.
Engine::Routine AssetUpdater::CheckUpdate(bool repairClient, StartupUI* startUI) {
    // Cleared before the request, so neither a running nor a failed check shows the former answer.
    m_svrVerInfo.reset();
    std::string url = DPlatform::GetCheckVersionUrl(repairClient);
    bool smallPkgGray = false;
    std::string grayVersion, grayAssetUrl;
    if (DPlatform::IsSmallPkg() && DSmallPackage::GetSmallPkgGrayInfo(grayVersion, grayAssetUrl)) {
        BLogger::Warning("version check. isSmallPkgGray. version:{0}. assetUrl:{1}", grayVersion, grayAssetUrl);
        // The recorded version takes the place of the client's own in the query.
        url = DPlatform::GetCheckVersionUrl(grayVersion, repairClient);
        smallPkgGray = true;
    }
    BLogger::Warning("version check:{0}.", url);
    auto request = Engine::WebRequest::Get(url);
    request->SetTimeout(kTimeoutSeconds);
    request->SendWebRequest();
    co_await *request;
    AssetVersionMgr& mgr = AssetVersionMgr::Instance();
    if (request->error().empty()) {
        std::string body = request->text();
        if (startUI) startUI->ShowText(StartupText(StartupTextDefine::ID_STARTUP_GAME_ETNERING));
        auto json = AssetBundleUtil::ParseJson(body);
        // An empty object is refused too, since it would otherwise pass as UPDATE_NONE.
        if (json.is_discarded() || !json.is_object() || json.empty()) {
            mgr.SetError(StartupText(StartupTextDefine::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, {"1"}));
            co_return;
        }
        try {
            m_svrVerInfo = ParseVerInfo(json);
            // Dropping the record makes the next check ask with the normal version again.
            if (smallPkgGray && m_svrVerInfo->m_updateType == AssetUpdateType::UPDATE_ERROR)
                DSmallPackage::RemoveSmallPkgGrayInfo();
        } catch (const std::exception& e) {
            if (KyvGame::CoreHooks::ReportException)
                KyvGame::CoreHooks::ReportException("parse ver info", "request error url:" + url,
                                                    std::string("parse ver info failed: ") + e.what());
            mgr.SetError(StartupText(StartupTextDefine::ID_STARTUP_CHECK_UPDATE_JSON_ERROR, {"2"}));
            // The exception may come after the answer was stored, so it is taken back.
            m_svrVerInfo.reset();
        }
    } else {
        mgr.SetError(StartupText(StartupTextDefine::ID_STARTUP_CHECK_UPDATE_WWW_ERROR, {request->error()}));
        BLogger::Warning("url reueqest : {0} ,Error ：{1}", url, request->error());
    }
}

}  // namespace WukGame
