#pragma once

// The picture book as the stand-in server keeps it, for the hero record every hero push carries.

#include <cstdint>
#include <map>

namespace net {
class CSHeroData;
}

namespace StandIn {

class PlayerModel;

// The record's collection entries: every hero the role has ever had (its "picbook" state, joined
// with `owned`, hero id → the highest star of its copies now), with the activated row and the
// first-collection claim.
void FillPictureBook(const PlayerModel& player, const std::map<uint32_t, uint32_t>& owned, net::CSHeroData& out);

}  // namespace StandIn
