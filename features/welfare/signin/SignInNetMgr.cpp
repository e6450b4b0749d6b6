// The welfare net module's sign-in pushes and requests, and the seven-day sign-ins' own module.

#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"

#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;

// ---- daily, total and festival sign-in

void WelfareNetMgr::SignInDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Body is given the result code, the package and the accessor of the expected part, and hands
    // back a pointer to that part. A null pointer skips the update, so the store keeps what it
    // held before.
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetDailySignActDataRes", &net::CSPkgBody::GetDailySignActDataRes))
        WelfareDataMgr::Instance().UpdateSignInData(*b);
}

void WelfareNetMgr::NotifyFestivalSignActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The festival sign-in arrives as two messages, its configuration here and its data in the
    // next handler. Separate calls store them, so neither handler counts on the other having run
    // first.
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyFestivalSignActCfg", &net::CSPkgBody::NotifyFestivalSignActCfg))
        WelfareDataMgr::Instance().UpdtaFestivalSignActCfg(*b);
}

void WelfareNetMgr::NotifyFestivalSignActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyFestivalSignActData", &net::CSPkgBody::NotifyFestivalSignActData))
        WelfareDataMgr::Instance().UpdtaFestivalSignActData(*b);
}

void WelfareNetMgr::SignInDailyReq(int32_t signDay) {
    // The command id and the body accessor on the next line must belong to the same request: the
    // id labels the package, the accessor decides which part of the body carries the day.
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_REQ);
    pkg->Body->DailySignActSignReq()->SignDay = signDay;
    // The answer's command and its handler travel with the request, which is why claim answers
    // need no entry in a push registration. A new request has to name its matching RES command
    // here.
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_RES, &WelfareNetMgr::SignInDailyRes);
}

void WelfareNetMgr::SignInTotalReq(int32_t signDay) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SIGN_TOTAL_LOGIN_AWARD_REQ);
    // The day goes into Day here, while the daily and festival requests call the same kind of
    // field SignDay.
    pkg->Body->SignTotalLoginAwardReq()->Day = signDay;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_SIGN_TOTAL_LOGIN_AWARD_RES, &WelfareNetMgr::SignInTotalRes);
}

void WelfareNetMgr::SendFestivalSignActSignReq(uint32_t day) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FESTIVAL_SIGN_ACT_SIGN_REQ);
    // The festival page keeps its day unsigned as the configuration has it, but the message field
    // is signed. Small day numbers pass through the cast unchanged: 3 stays 3.
    pkg->Body->FestivalSignActSignReq()->SignDay = static_cast<int32_t>(day);
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_FESTIVAL_SIGN_ACT_SIGN_RES, &WelfareNetMgr::HandFestivalSignActSignRes);
}

void WelfareNetMgr::SignInDailyRes(CSMsgResult result, const net::CSPkg* pkg) {
    // AwardAnswer receives the body accessor and a pointer to the award list member, so one helper
    // serves claim answers of different message types. The type named in the member pointer has to
    // be the one the accessor returns.
    WelfareNet::AwardAnswer(result, pkg, "CSDailySignActSignRes", &net::CSPkgBody::DailySignActSignRes,
                            &net::CSDailySignActSignRes::BootyAwardList);
}

void WelfareNetMgr::SignInTotalRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSSignTotalLoginAwardRes", &net::CSPkgBody::SignTotalLoginAwardRes,
                            &net::CSSignTotalLoginAwardRes::BootyAwardList);
}

void WelfareNetMgr::HandFestivalSignActSignRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSFestivalSignActSignRes", &net::CSPkgBody::FestivalSignActSignRes,
                            &net::CSFestivalSignActSignRes::BootyAwardList);
}

// ---- seven-day sign-ins

void SevenDaySignInNetMgr::Init() {
    // Only server pushes are registered here. The two claim answers are bound when their requests
    // are sent, so a new push needs a line here and a new claim does not.
    WelfareNet::RegPush(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_CFG, &SevenDaySignInNetMgr::NotifySevenDaySignInActCfg);
    WelfareNet::RegPush(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_DATA, &SevenDaySignInNetMgr::NotifySevenDaySignInActData);
    // What the protocol calls NEWPLAYER is called Novice in the handlers and in the store. It has
    // its own commands, messages and update calls, apart from those of the regular seven-day
    // sign-in.
    WelfareNet::RegPush(netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_CFG, &SevenDaySignInNetMgr::NotifyNoviceSevenDaySignInActCfg);
    WelfareNet::RegPush(netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_DATA, &SevenDaySignInNetMgr::NotifyNoviceSevenDaySignInActData);
}

void SevenDaySignInNetMgr::NotifySevenDaySignInActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifySevenSignActCfg", &net::CSPkgBody::NotifySevenSignActCfg))
        SevenDaySignInDataMgr::Instance().UpdateSevenDaySignInCfg(*b);
}

void SevenDaySignInNetMgr::NotifySevenDaySignInActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifySevenSignActData", &net::CSPkgBody::NotifySevenSignActData))
        SevenDaySignInDataMgr::Instance().UpdateSevenDaySignInData(*b);
}

void SevenDaySignInNetMgr::NotifyNoviceSevenDaySignInActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNewPlayerSignActCfg", &net::CSPkgBody::NotifyNewPlayerSignActCfg))
        SevenDaySignInDataMgr::Instance().UpdateNoviceSevenDaySignInCfg(*b);
}

void SevenDaySignInNetMgr::NotifyNoviceSevenDaySignInActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNewPlayerSignActData", &net::CSPkgBody::NotifyNewPlayerSignActData))
        SevenDaySignInDataMgr::Instance().UpdateNoviceSevenDaySignInData(*b);
}

void SevenDaySignInNetMgr::SevenDaySignInGetBootyReq(int32_t round, int32_t dayIdx) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SEVEN_SIGN_ACT_SIGN_REQ);
    // The reference points into the package's own body, so both fields must be filled before the
    // package is sent. Day 3 of round 2 goes out as Round 2 and DayIdx 3, because the page counts
    // days from 1.
    net::CSSevenSignActSignReq& req = *pkg->Body->SevenSignActSignReq();
    req.Round = round;
    req.DayIdx = dayIdx;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_SEVEN_SIGN_ACT_SIGN_RES, &SevenDaySignInNetMgr::SevenDaySignInGetBootyRes);
}

void SevenDaySignInNetMgr::NoviceSevenDaySignInGetBootyReq(int32_t signDay) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NEWPLAYER_SIGN_ACT_SIGN_REQ);
    // The novice sign-in has no round, so the day alone identifies the claim.
    pkg->Body->NewPlayerSignActSignReq()->SignDay = signDay;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_NEWPLAYER_SIGN_ACT_SIGN_RES, &SevenDaySignInNetMgr::NoviceSevenDaySignInGetBootyRes);
}

void SevenDaySignInNetMgr::SevenDaySignInGetBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSSevenSignActSignRes", &net::CSPkgBody::SevenSignActSignRes,
                            &net::CSSevenSignActSignRes::BootyAwardList);
}

void SevenDaySignInNetMgr::NoviceSevenDaySignInGetBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSNewPlayerSignActSignRes", &net::CSPkgBody::NewPlayerSignActSignRes,
                            &net::CSNewPlayerSignActSignRes::BootyAwardList);
}

}  // namespace KyvGame
