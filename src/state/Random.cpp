#include "state/Random.h"

// The top 53 bits as a fraction: always below 1, unlike uniform_real_distribution, which may
// round up to exactly 1.0.
double Random::Next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
