#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/app/Singleton.h"
#include "core/util/schema/RedNoteNotify.h"

namespace KyvGame {

class RedNoteBaseItem;
class RedNoteDynamicItem;
class RedNoteItem;
class RedNoteMgr;

using RedNoteChanged = std::function<void(RedNoteBaseItem& item)>;

// One callback on a node's OnValueChanged, removed when the token is reset or destroyed. The token
// holds its node weakly: it may outlive the node (a badge after logout), and a node never calls
// into a subscriber that has gone.
class RedNoteSubscription {
public:
    RedNoteSubscription() = default;
    RedNoteSubscription(RedNoteSubscription&& other) noexcept;
    RedNoteSubscription& operator=(RedNoteSubscription&& other) noexcept;
    RedNoteSubscription(const RedNoteSubscription&) = delete;
    RedNoteSubscription& operator=(const RedNoteSubscription&) = delete;
    ~RedNoteSubscription() { Reset(); }

    void Reset();
    bool IsActive() const { return m_id != 0 && !m_node.expired(); }

private:
    friend class RedNoteBaseItem;
    RedNoteSubscription(std::weak_ptr<RedNoteBaseItem> node, uint64_t id) : m_node(std::move(node)), m_id(id) {}

    std::weak_ptr<RedNoteBaseItem> m_node;
    uint64_t m_id = 0;
};

// A place that can carry a red dot. A node has its own dot, count and parameter set (each parameter
// counts one), dynamic children made at run time per parameter value, and a label. Nodes are always
// held by shared pointer: badges keep the nodes they show, also after the tree drops them.
class RedNoteBaseItem : public std::enable_shared_from_this<RedNoteBaseItem> {
public:
    struct DynamicChild {
        uint64_t param = 0;
        std::shared_ptr<RedNoteDynamicItem> item;
        RedNoteSubscription link;  // this node's OnChildChanged on the child
    };

    RedNoteBaseItem(const RedNoteBaseItem&) = delete;
    RedNoteBaseItem& operator=(const RedNoteBaseItem&) = delete;
    virtual ~RedNoteBaseItem() = default;

    // The aggregated dot and count (own values and children).
    virtual bool Note() const = 0;
    virtual int32_t Count() const = 0;
    // Recomputes the aggregated values and notifies the subscribers.
    virtual void Changed() = 0;
    virtual void ClearEvent() = 0;

    int32_t SelfCount() const { return number + static_cast<int32_t>(set.size()); }
    bool SelfNote() const { return m_note; }
    // Notifies only when the value changes.
    void SelfNote(bool note);
    int32_t Number() const { return number; }
    // Notifies on every set, also of an equal value.
    void Number(int32_t value);
    const std::string& SelfLabel() const { return m_label; }
    // Sets the own and the shown label, without notification.
    void SelfLabel(std::string label);
    const std::string& TempLabel() const { return m_tempLabel; }
    void TempLabel(std::string label) { m_tempLabel = std::move(label); }
    int32_t ChangeLevel() const { return m_changeLevel; }
    void ChangeLevel(int32_t level) { m_changeLevel = level; }
    bool LabelShowState() const { return m_labelShowState; }
    void LabelShowState(bool state) { m_labelShowState = state; }
    // Only a node with a label of its own changes its label state here.
    void SetLabelShowState(bool state);

    void SetParam(bool value, uint64_t param);
    bool CheckParam(uint64_t param) const { return set.contains(param); }
    void ClearParam();
    void AddParams(std::span<const uint64_t> parameters);
    void RemoveParams(std::span<const uint64_t> parameters);
    void ResetParams(std::span<const uint64_t> parameters);
    void AddParams(std::initializer_list<uint64_t> parameters) { AddParams(std::span(parameters.begin(), parameters.size())); }
    void RemoveParams(std::initializer_list<uint64_t> parameters) {
        RemoveParams(std::span(parameters.begin(), parameters.size()));
    }
    void ResetParams(std::initializer_list<uint64_t> parameters) {
        ResetParams(std::span(parameters.begin(), parameters.size()));
    }
    const std::unordered_set<uint64_t>& GetParams() const { return set; }

    // The dynamic child of `param`, created without notification when absent; an existing child keeps
    // the name it was created with.
    std::shared_ptr<RedNoteDynamicItem> GetDynamicChild(uint64_t param, std::string_view name);
    // Removes the child when present and recomputes in any case.
    void RemoveDynamicChild(uint64_t param);
    // Removes every child whose parameter `gone` picks, recomputing once when one went; the number removed.
    size_t RemoveDynamicChildren(const std::function<bool(uint64_t param)>& gone);
    // The dynamic children in the order they were created.
    const std::vector<DynamicChild>& GetChildrenDict() const { return childrenDict; }
    const std::vector<DynamicChild>& GetDynamicChildrenEnumerator() const { return childrenDict; }

    void OnChildChanged(RedNoteBaseItem& item);
    // Calls every subscriber of OnValueChanged with this node.
    void OnChanged();
    // Own dot off (silently), count 0 (notifying), parameters and dynamic children gone, then ClearEvent.
    void Clear();

    // Adds a callback to OnValueChanged; it stays until the token ends.
    [[nodiscard]] RedNoteSubscription SubscribeValueChanged(RedNoteChanged callback);
    int SubscriberCount() const { return static_cast<int>(m_onValueChanged.size()); }

protected:
    RedNoteBaseItem() = default;

    // One child's share of a recomputation: its count, label and dots.
    struct Aggregate {
        int32_t count = 0;
        bool note = false;
        bool labelShow = false;
    };
    void AddChild(Aggregate& a, const RedNoteBaseItem& child);
    void AddDynamicChildren(Aggregate& a);
    // Label state of a node that has no children, which keeps its own.
    bool OwnLabelStateWhenChildless(bool hasChildren) const { return hasChildren ? false : m_labelShowState; }
    void FinishRecompute(const Aggregate& a, bool& note, int32_t& count);
    // Subscribes this node's OnChildChanged to `child`, holding this node weakly.
    RedNoteSubscription LinkChild(RedNoteBaseItem& child);

    bool m_note = false;
    int32_t number = 0;
    std::unordered_set<uint64_t> set;
    std::vector<DynamicChild> childrenDict;
    std::string m_label;
    std::string m_tempLabel;
    int32_t m_changeLevel = 0;
    bool m_labelShowState = false;

private:
    friend class RedNoteSubscription;
    void Unsubscribe(uint64_t id);
    void LabelFromCount();

    struct Subscriber {
        uint64_t id;
        std::shared_ptr<const RedNoteChanged> callback;
    };
    std::vector<Subscriber> m_onValueChanged;
    uint64_t m_nextSubscriberId = 1;
};

// A node of the fixed tree, identified by its RedNoteNotify value.
class RedNoteItem final : public RedNoteBaseItem {
public:
    RedNoteItem(RedNoteNotify notify, std::vector<RedNoteNotify> rawChildren);

    bool Note() const override { return note; }
    int32_t Count() const override { return count; }
    void Changed() override;
    // Clears the static children (their notifications recompute this node); a node without static
    // children recomputes itself.
    void ClearEvent() override;

    // Links the children of the relation table (creating absent ones through the manager) and
    // recomputes. A node its manager has dropped links nothing.
    void Cook();
    std::string ToString() const;

    RedNoteNotify Notify() const { return notify; }
    const std::vector<RedNoteNotify>& RawChildren() const { return rawChildren; }
    size_t StaticChildCount() const { return childrenList.size(); }

private:
    friend class RedNoteMgr;
    struct StaticChild {
        std::shared_ptr<RedNoteItem> item;
        RedNoteSubscription link;
    };

    int32_t count = 0;
    bool note = false;
    RedNoteNotify notify;
    std::vector<StaticChild> childrenList;
    std::vector<RedNoteNotify> rawChildren;
    RedNoteMgr* m_mgr = nullptr;  // cleared when the manager drops the node
};

// A node made at run time under another node for one parameter value.
class RedNoteDynamicItem final : public RedNoteBaseItem {
public:
    RedNoteDynamicItem(uint64_t param, std::string name);

    bool Note() const override { return note; }
    int32_t Count() const override { return count; }
    void Changed() override;
    void ClearEvent() override { Changed(); }
    std::string ToString() const;

    uint64_t Param() const { return param; }
    const std::string& Name() const { return name; }

private:
    bool note = false;
    int32_t count = 0;
    std::string name;
    uint64_t param = 0;
};

// The red-dot tree of the current role: builds the fixed relation at the role's first login success
// and drops every node at logout. The data centre calls OnLoginSuccess once the role's data has
// arrived and OnRoleLogout with the other data modules.
class RedNoteMgr : public Singleton<RedNoteMgr> {
public:
    RedNoteMgr() = default;
    RedNoteMgr(const RedNoteMgr&) = delete;
    RedNoteMgr& operator=(const RedNoteMgr&) = delete;
    ~RedNoteMgr();

    // The node of `notify`, created childless (and not cooked) when absent.
    std::shared_ptr<RedNoteItem> GetRedNoteItem(RedNoteNotify notify);
    void SetNotifyValue(RedNoteNotify notify, bool note);
    void SetNotifyValue(RedNoteNotify notify, bool value, uint64_t param);
    bool GetNotifyValue(RedNoteNotify notify, uint64_t param);

    // A notify registered twice keeps its first children, with an error line.
    void Register(RedNoteNotify notify, std::span<const RedNoteNotify> rawChildren);
    void Register(RedNoteNotify notify, std::initializer_list<RedNoteNotify> rawChildren) {
        Register(notify, std::span(rawChildren.begin(), rawChildren.size()));
    }
    void InitRelation();
    // Cooks every node, over a copy of the node list in creation order.
    void Cook();

    void OnLoginSuccess();
    // Drops every node without notifications; badges still holding one see no further change.
    void OnRoleLogout();

    bool NoteRegistered() const { return m_noteRegistered; }
    size_t NodeCount() const { return m_order.size(); }
    // Whether the tree holds a node of the role: the empty notify, which fresh badges bind to before
    // any login, is not one.
    bool HoldsRoleNodes() const { return m_order.size() > noteItems.count(static_cast<uint32_t>(RedNoteNotify::RNNNone)); }

private:
    std::shared_ptr<RedNoteItem> Store(RedNoteNotify notify, std::vector<RedNoteNotify> rawChildren);

    std::unordered_map<uint32_t, std::shared_ptr<RedNoteItem>> noteItems;
    std::vector<std::shared_ptr<RedNoteItem>> m_order;  // creation order
    bool m_noteRegistered = false;
};

}  // namespace KyvGame
