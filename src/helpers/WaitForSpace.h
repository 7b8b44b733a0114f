#pragma once

class Platform;

// Returns once Space has been seen up on two polls and then down on two polls, pumping window
// events after every poll. Between polls it sleeps until the next window event, but polls every
// few milliseconds while Space is in the state that counts.
void WaitForSpace(Platform& io);
