#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventOwner.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// Opens and closes the waiting overlays on the common UI events.
class WaittingUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;

private:
    void ShowWaitUI(uint32_t id);
    void ShowWaitUITip(uint32_t id, std::string tip, std::function<void()> onWaiting);
    void FinWaitUI(uint32_t id);
    void ShowAsyncWaitUI(std::string className);
    void ShowAsyncWaitUITip(std::string recordName, std::string tip);
    void RemoveAsyncWaitRecord(std::string className);
};

}  // namespace KyvGame
