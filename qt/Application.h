// SPDX-License-Identifier: MIT
#pragma once

// Process-wide toolkit settings, in two calls around the creation of the QApplication.
// Together they make sure that
// - every pointer move reaches the surface as its own event: Qt merges neither
//   consecutive mouse moves nor tablet moves;
// - the desktop knows the program as "shape-intersect". No display name is set, since
//   Qt would append it to every window title, and the title is the verdict alone;
// - every window shows the program's icon, built into the program.

// Call once, before the QApplication is created.
void PrepareApplication();

// Call once, right after the QApplication is created: loading the X11 platform plugin
// switches the merging of moves back on, so it is switched off again here.
void FinishApplicationSetup();
