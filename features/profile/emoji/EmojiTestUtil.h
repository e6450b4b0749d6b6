#pragma once

// The emoji tests' fixture: the profile fixture with the logged-in role's emoji emptied, and notices
// made by hand.

#include <memory>
#include <vector>

#include "features/heroes/screens/HeroMainUI.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/player/PlayerData.h"

namespace KyvGame::ProfileTest {

// The hero screen switches to its emoji page.
inline void SwitchToEmojiPage(HeroMainUI* main) {
    if (main != nullptr && main->SwitchMgr() != nullptr) main->SwitchMgr()->SwichPage(static_cast<int>(HeroSubType::Emoji));
}
// The hero screen's emoji page; null without it.
inline HeroEmojiPage* EmojiPageIn(HeroMainUI* main) {
    return main != nullptr && main->SwitchMgr() != nullptr ? main->SwitchMgr()->GetChildPage<HeroEmojiPage>() : nullptr;
}

// The shown cell of an emoji on the page.
inline HeroEmojiPageItem* EmojiCell(HeroEmojiPage& page, uint32_t id) {
    for (HeroEmojiPageGroupItem* row : page.Rows())
        for (HeroEmojiPageItem* c : row->Cells())
            if (c && c->gameObject()->activeSelf() && c->EmojiId() == id) return c;
    return nullptr;
}

// The logged-in role's emoji; an empty stand-in while no role is logged in.
inline EmojiDataMgr& MyEmoji() {
    static EmojiDataMgr none;
    if (EmojiDataMgr* mine = EmojiNetMgr::MainPlayerData()) return *mine;
    none.Clear();
    return none;
}

// The emoji page as the emoji fixtures reach it: the hero screen opened on its emoji page (null when
// either is missing), a shown cell, the role's emoji.
template <class Base>
class EmojiPageFixture : public Base {
protected:
    HeroEmojiPage* OpenPage() {
        HeroMainUI* main = this->template Open<HeroMainUI>();
        SwitchToEmojiPage(main);
        this->Frame();
        return EmojiPageIn(main);
    }
    static HeroEmojiPageItem* Cell(HeroEmojiPage& page, uint32_t id) { return EmojiCell(page, id); }
    static EmojiDataMgr& Mine() { return MyEmoji(); }
};

class EmojiFixture : public EmojiPageFixture<ProfileFixture> {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        MyEmoji().Clear();
    }
    void TearDown() override {
        MyEmoji().Clear();
        ProfileFixture::TearDown();
    }
    static std::unique_ptr<net::CSNotifyEmojiData> Owned(const std::vector<uint32_t>& ids, uint8_t total = 1) {
        auto n = std::make_unique<net::CSNotifyEmojiData>();
        n->Total = total;
        for (uint32_t id : ids) n->EmojiList[n->EmojiCnt++] = id;
        return n;
    }
    static std::unique_ptr<net::CSNotifyUsingEmojiData> Using(const std::vector<uint32_t>& ids) {
        auto n = std::make_unique<net::CSNotifyUsingEmojiData>();
        for (uint32_t id : ids) n->UsingEmojiList[n->UsingEmojiCnt++] = id;
        return n;
    }
};

}  // namespace KyvGame::ProfileTest
