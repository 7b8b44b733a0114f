// The sound driver's own messages. Without an audio device the game is silent and says nothing.
#pragma once

// Keeps the driver below SDL from writing its failures to stderr (ALSA does when there is no
// sound card). Called before the audio device is opened.
void SilenceSoundDriverMessages();
