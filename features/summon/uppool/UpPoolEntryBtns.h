#pragma once

// The rate-up event's two entry buttons of the main level page: the event window's button (shown while
// the event and one of its side activities run, red-dot node 61) and the summon-task window's button
// (the god-bless gift's function and activity, named and drawn from the gift's config).

#include "features/main/MainLevelPageBtn.h"

namespace KyvGame {

class MainLvPageUpPoolBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
    void RefreshEnterIcon();
    bool CurState() const { return m_curState; }

private:
    bool m_curState = false;
};

class MainLvUpToParBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitIcon() override;
    void InitName() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
    void RefreshEnterIcon();
    bool IsActive() const { return m_isActive; }

private:
    bool m_isActive = false;
};

// Enters both buttons into the main level page's makers.
void RegisterUpPoolEntryBtns();

}  // namespace KyvGame
