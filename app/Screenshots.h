#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace KyvGame {

// Pictures of the screen for "gameclient --screenshots DIR": one per stage of the run and one per
// window the tour opens. Nothing is drawn unless they were started.
class Screenshots {
public:
    // Takes pictures into dir from now on (the folder is made); false with the reason when it cannot be.
    static bool Start(const std::filesystem::path& dir, std::string& error);
    static void Stop();
    static bool Started();
    // A picture of the screen now (canvases brought up to date first), written as "<nnn>-<name>.png"
    // in the order taken; the name keeps letters, digits, '-', '_' and '.', a space becomes '-' and
    // anything else '_'.
    // The path written, or empty when not started or the file could not be written (logged).
    static std::filesystem::path Take(std::string_view name);
    // The pictures of a stage ("stage-<name>") and of a window the tour opened ("window-<name>").
    static std::filesystem::path TakeStage(std::string_view stageName);
    static std::filesystem::path TakeWindow(std::string_view windowName);
    static const std::vector<std::filesystem::path>& Written();
};

}  // namespace KyvGame
