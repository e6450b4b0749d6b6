/*
 * Turns short literal records into the protocol structures the social stores read, and runs each
 * test between two resets of those stores. A builder fills a heap-allocated response from a vector
 * and sets its count field; the test hands it to a store, and what the store raises lands in
 * `heard`, while tips land in `shownTips`. The base fixture has to be set up before the hooks and
 * listeners here and torn down after the stores are emptied.
 */
#pragma once

// The social tests' fixture: the shop's (UI framework, sample tables, role 4242 "Tester", a hand-set
// server clock), every tip recorded in order, the social stores emptied before and after, the friend
// and mail events heard by name, and builders of the friend and mail records.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/mail/MailDataMgr.h"
#include "features/social/ranking/PlayerRankData.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Friend.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/catalogue.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/Role.h"
#include "ui/framework/kit/KitTypes.h"

namespace KyvGame::SocialTest {

inline constexpr uint32_t kNow = 1700000000;

// One other player as the lists carry him.
struct Who {
    // Tests fill this by position, as in {1, "a", true}, so the field order is part of its use.
    // {1} alone gives role 1, offline, level 10, last seen 100 seconds before kNow.
    uint64_t role = 7;
    std::string name = "Other";
    bool online = false;
    uint32_t fight = 100;
    uint32_t level = 10;
    uint32_t logout = kNow - 100;
};

inline void FillWho(const Who& w, net::CSOneFriendData& out) {
    out.RoleBaseData.RoleID = w.role;
    out.RoleBaseData.RoleName = w.name;
    out.RoleBaseData.FightVal = w.fight;
    out.RoleBaseData.Level = w.level;
    out.RoleBaseData.LastLogoutTime = w.logout;
    out.IsOnline = w.online ? 1 : 0;
}

// Entries are written by index without growing FriendData, so `who` must fit what the response
// holds. `sent` and `got` are the day's counters for gifts sent and stamina collected, not sums
// over the entries.
inline std::unique_ptr<net::CSFriendDataRes> FriendList(const std::vector<Who>& who, uint8_t isAll = 1, uint16_t sent = 0, uint16_t got = 0) {
    auto owned = std::make_unique<net::CSFriendDataRes>();
    net::CSFriendDataRes& res = *owned;
    res.IsAll = isAll;
    res.SendTotalCnt = sent;
    res.GetTiLiVal = got;
    res.FriendCnt = static_cast<uint16_t>(who.size());
    for (size_t i = 0; i < who.size(); ++i) FillWho(who[i], res.FriendData[i]);
    return owned;
}

// Unlike FriendList, isAll is 0 by default here. The count is cast to uint8_t, so a list has to
// stay at 255 entries or fewer: 256 would be sent as 0.
inline std::unique_ptr<net::CSFriendApplyListRes> ApplyList(const std::vector<Who>& who, uint8_t isAll = 0) {
    auto owned = std::make_unique<net::CSFriendApplyListRes>();
    net::CSFriendApplyListRes& res = *owned;
    res.IsAll = isAll;
    res.ApplyCnt = static_cast<uint8_t>(who.size());
    for (size_t i = 0; i < who.size(); ++i) FillWho(who[i], res.ApplyList[i]);
    return owned;
}

// Stamina list entries: role, gifts received, gifts collected.
struct Gift {
    uint64_t role;
    uint16_t recv;
    uint16_t got;
};

// Only the role and the two gift counters are set; name, level and the rest keep the defaults of
// the response.
inline std::unique_ptr<net::CSFriendTiLiListRes> TiLiList(const std::vector<Gift>& gifts, uint8_t isAll = 1) {
    auto owned = std::make_unique<net::CSFriendTiLiListRes>();
    net::CSFriendTiLiListRes& res = *owned;
    res.IsAll = isAll;
    res.PlayerCnt = static_cast<uint8_t>(gifts.size());
    for (size_t i = 0; i < gifts.size(); ++i) {
        res.FriendList[i].RoleBaseData.RoleID = gifts[i].role;
        res.FriendList[i].RecvCnt = gifts[i].recv;
        res.FriendList[i].GetCnt = gifts[i].got;
    }
    return owned;
}

// A mail header: id, send time, read time, attachment and whether it was claimed.
struct Header {
    uint64_t id;
    uint32_t sent;
    uint32_t read = 0;
    bool attach = false;
    bool fetched = false;
    // 0 means the mail has no expiry: a header written as {3, 300} outlives any clock value.
    uint32_t expire = 0;
};

inline void FillHeader(const Header& h, net::CSMailListData& out) {
    out.MailID = h.id;
    out.SendTime = h.sent;
    out.ReadTime = h.read;
    out.ExpireTime = h.expire;
    out.Title = "mail " + std::to_string(h.id);
    out.HaveAttach = h.attach ? 1 : 0;
    out.AttachFetched = h.fetched ? 1 : 0;
}

class SocialFixture : public ShopTest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        WukGame::RegisterKitTypes();
        // Emptied before the listeners are added, so nothing raised by the emptying is counted in
        // `heard`.
        ResetStores();
        SetServerNow(kNow);
        // Recording comes before the forwarding, so a tip is kept even when there is no UI manager
        // to draw it.
        CoreHooks::ShowTipMsg = [this](const std::string& text) {
            shownTips.push_back(text);
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
        };
        // Serves the events without arguments; those that carry one get their own lambda with the
        // matching parameter below. The pointer `name` is captured, not the text, so it has to be
        // a string literal. A first event takes the missing map entry from 0 to 1.
        auto hear = [this](const char* name) { return EventListener::Callable(this, [this, name] { ++heard[name]; }); };
        GameEvent::AddListener(IFriendUI_Event::UpdateFriendData(), hear("UpdateFriendData"));
        GameEvent::AddListener(IFriendUI_Event::UpdateRecommonFriend(), hear("UpdateRecommonFriend"));
        GameEvent::AddListener(IFriendUI_Event::UpdateFriendTiLIData(), hear("UpdateFriendTiLIData"));
        GameEvent::AddListener(IFriendUI_Event::FriendDelSuccess(), hear("FriendDelSuccess"));
        GameEvent::AddListener(IFriendUI_Event::UpdateSearchData(),
                               EventListener::Callable(this, [this](const std::shared_ptr<FriendSearchResultData>&) { ++heard["UpdateSearchData"]; }));
        GameEvent::AddListener(IMailUI_Event::RefreshMailList(), hear("RefreshMailList"));
        GameEvent::AddListener(IMailUI_Event::UpdateMail(), hear("UpdateMail"));
        GameEvent::AddListener(IMailUI_Event::GetAllReward(), hear("GetAllReward"));
        GameEvent::AddListener(IMailUI_Event::GetReward(), EventListener::Callable(this, [this](uint64_t) { ++heard["GetReward"]; }));
        GameEvent::AddListener(IMailUI_Event::RefreshMailData(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSMailData>&) { ++heard["RefreshMailData"]; }));
        GameEvent::AddListener(IPlayerRankUI_Event::OnPlayerRankChanged(), hear("OnPlayerRankChanged"));
    }
    void TearDown() override {
        // The stores are emptied while the base fixture is still up, since they may still reach
        // the framework it tears down.
        ResetStores();
        ShopFixture::TearDown();
    }
    static void ResetStores() {
        FriendMgr::Instance().OnRoleLogout();
        MailDataMgr::Instance().OnRoleLogout();
        PlayerRankDataMgr::Instance().ClearALLRank();
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    static FriendMgr& Friends() { return FriendMgr::Instance(); }
    static MailDataMgr& Mail() { return MailDataMgr::Instance(); }
    // Keeps the order of the list, so a test can compare sorting as well as membership.
    static std::vector<uint64_t> Roles(const ContactsList& list) {
        std::vector<uint64_t> out;
        for (const ContactsPtr& c : list) out.push_back(c->roleId);
        return out;
    }

    // Whether some tip shown so far holds the text.
    bool Tipped(const std::string& part) const {
        return std::any_of(shownTips.begin(), shownTips.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    std::vector<std::string> shownTips;
    std::map<std::string, int> heard;
};

}  // namespace KyvGame::SocialTest
