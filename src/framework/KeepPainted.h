#pragma once

namespace fw {

// Called inside a long row-by-row loop of a handler: lets the queued repaints run (at most every
// 30 ms, so the loop keeps its speed) while mouse and keyboard input stays queued until the handler
// returns: nothing can be clicked mid-loop.
void keepPainted();

// True while keepPainted lets events run; a timer that comes due then waits for the handler to end.
bool insideKeepPainted();

}  // namespace fw
