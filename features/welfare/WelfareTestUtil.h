#pragma once

// The welfare tests' fixture: the shop's (UI framework, sample tables, a role, a hand-set server clock,
// the function gate, recorded tips and reward popups), with the activity table set by hand and every
// welfare store back to construction after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::WelfareTest {

struct OpenAct {
    int32_t type;
    uint32_t open;
    uint32_t end;
};

// The server's push of the activity table holding exactly these entries.
inline std::unique_ptr<net::CSPkg> ActivityOpenPush(const std::vector<OpenAct>& acts) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
    msg.ActivityCount = static_cast<int32_t>(acts.size());
    for (size_t i = 0; i < acts.size(); ++i) {
        msg.ActivityList[i].ActivityID = static_cast<int32_t>(100 + i);
        msg.ActivityList[i].ActivityType = acts[i].type;
        msg.ActivityList[i].OpenTime = acts[i].open;
        msg.ActivityList[i].EndTime = acts[i].end;
    }
    return pkg;
}

// Open at `now` for a day.
inline OpenAct OpenFor(int32_t type, int64_t now) { return {type, static_cast<uint32_t>(now - 10), static_cast<uint32_t>(now + 86400)}; }

class WelfareFixture : public ShopTest::ShopFixture {
protected:
    static constexpr int64_t kNow = 1700000000;
    void SetUp() override {
        ShopFixture::SetUp();
        SetServerNow(kNow);
        WelfareDataMgr::Instance().ResetForTests();
        NewServerRevelryDataMgr::Instance().ResetForTests();
    }
    void TearDown() override {
        WelfareDataMgr::Instance().ResetForTests();
        NewServerRevelryDataMgr::Instance().ResetForTests();
        ShopFixture::TearDown();
    }
    // The activity table holds exactly these entries.
    static void SetActivities(const std::vector<OpenAct>& acts) {
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, ActivityOpenPush(acts).get());
    }
    // Open now for a day.
    static OpenAct Open(int32_t type) { return OpenFor(type, kNow); }
    static WelfareDataMgr& Data() { return WelfareDataMgr::Instance(); }
};

// A list whose content is that of a scroll view: laid out as the frames would, its rows stack without
// overlapping and keep the row template's height, and scrolled to its end the last row lies in the view.
inline void ExpectListScrollsToItsLastRow(const std::string& what, Engine::Transform* content, const std::vector<Engine::Transform*>& rows,
                                          float rowHeight) {
    ASSERT_NE(content, nullptr) << what;
    ASSERT_GE(rows.size(), 2u) << what;
    Engine::Transform* view = content->parent();
    Engine::ScrollRect* scroll = view ? view->sceneObject()->GetComponent<Engine::ScrollRect>() : nullptr;
    ASSERT_NE(scroll, nullptr) << what << ": the list is not in a scroll view";
    ASSERT_EQ(scroll->content(), Engine::RectTransform::Of(content)) << what;
    for (int pass = 0; pass < 3; ++pass) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(content));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Engine::Rect r = Engine::Testing::WorldRectOf(rows[i]);
        EXPECT_NEAR(Engine::RectTransform::Of(rows[i])->rect().height, rowHeight, 0.5f) << what << ": row " << i;
        if (i > 0) {
            EXPECT_FALSE(Engine::Testing::Overlap(r, Engine::Testing::WorldRectOf(rows[i - 1]))) << what << ": row " << i;
        }
    }
    const Engine::Rect viewRect = Engine::Testing::WorldRectOf(scroll->viewRect()->transform());
    EXPECT_FALSE(Engine::Testing::Inside(Engine::Testing::WorldRectOf(rows.back()), viewRect)) << what << ": the list never fills past its view";
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(Engine::Testing::Inside(Engine::Testing::WorldRectOf(rows.back()), viewRect, 0.5f)) << what << ": the last row is out of reach";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_TRUE(Engine::Testing::Inside(Engine::Testing::WorldRectOf(rows.front()), viewRect, 0.5f)) << what << ": the first row is out of reach";
}

}  // namespace KyvGame::WelfareTest
