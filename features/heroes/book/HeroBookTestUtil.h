#pragma once

// The picture-book tests' fixture: the hero fixture with the book's hooks and modules, the role's
// entries written as the server's hero record carries them.

#include <cstdint>
#include <vector>

#include "config/schema/Param.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/book/HeroBookHooks.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "protocol/schema/HeroData.h"

namespace KyvGame::HeroBookTest {

// One collection entry: hero, highest star, activated row, reward claimed.
struct BookRec {
    uint32_t id = 0;
    uint32_t maxStar = 0;
    uint32_t cur = 0;
    uint8_t award = 0;
};

inline std::vector<net::CSHeroTuJianEntry> BookEntries(const std::vector<BookRec>& recs) {
    std::vector<net::CSHeroTuJianEntry> out(recs.size());
    for (size_t i = 0; i < recs.size(); ++i) {
        out[i].HeroID = recs[i].id;
        out[i].MaxStar = recs[i].maxStar;
        out[i].CurAciveStar = recs[i].cur;
        out[i].FirstActiveAward = recs[i].award;
    }
    return out;
}

template <class Base>
class BookFixtureOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        HeroPictureBookDataMgr::Instance().OnRoleLogout();
        HeroPictureBookDataMgr::Instance().Init();
        HeroDrawAtlasDataMgr::Instance().Init();
        InstallHeroBookHooks();
    }
    void TearDown() override {
        HeroPictureBookDataMgr::Instance().OnRoleLogout();
        Base::TearDown();
    }
    // The login data: both modules take their red-dot nodes.
    void LoginData() {
        HeroPictureBookDataMgr::Instance().OnLoginData();
        HeroDrawAtlasDataMgr::Instance().OnLoginData();
    }
    void Book(const std::vector<BookRec>& recs) {
        const auto entries = BookEntries(recs);
        HeroPictureBookDataMgr::Instance().UpdateData(entries, entries.size());
    }
};

using BookFixture = BookFixtureOf<HeroTest::HeroFixture>;

}  // namespace KyvGame::HeroBookTest
