#include "app/ActionsRun.h"

#include <functional>

#include "app/ClientApp.h"
#include "app/RunStages.h"
#include "app/Screenshots.h"
#include "app/WindowTour.h"
#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/chat/ChatItems.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatWindows.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopPage.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The world chat line the run sends; the server's echo of it is the answer.
constexpr const char* kChatLine = "Hello from the headless run";
// Looks spent closing what an action left open before the next one starts all the same.
constexpr int kCloseLooks = 40;

struct ActionDef {
    const char* what;
    // The window the start opens.
    const char* window;
    // Presses the control a player starts the action from; false with the reason when it is not there.
    std::function<bool(GameMainUI&, std::string& why)> start;
    // Presses the action's control in its window; false with the reason when it cannot be pressed yet.
    std::function<bool(UIWindow&, std::string& why)> press;
    // The answer arrived; without it, any change of the snapshot counts.
    std::function<bool()> answered;
};

enum class Phase { Closing, Start, Opening, Waiting, Finished };

struct RunState {
    const GameMainUI* hud = nullptr;
    Phase phase = Phase::Closing;
    size_t next = 0;
    int closeLooks = 0;
    float since = 0;
    bool confirmed = false;
    ActionsRun::Snapshot before;
    int done = 0;
    int failed = 0;
    std::string lastTip;
};

RunState& R() {
    static RunState state;
    return state;
}

float Now() { return GameTime::unscaledTime; }

bool Press(Engine::Button* button, const std::string& what, std::string& why) {
    if (!TourPressable(button)) {
        why = what + " is hidden or inactive";
        return false;
    }
    Engine::Debug::Log("player: press " + what);
    button->onClick.Invoke();
    return true;
}

Engine::Button* OwnButton(UIWindowBase* widget) {
    return widget && widget->gameObject() ? widget->gameObject()->GetComponent<Engine::Button>() : nullptr;
}

ActionsRun::Snapshot Take() {
    ActionsRun::Snapshot s;
    if (PlayerData* p = DataCenterSys::Instance().CurPlayerData()) {
        s.gold = p->Gold;
        s.diamond = p->Diamond;
        int64_t items = 0;
        for (const auto& [gid, info] : p->GetRoleBagData())
            if (info) items += info->ItemNum();
        s.items = items;
    }
    if (HeroDataMgr* roster = HeroRoleData::MainRoster()) s.heroes = static_cast<int64_t>(roster->GetHeroAllCnt());
    s.worldChat = static_cast<int64_t>(ChatSys::Instance().GetChatData(kChatWorld).size());
    return s;
}

// The summon window's page of a pool, its tab pressed first; the first pool whose single draw is free,
// else the first page.
DrawCardPageItem* SummonPage(DrawCardMainUI& main, std::string& why) {
    DrawCardTabItem* chosen = nullptr;
    for (DrawCardTabItem* tab : main.Tabs()) {
        if (tab == nullptr) continue;
        if (chosen == nullptr || DrawCardDataMgr::Instance().IsBootyPoolFree(tab->BootyPoolID())) chosen = tab;
        if (DrawCardDataMgr::Instance().IsBootyPoolFree(tab->BootyPoolID())) break;
    }
    if (chosen == nullptr) {
        why = "the summon window lists no pool";
        return nullptr;
    }
    const uint32_t pool = chosen->BootyPoolID();
    if (!chosen->IsSelect() && !Press(OwnButton(chosen), StringFormat::Format("the tab of pool {0}", pool), why)) return nullptr;
    for (DrawCardPageItem* page : main.Pages())
        if (page != nullptr && page->PoolID() == pool) return page;
    why = StringFormat::Format("pool {0} has no page", pool);
    return nullptr;
}

bool StartSummon(GameMainUI& hud, std::string& why) {
    MainLevelPage* page = hud.LevelPage();
    return Press(page ? page->m_btnZhaoMu.get() : nullptr, "the main screen's summon", why);
}

std::vector<ActionDef> Actions() {
    std::vector<ActionDef> list;
    list.push_back({"summon one", "DrawCardMainUI", StartSummon,
                    [](UIWindow& w, std::string& why) {
                        auto* main = dynamic_cast<DrawCardMainUI*>(&w);
                        DrawCardPageItem* page = main ? SummonPage(*main, why) : nullptr;
                        return page != nullptr && Press(page->m_btnSingleDraw.get(), "the single draw", why);
                    },
                    {}});
    list.push_back({"shop goods buy", "ShopPage",
                    [](GameMainUI& hud, std::string& why) {
                        return Press(hud.TabOf(GameMainButton::BtnShop).button.get(), "the main screen's shop tab", why);
                    },
                    [](UIWindow& w, std::string& why) {
                        auto* shop = dynamic_cast<ShopPage*>(&w);
                        ShopMainSaleSubPage* sale = shop && shop->Switcher() ? shop->Switcher()->GetChildPage<ShopMainSaleSubPage>() : nullptr;
                        ShopGroupDaliyUI* group = sale ? sale->Group() : nullptr;
                        if (group == nullptr) {
                            why = "the shop shows no daily goods";
                            return false;
                        }
                        for (ShopDailyItemGroupWidget* row : group->Rows())
                            for (ShopGroupDaliyUIItem* item : row ? row->m_itemList : std::vector<ShopGroupDaliyUIItem*>{})
                                if (item != nullptr && TourPressable(item->m_btnBuy.get()))
                                    return Press(item->m_btnBuy.get(), "the buy of the first goods offered", why);
                        why = "no goods can be bought";
                        return false;
                    },
                    {}});
    list.push_back({"gold quick buy", "GoldQuickBuyUI",
                    [](GameMainUI& hud, std::string& why) {
                        CurrencyDisplayBlock* bar = hud.CurrencyBar();
                        CurrencyDisplayBlockItem* gold = bar ? bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) : nullptr;
                        return Press(OwnButton(gold), "the currency bar's gold", why);
                    },
                    [](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<GoldQuickBuyUI*>(&w);
                        if (ui != nullptr)
                            for (ShopGoldUIItem* item : ui->Items())
                                if (item != nullptr && TourPressable(item->m_btnBuy.get()))
                                    return Press(item->m_btnBuy.get(), StringFormat::Format("the buy of gold offer {0}", item->GoldId()), why);
                        why = "no gold offer can be bought";
                        return false;
                    },
                    [] { return Take().gold > R().before.gold; }});
    list.push_back({"world chat message", "ChatUI",
                    [](GameMainUI& hud, std::string& why) {
                        MainLevelPage* page = hud.LevelPage();
                        Engine::SceneObject* block = page ? page->m_itemChatHomeMsg.get() : nullptr;
                        Engine::Button* button = block ? block->GetComponentInChildren<Engine::Button>() : nullptr;
                        return Press(button, "the main screen's chat line", why);
                    },
                    [](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<ChatUI*>(&w);
                        ChatInputWidget* input = ui ? ui->m_chatInputWidget : nullptr;
                        if (input == nullptr || input->m_inputChat == nullptr) {
                            why = "the chat window has no input";
                            return false;
                        }
                        if (ui->CurChannel() != kChatWorld) {
                            why = StringFormat::Format("the chat window opened on channel {0}", ui->CurChannel());
                            return false;
                        }
                        input->m_inputChat->SetText(kChatLine);
                        return Press(input->m_btnSend.get(), "send", why);
                    },
                    [] {
                        for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
                            if (line.isSelfSend && line.chatText == kChatLine) return true;
                        return false;
                    }});
    return list;
}

const std::vector<ActionDef>& List() {
    static const std::vector<ActionDef> list = Actions();
    return list;
}

GameMainUI* MainScreen() {
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    return hud != nullptr && hud->IsCreated() ? hud : nullptr;
}

void Fail(const ActionDef& action, const std::string& why) {
    RunState& s = R();
    ++s.failed;
    std::string line = "action: " + std::string(action.what) + " failed: " + why;
    if (!s.lastTip.empty()) line += " (last tip: " + s.lastTip + ")";
    Engine::Debug::Log(line);
    if (RunStages* stages = ClientApp::Stages()) stages->Fail("the action " + std::string(action.what) + " failed: " + why);
    s.phase = Phase::Closing;
    s.closeLooks = 0;
    ++s.next;
}

// The cost dialog a press opened, answered with its confirm button.
void ConfirmDialog() {
    RunState& s = R();
    UIManager* mgr = UISys::Mgr();
    auto* dialog = mgr ? mgr->GetWindow<ButtonTipTitleConfirmUI>() : nullptr;
    if (s.confirmed || dialog == nullptr || !dialog->IsCreated()) return;
    const auto& buttons = dialog->Buttons();
    for (size_t i = buttons.size(); i-- > 0;) {
        if (!TourPressable(buttons[i].button)) continue;
        s.confirmed = true;
        Engine::Debug::Log(StringFormat::Format("player: confirm the dialog with button {0}", i));
        buttons[i].button->onClick.Invoke();
        return;
    }
}

void Finish() {
    RunState& s = R();
    s.phase = Phase::Finished;
    const std::string summary = StringFormat::Format("{0} done, {1} failed", s.done, s.failed);
    Engine::Debug::Log("actions: " + summary);
    if (RunStages* stages = ClientApp::Stages()) stages->Reach(RunStages::Actions, summary);
}

}  // namespace

std::string ActionsRun::Changes(const Snapshot& before, const Snapshot& after) {
    std::string out;
    auto add = [&out](const char* name, int64_t a, int64_t b) {
        if (a == b || a < 0 || b < 0) return;
        if (!out.empty()) out += ", ";
        out += StringFormat::Format("{0} {1} -> {2}", name, a, b);
    };
    add("gold", before.gold, after.gold);
    add("diamonds", before.diamond, after.diamond);
    add("heroes", before.heroes, after.heroes);
    add("items", before.items, after.items);
    add("world chat lines", before.worldChat, after.worldChat);
    return out;
}

void ActionsRun::Reset() { R() = RunState{}; }

void ActionsRun::NoteTip(const std::string& text) { R().lastTip = text; }

bool ActionsRun::Step() {
    GameMainUI* hud = MainScreen();
    if (hud == nullptr) return false;
    RunState& s = R();
    if (s.phase == Phase::Finished) return false;
    UIManager* mgr = UISys::Mgr();
    UIWindow* top = mgr->GetCurTopWindow();
    switch (s.phase) {
        case Phase::Closing:
            if (top != hud && top != nullptr && !top->IsFixedUI() && ++s.closeLooks < kCloseLooks) {
                top->Close();
                return true;
            }
            if (s.next >= List().size()) {
                Finish();
                return true;
            }
            s.phase = Phase::Start;
            return true;
        case Phase::Start: {
            const ActionDef& action = List()[s.next];
            s.lastTip.clear();
            s.confirmed = false;
            std::string why;
            if (!action.start(*hud, why)) {
                Fail(action, why);
                return true;
            }
            s.since = Now();
            s.phase = Phase::Opening;
            return true;
        }
        case Phase::Opening: {
            const ActionDef& action = List()[s.next];
            UIWindow* window = mgr->GetUIWindowByType(action.window);
            if (window == nullptr || !window->IsCreated() || window->IsInLoading()) {
                if (Now() - s.since > kOpenSeconds) Fail(action, std::string(action.window) + " did not open");
                return true;
            }
            s.before = Take();
            std::string why;
            // A window may fill its pages a few frames after it is made: the press is tried again
            // until the opening time runs out.
            if (!action.press(*window, why)) {
                if (Now() - s.since > kOpenSeconds) Fail(action, why);
                return true;
            }
            s.since = Now();
            s.phase = Phase::Waiting;
            return true;
        }
        case Phase::Waiting: {
            const ActionDef& action = List()[s.next];
            ConfirmDialog();
            const Snapshot now = Take();
            const std::string changes = Changes(s.before, now);
            const bool answered = action.answered ? action.answered() : !changes.empty();
            if (!answered) {
                if (Now() - s.since > kAnswerSeconds) Fail(action, "the server's answer changed nothing");
                return true;
            }
            ++s.done;
            Engine::Debug::Log("action: " + std::string(action.what) + " done (" + (changes.empty() ? "answered" : changes) + ")");
            if (Screenshots::Started()) Screenshots::Take("action-" + std::string(action.what));
            s.phase = Phase::Closing;
            s.closeLooks = 0;
            ++s.next;
            return true;
        }
        case Phase::Finished: break;
    }
    return false;
}

}  // namespace KyvGame
