/*
 * Defines the one flag shared by all includers; it starts false.
 */
#include "net/seams/FightFlag.h"

bool isFight = false;
