// Every window or jump name the client's code opens by name has an opener registered once the client
// is wired; a name nobody registers shows the "not built yet" stand-in window instead of its screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/ClientTestFixture.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/testing/EngineFixture.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {
namespace {

// The screens the client does not have yet: their entries open the stand-in on purpose.
const std::set<std::string> kNotBuiltYet = {};

// Where each name is opened, "file:line", for the failure message. With `raised`, the names the main
// screen opens only when nobody listens to their event instead.
std::map<std::string, std::string> OpenedNames(bool raised = false) {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path root = src ? src : ".";
    // The openers that take a window or jump name: the jump targets, the main screen's and the
    // common widgets' helpers, the jump table's entries and the reward click's windows.
    const std::regex opener(
        R"re((?:UIJumpTargets::Open|OpenFeature|OpenByName|(?:^|[^.\w])open(?:IfMain|IfFunc)?)\(\s*"([A-Za-z_][A-Za-z0-9_.]*)")re");
    const std::regex raisedOrOpened(R"re(RaiseOrOpen\([^";]*"([A-Za-z_][A-Za-z0-9_.]*)")re");
    const std::regex clickWindow(R"re(case BootyClickWindow::\w+: return "([A-Za-z_][A-Za-z0-9_.]*)")re");
    std::map<std::string, std::string> names;
    for (const char* dir : {"ui", "features", "session", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || path.ends_with("_test.cpp") || path.ends_with("TestUtil.h")) continue;
            if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::vector<const std::regex*> patterns{&opener, &clickWindow};
                if (raised) patterns = {&raisedOrOpened};
                for (const std::regex* re : patterns) {
                    for (std::sregex_iterator it(line.begin(), line.end(), *re), end; it != end; ++it)
                        names.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number));
                }
            }
        }
    }
    return names;
}

// The events whose listener opens a window the main screen would otherwise open by a name nobody
// registers.
std::map<std::string, int32_t> RaisedWindows() {
    return {
        {"MissionUI", IMissionUI_Event::ShowMissionAchieveUI()},
        {"PlayerRankUI", IPlayerRankUI_Event::ShowPlayerRankUI()},
        {"SuperWelfareNewUI", IWelfareUI_Event::ShowSuperWelfareNewUI()},
        {"SuperWelfareUI", IWelfareUI_Event::ShowSuperWelfareUI()},
        {"SevenDayLoginPage", IWelfareUI_Event::ShowSevenDayLoginPage()},
        {"HeroWelfareMainUI", IWelfareUI_Event::ShowHeroWelfareMainUI()},
        {"TargetGiftUI", IWelfareUI_Event::ShowTargetGiftUI()},
    };
}

class WindowNamesTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        ClientApp::UnwireClock();
        Testing::LeaveGameLogic();
        EngineFixture::TearDown();
    }
};

TEST_F(WindowNamesTest, EveryNameTheClientOpensIsRegistered) {
    ClientApp::WireClock();
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    // The window controllers listen once the game logic runs.
    ClientApp::StartMainScene();
    const std::map<std::string, std::string> names = OpenedNames();
    // The scan finds the names it is known to meet.
    for (const char* known : {"PlayerRankUI", "WorldBossTipsUI", "BattleBinUI", "HeroMainUI", "ItemTipsUI", "GameMainUI.JumpPage",
                              "HeroMainUI.Atlas"})
        EXPECT_TRUE(names.count(known)) << known << " was not found in the sources";
    for (const auto& [name, where] : names) {
        if (kNotBuiltYet.count(name)) continue;
        EXPECT_TRUE(UIJumpTargets::Contains(name)) << "\"" << name << "\" (opened at " << where << ") has no opener";
    }
    const std::map<std::string, int32_t> events = RaisedWindows();
    const std::map<std::string, std::string> raised = OpenedNames(true);
    EXPECT_TRUE(raised.count("MissionUI"));
    for (const auto& [name, where] : raised) {
        if (UIJumpTargets::Contains(name)) continue;
        auto it = events.find(name);
        if (it == events.end()) {
            ADD_FAILURE() << "\"" << name << "\" (opened at " << where << ") is not known to this test";
            continue;
        }
        DEventDelegateData* listeners = GameEvent::Mgr().GetDispatcher().Find(it->second);
        EXPECT_TRUE(listeners != nullptr && listeners->Count() > 0)
            << "\"" << name << "\" (opened at " << where << ") has neither an opener nor a listener of its event";
    }
}

}  // namespace
}  // namespace KyvGame
