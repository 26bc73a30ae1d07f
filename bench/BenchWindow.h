#pragma once
// The main window as the benchmarks drive it: offscreen, with a seam that
// answers every message box and dialog at once and counts what it was shown.
#include <QString>

#include <memory>
#include <string>

class TFormMain;

// Creates and shows the window and runs the event loop until the start-up
// step has read the built-in data and drawn the first figure (and the paint
// that follows has run). Null, with `failure` set, when a message or error
// box came up or the step did not run within seconds.
std::unique_ptr<TFormMain> StartedWindow(std::string& failure);

// The path the open dialog answers with from now on (empty: it cancels).
void AnswerOpenDialogWith(const QString& path);

// Message and error boxes shown since the process started.
int BoxesShown();
std::string LastBoxText();
