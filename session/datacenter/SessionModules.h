#pragma once

#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

// The red-dot tree as a data module: it drops the role's nodes at role logout with the other modules.
class RedNoteDataModule : public DataCenterModule<RedNoteDataModule> {
public:
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;
};

}  // namespace KyvGame
