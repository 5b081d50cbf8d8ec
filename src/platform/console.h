#pragma once
// Text output of a game built as a windowed program (Windows): it has no console of its own,
// so messages go to the console it was started from, if any.

namespace platform {

// Points stdout and stderr at the parent's console where they lead nowhere; a no-op where
// a program always has them, and for streams already sent to a file or pipe.
void attach_parent_console();

}  // namespace platform
