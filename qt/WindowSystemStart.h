// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <memory>

// The exit status of a start whose window cannot open: there is no display, or the Qt
// platform plugin chosen is not installed or cannot reach its window system.
inline constexpr int kNoWindowSystemStatus = 3;

// Creates the QApplication for the command line `argc`, `argv`, which must outlive it.
// Where Qt cannot reach a window system it would abort the process; instead this prints
// one line with the reason to stderr and ends the process with kNoWindowSystemStatus.
// What Qt reports while it starts is held back, and passed on once the start succeeded.
std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv);
