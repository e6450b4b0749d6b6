#pragma once

// The picture-book loopback fixture: the shared loopback client (testing/client) with the returning
// role holding 1001 at star 3 and 1002 at star 2 and nothing else; the client's own wiring fills the
// book and the atlas from its login, their functions open by the sample function table, and every tip
// shown is kept.

#include <gtest/gtest.h>

#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::HeroBookTest {

class BookClientFixture : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& role) {
            role.AddHero(1001, 10, 3);
            role.AddHero(1002, 10, 2);
        })) << log().Text();
        RecordTips();
        ASSERT_TRUE(Until([] { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(1001) != nullptr; }));
    }
};

}  // namespace KyvGame::HeroBookTest
