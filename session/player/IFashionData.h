#pragma once

namespace net {
class CSFashionData;
}

namespace KyvGame {

// A player's fashion state as the profile feature keeps it; the session only hands records to it.
class IFashionData {
public:
    virtual ~IFashionData() = default;
    virtual void UpdateFashionData(const net::CSFashionData* fashionData) = 0;
};

}  // namespace KyvGame
