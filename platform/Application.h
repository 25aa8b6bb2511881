#pragma once

// Process-wide toolkit settings; call once, before the QApplication is created.
// - Every pointer move reaches the surface as its own event: Qt neither merges
//   consecutive mouse moves nor tablet moves.
// - The desktop knows the program as "shape-intersect". No display name is set, since
//   Qt would append it to every window title, and the title is the verdict alone.
void PrepareApplication();
