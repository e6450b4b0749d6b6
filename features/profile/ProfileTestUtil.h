#pragma once

// The profile tests' fixture: the shop's (UI framework, sample tables, a role 4242 "Tester", a hand-set
// server clock), the head items built from the sample tables, and head-info answers made by hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreHooks.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/HeadTitle.h"

namespace KyvGame::ProfileTest {

inline constexpr int64_t kProfileNow = 1700000000;

class ProfileFixture : public ShopTest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Every tip in the order shown, also those the tip window has let go.
        CoreHooks::ShowTipMsg = [this](const std::string& text) {
            shownTips.push_back(text);
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
        };
        HeadDataMgr::Instance().OnRoleLogout();
        SkinDataMgr::Instance().OnRoleLogout();
        HeadDataMgr::Instance().OnLoginData();
    }
    void TearDown() override {
        HeadDataMgr::Instance().OnRoleLogout();
        SkinDataMgr::Instance().OnRoleLogout();
        ShopFixture::TearDown();
    }
    struct Owned {
        uint32_t id = 0;
        uint32_t sex = 0;
        uint32_t activeTime = 0;
    };
    // A head info answer: owned heads (id, sex), frames and chat frames, and the ones in use.
    static std::unique_ptr<net::CSGetHeadInfoRes> HeadInfo(const std::vector<Owned>& heads, const std::vector<Owned>& frames,
                                                           const std::vector<Owned>& chats, uint32_t head = 0, uint32_t sex = 0,
                                                           uint32_t frame = 0, uint32_t chat = 0) {
        auto r = std::make_unique<net::CSGetHeadInfoRes>();
        for (const Owned& h : heads) {
            auto& e = r->HeadList[r->HeadCnt++];
            e.HeadID = h.id;
            e.Sex = static_cast<uint8_t>(h.sex);
            e.IsActive = 1;
            e.ActiveTime = h.activeTime;
        }
        for (const Owned& f : frames) {
            auto& e = r->HeadFrameList[r->HeadFrameCnt++];
            e.HeadFrameID = f.id;
            e.IsActive = 1;
            e.ActiveTime = f.activeTime;
        }
        for (const Owned& c : chats) {
            auto& e = r->ChatFrameList[r->ChatFrameCnt++];
            e.ChatFrameID = c.id;
            e.IsActive = 1;
            e.ActiveTime = c.activeTime;
        }
        r->HeadID = head;
        r->Sex = static_cast<uint8_t>(sex);
        r->HeadFrameID = frame;
        r->ChatFrameID = chat;
        return r;
    }
    static HeadDataMgr& Heads() { return HeadDataMgr::Instance(); }
    std::vector<std::string> shownTips;
};

}  // namespace KyvGame::ProfileTest
