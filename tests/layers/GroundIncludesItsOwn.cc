// Compiled alone with the ground's include settings, and must pass: the ground sees its own folders and those below.
#include "net/UserInfo.h"
#include "tables/CharacterManager.h"
