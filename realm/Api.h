// What a file of endpoints needs, in one include.
#pragma once

#include "engine/core/Text.h"
#include "realm/core/Language.h"
#include "realm/core/Reply.h"
#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/model/Levels.h"
#include "realm/model/Player.h"
#include "realm/model/Reward.h"
#include "realm/model/Wire.h"
