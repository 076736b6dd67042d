#include "engine/core/search_state.h"

uint32_t SearchPly = 0;
uint32_t DepthLimit = 0;
