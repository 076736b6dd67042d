#include "engine/services/book_settings.h"

bool UsePerfectBook = true;
bool UseUserBook = true;
int32_t LearnThreshold = DefaultLearnThreshold;
