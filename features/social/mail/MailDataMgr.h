#pragma once

// The client's copy of the mailbox: the headers it was sent (newest first), the details it fetched
// and the latest send time seen; it sends the mail requests (7003 to 7009) and forgets everything at
// role logout. The server owns the mailbox: read and claim states change only through its answers.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSMailData;
class CSMailListData;
}  // namespace net

namespace KyvGame {

class MailDataMgr : public DataCenterModule<MailDataMgr> {
public:
    using MailHeader = std::shared_ptr<net::CSMailListData>;
    static constexpr size_t kMaxClaimAll = 50;
    // A bound on what list answers can grow, far above any mailbox (the window counts "n/100"): only
    // past it do the oldest headers go, with their details.
    static constexpr size_t kMaxMails = 5000;
    static constexpr size_t kMaxShownAwards = 32;

    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    // The module's own header list; the mail window removes expired headers from it.
    std::vector<MailHeader>& GetMailList() { return m_mailListData; }
    std::shared_ptr<net::CSMailData> GetMailData(uint64_t mailID) const;
    int32_t GetUnReadMailCnt() const;
    bool CheckSame(uint64_t mailId) const;
    uint32_t LatestMailTime() const { return m_latestMailTime; }

    void QueryMailList();
    void QueryMailDetail(uint64_t MailID);
    void FetchMailAttach(uint64_t mailID);
    // Up to 50 unclaimed attachments in list order; nothing is sent without one.
    void FetchAllMailAttach();
    // The mails claim-all asks for.
    std::vector<uint64_t> ClaimAllIds() const;
    // Drops read headers whose attachment is absent or claimed; nothing is sent.
    void OnDelRewardedMail();

    void OnNewMail(CSMsgResult result, const net::CSPkg* pkg);
    void OnQueryMailList(CSMsgResult result, const net::CSPkg* pkg);
    void OnQueryMailDetail(CSMsgResult result, const net::CSPkg* pkg);
    void OnFetchMailAttach(CSMsgResult result, const net::CSPkg* pkg);
    void OnFetchAllMailAttach(CSMsgResult result, const net::CSPkg* pkg);

private:
    std::shared_ptr<net::CSMailData> StoreDetail(const net::CSMailData& detail);
    // The detail's read and claim states copied into its headers.
    void UpdateMailListData(const net::CSMailData& detail);
    void SortList();
    void DropOldestPastBound();

    bool m_registered = false;
    bool m_loggedMailBound = false;
    uint32_t m_latestMailTime = 0;
    std::map<uint64_t, std::shared_ptr<net::CSMailData>> m_mailData;
    std::vector<MailHeader> m_mailListData;
};

}  // namespace KyvGame
