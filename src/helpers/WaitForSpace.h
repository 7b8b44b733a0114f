#pragma once

class Platform;

// Returns once Space has been seen up on two polls and then down on two polls, pumping window
// events after every poll.
void WaitForSpace(Platform& io);
