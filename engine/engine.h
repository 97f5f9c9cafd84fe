#pragma once

// What game code and layouts use of the engine every day. Physics, textures, the renderer, the store and the host
// are included by those that need them.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/pointer_events.h"
#include "engine/particles/particles.h"
#include "engine/scene/stage.h"
#include "engine/sequence/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
