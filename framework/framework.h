#pragma once

// The services that `GameComponent` hands out.

#include "framework/back_key/escape_button_manager.h"
#include "framework/input/block_clicks.h"
#include "framework/menus/menu_manager.h"
#include "framework/services.h"
#include "framework/sound/sound_manager.h"
#include "framework/transition/level_transition.h"
#include "framework/tutorial/tutorial.h"
