/*
 * Keeps the role's mail as two stores: a list of headers, newest first, and a map of fetched
 * details by mail id. A new-mail push leads to a list query, whose answer adds unknown headers,
 * sorts them, cuts the list to its bound and then tells the UI. Detail and attachment answers pass
 * through StoreDetail, which updates the map and the matching header together, so unread counts
 * and claim-all see the new state. The UI is told last, once both stores agree.
 */
#include "features/social/mail/MailDataMgr.h"

#include <algorithm>
#include <unordered_set>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

constexpr int32_t kTextListError = 20210001;
constexpr int32_t kTextDetailError = 20210002;
constexpr int32_t kTextAttachError = 20210003;
constexpr int32_t kTextNetError = 20020002;

IMailUI* MailEvents() { return GameEvent::Get<IMailUI>(); }

void NetErrorTip(CSMsgResult result) {
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextNetError, static_cast<int32_t>(result)));
}

// A failed transport: the request's own tip (when it has one), then the network-error tip.
bool TransportFailed(CSMsgResult result, int32_t ownTip) {
    if (result == CSMsgResult::NoError) return false;
    // The request's tip comes first and the general one second; 0 means the request has none.
    if (ownTip != 0) CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(ownTip));
    NetErrorTip(result);
    return true;
}

}  // namespace

void MailDataMgr::Init() {
    m_latestMailTime = 0;
    // Init may run again: the time mark is reset on each run, but the two push handlers are
    // registered just once.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_MAIL_QUERY_NEW_NUM_RES, CSMsgDelegate::Method(this, &MailDataMgr::OnNewMail));
    client.RegCmdHandle(netMacros::CS_CMD_MAIL_QUERY_LIST_RES, CSMsgDelegate::Method(this, &MailDataMgr::OnQueryMailList));
}

// Drops what belongs to the role. m_registered is kept, because the handlers stay in place for the
// next login, and the time mark of 0 makes the next query start from the beginning.
void MailDataMgr::OnRoleLogout() {
    m_latestMailTime = 0;
    m_loggedMailBound = false;
    m_mailData.clear();
    m_mailListData.clear();
}

bool MailDataMgr::HoldsRoleData() const { return m_latestMailTime != 0 || !m_mailData.empty() || !m_mailListData.empty(); }

std::shared_ptr<net::CSMailData> MailDataMgr::GetMailData(uint64_t mailID) const {
    auto it = m_mailData.find(mailID);
    return it == m_mailData.end() ? nullptr : it->second;
}

// A ReadTime of 0 marks an unread mail.
int32_t MailDataMgr::GetUnReadMailCnt() const {
    return static_cast<int32_t>(std::count_if(m_mailListData.begin(), m_mailListData.end(), [](const MailHeader& h) { return h->ReadTime == 0; }));
}

bool MailDataMgr::CheckSame(uint64_t mailId) const {
    return std::any_of(m_mailListData.begin(), m_mailListData.end(), [mailId](const MailHeader& h) { return h->MailID == mailId; });
}

void MailDataMgr::SortList() {
    // Newest first by the wrapped difference of the send times; equal times keep their order.
    std::stable_sort(m_mailListData.begin(), m_mailListData.end(), [](const MailHeader& a, const MailHeader& b) {
        // For a sent at 200 and b at 100 the difference is -100, so a comes first. The order holds
        // while the send times lie less than 2^31 apart.
        return static_cast<int32_t>(b->SendTime - a->SendTime) < 0;
    });
}

// Call it after SortList: it cuts the tail, which holds the oldest mails only in a sorted list.
// With three headers too many, the last three go. The warning is logged once until logout resets
// the flag.
void MailDataMgr::DropOldestPastBound() {
    if (m_mailListData.size() <= kMaxMails) return;
    if (!m_loggedMailBound) {
        m_loggedMailBound = true;
        DLogger::Warning("mail: more than {0} mails sent, the oldest headers are dropped", kMaxMails);
    }
    // The list runs newest first; a dropped mail's fetched detail goes with it.
    for (size_t i = kMaxMails; i < m_mailListData.size(); ++i) m_mailData.erase(m_mailListData[i]->MailID);
    m_mailListData.resize(kMaxMails);
}

void MailDataMgr::QueryMailList() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MAIL_QUERY_LIST_REQ);
    if (!pkg) return;
    // The newest send time taken in so far, or 0 when nothing has been received since Init or
    // logout.
    pkg->Body->MailQueryListReq()->LatestTime = m_latestMailTime;
    // Awaits nothing, no overlay: the answer reaches OnQueryMailList as a push.
    GameClient::Instance().SendCSMsg(*pkg);
}

void MailDataMgr::QueryMailDetail(uint64_t MailID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MAIL_QUERY_DETAIL_REQ);
    if (!pkg) return;
    pkg->Body->MailQueryDetailReq()->MailID = MailID;
    // Unlike the list query, this names the answer's command and handler with the request, so Init
    // registers nothing for it.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_MAIL_QUERY_DETAIL_RES, CSMsgDelegate::Method(this, &MailDataMgr::OnQueryMailDetail), true);
}

void MailDataMgr::FetchMailAttach(uint64_t mailID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MAIL_GET_ATTACH_REQ);
    if (!pkg) return;
    pkg->Body->MailGetAttachReq()->MailID = mailID;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_MAIL_GET_ATTACH_RES, CSMsgDelegate::Method(this, &MailDataMgr::OnFetchMailAttach), true);
}

// Collects mails whose attachment is still unclaimed, in list order. When the limit cuts the
// result short, the newest mails are the ones included.
std::vector<uint64_t> MailDataMgr::ClaimAllIds() const {
    std::vector<uint64_t> ids;
    for (const MailHeader& h : m_mailListData) {
        if (ids.size() >= kMaxClaimAll) break;
        if (h->HaveAttach != 0 && h->AttachFetched == 0) ids.push_back(h->MailID);
    }
    return ids;
}

void MailDataMgr::FetchAllMailAttach() {
    const std::vector<uint64_t> ids = ClaimAllIds();
    if (ids.empty()) return;
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MAIL_GET_ALL_ATTACH_REQ);
    if (!pkg) return;
    net::CSMailGetAllAttachReq& req = *pkg->Body->MailGetAllAttachReq();
    // The request holds a fixed number of ids. MailCount must equal the number really written, so
    // both use the clamped n.
    const size_t n = std::min(ids.size(), req.AllMailID.size());
    req.MailCount = static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) req.AllMailID[i] = ids[i];
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_MAIL_GET_ALL_ATTACH_RES,
                                     CSMsgDelegate::Method(this, &MailDataMgr::OnFetchAllMailAttach), true);
}

void MailDataMgr::OnDelRewardedMail() {
    // Unread mails stay, and so does a read mail with HaveAttach 1 and AttachFetched 0, since its
    // reward is still to be claimed.
    std::erase_if(m_mailListData, [](const MailHeader& h) { return h->ReadTime != 0 && (h->HaveAttach != 1 || h->AttachFetched != 0); });
    SortList();
    if (IMailUI* e = MailEvents()) e->RefreshMailList();
}

void MailDataMgr::OnNewMail(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSMailQueryNewNumRes")) return;
    // The push serves only as a signal; the headers come with the answer to this query.
    QueryMailList();
}

void MailDataMgr::OnQueryMailList(CSMsgResult result, const net::CSPkg* pkg) {
    if (TransportFailed(result, kTextListError)) return;
    const net::CSMailQueryListRes* res = pkg && pkg->Body ? pkg->Body->MailQueryListRes() : nullptr;
    if (res == nullptr) return;
    // The count comes from the message and is fitted to the array: -1 gives 0, and a count above
    // the array's size gives that size.
    const size_t n = std::min<size_t>(std::max(res->MailCount, 0), res->MailListData.size());
    // The ids held, hashed once per answer rather than searched once per mail.
    std::unordered_set<uint64_t> held;
    held.reserve(m_mailListData.size() + n);
    for (const MailHeader& h : m_mailListData) held.insert(h->MailID);
    for (size_t i = 0; i < n; ++i) {
        const net::CSMailListData& in = res->MailListData[i];
        // Skips mails already held as well as repeats within this answer. The held header stays as
        // it is, with its read and claimed state.
        if (!held.insert(in.MailID).second) continue;
        // The header is kept after this call, so it is copied out of the package.
        auto copy = std::make_shared<net::CSMailListData>();
        in.CopyTo(*copy);
        m_latestMailTime = std::max(m_latestMailTime, in.SendTime);
        m_mailListData.push_back(std::move(copy));
    }
    // The order matters: the cut relies on the sorting, and the UI must not read the list before
    // both are done.
    SortList();
    DropOldestPastBound();
    if (IMailUI* e = MailEvents()) {
        e->RefreshMailList();
        e->UpdateMail();
    }
}

// Replaces the cached detail with a new object instead of writing into the old one, so a holder of
// the earlier pointer keeps unchanged data and must fetch again.
std::shared_ptr<net::CSMailData> MailDataMgr::StoreDetail(const net::CSMailData& detail) {
    auto copy = std::make_shared<net::CSMailData>();
    detail.CopyTo(*copy);
    m_mailData[copy->MailID] = copy;
    UpdateMailListData(*copy);
    return copy;
}

// Carries over the two fields the header shares with the detail and that change after sending.
// Without this a mail just read would still count as unread, and a claimed one would be offered to
// claim-all again. A detail without a header changes nothing.
void MailDataMgr::UpdateMailListData(const net::CSMailData& detail) {
    for (const MailHeader& h : m_mailListData) {
        if (h->MailID != detail.MailID) continue;
        h->ReadTime = detail.ReadTime;
        h->AttachFetched = detail.AttachFetched;
    }
}

void MailDataMgr::OnQueryMailDetail(CSMsgResult result, const net::CSPkg* pkg) {
    if (TransportFailed(result, kTextDetailError)) return;
    const net::CSMailQueryDetailRes* res = pkg && pkg->Body ? pkg->Body->MailQueryDetailRes() : nullptr;
    // A failed result shows its tip and ends here, so the stored detail stays as it was.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    std::shared_ptr<net::CSMailData> stored = StoreDetail(res->MailData);
    if (IMailUI* e = MailEvents()) {
        e->RefreshMailData(stored);
        e->UpdateMail();
    }
}

void MailDataMgr::OnFetchMailAttach(CSMsgResult result, const net::CSPkg* pkg) {
    if (TransportFailed(result, kTextAttachError)) return;
    const net::CSMailGetAttachRes* res = pkg && pkg->Body ? pkg->Body->MailGetAttachRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    const uint64_t id = StoreDetail(res->MailData)->MailID;
    // The id is enough, because the claimed detail is already stored and GetMailData can find it.
    if (IMailUI* e = MailEvents()) e->GetReward(id);
}

void MailDataMgr::OnFetchAllMailAttach(CSMsgResult result, const net::CSPkg* pkg) {
    if (TransportFailed(result, 0)) return;
    const net::CSMailGetAllAttachRes* res = pkg && pkg->Body ? pkg->Body->MailGetAllAttachRes() : nullptr;
    if (res == nullptr) return;
    auto merged = std::make_shared<net::CSBootyAwardList>();
    // The merged list is bounded by the display limit and by its own array, whichever is smaller.
    const size_t cap = std::min(kMaxShownAwards, merged->AwardItem.size());
    size_t shown = 0;
    const size_t n = std::min<size_t>(std::max(res->MailCount, 0), res->MailGetAllAttach.size());
    for (size_t i = 0; i < n; ++i) {
        const net::MailGetAttachEntry& entry = res->MailGetAllAttach[i];
        if (entry.Result.Ret != 0) {
            // One failed mail shows its tip and is skipped; the others are still stored and shown.
            CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(entry.Result.Ret));
            continue;
        }
        std::shared_ptr<net::CSMailData> stored = StoreDetail(entry.MailData);
        const net::CSBootyAwardList& awards = stored->AttachData;
        const size_t count = std::min<size_t>(std::max(awards.AwardItemCnt, 0), awards.AwardItem.size());
        // The limit covers all mails together: with a cap of 10, seven awards from the first mail
        // leave room for three of the second's five. Details of later mails are still stored, as
        // just the display is cut.
        for (size_t k = 0; k < count && shown < cap; ++k) awards.AwardItem[k].CopyTo(merged->AwardItem[shown++]);
    }
    // Set after the loop so that the count matches the entries really filled.
    merged->AwardItemCnt = static_cast<int32_t>(shown);
    if (IMailUI* e = MailEvents()) {
        e->GetAllReward();
        e->UpdateMail();
    }
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(merged, false, true, true);
}

}  // namespace KyvGame
