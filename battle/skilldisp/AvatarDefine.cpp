/*
 * Translates dummy points to names and names to points through tables filled once, on the first
 * call to any of the functions here. CheckInit only brings that fill forward; the look-ups then
 * read the shared tables.
 */
#include "battle/skilldisp/AvatarDefine.h"

#include <map>
#include <string>

namespace BattleCore {

namespace {

struct DummyPointTables {
    // The std::less<> comparator lets find take the caller's string_view directly, without
    // building a std::string.
    std::map<std::string, DummyPoint, std::less<>> byName;
    // Holds only the pointer from EnumName, so that text must live as long as the tables.
    std::map<int32_t, const char*> nameByValue;
    std::vector<DummyPoint> points;
};

// Built once and never changed, so that battles side by side may share it.
const DummyPointTables& Tables() {
    static const DummyPointTables tables = [] {
        DummyPointTables t;
        const int32_t count = static_cast<int32_t>(DummyPoint::DM_MAX);
        t.points.resize(count);
        for (int32_t v = 0; v < count; ++v) {
            const DummyPoint point = static_cast<DummyPoint>(v);
            const char* name = EnumName(point);
            t.byName.emplace(name, point);
            t.nameByValue.emplace(v, name);
            t.points[v] = point;
        }
        return t;
    }();
    return tables;
}

}  // namespace

void AvatarDefine::CheckInit() { Tables(); }

const std::vector<DummyPoint>& AvatarDefine::GetDummyPointArrary() { return Tables().points; }

const char* AvatarDefine::GetDummyPointName(int32_t dm_point) {
    const auto& names = Tables().nameByValue;
    auto it = names.find(dm_point);
    return it == names.end() ? nullptr : it->second;
}

DummyPoint AvatarDefine::GetDummyPointByName(std::string_view dm_point) {
    const auto& byName = Tables().byName;
    auto it = byName.find(dm_point);
    return it == byName.end() ? DummyPoint::DM_NONE : it->second;
}

}  // namespace BattleCore
