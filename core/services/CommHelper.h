#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
}

namespace WukGame {

// Resource paths, ids and odds.
class CommHelper {
public:
    static constexpr std::string_view WalkableLayerName = "Collider_Walk";
    static constexpr std::string_view ActorLayerName = "Actor";
    static constexpr float MaxSceneHeight = 150.0f;
    static constexpr float MAX_RATE_VALUE = 10000.0f;

    // 268435457, 268435458, ...
    static uint32_t GenerateGOID();
    static float AngleToRadian(float angle) { return angle * 0.017453292f; }
    static float RadianToAngle(float radian) { return radian * 57.29578f; }
    // No draw for a rate at or below 0 (false) or at or above the maximum (true).
    static bool IsExecutable(float fRate, float fMaxRate);
    static bool IsStringExistsInArray(std::string_view val, const std::vector<std::string>& lstStrings);
    // The file name after the last "/", without what follows its last ".": dir/file.tar.gz gives
    // file.tar, a.b/c gives c.
    static std::string GetPureFileNameWithouExt(std::string_view strFileName);
    // Forward slashes; what follows the first "Resources/", cut at its last ".".
    static std::string FormatResourcePath(std::string_view strFileName);
    static std::string NormalFilePath(std::string_view path) { return FormatResourcePath(path); }
    static std::string NormalResFilePathToFullPath(std::string_view path);
    // Milliseconds from 1970-01-01 00:00:00 to now, both local time, cut to the low 32 bits.
    static uint32_t GetTimeStampNow();
    // The main camera, else the first active camera in the loaded scenes, else null.
    static Engine::Camera* GetCamera();

private:
    static inline uint32_t ms_uiGOID = 268435456;
};

}  // namespace WukGame
