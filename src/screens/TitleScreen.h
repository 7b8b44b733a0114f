// The title screen: the rules of the game, then a wait for Space.
#pragma once

class Platform;

void ShowTitle(Platform& io);
