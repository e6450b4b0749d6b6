/*
 * Builds the environment each GM test runs in and offers helpers to drive and read the windows.
 * SetUp layers tip routing, the client command handler and a logged-in role over the base UI
 * fixture; TearDown takes the role, handler and base down again.
 */
#include "features/gm/GmTestUtil.h"

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "features/gm/ClientGm.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GmCommand.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/TestRole.h"

namespace KyvGame::GmTest {

namespace {

[[maybe_unused]] ::testing::Environment* const kGmTables = KyvGame::testing::AddSampleTablesEnvironment();

}  // namespace

void GmFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    UiTest::RouteTipsToWindows();
    GmCommand::handleClientGm = [](const std::string& line) { ClientGm::Instance().HandleClientGM(line); };
    ClientGm::Instance().Init();
    StartUISys();
    m_player = &UiTest::EnterTestRole(4343);
}

// The handler is static and would outlive the test, so it is reset here; the base goes last
// because SetUp started with it.
void GmFixture::TearDown() {
    UiTest::LeaveTestRole();
    m_player = nullptr;
    GmCommand::handleClientGm = nullptr;
    UiFrameworkFixture::TearDown();
}

void GmFixture::Press(Engine::Button* b) {
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
    Frame();
}

// Inactive children are skipped, but an active one without text adds an empty string, so positions
// still match the visible buttons.
std::vector<std::string> GmFixture::Labels(Engine::Transform* list) {
    std::vector<std::string> labels;
    if (list == nullptr) return labels;
    for (int i = 0; i < list->childCount(); ++i) {
        Engine::Transform* child = list->GetChild(i);
        if (!child->sceneObject()->activeSelf()) continue;
        Engine::Transform* t = child->Find("Text");
        auto* text = t ? t->sceneObject()->GetComponent<Engine::Text>() : nullptr;
        labels.push_back(text ? text->text() : std::string());
    }
    return labels;
}

std::vector<std::string> GmFixture::Tips() { return UiTest::TipTexts(); }

}  // namespace KyvGame::GmTest
