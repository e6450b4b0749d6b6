#include "app/MainScreenTour.h"

#include <string>
#include <vector>

#include "app/PageTour.h"
#include "app/PictureWait.h"
#include "app/WindowTour.h"
#include "app/HeroWiring.h"
#include "app/Screenshots.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainLevelPageBtn.h"
#include "features/main/SelectChapterPage.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

struct TourEntry {
    std::string name;
    Engine::Ref<Engine::Button> button;
};

struct TourState {
    // The main screen followed, by its window id: a later main screen may take the address of the one
    // it replaced, never its id.
    uint32_t hud = 0;
    std::vector<TourEntry> entries;
    size_t next = 0;
    int opened = 0;
    bool chapterSelectPressed = false;
    // Presses in the chapter select towards its first level.
    int levelPresses = 0;
    bool started = false;
    // With screenshots, the window a press opened stays until its picture is taken.
    uint32_t pictured = 0;
    std::string picturedName;
    int waited = 0;
    int loading = 0;
};

// Presses the player makes in the chapter select to come to the level it plays.
constexpr int kLevelPresses = 4;

// Looks a window may load or fill its lists for before its picture is taken all the same.
constexpr int kPictureWaitLooks = 20;

TourState& T() {
    static TourState state;
    return state;
}

bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }

std::vector<TourEntry> CollectEntries(GameMainUI& hud) {
    std::vector<TourEntry> list;
    static constexpr const char* kTabNames[] = {"shop tab", "heroes tab", "treasures tab", "assist tab", "tasks tab", "bag tab"};
    for (int i = 0; i < GameMainUI::kTabCount; ++i) {
        const GameMainUI::Tab& tab = hud.TabOf(static_cast<GameMainButton>(i));
        if (TourPressable(tab.button.get())) list.push_back({kTabNames[i], tab.button});
    }
    for (auto [name, button] : {std::pair{"money tree", hud.m_btnMoneyTree}, std::pair{"advert welfare", hud.m_btnLimitedWelfareAd},
                                std::pair{"function preview", hud.m_btnFunctionPreview}})
        if (TourPressable(button.get())) list.push_back({name, button});
    if (MainLevelPage* page = hud.LevelPage()) {
        for (auto [name, button] : {std::pair{"play modes", page->m_btnWanFa}, std::pair{"tour", page->m_btnYouLi},
                                    std::pair{"summon", page->m_btnZhaoMu}, std::pair{"official rank", page->m_btnOfficer}})
            if (TourPressable(button.get())) list.push_back({name, button});
        for (const auto& [type, entry] : page->Buttons()) {
            auto* btn = dynamic_cast<MainLevelPageBtnBase*>(entry);
            if (btn == nullptr || !btn->IsVisible() || btn->gameObject() == nullptr) continue;
            if (auto* button = btn->gameObject()->GetComponent<Engine::Button>())
                list.push_back({StringFormat::Format("entry {0} ({1})", btn->TypeName(), type), Engine::Ref<Engine::Button>(button)});
        }
    }
    return list;
}

// The window a press opened: its class, or the feature the stand-in stands for.
std::string Describe(UIWindow* window) {
    if (auto* standIn = dynamic_cast<UIJumpStandInUI*>(window))
        return "the stand-in of " + standIn->Target() + " (not built yet)";
    return window->TypeName();
}

std::string PictureName(UIWindow* window) {
    if (auto* standIn = dynamic_cast<UIJumpStandInUI*>(window)) return "stand-in-of-" + standIn->Target();
    return window->TypeName();
}

}  // namespace

void MainScreenTour::Reset() { T() = TourState{}; }

namespace {

// The main screen of this look, the tour's state following it; null while it is not up.
GameMainUI* MainScreen() {
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    if (hud == nullptr || !hud->IsCreated() || hud->LevelPage() == nullptr) return nullptr;
    TourState& s = T();
    if (s.hud != hud->WindowId()) {
        const bool started = s.started;
        MainScreenTour::Reset();
        // The level was started from an earlier main screen: the battle does not start again.
        s.started = started;
        s.hud = hud->WindowId();
        s.entries = CollectEntries(*hud);
    }
    return hud;
}

}  // namespace

bool MainScreenTour::Step() {
    GameMainUI* hud = MainScreen();
    if (hud == nullptr) return false;
    UIManager* mgr = UISys::Mgr();
    TourState& s = T();
    UIWindow* top = mgr->GetCurTopWindow();
    if (s.pictured != 0) {
        UIWindow* shown = mgr->FindWindow(s.pictured);
        if (shown != nullptr && (shown->IsInLoading() || !PageTour::ListsFilled(*shown) || PictureWaits(*shown)) &&
            (!CountsTowardsPatience(*mgr, s.loading) || ++s.waited < kPictureWaitLooks))
            return true;
        if (shown != nullptr) {
            Screenshots::TakeWindow(s.picturedName, shown->TypeName());
            PageTour::Visit(shown);
        }
        s.pictured = 0;
        s.waited = 0;
        s.loading = 0;
        return true;
    }
    if (s.next >= s.entries.size()) return false;
    if (top != hud) {
        if (top != nullptr && !top->IsFixedUI()) top->Close();
        return true;
    }
    TourEntry& entry = s.entries[s.next++];
    if (TourPress(entry.button.get(), entry.name)) {
        UIWindow* opened = mgr->GetCurTopWindow();
        if (opened != nullptr && opened != hud) {
            ++s.opened;
            TourTally::Opened(entry.name, Describe(opened));
            HeroWiring::Tour(opened);
            if (Screenshots::Started()) {
                s.pictured = opened->WindowId();
                s.picturedName = PictureName(opened);
            } else {
                PageTour::Visit(opened);
            }
        } else {
            TourTally::Failed(entry.name);
        }
    }
    if (s.next == s.entries.size())
        Engine::Debug::Log(StringFormat::Format("tour: {0} main screen entries pressed, {1} opened a window", s.entries.size(), s.opened));
    return true;
}

bool MainScreenTour::StartChapter() {
    GameMainUI* hud = MainScreen();
    if (hud == nullptr) return false;
    UIManager* mgr = UISys::Mgr();
    TourState& s = T();
    if (s.started) return true;
    UIWindow* top = mgr->GetCurTopWindow();
    auto* select = mgr->GetWindow<SelectChapterPage>();
    if (select == nullptr || !select->IsCreated()) {
        if (s.chapterSelectPressed) return true;
        if (top != hud) {
            if (top != nullptr && !top->IsFixedUI()) top->Close();
            return true;
        }
        s.chapterSelectPressed = true;
        Engine::Debug::Log("player: open the chapter select");
        if (MainLevelPage* page = hud->LevelPage(); page && Shown(page->m_btnStartLevel.get())) page->m_btnStartLevel->onClick.Invoke();
        return true;
    }
    // The player plays the first chapter's first level, which any role with a hero wins: a later
    // level the select offers (the furthest the role unlocked) may take longer than the player fights.
    ChapterItem* first = select->Chapters().empty() ? nullptr : select->Chapters().front();
    LevelItem* level = first && !first->Levels().empty() ? first->Levels().front() : nullptr;
    if (level != nullptr && !level->IsLock() && select->SelectLevelID() != level->GetLevelID() && s.levelPresses < kLevelPresses) {
        ++s.levelPresses;
        // The first chapter comes to the front first, then its first level is tapped.
        const bool chapter = select->CurSelectIdx() != 0;
        Engine::Debug::Log(chapter ? std::string("player: choose the first chapter in the chapter select")
                                   : StringFormat::Format("player: choose level {0} in the chapter select", level->GetLevelID()));
        Engine::Button* press = chapter ? first->m_btnClick.get() : level->m_btnClick.get();
        if (press != nullptr) press->onClick.Invoke();
        return true;
    }
    s.started = true;
    Screenshots::TakeWindow(select->TypeName());
    Engine::Debug::Log(StringFormat::Format("player: start level {0} of chapter {1} ({2} chapters listed)", select->SelectLevelID(),
                                            select->SelectChapterID(), select->Chapters().size()));
    if (Shown(select->m_btnStartLevel.get())) select->m_btnStartLevel->onClick.Invoke();
    return true;
}

}  // namespace KyvGame
