/*
 * Holds two process-wide tables, one of object handles and one of types. Constructing an Object
 * claims a slot under a new generation and destroying it empties the slot for reuse, so an old
 * handle reads as null. A type gets its record from NewTypeInfo and can be found by name once
 * NameType has run.
 */
#include "engine/Object.h"

#include <deque>
#include <unordered_map>

namespace Engine {

namespace {

struct HandleTable {
    std::vector<detail::HandleSlot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
    int nextInstanceId = 1;
};

// Never destroyed: handles may be read during static destruction.
HandleTable& Handles() {
    static HandleTable* table = new HandleTable();
    return *table;
}

struct TypeTable {
    // A deque keeps its elements in place as it grows at the end, so the references handed out and
    // the pointers in byName stay valid.
    std::deque<TypeInfo> types;
    std::unordered_map<std::string, TypeInfo*> byName;
};

TypeTable& Types() {
    static TypeTable* table = new TypeTable();
    return *table;
}

void Register(Object* self, int& instanceId, uint32_t& slot, uint32_t& generation) {
    HandleTable& h = Handles();
    instanceId = h.nextInstanceId++;
    if (h.nextInstanceId == 0) h.nextInstanceId = 1;
    if (h.freeSlots.empty()) {
        h.slots.push_back({});
        slot = static_cast<uint32_t>(h.slots.size() - 1);
        // push_back may move the slots, so the pointer and count that LookupHandle reads must be
        // renewed with it.
        detail::g_handleSlots = h.slots.data();
        detail::g_handleSlotCount = h.slots.size();
    } else {
        slot = h.freeSlots.back();
        h.freeSlots.pop_back();
    }
    detail::HandleSlot& s = h.slots[slot];
    // Reuse raises the generation: a handle to slot 5 at generation 1 finds 2 there and gets null.
    // Zero is skipped because Ref reads it as unset.
    if (++s.generation == 0) s.generation = 1;
    s.object = self;
    generation = s.generation;
    ++h.live;
}

}  // namespace

Object::Object() { Register(this, m_instanceId, m_slot, m_generation); }

Object::Object(const Object& other) : m_name(other.m_name) { Register(this, m_instanceId, m_slot, m_generation); }

// Runs after the derived destructors, so handles still resolve during those.
Object::~Object() {
    HandleTable& h = Handles();
    detail::HandleSlot& s = h.slots[m_slot];
    s.object = nullptr;
    h.freeSlots.push_back(m_slot);
    --h.live;
}

namespace detail {

size_t LiveHandleCount() { return Handles().live; }

TypeInfo& NewTypeInfo(const char* mangledName) {
    TypeTable& t = Types();
    t.types.emplace_back();
    t.types.back().name = mangledName;
    return t.types.back();
}

void NameType(TypeInfo& type, std::string name) {
    TypeTable& t = Types();
    // Copied before the move below empties name. If two types use one name, the later one is
    // found.
    type.name = name;
    t.byName[std::move(name)] = &type;
}

}  // namespace detail

const TypeInfo* FindType(std::string_view name) {
    TypeTable& t = Types();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : it->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, which works because TypeOf keeps one record per class.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Searches the type before its bases, so a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (const FieldInfo& f : fields) fn(f);
}

const std::vector<const FieldInfo*>& TypeInfo::RemapFields() const {
    // The list points into the fields vectors, which may move when a field is added, so the count
    // must rise with every addition. It starts at 1 and the member at 0, so the first call builds
    // the list.
    if (m_remapFieldsGeneration != detail::FieldsGeneration()) {
        m_remapFields.clear();
        ForEachField([&](const FieldInfo& f) {
            if (f.remap) m_remapFields.push_back(&f);
        });
        m_remapFieldsGeneration = detail::FieldsGeneration();
    }
    return m_remapFields;
}

}  // namespace Engine
