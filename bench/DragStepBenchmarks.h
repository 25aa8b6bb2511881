// SPDX-License-Identifier: MIT
#pragma once

// Creates the headless application (QT_QPA_PLATFORM defaults to offscreen) and the real
// main window, once; `argv[0]` names the program to Qt.
void StartHeadlessWindow(char** argv);

// Destroys the window and the application, before the process's static objects go.
void StopHeadlessWindow();

// Registers, on the window of StartHeadlessWindow, "drag/<Translate|Scale|Rotate>/<n>": one
// Picture1_MouseMove step of that drag, including its DrawObjects and the copy to the
// screen, with two shapes of n vertices each. Each reports "allocations": heap allocations
// per iteration.
void RegisterDragStepBenchmarks();

// Checks, on the window of StartHeadlessWindow, that each drag benchmark's steps are really applied
// (the shape changes and the title is a verdict). Writes problems to stderr; returns true when
// there are none.
bool VerifyDragSteps();
