/*
 * Reads and writes the animator's speed directly, keeping no copy.
 */
#include "newscrepts/Panel_Load.h"

float Panel_Load::Speed1() const { return anim1->speed(); }

void Panel_Load::Speed1(float speed) { anim1->set_speed(speed); }
