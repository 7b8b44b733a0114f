// The browser's audio writes nothing to stderr that would need silencing.
#include "system/SoundDriver.h"

QuietSoundDriver::QuietSoundDriver() = default;
QuietSoundDriver::~QuietSoundDriver() = default;
