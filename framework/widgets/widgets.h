#pragma once

// All that a layout is put together from.

#include "framework/widgets/buttons.h"
#include "framework/widgets/choices.h"
#include "framework/widgets/effects.h"
#include "framework/widgets/label.h"
#include "framework/widgets/pop_ups.h"
#include "framework/widgets/scene_frame.h"
