// Moves all agents together. They join and leave it; the runtime advances it.
#pragma once

class Walker;

namespace crowd {

void Add(Walker& walker);
void Remove(const Walker& walker);

// Once a frame. Nothing happens at time scale 0.
void Advance();

}  // namespace crowd
