// modCpuData (LoadOpponents, AddOpponent): the roster of the four computer opponents.
#pragma once

#include <cstdint>
#include <string>

struct GameState;

void LoadOpponents(GameState& g);
void AddOpponent(GameState& g, int16_t index, int16_t speed, const std::string& name, const std::string& skill);
