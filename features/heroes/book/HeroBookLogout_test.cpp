// The data centre's role logout with the picture book's modules: the next role sees none of the
// first role's collection entries, its per-hero dots or its atlas bonus.
#include <gtest/gtest.h>

#include <memory>

#include "config/schema/Param.h"
#include "features/heroes/book/HeroBookTestUtil.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame::HeroBookTest {
namespace {

std::unique_ptr<PlayerData> BookRole(uint64_t roleId) {
    auto role = std::make_unique<PlayerData>();
    role->roleid = roleId;
    return role;
}

// Adds nothing to the base; the name only groups the logout test.
class HeroBookLogoutTest : public BookFixture {};

TEST_F(HeroBookLogoutTest, NothingOfTheFirstRolesBookSurvivesALogout) {
    DataCenterRegistry registry;
    HeroBookModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    centre.SetCurPlayerData(BookRole(1001));
    openFuncs = {static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_TUJIAN)};
    LoginData();
    // 1001 has row 3 activated and so gives an atlas bonus, while 1002 has an unclaimed reward and
    // lights a dot. The assertions below make sure that there is something to lose before the
    // logout.
    Book({{1001, 4, 3}, {1002, 2}});
    HeroPictureBookDataMgr& book = HeroPictureBookDataMgr::Instance();
    ASSERT_EQ(book.GetTuJianDataCnt(), 2);
    ASSERT_FALSE(HeroDrawAtlasDataMgr::Instance().GetAllAttrChange().empty());
    ASSERT_TRUE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1002));

    centre.CleanClientData();
    centre.SetCurPlayerData(BookRole(2002));
    // The second login takes the dot nodes again, so the checks see what the next role would see.
    LoginData();
    EXPECT_EQ(book.GetTuJianDataCnt(), 0);
    EXPECT_EQ(book.GetTuJianDataEntry(1001), nullptr);
    EXPECT_TRUE(HeroDrawAtlasDataMgr::Instance().GetAllAttrChange().empty());
    // openFuncs still holds the book's function, so the dot is off for want of an entry and not
    // because the function is closed.
    EXPECT_FALSE(Dot(RedNoteNotify::RedHeroIllIllustratedbook, 1002));
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
