#pragma once

#include <functional>

class Platform;

// Returns once Space has been seen up on two polls and then down on two polls, pumping window
// events after every poll. Between polls it sleeps until the next window event, but polls every
// few milliseconds while Space is in the state that counts.
void WaitForSpace(Platform& io);

// The same wait, asking `other` after every pump whether something else ends it (a click in the
// extras mode); `other` may also act on keys of its own. True when Space ended the wait.
bool WaitForSpaceOr(Platform& io, const std::function<bool()>& other);
