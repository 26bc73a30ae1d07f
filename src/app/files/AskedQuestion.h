#pragma once
// The core's questions (session/SaveQuestions: the question before typed
// data are thrown away, the question before a lossy save) as the seam asks
// them.
#include "app/dialogs/UiSeam.h"
#include "session/SaveQuestions.h"

TQuestion AskedQuestion(const TQuestionText& question);
