// Compiled alone with the ground's include settings, and must fail: the ground does not see the features.
#include "battle/rules/CharStateValue.h"
