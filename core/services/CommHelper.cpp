#include "core/services/CommHelper.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/media/Camera.h"

namespace WukGame {

uint32_t CommHelper::GenerateGOID() {
    return ++ms_uiGOID;
}

bool CommHelper::IsExecutable(float fRate, float fMaxRate) {
    if (fRate <= 0) return false;
    if (fRate >= fMaxRate) return true;
    return fRate > Engine::Random::Range(0.0f, fMaxRate);
}

bool CommHelper::IsStringExistsInArray(std::string_view val, const std::vector<std::string>& lstStrings) {
    return std::find(lstStrings.begin(), lstStrings.end(), val) != lstStrings.end();
}

std::string CommHelper::GetPureFileNameWithouExt(std::string_view strFileName) {
    size_t mark = std::string_view::npos;
    for (size_t i = strFileName.size(); i-- > 0;) {
        char c = strFileName[i];
        if (c == '.' && mark == std::string_view::npos) {
            mark = i;
        } else if (c == '/') {
            size_t end = mark == std::string_view::npos ? strFileName.size() : mark;
            return std::string(strFileName.substr(i + 1, end - i - 1));
        }
    }
    return std::string(mark == std::string_view::npos ? strFileName : strFileName.substr(0, mark));
}

std::string CommHelper::FormatResourcePath(std::string_view strFileName) {
    std::string path(strFileName);
    std::replace(path.begin(), path.end(), '\\', '/');
    constexpr std::string_view kResources = "Resources/";
    size_t at = path.find(kResources);
    if (at == std::string::npos) return path;
    path.erase(0, at + kResources.size());
    size_t dot = path.rfind('.');
    if (dot != std::string::npos) path.erase(dot);
    return path;
}

std::string CommHelper::NormalResFilePathToFullPath(std::string_view path) {
    return "Assets/Resource/" + NormalFilePath(path);
}

uint32_t CommHelper::GetTimeStampNow() {
    const int64_t epoch = Engine::DateTime{1970, 1, 1, 0, 0, 0, 0}.ToTicks();
    int64_t ms = (Engine::GetClock().LocalTicks() - epoch) / 10000;
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

Engine::Camera* CommHelper::GetCamera() {
    if (Engine::Camera* main = Engine::Camera::main()) return main;
    for (Engine::Scene* scene : {Engine::SceneManager::GetActiveScene(), Engine::SceneManager::dontDestroyOnLoadScene()}) {
        if (scene == nullptr) continue;
        for (Engine::SceneObject* root : scene->GetRootObjects())
            if (auto* cam = root->GetComponentInChildren<Engine::Camera>()) return cam;
    }
    return nullptr;
}

}  // namespace WukGame
