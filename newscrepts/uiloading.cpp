/*
 * Starts the pause buttons' reveal as a routine tied to this component's lifetime.
 */
#include "newscrepts/uiloading.h"

void uiloading::Pause() { run(itemsPause()); }

engine::Routine uiloading::itemsPause() { return reveal_.Run(pausebtn, 1.0f, 1.0f); }
