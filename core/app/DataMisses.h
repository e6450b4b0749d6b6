#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KyvGame {

// What a lookup asked a table or an asset collection for.
enum class DataKind { Sprite, Effect, Sound, Model, Parameter, Goods, Text, File };

// "sprite", "effect", "sound", "model", "parameter", "goods", "text", "file".
std::string_view DataKindName(DataKind kind);

// A lookup that found no row: the kind, the name or id asked for, and where it was asked (a table, a
// collection) when that says more.
struct DataMiss {
    DataKind kind = DataKind::Sprite;
    std::string key;
    std::string where;

    auto operator<=>(const DataMiss&) const = default;
    // "sprite dl_fuwuqi_statu", "effect 307", "sprite xkp_yxjy (not in collection uiart)".
    std::string Describe() const;
};

// The lookups of the client's tables and sprite collections that found nothing since start, so a run
// and its tests can name the rows the sample data still lacks. An empty name or an id of 0 means
// "none" and is never noted. Safe from any thread; bounded so a loop over bad ids cannot grow it
// without end.
namespace DataMisses {

void Note(DataKind kind, std::string_view key, std::string_view where = {});
void Note(DataKind kind, int64_t id, std::string_view where = {});

// Every distinct miss noted since start or the last Clear, ordered by kind, then key.
std::vector<DataMiss> All();
void Clear();

// "data: missing {miss}" for each, then "data: N lookups missing".
std::vector<std::string> SummaryLines();

}  // namespace DataMisses

}  // namespace KyvGame
