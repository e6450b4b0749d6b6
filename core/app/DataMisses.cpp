/*
 * Keeps failed lookups in one process-wide set behind a mutex, so repeats collapse and listings
 * come out sorted.
 */
#include "core/app/DataMisses.h"

#include <mutex>
#include <set>

namespace KyvGame {

namespace {

// Once this many distinct misses are held, new ones are dropped, so the total in the summary stops
// here too.
constexpr size_t kMaxMisses = 4096;

std::mutex g_mutex;
// Call only with g_mutex held, as the set has no locking of its own.
std::set<DataMiss>& Misses() {
    static std::set<DataMiss> misses;
    return misses;
}

}  // namespace

std::string_view DataKindName(DataKind kind) {
    switch (kind) {
    case DataKind::Sprite: return "sprite";
    case DataKind::Effect: return "effect";
    case DataKind::Sound: return "sound";
    case DataKind::Model: return "model";
    case DataKind::Parameter: return "parameter";
    case DataKind::Goods: return "goods";
    case DataKind::Text: return "text";
    case DataKind::File: return "file";
    }
    // Reached only by a value outside the enumerators.
    return "data";
}

std::string DataMiss::Describe() const {
    std::string out = std::string(DataKindName(kind)) + " " + key;
    if (!where.empty()) out += " (" + where + ")";
    return out;
}

namespace DataMisses {

void Note(DataKind kind, std::string_view key, std::string_view where) {
    if (key.empty()) return;
    std::lock_guard lock(g_mutex);
    std::set<DataMiss>& misses = Misses();
    if (misses.size() < kMaxMisses) misses.insert(DataMiss{kind, std::string(key), std::string(where)});
}

void Note(DataKind kind, int64_t id, std::string_view where) {
    if (id == 0) return;
    // Forwards without locking, because the text overload takes the mutex and std::mutex cannot be
    // locked twice by one thread.
    Note(kind, std::to_string(id), where);
}

std::vector<DataMiss> All() {
    std::lock_guard lock(g_mutex);
    return {Misses().begin(), Misses().end()};
}

void Clear() {
    std::lock_guard lock(g_mutex);
    Misses().clear();
}

std::vector<std::string> SummaryLines() {
    // Works on a copy, so the lines are built without holding the lock.
    const std::vector<DataMiss> all = All();
    std::vector<std::string> out;
    out.reserve(all.size() + 1);
    for (const DataMiss& m : all) out.push_back("data: missing " + m.Describe());
    out.push_back("data: " + std::to_string(all.size()) + " lookups missing");
    return out;
}

}  // namespace DataMisses

}  // namespace KyvGame
