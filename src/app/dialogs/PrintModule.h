#pragma once
// Finds and loads the print module the first time it is needed: beside the
// program (or one folder up, for the tests), else where the installation
// puts it beside the program's folder.
// "印刷できません" when it cannot be loaded.
#include "print/PrintJob.h"

TPrintFunction PrintModule();
