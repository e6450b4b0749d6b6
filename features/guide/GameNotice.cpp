/*
 * Shows the notice board and the scrolling world tip. The board turns the service's JSON answer
 * into notices, builds one tab for each, and shows the chosen one as text in a mini game or as a
 * web page laid over its content area elsewhere. The world tip holds broadcasts in a bounded queue
 * and scrolls them one at a time, each for a configured number of passes, then closes when none is
 * left. Its timer and tween are set up together for each pass, and the timer's end decides what
 * plays next.
 */
#include "features/guide/GameNotice.h"

#include "config/mgr/ParamConfigMgr.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/FormatArg.h"
#include "core/util/NumericCast.h"
#include "engine/Application.h"
#include "engine/JsonParse.h"
#include "engine/ui/RectTransform.h"
#include "features/guide/GuideHooks.h"
#include "platform/DWukLib.h"
#include "platform/UrlSafety.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/WorldDirMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Parameter ids for the scrolling speed, the passes per message and the font size.
constexpr int32_t kWorldTipMsgSpeed = 162;
constexpr int32_t kWorldTipMsgLoopCount = 163;
constexpr int32_t kWorldTipTextSize = 164;
constexpr float kDefaultWorldTipSpeed = 150;

// Both overloads accept null, so a prefab that lacks a node simply shows without it.
void Shown(Engine::Component* c, bool shown) {
    if (c != nullptr && c->sceneObject() != nullptr) c->sceneObject()->SetActive(shown);
}

void Shown(Engine::SceneObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

template <class T>
Engine::Ref<T> Child(const UIWindowBase& owner, std::string_view path) {
    return Engine::Ref<T>(owner.FindChildComponent<T>(path));
}

// A path that is not found gives an empty reference.
Engine::Ref<Engine::SceneObject> ChildObject(const UIWindowBase& owner, std::string_view path) {
    Engine::Transform* t = owner.FindChild(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

// A missing key or a value that isn't a string reads as empty text: a status of 1 without quotes
// gives "", and the notice is kept.
std::string TextOf(const nlohmann::ordered_json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// True only in a mini game whose world list holds an entry with ispingshen set to 1; null entries
// are skipped.
bool ReviewServerInDirectory() {
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame()) return false;
    for (const auto& world : WorldDirMgr::Instance().worldList())
        if (world && world->ispingshen == 1) return true;
    return false;
}

}  // namespace

// ---- tab

void NotifyTabItem::ScriptGenerator() {
    m_goNoSelectNode = ChildObject(*this, "m_goNoSelectNode");
    m_textNoSelect = Child<Engine::Text>(*this, "m_goNoSelectNode/m_textNoSelect");
    m_goSelectNode = ChildObject(*this, "m_goSelectNode");
    m_textSelect = Child<Engine::Text>(*this, "m_goSelectNode/m_textSelect");
    m_goHotNote = ChildObject(*this, "m_goHotNote");
    m_textHot = Child<Engine::Text>(*this, "m_goHotNote/m_textHot");
    m_goNewNote = ChildObject(*this, "m_goNewNote");
    m_textNew = Child<Engine::Text>(*this, "m_goNewNote/m_textNew");
}

// Has to run before SelectTab, which compares against the index stored here. The title goes to
// both the selected and the unselected label, as only one of them is visible at a time.
void NotifyTabItem::SetValue(int index, const std::string& title, const std::string& status) {
    m_index = index;
    m_title = title;
    m_status = status;
    if (m_textNoSelect) m_textNoSelect->SetText(title);
    if (m_textSelect) m_textSelect->SetText(title);
    Shown(m_goHotNote.get(), false);
    Shown(m_goNewNote.get(), false);
}

// Each tab is told the chosen index and decides for itself, so passing one index to all of them
// also clears the previous choice.
void NotifyTabItem::SelectTab(int index) {
    Shown(m_goSelectNode.get(), index == m_index);
    Shown(m_goNoSelectNode.get(), index != m_index);
}

// ---- board

void GameNotifyUI::ScriptGenerator() {
    m_textTitle = Child<Engine::Text>(*this, "m_textTitle");
    m_tfTabNode = Engine::Ref<Engine::Transform>(FindChild("tabScrollView/Viewport/m_tfTabNode"));
    m_itemTab = ChildObject(*this, "tabScrollView/Viewport/m_tfTabNode/m_itemTab");
    m_textContent = Child<Engine::Text>(*this, "m_textContent");
    m_tfContentScrollView = Engine::Ref<Engine::Transform>(FindChild("m_tfContentScrollView"));
    m_textDesc = Child<Engine::Text>(*this, "m_tfContentScrollView/Viewport/m_textDesc");
    m_btnClose = Child<Engine::Button>(*this, "m_btnClose");
}

void GameNotifyUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void GameNotifyUI::OnCreate() {
    // The item is the template the tabs are made from, so it stays hidden itself.
    if (m_itemTab) m_itemTab->SetActive(false);
    if (GuideHooks::PlayUISoundEffect) GuideHooks::PlayUISoundEffect(kSoundTabLan);
}

// The web view is not part of the window, so it has to be closed with it or the page would stay on
// screen.
void GameNotifyUI::OnDestroy() { WukGame::DWebView::CloseWebView(); }

// Separates an unusable answer from an empty board. Text that doesn't parse, a root that isn't an
// object or a missing "list" gives no value; a "list" that isn't an array gives zero notices.
std::optional<std::vector<GameNotice>> GameNotifyUI::ReadNotices(const std::string& response) {
    std::string error;
    std::optional<nlohmann::ordered_json> doc = Engine::ParseOrderedJson(response, error);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto list = doc->find("list");
    if (list == doc->end()) return std::nullopt;
    std::vector<GameNotice> notices;
    if (!list->is_array()) return notices;
    for (const auto& entry : *list) {
        GameNotice notice;
        if (entry.is_object()) {
            notice.title = TextOf(entry, "title");
            notice.status = TextOf(entry, "status");
            notice.url = TextOf(entry, "url");
            notice.descTxt = TextOf(entry, "descTxt");
        }
        // An entry that isn't an object is kept as a blank notice, so tab numbers keep matching
        // positions in the list: [{...}, 5] gives two notices.
        notices.push_back(std::move(notice));
    }
    return notices;
}

// An unusable answer leaves the board as it was; a readable one replaces all notices.
void GameNotifyUI::Init(const std::string& response) {
    std::optional<std::vector<GameNotice>> notices = ReadNotices(response);
    if (!notices) return;
    m_dJsonData = std::move(*notices);
    AdjustIconNum(&m_tabItems, static_cast<int>(m_dJsonData.size()), m_tfTabNode.get(), m_itemTab.get());
    // Bounded by both sizes, since the tab list and the notice list are separate containers.
    for (size_t i = 0; i < m_tabItems.size() && i < m_dJsonData.size(); ++i) {
        NotifyTabItem* tab = m_tabItems[i];
        if (tab == nullptr) continue;
        tab->SetValue(static_cast<int>(i), m_dJsonData[i].title, m_dJsonData[i].status);
        // The index travels with the tab as its event parameter and is read back in
        // OnClickTabItem. It must be stored as an int, because any_cast matches the exact type.
        tab->BindClickEvent([this](NotifyTabItem* item) { OnClickTabItem(item); }, static_cast<int>(i));
    }
    // Does nothing when there are no notices.
    SelectTabByIndex(0);
}

void GameNotifyUI::OnClickTabItem(NotifyTabItem* item) {
    // The old page goes first, so it can't remain over a notice that has no page of its own.
    WukGame::DWebView::CloseWebView();
    if (item == nullptr) return;
    // The pointer form of any_cast gives null on another type instead of throwing, and the tap is
    // then ignored.
    const int* index = std::any_cast<int>(&item->EventParam1());
    if (index != nullptr) SelectTabByIndex(*index);
}

void GameNotifyUI::SelectTabByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_dJsonData.size()) return;
    const GameNotice& notice = m_dJsonData[static_cast<size_t>(index)];
    for (NotifyTabItem* tab : m_tabItems)
        if (tab) tab->SelectTab(index);
    // Picks the field by the same platform test that ShowNotifyInfo uses, so text and address
    // can't be mixed up.
    ShowNotifyInfo(WebGLMiniGame::MiniGameLib::IsMiniGame() ? notice.descTxt : notice.url);
}

// In a mini game the text goes into the scroll view, replaced by a fixed text when the world list
// calls for it. Elsewhere the content is an address, and the page is placed over the rectangle of
// the content text.
void GameNotifyUI::ShowNotifyInfo(const std::string& content) {
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
        const std::string shown = ReviewServerInDirectory() ? G::R(kReviewText) : content;
        if (m_textDesc) m_textDesc->SetText(shown);
        Shown(m_textContent.get(), false);
        Shown(m_tfContentScrollView.get(), true);
        return;
    }
    Shown(m_textContent.get(), true);
    Shown(m_tfContentScrollView.get(), false);
    // Only web pages open in the web view: the address comes from the notice service.
    if (!WukGame::IsWebAddress(content)) {
        // An empty address is an ordinary notice without a page and is not logged.
        if (!content.empty()) DLogger::Error("notice page is not a web address: {0}", content);
        return;
    }
    Engine::RectTransform* area = m_textContent ? Engine::RectTransform::Of(m_textContent->transform()) : nullptr;
    if (area == nullptr) return;
    Engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    UIManager* mgr = UISys::Mgr();
    Engine::Camera* camera = mgr ? mgr->ConversionCamera() : nullptr;
    // Corner 0 is the lower left and corner 2 the upper right, enough to describe the rectangle on
    // screen.
    const Engine::Vector2 low = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Engine::Vector2 high = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    const float screenW = static_cast<float>(Engine::Screen::width());
    const float screenH = static_cast<float>(Engine::Screen::height());
    // The web view takes distances from the left, top, right and bottom edges, while screen points
    // count up from the lower left. On a screen of 1000 by 2000, corners (100, 200) and (900,
    // 1700) give 100, 300, 100 and 200.
    WukGame::DWebView::OpenWebView(TruncToInt<int32_t>(low.x), TruncToInt<int32_t>(screenH - high.y),
                                   TruncToInt<int32_t>(screenW - high.x), TruncToInt<int32_t>(low.y), content);
}

// ---- world tip

void GameWorldTip::ScriptGenerator() { m_textTip = Child<Engine::Text>(*this, "TipPanel/tipNode/m_textTip"); }

void GameWorldTip::OnCreate() {
    m_msgQueue.clear();
    const float speed = ParamConfigMgr::Instance().GetFloatParam(kWorldTipMsgSpeed);
    // A speed of nothing would make a pass last for ever.
    m_speed = speed >= 1 ? speed : kDefaultWorldTipSpeed;
    m_loopCount = ParamConfigMgr::Instance().GetIntParam(kWorldTipMsgLoopCount);
    if (m_textTip) m_textTip->SetFontSize(ParamConfigMgr::Instance().GetIntParam(kWorldTipTextSize));
}

// Stops both the timer and the tween, since either could otherwise still act on the tip after it
// is gone.
void GameWorldTip::OnDestroy() {
    m_textTip.Reset();
    m_timer.Reset();
    if (m_tween.IsActive()) Engine::Tweens::Kill(m_tween.id());
    m_msgQueue.clear();
}

std::string GameWorldTip::MessageText(const net::CSBroadcastNotifyRes& msg) {
    return DataCenterSys::WorldTipText(msg);
}

// Adds a broadcast and starts scrolling if nothing is on its way. When the queue is full the
// oldest waiting message makes room; the one being shown has already left the queue and is not
// affected. The warning is logged once for each tip window, not for every drop.
void GameWorldTip::AddMessage(const std::shared_ptr<net::CSBroadcastNotifyRes>& msg) {
    if (!msg) return;
    if (m_msgQueue.size() >= kMaxQueuedMessages) {
        if (!m_loggedQueueBound) {
            m_loggedQueueBound = true;
            DLogger::Warning("world tip: more than {0} broadcasts waiting, the oldest are dropped", kMaxQueuedMessages);
        }
        m_msgQueue.pop_front();
    }
    m_msgQueue.push_back(msg);
    if (!m_isScrolling) StartScrolll();
}

// Starts one pass and returns, or moves on until there is a message to play. The loop also passes
// over messages whose count allows no pass; an empty queue closes the tip.
void GameWorldTip::StartScrolll() {
    while (transform() != nullptr && !IsDestroyed() && m_textTip && Engine::RectTransform::Of(m_textTip->transform())) {
        if (!m_nowPlayMsg) {
            if (m_msgQueue.empty()) {
                Close();
                return;
            }
            m_nowPlayMsg = m_msgQueue.front();
            m_msgQueue.pop_front();
            m_textTip->SetText(MessageText(*m_nowPlayMsg));
            // Read again for each message, as the previous one has counted it down.
            m_loopCount = ParamConfigMgr::Instance().GetIntParam(kWorldTipMsgLoopCount);
        }
        // Tests the value before the decrement. A count of 2 plays at 2 and at 1, and at 0 the
        // message is dropped and the next one taken; a count of 0 or less shows nothing of the
        // message.
        const int before = m_loopCount--;
        if (before >= 1) {
            Engine::Transform* t = m_textTip->transform();
            Engine::Vector3 p = t->localPosition();
            t->SetLocalPosition({m_beginX, p.y, p.z});
            // A tween left from the last pass would pull the text against the new one.
            if (m_tween.IsActive()) Engine::Tweens::Kill(m_tween.id());
            // Seconds for this pass, longer for wider text. With a width of 300, a begin of 400, a
            // left end of -400 and a speed of 150 it is 1100 / 150, about 7.3 s. Tween and timer
            // share it, so the next pass starts when the text has arrived.
            const float pass = (m_textTip->preferredWidth() + m_beginX - m_leftX) / m_speed;
            m_tween = Engine::Tweens::LocalMove(t, {m_leftX, p.y, p.z}, pass);
            m_tween.SetUpdate(true);
            // While this is set, AddMessage only queues and can't restart the running pass.
            m_isScrolling = true;
            m_timer.Reset();
            std::weak_ptr<const void> alive = LivenessToken();
            GameTimerMgr& timers = GameTimerMgr::Instance();
            m_timer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("StarScroll", pass, [this, alive] {
                                          if (!alive.expired() && !IsDestroyed()) AfterPlayEnd();
                                      }));
            return;
        }
        m_nowPlayMsg.reset();
        m_isScrolling = false;
    }
}

// The current message is still held here, so StartScrolll either repeats it or, once its passes
// are used up, turns to the queue.
void GameWorldTip::AfterPlayEnd() {
    m_isScrolling = false;
    StartScrolll();
}

}  // namespace KyvGame
