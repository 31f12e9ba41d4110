#pragma once

namespace ostrel {

// For the start of main(). Asks for the heap in huge pages, and keeps what is freed for the next user:
// faulting in textures four kilobytes at a time is otherwise the longest part of a launch on software GL.
void prepareHeap();

}  // namespace ostrel
