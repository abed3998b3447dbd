#pragma once

#include "tables/data/AchievementRules.h"
