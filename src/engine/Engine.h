#pragma once

// What nearly every component needs, in one include.

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/scene/World.h"
