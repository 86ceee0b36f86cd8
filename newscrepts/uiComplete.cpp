/*
 * Runs the reveal as this component's routine, so deactivating its entity ends it.
 */
#include "newscrepts/uiComplete.h"

void uiComplete::Complete() { run(itemsComplete()); }

engine::Routine uiComplete::itemsComplete() { return reveal_.Run(Completebtn, 1.0f, 1.0f); }
