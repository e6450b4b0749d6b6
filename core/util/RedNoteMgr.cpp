/*
 * Keeps a graph of red-dot nodes whose flag, count and label state flow from children up to
 * parents. A setter alters a node's own state and calls Changed(), which recomputes the totals and
 * notifies subscribers; a parent is one of them, so the change climbs level by level. Parents own
 * their children through shared pointers, while child-to-parent links hold weak ones, so no
 * ownership cycle forms. The manager stores one node per id. Relations must be registered before
 * Cook() turns the raw child ids into live links, and logout drops all nodes.
 */
#include "core/util/RedNoteMgr.h"

#include <algorithm>
#include <utility>

#include "core/app/DLogger.h"
#include "core/util/StringFormat.h"

namespace KyvGame {

namespace {

// An id with no known name prints as its number alone, such as "[12]".
std::string NotifyText(RedNoteNotify notify) {
    const char* name = EnumName(notify);
    return StringFormat::Format("[{0}]{1}", static_cast<int32_t>(notify), name != nullptr ? name : "");
}

}  // namespace

// --- RedNoteSubscription

RedNoteSubscription::RedNoteSubscription(RedNoteSubscription&& other) noexcept
    : m_node(std::move(other.m_node)), m_id(std::exchange(other.m_id, 0)) {}

// The old subscription is ended before the new one is taken over, otherwise its callback would
// stay registered with no handle to remove it. The source is left with id 0, which Reset() treats
// as nothing to do.
RedNoteSubscription& RedNoteSubscription::operator=(RedNoteSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_node = std::move(other.m_node);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void RedNoteSubscription::Reset() {
    if (m_id == 0) return;
    // The node is held weakly, so a subscription may outlive it; then there is nothing left to
    // unsubscribe from.
    if (auto node = m_node.lock()) node->Unsubscribe(m_id);
    m_node.reset();
    m_id = 0;
}

// --- RedNoteBaseItem

RedNoteSubscription RedNoteBaseItem::SubscribeValueChanged(RedNoteChanged callback) {
    uint64_t id = m_nextSubscriberId++;
    // The callback sits in a shared pointer so that the snapshot taken in OnChanged() keeps it
    // alive even if it unsubscribes itself while running.
    m_onValueChanged.push_back({id, std::make_shared<const RedNoteChanged>(std::move(callback))});
    return RedNoteSubscription(weak_from_this(), id);
}

void RedNoteBaseItem::Unsubscribe(uint64_t id) {
    std::erase_if(m_onValueChanged, [id](const Subscriber& s) { return s.id == id; });
}

void RedNoteBaseItem::OnChanged() {
    if (m_onValueChanged.empty()) return;
    // A subscriber may drop the last holder of this node, or change the list; both are safe.
    std::shared_ptr<RedNoteBaseItem> keepAlive = weak_from_this().lock();
    // A subscriber removed during this round is still called from the snapshot, and one added
    // during it first hears of the next change.
    const std::vector<Subscriber> snapshot = m_onValueChanged;
    for (const Subscriber& s : snapshot) (*s.callback)(*this);
}

// The caller must store the returned subscription next to the child, since dropping that entry is
// what ends the link. This node must already be owned by a shared pointer, or the weak parent is
// empty and changes stop here.
RedNoteSubscription RedNoteBaseItem::LinkChild(RedNoteBaseItem& child) {
    std::weak_ptr<RedNoteBaseItem> parent = weak_from_this();
    return child.SubscribeValueChanged([parent](RedNoteBaseItem& item) {
        if (auto p = parent.lock()) p->OnChildChanged(item);
    });
}

void RedNoteBaseItem::OnChildChanged(RedNoteBaseItem&) { Changed(); }

void RedNoteBaseItem::LabelFromCount() {
    if (!m_label.empty()) m_labelShowState = SelfCount() > 0;
}

// Setting the same value again is silent. The label state is updated first because Changed()
// notifies subscribers before it returns.
void RedNoteBaseItem::SelfNote(bool note) {
    if (note == m_note) return;
    m_note = note;
    if (!m_label.empty()) m_labelShowState = note;
    Changed();
}

// Unlike SelfNote(), this notifies even when the value stays the same.
void RedNoteBaseItem::Number(int32_t value) {
    number = value;
    LabelFromCount();
    Changed();
}

void RedNoteBaseItem::SelfLabel(std::string label) {
    m_label = std::move(label);
    m_tempLabel = m_label;
}

void RedNoteBaseItem::SetLabelShowState(bool state) {
    if (!m_label.empty()) m_labelShowState = state;
}

// Notifies on a real change of membership: adding 7 twice raises one notification, and removing an
// absent value raises none.
void RedNoteBaseItem::SetParam(bool value, uint64_t param) {
    bool changed = value ? set.insert(param).second : set.erase(param) > 0;
    if (!changed) return;
    LabelFromCount();
    Changed();
}

void RedNoteBaseItem::ClearParam() {
    if (set.empty()) return;
    set.clear();
    Changed();
}

void RedNoteBaseItem::AddParams(std::span<const uint64_t> parameters) {
    bool changed = false;
    // The |= never short-circuits, so every value is inserted, and the whole batch raises at most
    // one notification.
    for (uint64_t p : parameters) changed |= set.insert(p).second;
    if (changed) Changed();
}

void RedNoteBaseItem::RemoveParams(std::span<const uint64_t> parameters) {
    bool changed = false;
    for (uint64_t p : parameters) changed |= set.erase(p) > 0;
    if (changed) Changed();
}

void RedNoteBaseItem::ResetParams(std::span<const uint64_t> parameters) {
    // Replacing a non-empty set counts as a change even if the new values equal the old ones;
    // empty replaced by empty is silent.
    bool changed = !set.empty();
    set.clear();
    for (uint64_t p : parameters) changed |= set.insert(p).second;
    if (changed) Changed();
}

// An existing child is returned as it is and the given name is then ignored. A new child is linked
// without a recompute, so this node's totals move at the next change.
std::shared_ptr<RedNoteDynamicItem> RedNoteBaseItem::GetDynamicChild(uint64_t param, std::string_view name) {
    for (const DynamicChild& c : childrenDict) {
        if (c.param == param) return c.item;
    }
    auto item = std::make_shared<RedNoteDynamicItem>(param, std::string(name));
    DynamicChild child;
    child.param = param;
    child.item = item;
    child.link = LinkChild(*item);
    childrenDict.push_back(std::move(child));
    return item;
}

void RedNoteBaseItem::RemoveDynamicChild(uint64_t param) {
    std::erase_if(childrenDict, [param](const DynamicChild& c) { return c.param == param; });
    Changed();
}

// The predicate runs while childrenDict is being compacted, so it must not add or remove children
// of this node.
size_t RedNoteBaseItem::RemoveDynamicChildren(const std::function<bool(uint64_t param)>& gone) {
    const size_t removed = std::erase_if(childrenDict, [&gone](const DynamicChild& c) { return gone(c.param); });
    if (removed != 0) Changed();
    return removed;
}

// Number(0) notifies while the params and dynamic children are still in place, so subscribers can
// run on that intermediate state before ClearEvent() deals with the emptied node.
void RedNoteBaseItem::Clear() {
    m_note = false;
    Number(0);
    set.clear();
    childrenDict.clear();
    ClearEvent();
}

void RedNoteBaseItem::AddChild(Aggregate& a, const RedNoteBaseItem& child) {
    a.count += child.Count();
    // The first child label found is kept until a label is set again.
    if (m_tempLabel.empty() && !child.m_tempLabel.empty()) {
        // The label and its change level are taken from the same child so they stay a pair.
        m_tempLabel = child.m_tempLabel;
        m_changeLevel = child.m_changeLevel;
    }
    a.labelShow |= child.m_labelShowState;
    if (child.Note()) a.note = true;
}

void RedNoteBaseItem::AddDynamicChildren(Aggregate& a) {
    // A child's recomputation can reach back here (a subscriber removing children): walk a copy.
    std::vector<std::shared_ptr<RedNoteDynamicItem>> children;
    children.reserve(childrenDict.size());
    for (const DynamicChild& c : childrenDict) children.push_back(c.item);
    for (const auto& child : children) AddChild(a, *child);
}

// With an own flag, an own count of 0 and two children counting 1 each, the result is 2, not 3:
// the flag adds one just when the sum is 0.
void RedNoteBaseItem::FinishRecompute(const Aggregate& a, bool& note, int32_t& count) {
    note = a.note;
    count = a.count;
    m_labelShowState = a.labelShow;
    // A dot always counts at least one.
    if (count == 0 && note) count = 1;
}

// --- RedNoteItem

RedNoteItem::RedNoteItem(RedNoteNotify notify_, std::vector<RedNoteNotify> rawChildren_)
    : notify(notify_), rawChildren(std::move(rawChildren_)) {}

// Totals are rebuilt from scratch, so repeated calls don't accumulate. OnChanged() then makes each
// linked parent do the same, which means relations must be free of cycles or the recursion would
// not end.
void RedNoteItem::Changed() {
    Aggregate a;
    a.note = m_note;
    a.count = SelfCount();
    a.labelShow = OwnLabelStateWhenChildless(!childrenList.empty() || !childrenDict.empty());
    std::vector<std::shared_ptr<RedNoteItem>> statics;
    statics.reserve(childrenList.size());
    for (const StaticChild& c : childrenList) statics.push_back(c.item);
    for (const auto& child : statics) AddChild(a, *child);
    AddDynamicChildren(a);
    FinishRecompute(a, note, count);
    OnChanged();
}

void RedNoteItem::ClearEvent() {
    if (childrenList.empty()) {
        Changed();
        return;
    }
    std::vector<std::shared_ptr<RedNoteItem>> statics;
    for (const StaticChild& c : childrenList) statics.push_back(c.item);
    // No Changed() is needed here: each child's Clear() notifies, and its link recomputes this
    // node.
    for (const auto& child : statics) child->Clear();
}

void RedNoteItem::Cook() {
    childrenList.clear();  // ends every link to the old children
    if (m_mgr != nullptr) {
        RedNoteMgr& mgr = *m_mgr;
        for (RedNoteNotify raw : rawChildren) {
            StaticChild child;
            // An id that was never registered gets a childless node here, which also grows the
            // manager's list.
            child.item = mgr.GetRedNoteItem(raw);
            child.link = LinkChild(*child.item);
            childrenList.push_back(std::move(child));
        }
    }
    // Children may be cooked later than their parent; their own Changed() then reaches it through
    // the links just made.
    Changed();
}

std::string RedNoteItem::ToString() const { return NotifyText(notify); }

// --- RedNoteDynamicItem

RedNoteDynamicItem::RedNoteDynamicItem(uint64_t param_, std::string name_) : name(std::move(name_)), param(param_) {}

void RedNoteDynamicItem::Changed() {
    Aggregate a;
    a.note = m_note;
    a.count = SelfCount();
    a.labelShow = OwnLabelStateWhenChildless(!childrenDict.empty());
    AddDynamicChildren(a);
    FinishRecompute(a, note, count);
    OnChanged();
}

std::string RedNoteDynamicItem::ToString() const { return StringFormat::Format("[{0}]{1}", param, name); }

// --- RedNoteMgr

RedNoteMgr::~RedNoteMgr() {
    // Nodes can outlive the manager in callers' hands, so their raw back pointer is cleared.
    for (const auto& item : m_order) item->m_mgr = nullptr;
}

// The id must not be stored yet: emplace would keep the old node while m_order gained the new one.
// Both callers check first.
std::shared_ptr<RedNoteItem> RedNoteMgr::Store(RedNoteNotify notify, std::vector<RedNoteNotify> rawChildren) {
    auto item = std::make_shared<RedNoteItem>(notify, std::move(rawChildren));
    item->m_mgr = this;
    noteItems.emplace(static_cast<uint32_t>(notify), item);
    m_order.push_back(item);
    return item;
}

// Never returns null, and even a read through GetNotifyValue() creates the node.
std::shared_ptr<RedNoteItem> RedNoteMgr::GetRedNoteItem(RedNoteNotify notify) {
    auto it = noteItems.find(static_cast<uint32_t>(notify));
    if (it != noteItems.end()) return it->second;
    return Store(notify, {});
}

void RedNoteMgr::SetNotifyValue(RedNoteNotify notify, bool note) { GetRedNoteItem(notify)->SelfNote(note); }

void RedNoteMgr::SetNotifyValue(RedNoteNotify notify, bool value, uint64_t param) {
    GetRedNoteItem(notify)->SetParam(value, param);
}

bool RedNoteMgr::GetNotifyValue(RedNoteNotify notify, uint64_t param) { return GetRedNoteItem(notify)->CheckParam(param); }

void RedNoteMgr::Register(RedNoteNotify notify, std::span<const RedNoteNotify> rawChildren) {
    // A node created earlier by a plain lookup also counts as registered, so relations have to be
    // set up on an empty manager.
    if (noteItems.contains(static_cast<uint32_t>(notify))) {
        DLogger::Error("red note {0} registered twice, the first relation is kept", NotifyText(notify));
        return;
    }
    Store(notify, std::vector<RedNoteNotify>(rawChildren.begin(), rawChildren.end()));
}

// Listing order is free, as ids are resolved in Cook(). For example, a dot on RedEquip climbs
// through RedHeroPlanTab to RedHeroMain.
void RedNoteMgr::InitRelation() {
    using N = RedNoteNotify;
    Register(N::RedGame, {N::RedGameDailyChallenge, N::RedGameWorldBoss, N::RedResLevel, N::RedClimbTowerReward});
    Register(N::RedGameDailyChallenge, {N::RedDailyChallengeBtn, N::RedDailyChallengeSaoDang, N::RedDailyChallengeAward});
    Register(N::RedClimbTowerReward,
             {N::RedClimbTowerDailyRewardBtn, N::RedClimbTowerPassRewardBtn, N::RedClimbTowerChallengeBtn});
    Register(N::RedActCenter, {N::RedGift, N::RedNewGift, N::RedMainLevelGiftPage});
    Register(N::RedGift, {N::RedDailyGift, N::RedWeeklyGift, N::RedMonthlyGift});
    Register(N::RedHeroMain,
             {N::RedHeroPlanTab, N::RedHeroOneKeyUpStar, N::RedHeroIllIllustratedbook, N::RedCanDecomposeHero});
    Register(N::RedHeroPlanTab, {N::RedHeroPlanPageItem, N::RedHeroZhenRong, N::RedHeroGongMing, N::RedEquip});
    Register(N::RedTask,
             {N::RedMissionPage, N::MissionOfferRewardPage, N::MissionChallengePage, N::MissionAchievePage});
    Register(N::RedHeroDetail, {N::RedHeroStarUp, N::RedHeroDetailTab, N::RedSpHeroCanUpdateSkill});
    Register(N::RedHeroDetailTab, {N::RedSpHeroCanLink, N::RedHeroCanUpdateLvOrBreak});
    Register(N::RedMainPageZhuZhan, {N::RedTalent, N::RedDanYao, N::RedDrawAtlas});
    Register(N::RedSuperWelfare,
             {N::RedYueKa, N::RedSevenDaySignIn, N::RedNoviceSevenDaySignIn, N::RedVIP, N::RedCollectAct});
    Register(N::RedCollectAct, {N::RedCollectActRoundAward});
    Register(N::BadgeRecastAct, {N::BadgeRecastActTask, N::BadgeRecastActGift});
    Register(N::RedFirstCharge, {});
    Register(N::RedSeven, {});
    Register(N::RedMail, {});
    Register(N::RedUPPoolActivity, {});
    m_noteRegistered = true;
}

void RedNoteMgr::Cook() {
    // Cooking can append new nodes to m_order, which would invalidate a direct loop. Those nodes
    // have no raw children, so skipping them loses no links.
    const std::vector<std::shared_ptr<RedNoteItem>> items = m_order;
    for (const auto& item : items) item->Cook();
}

// Relations are built once per session; a further login success without a logout keeps the nodes
// and their dots and just relinks them.
void RedNoteMgr::OnLoginSuccess() {
    if (!m_noteRegistered) {
        // Dots set before the role's first login success are discarded.
        if (!m_order.empty()) OnRoleLogout();
        if (!m_noteRegistered && m_order.empty()) InitRelation();
    }
    Cook();
}

// Nodes still held elsewhere live on detached from the manager, and their subscribers don't carry
// over to the nodes created at the next login.
void RedNoteMgr::OnRoleLogout() {
    m_noteRegistered = false;
    for (const auto& item : m_order) item->m_mgr = nullptr;
    noteItems.clear();
    m_order.clear();
}

}  // namespace KyvGame
