/*
 * Defines the one process-wide isFight, which starts out false.
 */
#include "net/FightFlag.h"

bool isFight = false;
