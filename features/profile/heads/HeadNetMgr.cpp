/*
 * Builds and sends the requests for heads, frames, chat frames, titles and photos, turns their
 * answers into tips, and uploads photo files over HTTP. Requests go through Send, which either
 * names a one-off answer handler or relies on the handlers that Init registers. Head info and
 * title notifications are passed on to HeadDataMgr; the other handlers at most show a tip. A photo
 * takes two exchanges: Post sends the file to the image service, and Read takes that answer and
 * registers the stored name with the game server. Post opens a wait overlay that Read closes, so
 * the answer to a successful Post has to reach Read.
 */
#include "features/profile/heads/HeadNetMgr.h"


#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/CSMsgResultName.h"
#include "core/util/JsonText.h"
#include "core/util/WukUtil.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "platform/UrlSafety.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeadTitle.h"
#include "protocol/schema/catalogue.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/CheckedBody.h"
#include "session/player/SessionNetUtil.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Nesting limit for parsing the image service's answer; Read itself looks no deeper than "file"
// inside "data".
constexpr int kUploadAnswerDepth = 8;

// A refusal's tip, or the success text when there is one.
template <class R>
void ShowResult(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const, int32_t successText) {
    // A null body ends the handler here, so neither the result tip nor the success text is shown
    // from this function.
    const R* res = CheckedBody(result, pkg, typeName, member);
    // The order matters: the refusal check runs before the test for 0, so handlers without a
    // success text still report refusals.
    if (res == nullptr || ShowResultTip(res->Result) || successText == 0) return;
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(successText));
}

// Each use makes a free function with exactly the signature Send takes as its handler, which
// ShowResult with its extra arguments does not have. A text of 0 makes success silent.
#define HEAD_RESULT_HANDLER(name, type, member, text) \
    void name(CSMsgResult r, const net::CSPkg* p) { ShowResult(r, p, #type, &net::CSPkgBody::member, text); }
HEAD_RESULT_HANDLER(HandSetHeadFrameRes, CSSetHeadFrameRes, SetHeadFrameRes, HeadNetMgr::kTextChangeSuc)
HEAD_RESULT_HANDLER(SetChatFrameRes, CSSetChatFrameRes, SetChatFrameRes, HeadNetMgr::kTextChangeSuc)
HEAD_RESULT_HANDLER(HandUnlockHeadRes, CSUnlockHeadRes, UnlockHeadRes, 0)
HEAD_RESULT_HANDLER(HandUnlockHeadFrameRes, CSUnlockHeadFrameRes, UnlockHeadFrameRes, 0)
HEAD_RESULT_HANDLER(UnlockChatFrameRes, CSUnlockChatFrameRes, UnlockChatFrameRes, 0)
HEAD_RESULT_HANDLER(TitleUnlockRes, CSTitleUnlockRes, TitleUnlockRes, 0)
HEAD_RESULT_HANDLER(TitleWearRes, CSTitleWearRes, TitleWearRes, 0)
HEAD_RESULT_HANDLER(TitleUnwearRes, CSTitleUnwearRes, TitleUnwearRes, 0)
#undef HEAD_RESULT_HANDLER

// The mini-game build shows nothing after a photo registration or delete, neither tip nor refusal.
void HandUploadPhotoRes(CSMsgResult r, const net::CSPkg* p) {
    // CheckedBody still runs on the quiet path with its result dropped, so the answer is checked
    // there as well.
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
        (void)CheckedBody(r, p, "CSUploadPhotoRes", &net::CSPkgBody::UploadPhotoRes);
        return;
    }
    ShowResult(r, p, "CSUploadPhotoRes", &net::CSPkgBody::UploadPhotoRes, HeadNetMgr::kTextUploadSucc);
}

// An instant game, though a mini-game, still shows the delete's tips.
void HandDeletePhotoRes(CSMsgResult r, const net::CSPkg* p) {
    // The upload handler above has no such exception: there an instant game that counts as a
    // mini-game stays quiet.
    if (WebGLMiniGame::MiniGameLib::IsMiniGame() && !WukGame::DPlatform::IsInstantGame()) {
        (void)CheckedBody(r, p, "CSDeletePhotoRes", &net::CSPkgBody::DeletePhotoRes);
        return;
    }
    ShowResult(r, p, "CSDeletePhotoRes", &net::CSPkgBody::DeletePhotoRes, HeadNetMgr::kTextDeleteSuc);
}

// Runs fill before it returns, which is why callers may pass lambdas that capture their parameters
// by reference.
template <class Fill>
void Send(int32_t cmd, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*), Fill fill) {
    auto pkg = ProtoUtil::BuildCSMsg(cmd);
    // A package that cannot be built drops the request without a tip or a log entry.
    if (!pkg || !pkg->Body) return;
    fill(*pkg->Body);
    // Without a handler resCmd is ignored, and the answer has to be picked up by a handler
    // registered in Init.
    if (handler == nullptr) GameClient::Instance().SendCSMsg(*pkg);
    else GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

}  // namespace

void HeadNetMgr::Init() {
    // Keeps a second call from registering the same handlers again.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_GET_HEAD_INFO_RES, CSMsgDelegate::Method(this, &HeadNetMgr::HandHeadInfoRes));
    client.RegCmdHandle(netMacros::CS_CMD_SET_HEAD_RES, CSMsgDelegate::Method(this, &HeadNetMgr::HandSetHeadRes));
    client.RegCmdHandle(netMacros::CS_CMD_TITLE_DATA_NOTIFY, CSMsgDelegate::Method(this, &HeadNetMgr::NotifyPlayerLingChiData));
}

void HeadNetMgr::HandHeadInfoRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* res = CheckedBody(result, pkg, "CSGetHeadInfoRes", &net::CSPkgBody::GetHeadInfoRes)) HeadDataMgr::Instance().UpdatePlayerHeadInfo(*res);
}

void HeadNetMgr::HandSetHeadRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Reached through Init's registration and not through the request, so the success text follows
    // a set-head answer whichever caller asked.
    ShowResult(result, pkg, "CSSetHeadRes", &net::CSPkgBody::SetHeadRes, kTextChangeSuc);
}

void HeadNetMgr::SetWXHeadRes(CSMsgResult result, const net::CSPkg* pkg) { (void)WukUtil::CheckHaveError(result, pkg, "SetWXHeadRes"); }

void HeadNetMgr::NotifyPlayerLingChiData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = CheckedBody(result, pkg, "CSTitleDataNotify", &net::CSPkgBody::TitleDataNotify)) HeadDataMgr::Instance().UpdataPlayerTitleInfo(n);
}

void HeadNetMgr::SendHeadInfoReq() {
    // Passes no handler: the answer comes to HandHeadInfoRes, so Init must have run first.
    Send(netMacros::CS_CMD_GET_HEAD_INFO_REQ, 0, nullptr, [](net::CSPkgBody& b) { b.GetHeadInfoReq()->Reverse = 0; });
}

// Callers name either a configured head, by id and sex with gid 0, or a photo, by gid with id and
// sex 0.
void HeadNetMgr::SendSetHeadReq(uint32_t id, uint32_t sex, uint64_t gid) {
    Send(netMacros::CS_CMD_SET_HEAD_REQ, 0, nullptr, [&](net::CSPkgBody& b) {
        b.SetHeadReq()->HeadID = id;
        // The field is narrower than the parameter: only the low 8 bits survive, so 257 would
        // arrive as 1.
        b.SetHeadReq()->Sex = static_cast<uint8_t>(sex);
        b.SetHeadReq()->GID = gid;
    });
}

void HeadNetMgr::SendSetHeadFrameReq(uint32_t id) {
    Send(netMacros::CS_CMD_SET_HEAD_FRAME_REQ, netMacros::CS_CMD_SET_HEAD_FRAME_RES, HandSetHeadFrameRes,
         [&](net::CSPkgBody& b) { b.SetHeadFrameReq()->HeadFrameID = id; });
}

void HeadNetMgr::SendUnlockHeadReq(uint32_t id, uint32_t sex) {
    Send(netMacros::CS_CMD_UNLOCK_HEAD_REQ, netMacros::CS_CMD_UNLOCK_HEAD_RES, HandUnlockHeadRes, [&](net::CSPkgBody& b) {
        b.UnlockHeadReq()->HeadID = id;
        b.UnlockHeadReq()->Sex = static_cast<uint8_t>(sex);
    });
}

void HeadNetMgr::SendUnlockHeadFrameReq(uint64_t id) {
    Send(netMacros::CS_CMD_UNLOCK_HEAD_FRAME_REQ, netMacros::CS_CMD_UNLOCK_HEAD_FRAME_RES, HandUnlockHeadFrameRes,
         [&](net::CSPkgBody& b) { b.UnlockHeadFrameReq()->HeadFrameID = id; });
}

// The unnamed flag has no effect. Read passes the bare stored file name here, not a full address.
void HeadNetMgr::SendUploadPhotoReq(const std::string& url, bool) {
    Send(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ, netMacros::CS_CMD_UPLOAD_PHOTO_URL_RES, HandUploadPhotoRes,
         [&](net::CSPkgBody& b) { b.UploadPhotoReq()->URL = url; });
}

void HeadNetMgr::SendDeletePhotoReq(uint64_t gid) {
    Send(netMacros::CS_CMD_DELETE_PHOTO_URL_REQ, netMacros::CS_CMD_DELETE_PHOTO_URL_RES, HandDeletePhotoRes,
         [&](net::CSPkgBody& b) { b.DeletePhotoReq()->GID = gid; });
}

void HeadNetMgr::SetChatFrameReq(uint32_t id) {
    Send(netMacros::CS_CMD_SET_CHAT_FRAME_REQ, netMacros::CS_CMD_SET_CHAT_FRAME_RES, SetChatFrameRes,
         [&](net::CSPkgBody& b) { b.SetChatFrameReq()->ChatFrameID = id; });
}

void HeadNetMgr::UnlockChatFrameReq(uint64_t id) {
    Send(netMacros::CS_CMD_UNLOCK_CHAT_FRAME_REQ, netMacros::CS_CMD_UNLOCK_CHAT_FRAME_RES, UnlockChatFrameRes,
         [&](net::CSPkgBody& b) { b.UnlockChatFrameReq()->ChatFrameID = id; });
}

// The three title requests have no success text, so their handlers only ever speak up for a
// refusal.
void HeadNetMgr::TitleUnlockReq(uint32_t id) {
    Send(netMacros::CS_CMD_TITLE_UNLOCK_REQ, netMacros::CS_CMD_TITLE_UNLOCK_RES, TitleUnlockRes,
         [&](net::CSPkgBody& b) { b.TitleUnlockReq()->TitleID = id; });
}

void HeadNetMgr::TitleWearReq(uint32_t id) {
    Send(netMacros::CS_CMD_TITLE_WEAR_REQ, netMacros::CS_CMD_TITLE_WEAR_RES, TitleWearRes, [&](net::CSPkgBody& b) { b.TitleWearReq()->TitleID = id; });
}

void HeadNetMgr::TitleUnwearReq(uint32_t id) {
    Send(netMacros::CS_CMD_TITLE_UNWEAR_REQ, netMacros::CS_CMD_TITLE_UNWEAR_RES, TitleUnwearRes,
         [&](net::CSPkgBody& b) { b.TitleUnwearReq()->TitleID = id; });
}

namespace HeadPhotoUpload {

namespace {

void ShowText(int32_t id) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id)); }

// The transport's result by name, as the failure tip shows it.
std::string_view ResultName(int32_t result) {
    // The fallback also keeps a null pointer from being turned into a string_view, which is
    // undefined behaviour.
    const char* name = CSMsgResultName(static_cast<CSMsgResult>(result));
    return name != nullptr ? name : "NetworkError";
}

}  // namespace

// True means the request was handed over. On false, onAnswer is dropped uncalled, so callers must
// not wait for it.
bool Post(const std::string& path, Answer onAnswer) {
    if (path.empty()) {
        DLogger::Error("pick image failed: path empty");
        return false;
    }
    std::string error;
    std::optional<Engine::Bytes> bytes;
    // The length is checked before reading so that an oversized file is never loaded. The limit is
    // inclusive: 4194304 bytes pass, 4194305 are refused.
    const std::optional<int64_t> length = Engine::Files::Length(path);
    if (!length) error = "file not found";
    else if (*length > kMaxPhotoBytes) error = "file larger than " + std::to_string(kMaxPhotoBytes) + " bytes";
    else if (!(bytes = Engine::Files::ReadAllBytes(path))) error = "read failed";
    // The read happens inside the last condition above, so bytes stays empty after all three
    // failures and this one test covers them.
    if (!bytes) {
        ShowText(kTextLoadImageFailed);
        DLogger::Error("pick image[{0}] failed, error[{1}]", path, error);
        return false;
    }
    const std::optional<std::string> url = PlatformConfigMgr::Instance().UploadImageUrlPath();
    if (!url || url->empty()) {
        ShowText(kTextLoadImageFailed);
        DLogger::Error("pick image[{0}] failed, error[{1}]", path, "no upload path");
        return false;
    }
    Engine::WebForm form;
    // The bytes are moved into the form, so they must not be used after this line.
    form.AddBinaryData("upload_img", std::move(*bytes), ImageLoaderMgr::GetFileNameByPath(path), ImageLoaderMgr::GetImageMineByPath(path));
    // Raised only once nothing can return false any more; an earlier failure would leave the
    // overlay up with no answer to close it.
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowWaitUI(WaitUISeq::SDK_UPLOAD_IMAGE);
    WukGame::DHttpRequest::Request(*url, &form, std::move(onAnswer), 0, true);
    return true;
}

// Checks from the outside in: transport, body, JSON, "ret", "data", "file". The first failure
// returns, and only a name that passes everything is registered.
UploadAnswer Read(int32_t result, const std::optional<std::string>& body) {
    UploadAnswer answer;
    // The exchange is over whatever the answer says: its overlay goes before the registration puts up its own.
    if (auto* e = GameEvent::Get<ICommUI>()) e->FinWaitUI(WaitUISeq::SDK_UPLOAD_IMAGE);
    if (result != 0) {
        CoreHooks::ShowTip(G::R(kTextUploadFailed, std::string(ResultName(result))));
        return answer;
    }
    if (!body || body->empty()) {
        ShowText(kTextJsonError);
        return answer;
    }
    std::string error;
    const std::optional<nlohmann::json> json = ParseJsonText(*body, error, kUploadAnswerDepth);
    const auto logBody = [&] { DLogger::Error("upload_img response: {0}", *body); };
    if (!json || !json->is_object()) {
        logBody();
        ShowText(kTextJsonError);
        return answer;
    }
    const auto ret = json->find("ret");
    // A missing "ret" is allowed and counts as 0, but one that is present must be an integer: the
    // string "0" or 1.5 is a broken answer.
    if (ret != json->end() && !ret->is_number_integer()) {
        logBody();
        ShowText(kTextJsonError);
        return answer;
    }
    const int64_t retValue = ret == json->end() ? 0 : ret->get<int64_t>();
    // A value of 3 is refused with "3" in the tip, while 0 and negative values go on.
    if (retValue >= 1) {
        CoreHooks::ShowTip(G::R(kTextUploadFailed, std::to_string(retValue)));
        return answer;
    }
    // Set before "data" is examined, so accepted may be true while file stays empty; callers who
    // need the name must test file.
    answer.accepted = true;
    const auto data = json->find("data");
    // A "data" of the wrong kind is a broken answer; one without a file only says so in the log.
    if (data != json->end() && !data->is_object()) {
        logBody();
        ShowText(kTextJsonError);
        return answer;
    }
    if (data == json->end() || !data->contains("file")) {
        logBody();
        return answer;
    }
    // The contains test above is required, since indexing a const JSON object with a missing key
    // is undefined. Below, the kind is tested before get, which throws for a non-string, and a
    // name exactly as long as CS_MAX_PHOTO_URL_SIZE is already refused.
    const nlohmann::json& file = (*data)["file"];
    // Only a plain file name that fits 18119's field is registered.
    if (!file.is_string() || !WukGame::IsPlainFileName(file.get<std::string>()) ||
        file.get<std::string>().size() >= static_cast<size_t>(netMacros::CS_MAX_PHOTO_URL_SIZE)) {
        logBody();
        ShowText(kTextJsonError);
        return answer;
    }
    // Reading has this side effect, so passing the same answer to Read twice would send two
    // registrations.
    HeadNetMgr::Instance().SendUploadPhotoReq(file.get<std::string>());
    answer.file = file.get<std::string>();
    return answer;
}

}  // namespace HeadPhotoUpload

}  // namespace KyvGame
