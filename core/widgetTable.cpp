/*
 * Defines Widget, the program's global T_Widget, with static storage duration.
 */
#include "core/widgetTable.h"

T_Widget Widget;
