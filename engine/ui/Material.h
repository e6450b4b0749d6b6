#pragma once

// Materials and property blocks are the engine's own (engine/Material.h).
#include "engine/Material.h"
#include "engine/ui/Texture.h"
