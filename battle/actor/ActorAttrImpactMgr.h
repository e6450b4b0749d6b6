#pragma once

// The modifier lists live with the attribute records.
#include "battle/actor/ActorAttrData.h"
