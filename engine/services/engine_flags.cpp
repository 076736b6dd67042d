#include "engine_flags.h"

std::atomic<uint8_t> MoveNow{0};
std::atomic<uint8_t> EngineBusy{0};
std::atomic<uint8_t> TwoPlayerMode{0};
std::atomic<uint8_t> RandomOpeningRunning{0};
std::atomic<uint8_t> StopRequested{0};

bool UseBook = true;
bool DatabaseCache = true;
